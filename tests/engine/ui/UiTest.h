// A canvas that fills the screen, and a finger to work it with. Points are canvas units from the screen's middle.
#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace spire {

class UiTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;

    // Puts rectangles written as XML on a new canvas.
    void Show(std::string_view xml) {
        m_Root = &Build(Format(R"(<node layer="UI">
            <node name="camera" pos="0 0 -100">
              <Camera orthographicSize="640" minAspect="0.5625" background="#000"/>
            </node>
            <rect name="canvas"><Canvas camera="camera"/><Raycaster/>{0}</rect></node>)",
                               xml));
        Step();
    }

    // The first object of that name, active or not.
    SceneObject& Named(std::string_view name) const {
        SceneObject* found = nullptr;
        m_Root->ForEach([&](SceneObject& object) { found = !found && object.Name() == name ? &object : found; });
        return found ? *found : throw Failure("there is no {0}", name);
    }

    template <class T>
    T& Get(std::string_view name) const {
        return *Handle(Named(name).GetComponent<T>());
    }

    Vec2 MiddleOf(const SceneObject& object) const {
        return object.GetRect()->ToWorld({object.GetRect()->LocalRect().Center(), 0});
    }

    static Vec2 PixelOf(Vec2 point) { return Screen::ToWindow(point + Screen::Size() / 2.f); }

    void Pointer(Kind kind, Vec2 point) {
        Input::Post({kind, PixelOf(point)});
        Step();
    }

    void Tap(Vec2 point) {
        Pointer(Kind::PointerDown, point);
        Pointer(Kind::PointerUp, point);
    }

    // With a pause before the release nothing coasts on.
    void Drag(Vec2 from, Vec2 to, double pause = 0) {
        constexpr int kSteps = 10;
        Pointer(Kind::PointerDown, from);
        for (int i = 1; i <= kSteps; ++i)
            Pointer(Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / kSteps));
        Wait(pause);
        Pointer(Kind::PointerUp, to);
    }

    void TurnWheel(Vec2 point, float notches) {
        Pointer(Kind::PointerMove, point);
        Input::Post({Kind::Wheel, {0, notches}});
        Wait(1);
    }

    Handle<SceneObject> m_Root;
};

MATCHER_P(IsNear, point, "") {
    return Distance(Vec2(arg), point) < 0.6f;
}

} // namespace spire

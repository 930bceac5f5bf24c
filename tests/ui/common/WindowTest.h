// The window manager on the game's own content: its tables, bundles, sounds and layers, over the meadow.
// With SPIREFOLD_PICTURES set to a folder, `Shoot` leaves pictures there.
#pragma once

#include "assets/bundles/ABLoader.h"
#include "assets/sound/AudioManager.h"
#include "config/store/DataManager.h"
#include "engine/io/Files.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Text.h"
#include "framework/timers/CounterManager.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {

// What the host does each frame for the windows.
class HostTimers : public Component {
public:
    void Update() override { CounterManager::GetInstance().Update(); }
};

class WindowTest : public UiTest {
protected:
    WindowTest() { Start(); }

    // Everything that the start-up of the game would have made, in a new run when it is not the first.
    void Start(int language = Language::kEnglish) {
        DataManager::Init().OrThrow();
        RenderAPI::InitLanguage(language);
        SceneObject& host = Scene::Create("GameMain");
        Scene::KeepAcrossScenes(host);
        host.AddComponent<HostTimers>();
        bool ready = false;
        ABLoader::Initialize([&] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
        bool loaded = false;
        ABLoader::GetInstance().LoadLevel("scenes/meadow.jpg", [&](bool) { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; }));
        ready = false;
        AudioManager::GetInstance().Init([&] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
        RenderAPI::m_GlobalSoundId_ButtonClick = 1;

        std::string layers;
        for (int layer = 0; layer < static_cast<int>(WindowLayer::Count); ++layer) {
            layers += Format(R"(<rect name="{0}" anchor="stretch" z="{1}"><Canvas order="{2}"/></rect>)",
                             UIManager::GetWindowLayerName(static_cast<WindowLayer>(layer)), 12000 - 2000 * layer,
                             1000 * layer);
        }
        m_Root = &Build(Format(R"(<node name="GlobalUI" layer="UI">
              <node name="UICamera" pos="0 0 -10000">
                <Camera orthographicSize="640" minAspect="0.5625" near="1" far="25000" depth="10" cullingMask="4128"/>
              </node>
              <rect name="GlobalCanvas" size="720 1280"><Canvas camera="UICamera"/><Raycaster/>{0}</rect>
            </node>)",
                               layers));
        Scene::KeepAcrossScenes(*m_Root);
        UIManager::Init();
    }

    void Restart(int language = Language::kEnglish) {
        UIManager::Destroy();
        Relaunch();
        Start(language);
    }

    // Once it is shown, and its entrance is over.
    template <class T>
    std::shared_ptr<T> Open(const WindowPtr& parent = nullptr, Params param = {}) {
        auto window = UIManager::OpenWindowEX<T>(parent, std::move(param));
        EXPECT_TRUE(StepUntil([&] { return window->IsShown(); }));
        Wait(0.5);
        return window;
    }

    // Each name of the path is looked for at any depth below the one before it, first in tree order.
    SceneObject& In(const WindowPtr& window, std::string_view path) const {
        SceneObject* object = window->GetWindowObj();
        for (const std::string_view name : Split(path, '/')) {
            SceneObject* found = nullptr;
            if (object) {
                object->ForEach([&](SceneObject& below) {
                    found = !found && &below != object && below.Name() == name ? &below : found;
                });
            }
            object = found;
        }
        return object ? *object : throw Failure("{0} has no {1}", window->GetWindowName(), path);
    }

    std::string TextOf(const WindowPtr& window, std::string_view path) const {
        return RenderAPI::GetText(In(window, path).GetComponent<Text>());
    }

    // Through the real event system, so what is covered or off the screen is not hit.
    void TapOn(const SceneObject& object) {
        Tap(MiddleOf(object));
        Wait(0.2);
    }

    // What the player can read, on the screen now.
    void ExpectTextsFit(const WindowPtr& window) const {
        for (Text* text : window->GetWindowObj()->GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->Layout().Overflows()) << window->GetWindowName() << ": " << text->GetText();
            EXPECT_FALSE(text->Layout().MissingGlyph()) << window->GetWindowName() << ": " << text->GetText();
        }
    }

    static void Shoot(std::string_view name) {
        if (const char* folder = std::getenv("SPIREFOLD_PICTURES"))
            Files::Replace(Format("{0}/{1}.png", folder, name), Graphics::Capture().ToPng()).OrThrow();
    }
};

} // namespace spire

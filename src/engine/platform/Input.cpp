/*
 * Keeps one frame's worth of player input and feeds it from a queue. `Post` adds events at the
 * back; `NextFrame` first ages or clears what the last frame saw, then takes events from the front
 * until one has to wait. `Take` sorts them into keys, text, wheel and focus, and `TakePointer`
 * turns button and motion into a touch. An event that waits also holds back those behind it, so
 * their order is kept across frames.
 */
#include "engine/platform/Input.h"

#include "engine/core/Statics.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <deque>

namespace spire {
namespace {

struct State {
    std::deque<InputEvent> posted;
    std::optional<Touch> touch;
    Vec2 position, delta, wheel;
    std::vector<Key> keys;
    std::string typed, composition;
    std::optional<Rect> textArea;
    Event<void(bool)> onFocusChanged;
};

State s_State;
const ResetAfterRun s_Reset([] { s_State = {}; });

bool IsTouch(TouchPhase phase) {
    return s_State.touch && s_State.touch->phase == phase;
}

// Deltas add up, so moves from 10 to 13 to 18 in one frame give 8.
void MovePointer(const InputEvent& event) {
    const Vec2 position = Screen::FromWindow(event.position);
    s_State.delta += position - s_State.position;
    s_State.position = position;
}

// False when the event must wait for the next frame.
bool TakePointer(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // A beginning or an ending stays visible for a whole frame, so further pointer events wait. A
    // press and release posted together give Began, then Ended a frame later.
    if (IsTouch(TouchPhase::Began) || IsTouch(TouchPhase::Ended))
        return false;
    MovePointer(event);

    auto& touch = s_State.touch;
    if (event.kind == Kind::PointerDown && !touch) {
        touch = {TouchPhase::Began, s_State.position};
        // The jump to where the finger lands is not a drag.
        s_State.delta = {};
    } else if (touch && touch->position != s_State.position) {
        touch = {TouchPhase::Moved, s_State.position};
    }
    if (event.kind == Kind::PointerUp && touch) {
        // Whatever is being dragged gets to see the last move before the release.
        if (touch->phase == TouchPhase::Moved)
            return false;
        touch->phase = TouchPhase::Ended;
    }
    return true;
}

bool Take(const InputEvent& event) {
    switch (event.kind) {
        using enum InputEvent::Kind;
    case PointerDown:
    case PointerMove:
    case PointerUp:
        return TakePointer(event);
    case Wheel:
        s_State.wheel += event.position;
        break;
    case Key:
        // Readers see keys before text, so a key that follows text waits: "a" then Backspace takes
        // two frames, Backspace then "a" one.
        if (!s_State.typed.empty())
            return false;
        s_State.keys.push_back(event.key);
        break;
    case Text:
        if (s_State.textArea)
            s_State.typed += event.text;
        s_State.composition.clear();
        break;
    case Composition:
        s_State.composition = event.text;
        break;
    case FocusGained:
    case FocusLost:
        s_State.onFocusChanged(event.kind == FocusGained);
        break;
    }
    return true;
}

} // namespace

const std::optional<Touch>& Input::GetTouch() {
    return s_State.touch;
}

Vec2 Input::PointerPosition() {
    return s_State.position;
}

Vec2 Input::PointerDelta() {
    return s_State.delta;
}

Vec2 Input::Wheel() {
    return s_State.wheel;
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(s_State.keys, key) > 0;
}

const std::vector<Key>& Input::PressedKeys() {
    return s_State.keys;
}

const std::string& Input::TypedText() {
    return s_State.typed;
}

const std::string& Input::Composition() {
    return s_State.composition;
}

void Input::BeginText(const Rect& area) {
    s_State.textArea = area;
}

void Input::EndText() {
    s_State.textArea.reset();
    s_State.composition.clear();
}

const std::optional<Rect>& Input::TextArea() {
    return s_State.textArea;
}

Event<void(bool)>& Input::OnFocusChanged() {
    return s_State.onFocusChanged;
}

void Input::Post(InputEvent event) {
    s_State.posted.push_back(std::move(event));
}

void Input::NextFrame() {
    if (IsTouch(TouchPhase::Ended))
        s_State.touch.reset();
    else if (s_State.touch)
        s_State.touch->phase = TouchPhase::Stationary;
    s_State.delta = s_State.wheel = {};
    s_State.keys.clear();
    s_State.typed.clear();

    // Popped after it is taken, so an event refused now is the first one tried next frame.
    while (!s_State.posted.empty() && Take(s_State.posted.front()))
        s_State.posted.pop_front();
}

} // namespace spire

// What the player did in this frame. The left mouse button is the one finger.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace spire {

// A letter or digit is its lower-case character: `Key{'a'}`.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase phase;
    Vec2 position;
};

// As the window, or a test in its place, reports it.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Composition, FocusGained, FocusLost };

    Kind kind;
    // For the pointer, a pixel of the window from its top left; for the wheel, notches with up and right positive.
    Vec2 position;
    Key key{};
    std::string text;
};

// Positions are screen points.
class Input {
public:
    // None while the button is up, but for the frame of its release.
    static const std::optional<Touch>& GetTouch();
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static Vec2 Wheel();

    static bool WasPressed(Key key);
    // Presses and repeats, in order. A frame has keys or typed text, never both out of order: keys come first.
    static const std::vector<Key>& PressedKeys();
    static const std::string& TypedText();
    // What an input method is still putting together.
    static const std::string& Composition();

    // Text arrives only between these two. `area` is where an input method shows its candidates.
    static void BeginText(const Rect& area);
    static void EndText();
    static const std::optional<Rect>& TextArea();

    static Event<void(bool focused)>& OnFocusChanged();

    static void Post(InputEvent event);

private:
    friend class Engine;

    // Takes as many posted events as one frame can tell apart, so that a quick tap still begins and then ends.
    static void NextFrame();
};

} // namespace spire

/*
 * Opens an SDL window with an OpenGL ES 3.0 context and links it to the rest of the engine.
 * `PollEvents` passes the text area on to SDL, then drains SDL's queue: quitting goes to
 * `Application`, a new size to `Screen`, and what `Translate` understands to `Input`. `Measure`
 * keeps the density that turns SDL's window units into pixels for the mouse, and back again for
 * the text area. `Present` swaps the buffers once a frame is drawn.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace spire {
namespace {

constexpr Int2 kSmallestSize{180, 320};
// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.92f;

Int2 SizeThatFits() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Screen::kDefaultSize;
    const int height =
        std::min(Screen::kDefaultSize.y, static_cast<int>(static_cast<float>(usable.h) * kShareOfScreen));
    return Int2(9, 16) * std::max(1, height / 16);
}

// SDL gives keys that make a character its ASCII code, which `Key` shares. Arrows, Home, End and
// the keypad's Enter lie far above and need the table; others up there, such as F1 or Shift, give
// nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> kNamed[] = {
        {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},     {SDLK_KP_ENTER, Key::Enter}};
    for (const auto& [named, key] : kNamed) {
        if (code == named)
            return key;
    }
    return code > 0 && code < 128 ? std::optional(Key{code}) : std::nullopt;
}

std::optional<InputEvent> Translate(const SDL_Event& event, float density) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return InputEvent{Kind::PointerMove, Vec2(event.motion.x, event.motion.y) * density};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                          Vec2(event.button.x, event.button.y) * density};
    case SDL_MOUSEWHEEL:
        return InputEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
        if (const auto key = KeyOf(event.key.keysym.sym))
            return InputEvent{.kind = Kind::Key, .key = *key};
        break;
    case SDL_TEXTINPUT:
        return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
        return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            return InputEvent{Kind::FocusGained};
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return InputEvent{Kind::FocusLost};
        break;
    }
    return std::nullopt;
}

// Takes over a folder's name from SDL, without its final "/".
std::string TakeFolder(char* path) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    // SDL ends its paths with a separator, so "/opt/game/" gives "/opt/game", and null gives ".".
    const std::string_view folder = path ? path : "./";
    return std::string(folder.substr(0, folder.size() - 1));
}

} // namespace

Window::Window(const std::string& title, std::optional<Int2> size, bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Named outright, because SDL would otherwise fall back to a window that nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland,KMSDRM",
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Failure("there is no display to open a window on: {0}", SDL_GetError());
    // A constructor that throws gets no destructor call, so a half-open window is closed here.
    try {
        Open(title, std::move(size));
    } catch (const Failure&) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, std::optional<Int2> size) {
    // SDL reads these attributes when it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // At low quality the world is drawn straight into the window, its depth with it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    const Int2 extent = size ? *size : SizeThatFits();
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, extent.x, extent.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window there is no context either, so one check covers both.
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context)
        throw Failure("OpenGL ES 3.0 is not available: {0}", SDL_GetError());
    // SDL would enlarge a window below its minimum, so one asked for at 100x100 has that as its
    // minimum.
    SDL_SetWindowMinimumSize(m_Window, std::min(kSmallestSize.x, extent.x), std::min(kSmallestSize.y, extent.y));
    // SDL may start with text input on, and `FollowTextInput` acts on changes alone.
    SDL_StopTextInput();
    Measure();
}

// The context goes before the window it was made for, and both before SDL itself.
void Window::Close() {
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void Window::Measure() {
    Int2 pixels, units;
    SDL_GL_GetDrawableSize(m_Window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(m_Window, &units.x, &units.y);
    // 2560 pixels on 1280 units give 2. The 1 guards against a height of zero.
    m_Density = static_cast<float>(pixels.y) / static_cast<float>(std::max(1, units.y));
    Screen::SetWindowSize(pixels);
}

void Window::FollowTextInput() {
    // Leaves SDL alone while the area stays the same; an area that moves is sent again.
    if (std::exchange(m_TextArea, Input::TextArea()) == Input::TextArea())
        return;
    if (!m_TextArea)
        return SDL_StopTextInput();
    // Points have y upwards, so the top left corner takes max.y; dividing by the density gives
    // SDL's units.
    const Int2 topLeft(Screen::ToWindow({m_TextArea->min.x, m_TextArea->max.y}) / m_Density);
    const Int2 bottomRight(Screen::ToWindow({m_TextArea->max.x, m_TextArea->min.y}) / m_Density);
    const SDL_Rect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::PollEvents() {
    FollowTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // A new size is measured at once, so that mouse events after it use the new density.
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Measure();
        else if (auto input = Translate(event, m_Density))
            Input::Post(std::move(*input));
    }
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    // The stored interval starts at -1, so the first frame sets any other one; after that it is
    // set when the count changes.
    if (std::exchange(m_SwapInterval, Application::VSyncCount()) != Application::VSyncCount())
        SDL_GL_SetSwapInterval(m_SwapInterval);
    SDL_GL_SwapWindow(m_Window);
}

Result<std::string> Window::UserDataFolder(const std::string& application) {
    // SDL creates the folder if it is missing; null means that this failed.
    char* path = SDL_GetPrefPath("", application.c_str());
    if (!path)
        return Failure("cannot make the user's data folder: {0}", SDL_GetError());
    return TakeFolder(path);
}

std::string Window::ProgramFolder() {
    return TakeFolder(SDL_GetBasePath());
}

Status Window::OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        return Failure("cannot open {0}: {1}", address, SDL_GetError());
    return {};
}

} // namespace spire

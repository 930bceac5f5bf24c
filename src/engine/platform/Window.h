// The window with its OpenGL ES context, and the source of real input.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

struct SDL_Window;

namespace spire {

class Window {
public:
    // Without a size it is as tall as fits the screen. An offscreen one needs no display. The context is current for
    // as long as the window lives. Throws a `Failure` where there is no display or no OpenGL ES 3.0.
    Window(const std::string& title, std::optional<Int2> size, bool offscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Hands what has happened to `Input`, `Screen` and `Application`.
    void PollEvents();
    bool IsMinimised() const;
    void Present();

    // The user's own folder for what this application keeps.
    static Result<std::string> UserDataFolder(const std::string& application);
    static std::string ProgramFolder();
    static Status OpenInBrowser(const std::string& address);

private:
    void Open(const std::string& title, std::optional<Int2> size);
    void Close();
    void Measure();
    void FollowTextInput();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    // Pixels to a unit of the window system, which differ on dense displays.
    float m_Density = 1;
    int m_SwapInterval = -1;
    std::optional<Rect> m_TextArea;
};

} // namespace spire

// A virtual X display of a test's own, and the mouse of a person in front of it.
#pragma once

#include <string>
#include <sys/types.h>

namespace spire {

class XServer {
public:
    // Starts Xvfb on a free display and points DISPLAY at it. Throws a `Failure` when it cannot.
    XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    // Ends the server and puts DISPLAY back.
    ~XServer();

    const std::string& Display() const { return m_Display; }

    // Runs xdotool with these arguments in the background, as a person's hand would act while the program goes on.
    // Its process, to be waited for with `Wait`.
    static pid_t Xdotool(const std::string& arguments);
    // The exit code, or -1 when the process did not end by itself within `seconds`.
    static int Wait(pid_t process, double seconds);

private:
    pid_t m_Server = -1;
    std::string m_Display;
    std::string m_OldDisplay;
    bool m_HadDisplay = false;
};

} // namespace spire

/*
 * Starts Xvfb as a child process, reads from a pipe which display it took, and points DISPLAY at
 * that display until the destructor stops the server and restores the variable. Both programs are
 * launched through `Spawn`, which forks and executes. Their end is collected through `Wait`, which
 * polls and also reaps the process.
 */
#include "support/XServer.h"

#include "engine/core/Result.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace spire {
namespace {

// `keepOpen` is the one descriptor from 3 to 255 that the child keeps. A program that cannot be
// executed does not throw here, because the fork succeeded: it shows later as exit code 127.
pid_t Spawn(const std::vector<std::string>& arguments, int keepOpen = -1) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != keepOpen)
                close(fd);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0)
        throw Failure("cannot start {0}", arguments.front());
    return child;
}

} // namespace

XServer::XServer() {
    int pipe_[2];
    if (pipe(pipe_) != 0)
        throw Failure("cannot make a pipe for Xvfb");
    m_Server = Spawn({"Xvfb", "-displayfd", std::to_string(pipe_[1]), "-screen", "0", "1024x1024x24", "-nolisten",
                      "tcp", "-noreset"},
                     pipe_[1]);
    // Without closing the parent's write end, the read below would never see the end of the pipe
    // if Xvfb died.
    close(pipe_[1]);
    // Xvfb writes the number of the display it took once it is ready for clients.
    std::string number;
    char c;
    while (read(pipe_[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipe_[0]);
    if (number.empty()) {
        Wait(m_Server, 1);
        throw Failure("Xvfb did not start; ./check installs it");
    }
    m_Display = ":" + number;
    if (const char* old = std::getenv("DISPLAY")) {
        m_HadDisplay = true;
        m_OldDisplay = old;
    }
    setenv("DISPLAY", m_Display.c_str(), 1);
}

XServer::~XServer() {
    kill(m_Server, SIGTERM);
    if (Wait(m_Server, 5) < 0) {
        kill(m_Server, SIGKILL);
        Wait(m_Server, 5);
    }
    if (m_HadDisplay)
        setenv("DISPLAY", m_OldDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

pid_t XServer::Xdotool(const std::string& arguments) {
    std::vector<std::string> words{"xdotool"};
    for (size_t start = 0, end; start < arguments.size(); start = end + 1) {
        end = arguments.find(' ', start);
        // The last word has no space after it and ends with the string. Doubled spaces give no
        // empty word, and quotes do not group: "click  1" becomes xdotool, click, 1.
        end = end == std::string::npos ? arguments.size() : end;
        if (end > start)
            words.push_back(arguments.substr(start, end - start));
    }
    return Spawn(words);
}

int XServer::Wait(pid_t process, double seconds) {
    using namespace std::chrono;
    const auto limit = steady_clock::now() + duration<double>(seconds);
    for (;;) {
        int status = 0;
        // A process ended by a signal gives 128 plus its number, so SIGTERM gives 143 and only a
        // timeout gives a negative result.
        if (waitpid(process, &status, WNOHANG) == process)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (steady_clock::now() > limit)
            return -1;
        std::this_thread::sleep_for(5ms);
    }
}

} // namespace spire

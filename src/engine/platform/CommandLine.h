// The options of a program, and the way every program of ours reports its end.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <functional>
#include <memory>

namespace CLI {
class App;
}

namespace spire {

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    // A name without dashes is an argument by position. The variable keeps its value unless the option is given.
    void Option(const std::string& name, std::string& value, const std::string& help);
    void Option(const std::string& name, int& value, const std::string& help, int min = 0, int max = INT32_MAX);
    void Option(const std::string& name, std::optional<int64_t>& value, const std::string& help, int64_t min = 0,
                int64_t max = INT64_MAX);
    // As "720x1280".
    void Option(const std::string& name, std::optional<Int2>& size, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);

    // Reads the options and runs `program`, and returns the exit status. A bad option, or a failure that `program`
    // returns or throws, is printed as one line.
    int Run(int argc, char** argv, const std::function<Status()>& program);

private:
    std::unique_ptr<CLI::App> m_Parser;
};

} // namespace spire

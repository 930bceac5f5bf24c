/*
 * Wraps a CLI11 parser. Each Option or Flag call binds a variable of the caller by reference, and
 * Run parses into them before it calls the program. So options must be added before Run, and their
 * variables must outlive the parsing. Run turns every ending it catches into an exit code.
 */
#include "engine/platform/CommandLine.h"

#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

namespace spire {
namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : m_Parser(std::make_unique<CLI::App>(description, program)) {}

CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    m_Parser->add_option(name, value, help)->capture_default_str();
}

void CommandLine::Option(const std::string& name, int& value, const std::string& help, int min, int max) {
    // The help shows the value held at this moment as the default, so the variable must be set
    // before the call. Both bounds are allowed values.
    m_Parser->add_option(name, value, help)->capture_default_str()->check(CLI::Range(min, max).description(""));
}

void CommandLine::Option(const std::string& name, std::optional<int64_t>& value, const std::string& help, int64_t min,
                         int64_t max) {
    // An option that is not given leaves the optional as it was, so no default is shown.
    m_Parser->add_option(name, value, help)->check(CLI::Range(min, max).description(""));
}

void CommandLine::Option(const std::string& name, std::optional<Int2>& size, const std::string& help) {
    const auto read = [name, &size](const std::string& text) {
        const auto sides = Split(text, 'x');
        // "1280x720" gives 1280 and 720. A side that is no number becomes 0, which is below the
        // smallest side and so refused by the range test.
        size = {ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
        // Clamping changes a size with a side out of range: 32x720 becomes 64x720 and no longer
        // matches. The count refuses a lone "800", whose front and back are the same part.
        if (sides.size() != 2 || glm::clamp(*size, kSmallestSide, kLargestSide) != *size) {
            throw CLI::ValidationError(name, Format("\"{0}\" is not WIDTHxHEIGHT with sides from {1} to {2}", text,
                                                    kSmallestSide, kLargestSide));
        }
    };
    m_Parser->add_option_function<std::string>(name, read, help)->type_name("WxH");
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    m_Parser->add_flag(name, value, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<Status()>& program) {
    // The handlers go from narrow to wide, because CLI::Success is itself a ParseError and that a
    // std::exception. In another order, a request for help would count as bad usage.
    try {
        m_Parser->parse(argc, argv);
        program().OrThrow();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return m_Parser->exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << m_Parser->get_name() << ": " << error.what() << " (see --help)\n";
        return kBadUsage;
    } catch (const std::exception& failure) {
        std::cerr << m_Parser->get_name() << ": " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace spire

#include "playtest/Script.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <istream>

namespace spire {
namespace {

Vec2 PixelAt(const std::vector<std::string_view>& arguments, size_t first) {
    return {ParseField<float>(arguments[first]), ParseField<float>(arguments[first + 1])};
}

// The arguments point into one line, so this keeps the blanks between them.
std::string_view Rest(const std::vector<std::string_view>& arguments) {
    return {arguments.front().begin(), arguments.back().end()};
}

Key KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"down", Key::Down}, {"end", Key::End},
        {"enter", Key::Enter},         {"escape", Key::Escape}, {"home", Key::Home}, {"left", Key::Left},
        {"right", Key::Right},         {"tab", Key::Tab},       {"up", Key::Up}};
    const std::string lower = ToLower(name);
    for (const auto& [named, key] : kNamed) {
        if (lower == named)
            return key;
    }
    if (lower.size() != 1)
        throw Failure("there is no key \"{0}\"", name);
    return Key{lower[0]};
}

} // namespace

struct Script::Command {
    // The name and the arguments; "[X]" may be left out, and "X..." may be several.
    std::string_view form;
    std::string_view effect;
    void (Script::*run)(const Arguments&);

    bool Takes(size_t count) const {
        const size_t most = Words(form).size() - 1;
        return count + static_cast<size_t>(std::ranges::count(form, '[')) >= most &&
               (count <= most || form.find("...") != form.npos);
    }
};

const std::vector<Script::Command>& Script::Commands() {
    static const std::vector<Command> s_Commands{
        {"wait SECONDS", "let time pass", &Script::Wait},
        {"days N", "move the wall clock on", &Script::Days},
        {"tap X Y", "tap a pixel, counted from the top left", &Script::TapPixel},
        {"swipe X Y X Y", "drag from one pixel to another", &Script::Swipe},
        {"type TEXT...", "type into the focused field", &Script::Type},
        {"key K", "press a key: a letter, enter, backspace, left and so on", &Script::Press},
        {"shot FILE", "save a picture of the screen as a PNG", &Script::Shot},
        {"scene @BUNDLE", "load a template as the scene", &Script::LoadScene},
        {"show @BUNDLE [PARENT]", "put a template into the scene, under the object at that path", &Script::Show},
    };
    return s_Commands;
}

Script::Script(Driver& driver, std::ostream& out)
    : m_Driver(driver), m_Out(out), m_Bundles(Application::AssetsFolder() + "/windows/codeconfig", ".jpg") {}

void Script::RunLine(std::string_view line) {
    Arguments arguments = Words(line);
    if (arguments.empty() || arguments.front().starts_with('#'))
        return;
    const std::string_view name = arguments.front();
    arguments.erase(arguments.begin());

    std::vector<std::string_view> forms;
    for (const Command& command : Commands()) {
        if (Words(command.form).front() != name)
            continue;
        if (command.Takes(arguments.size()))
            return (this->*command.run)(arguments);
        forms.push_back(command.form);
    }
    throw forms.empty() ? Failure("there is no such command") : Failure("expected {0}", Join(forms, ", or "));
}

Status Script::RunAll(std::istream& in) {
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        try {
            ++number;
            RunLine(line);
        } catch (const Failure& failure) {
            return Failure("line {0}: {1}: {2}", number, Trim(line), failure.what());
        }
    }
    return {};
}

std::string Script::Usage() {
    constexpr size_t kColumn = 30;
    std::string usage;
    for (const Command& command : Commands())
        usage += Format("  {0}{1}{2}\n", command.form, std::string(kColumn - command.form.size(), ' '), command.effect);
    return usage;
}

void Script::Wait(const Arguments& arguments) {
    m_Driver.Wait(ParseField<double>(arguments[0]));
}

void Script::Days(const Arguments& arguments) {
    m_Driver.AdvanceDays(ParseField<double>(arguments[0]));
}

void Script::TapPixel(const Arguments& arguments) {
    m_Driver.Tap(PixelAt(arguments, 0));
}

void Script::Swipe(const Arguments& arguments) {
    m_Driver.Swipe(PixelAt(arguments, 0), PixelAt(arguments, 2));
}

void Script::Type(const Arguments& arguments) {
    m_Driver.Type(Rest(arguments));
}

void Script::Press(const Arguments& arguments) {
    m_Driver.Press(KeyNamed(arguments[0]));
}

void Script::Shot(const Arguments& arguments) {
    m_Driver.Shot(std::string(arguments[0]));
}

void Script::LoadScene(const Arguments& arguments) {
    Scene::Load(*m_Bundles.Load<Template>(arguments[0]));
    m_Driver.Step();
}

void Script::Show(const Arguments& arguments) {
    SceneObject* parent = nullptr;
    if (arguments.size() > 1 && !(parent = Scene::Find(arguments[1])))
        throw Failure("there is no active object {0}", arguments[1]);
    Scene::Instantiate(*m_Bundles.Load<Template>(arguments[0]), parent);
    m_Driver.Step();
}

} // namespace spire

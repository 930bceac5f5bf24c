#include "bake/checks/GuidePointers.h"

#include "bake/checks/TableFile.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

namespace spire {
namespace {

// A step number and a view's control, as the windows point at them.
const std::regex kPointer(
    R"(PointAt(?:Shown)?\((\d+),\s*\w+\.m_(\w+)\b|\{(\d+),\s*FuncId::[^,]+,\s*GuideSteps::ObjectOf\(\w+\.m_(\w+)\))");
// The definition of a member function at the start of a line: "void shop_wnd::OnOpen(".
const std::regex kMember(R"(^\w[^(]*?\b(\w+)::~?\w+\()");

void FindIn(const std::string& root, const std::string& file, std::vector<GuidePointer>& found) {
    const std::string code = *Files::Read(Files::Join(root, file));
    const std::vector<std::string_view> lines = Split(code, '\n');
    std::string window;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line(lines[i]);
        std::smatch member;
        if (std::regex_search(line, member, kMember))
            window = member[1];
        for (auto match = std::sregex_iterator(line.begin(), line.end(), kPointer); match != std::sregex_iterator();
             ++match) {
            const bool offered = (*match)[3].matched;
            found.push_back({file, static_cast<int>(i + 1), std::stoi((*match)[offered ? 3 : 1]), window,
                             (*match)[offered ? 4 : 2]});
        }
    }
}

// Whether a control takes the taps that end a step, as a button does.
bool TakesTaps(const Element& control) {
    return control.FindChild("ZUIButton") != nullptr;
}

const Element* Named(const Element& element, std::string_view name) {
    if (const std::string* own = element.Find("name"); own && *own == name)
        return &element;
    for (const Element& child : element.children) {
        if (const Element* found = Named(child, name))
            return found;
    }
    return nullptr;
}

// The code files below `folder`, by their path in the checkout, in order.
std::vector<std::string> CodeFiles(const std::string& root, std::string_view folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::Join(root, folder))) {
        if (entry.is_regular_file() && entry.path().extension() == ".cpp")
            files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace

std::vector<GuidePointer> FindGuidePointers(const std::string& root, std::string_view folder) {
    std::vector<GuidePointer> found;
    for (const std::string& file : CodeFiles(root, folder))
        FindIn(root, file, found);
    return found;
}

void CheckGuideStepsNamed(const std::string& root, std::string_view folder, const std::string& contentFolder) {
    std::set<int> named;
    const std::regex number(R"(\b\d+\b)");
    for (const std::string& file : CodeFiles(root, folder)) {
        const std::string code = *Files::Read(Files::Join(root, file));
        for (auto match = std::sregex_iterator(code.begin(), code.end(), number); match != std::sregex_iterator();
             ++match) {
            if (match->length() < 9)
                named.insert(std::stoi(match->str()));
        }
    }
    const Table steps = ReadTable(contentFolder, "t_guideBean");
    for (const auto& [id, row] : steps.rows) {
        // The first group's step numbers are too small to tell from any other number.
        if (id >= 100 && !named.contains(id))
            throw Failure("{0}:{1}: no code below {2} names step {3}, so nothing shows it", steps.where, row.line,
                          folder, id);
    }
}

void CheckGuidePointers(const std::string& contentFolder, const Content& content,
                        std::span<const GuidePointer> pointers) {
    const Table steps = ReadTable(contentFolder, "t_guideBean");
    for (const GuidePointer& pointer : pointers) {
        const std::string at = Format("{0}:{1}: step {2}", pointer.file, pointer.line, pointer.step);
        const Table::Row* row = steps.Find(pointer.step);
        if (!row)
            throw Failure("{0}: there is no such step in {1}", at, steps.where);
        const std::string bundle = Format("ui/{0}", ToLower(pointer.window));
        const auto window = content.bundles.find(bundle);
        if (window == content.bundles.end())
            throw Failure("{0}: there is no template content/{1}.xml for the window {2}", at, bundle, pointer.window);
        const Element* control = Named(window->second.root, pointer.control);
        if (!control)
            throw Failure("{0}: content/{1}.xml has no control {2} to point at", at, bundle, pointer.control);
        // A step of style 0 ends on a tap of its target, which the mask lets through only to the target itself.
        if (Trim(steps.Cell(*row, "t_finish_step_style")) == "0" && !TakesTaps(*control))
            throw Failure("{0}: a tap of {1} ends the step ({2}:{3}), and {1} in content/{4}.xml takes no taps", at,
                          pointer.control, steps.where, row->line, bundle);
    }
}

} // namespace spire

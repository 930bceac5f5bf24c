/*
 * Walks the content folder in sorted order and gathers what its files ask for into one `Content`.
 * XML sources are parsed, expanded and split into bundles or plain files, while tables are listed
 * for copying. Parsed sources are kept for the whole run, because expansion of one file can draw
 * on others.
 */
#include "bake/source/ContentFolder.h"

#include "bake/ShippedLayout.h"
#include "bake/source/Expander.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

#include <filesystem>
#include <set>

namespace spire {
namespace {

namespace fs = std::filesystem;

class Reader {
public:
    explicit Reader(std::string folder) : m_Folder(std::move(folder)) {}

    Content ReadAll() && {
        for (const fs::path& path : SortedFiles()) {
            // Only tables that lie directly in "tables" count: "tables/units.csv" is taken,
            // "tables/old/units.csv" is passed over.
            if (path.extension() == ".xml")
                ReadSource(path);
            else if (path.extension() == ".csv" && path.parent_path() == "tables")
                AddTable(path);
        }
        return std::move(m_Content);
    }

private:
    std::set<fs::path> SortedFiles() const {
        if (!fs::is_directory(m_Folder))
            throw Failure("there is no content folder {0}", m_Folder);
        std::set<fs::path> paths;
        for (const auto& entry : fs::recursive_directory_iterator(m_Folder))
            paths.insert(entry.path().lexically_relative(m_Folder));
        return paths;
    }

    const Element& Parsed(const std::string& path) {
        if (!m_Parsed.contains(path))
            m_Parsed[path] = *Element::Parse(*Files::Read(Files::Join(m_Folder, path)), "content/" + path);
        return m_Parsed.at(path);
    }

    void ReadSource(const fs::path& path) {
        // A library makes nothing by itself; its content arrives through the sources that include
        // it.
        if (Parsed(path).name == "library")
            return;
        Element root = Expand(Parsed(path), [this](const std::string& file) -> const Element& { return Parsed(file); });
        const std::string id = fs::path(path).replace_extension();

        if (root.name == "bundle") {
            AddBundle(id, std::move(root));
        } else if (root.name == "folder") {
            for (const Element& child : root.children) {
                // A child that is no bundle gets one to itself: an asset named "sword" in
                // "icons.xml" becomes the only child of the bundle "icons/sword".
                AddBundle(Files::Join(id, child.Require("name")),
                          child.name == "bundle" ? child : Element{"bundle", {}, {child}, {}, child.where});
            }
        } else if (root.name == "files") {
            for (const Element& file : root.children)
                m_Content.files.push_back({fs::path(m_Folder) / file.Require("from"), file.Require("to"), file.where});
        } else {
            throw root.Error("a source is a <bundle>, a <folder>, <files> or a <library>");
        }
    }

    void AddBundle(const std::string& id, Element root) {
        if (id != ToLower(id))
            throw root.Error("the bundle {0} needs a name in lower case", id);
        // Two sources can meet in one id: "ui/menu.xml" and a child "menu" of the folder "ui.xml"
        // both make "ui/menu".
        if (m_Content.bundles.contains(id))
            throw root.Error("the bundle {0} is made at {1} already", id, m_Content.bundles.at(id).root.where);
        m_Content.bundles[id] = {id, std::move(root)};
    }

    // Built in for the game to read, and among the bundles for a patch to deliver.
    void AddTable(const fs::path& path) {
        for (const std::string_view folder : {ShippedLayout::kResources, ShippedLayout::kBundles}) {
            // Only the file name is kept, so "tables/units.csv" goes to "config/units.csv" under
            // both folders.
            m_Content.files.push_back({Files::Join(m_Folder, path.string()),
                                       fs::path(folder) / "config" / path.filename(), "content" / path});
        }
    }

    std::string m_Folder;
    std::map<std::string, Element> m_Parsed;
    Content m_Content;
};

} // namespace

Content ReadContentFolder(const std::string& folder) {
    return Reader(folder).ReadAll();
}

} // namespace spire

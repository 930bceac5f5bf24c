/*
 * Turns XML into a tree of `Element` values and back, with pugixml doing the parsing and printing.
 * `Reader` copies names, attributes and text out of the parsed document, so the tree does not
 * depend on the document or the source bytes afterwards. It also notes the file and line of each
 * element, which `ToXml` can store in an attribute of its own and a later `Parse` takes up again.
 * The lookups go through the attributes or children in order and stop at the first match.
 */
#include "engine/io/Element.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace spire {
namespace {

constexpr const char* kWhereAttribute = "_at";
// Everything that walks a tree recurses, so a damaged file must not choose the depth.
constexpr int kMaxDepth = 100;

// Holds only a view of the file's name, so it must not outlive the text passed as `file`.
class Reader {
public:
    Reader(std::string_view xml, std::string_view file) : m_File(file) {
        for (size_t at = 0; (at = xml.find('\n', at)) != xml.npos; ++at)
            m_LineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    std::string Where(ptrdiff_t offset) const {
        return Format("{0}:{1}", m_File, std::ranges::lower_bound(m_LineEnds, offset) - m_LineEnds.begin() + 1);
    }

    Element Read(pugi::xml_node node, int depth) const {
        Element element{.name = node.name()};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // A stored place wins over the position in this text, and is kept out of `attributes`
            // so that callers do not meet it.
            if (attribute.name() == std::string_view(kWhereAttribute))
                element.where = attribute.value();
            else
                element.attributes.push_back({attribute.name(), attribute.value()});
        }
        if (element.where.empty())
            element.where = Where(node.offset_debug());
        // The root has depth 0, so depth 100 still passes and 101 throws, before any children are
        // visited.
        if (depth > kMaxDepth)
            throw element.Error("nested too deeply");

        // Text between children is joined into one string: "a<b/>c" gives "ac" and the child b,
        // and where the child stood in the text is lost.
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(Read(child, depth + 1));
            else
                element.text += child.value();
        }
        return element;
    }

private:
    std::string_view m_File;
    std::vector<ptrdiff_t> m_LineEnds;
};

void Write(const Element& element, pugi::xml_node parent, bool keepWhere) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()) = value.c_str();
    if (keepWhere && !element.where.empty())
        node.append_attribute(kWhereAttribute) = element.where.c_str();
    // Written ahead of the children, so text that stood after a child comes out before it.
    if (!element.text.empty())
        node.text() = element.text.c_str();
    for (const Element& child : element.children)
        Write(child, node, keepWhere);
}

} // namespace

Result<Element> Element::Parse(std::string_view xml, std::string_view file) {
    const Reader reader(xml, file);
    pugi::xml_document document;
    // The length is passed along, so `xml` needs no closing null.
    if (const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
        !parsed)
        return Failure("{0}: {1}", reader.Where(parsed.offset), parsed.description());
    try {
        return reader.Read(document.document_element(), 0);
    } catch (const Failure& failure) {
        return failure;
    }
}

std::string Element::ToXml(bool keepWhere) const {
    pugi::xml_document document;
    Write(*this, document.root(), keepWhere);
    std::ostringstream xml;
    // Raw format adds no indentation or line breaks that would change the text when it is read
    // again.
    document.save(xml, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(xml).str();
}

// The pointer leads into `attributes`, so adding or erasing one may leave it dangling.
const std::string* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const Element* Element::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Element::name);
    return found == children.end() ? nullptr : &*found;
}

// The fallback stands in only for a missing attribute; one that is present but empty gives the
// empty text.
std::string Element::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : std::string(fallback);
}

const std::string& Element::Require(std::string_view attribute) const {
    if (const std::string* value = Find(attribute))
        return *value;
    throw Error("needs the attribute \"{0}\"", attribute);
}

void Element::Set(std::string_view attribute, std::string value) {
    // An existing attribute is changed in place, which keeps the order in which attributes are
    // written.
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(attribute), std::move(value)});
    else
        found->value = std::move(value);
}

void Element::Erase(std::string_view attribute) {
    std::erase_if(attributes, [&](const Attribute& candidate) { return candidate.name == attribute; });
}

} // namespace spire

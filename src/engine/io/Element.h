// A tree of XML elements: the form of every template, and of most other content.
#pragma once

#include "engine/core/Result.h"

#include <vector>

namespace spire {

struct Element {
    struct Attribute {
        std::string name, value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    // The file and line that it was written on. Kept through `ToXml` and `Parse`, so errors name the source.
    std::string where;

    // `file` names the text in errors and in `where`.
    static Result<Element> Parse(std::string_view xml, std::string_view file);
    std::string ToXml(bool keepWhere = true) const;

    // Null when it has no such attribute or child.
    const std::string* Find(std::string_view attribute) const;
    const Element* FindChild(std::string_view childName) const;

    std::string Get(std::string_view attribute, std::string_view fallback) const;
    // Throws when the attribute is missing.
    const std::string& Require(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    void Erase(std::string_view attribute);

    // A failure to throw, with this element's place in front.
    template <class... Arguments>
    Failure Error(std::string_view format, const Arguments&... arguments) const {
        return {"{0}: <{1}>: {2}", where, name, Format(format, arguments...)};
    }
};

} // namespace spire

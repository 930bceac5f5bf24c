// Resolves the includes, variables, styles, macros and loops of a content source. docs/content.md has the language.
#pragma once

#include "engine/io/Element.h"

#include <functional>

namespace spire {

// Gives the root of a source file by its path in the content folder. The element must outlive the expansion.
using SourceReader = std::function<const Element&(const std::string& path)>;

// Throws a `Failure` that names file and line.
Element Expand(const Element& root, const SourceReader& read);

} // namespace spire

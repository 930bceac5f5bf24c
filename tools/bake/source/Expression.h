// The "$name" and "$(expression)" that content sources may write in any attribute or text.
#pragma once

#include "engine/core/Random.h"

#include <map>
#include <string>

namespace spire {

// The variables of one stretch of a source, and those around it.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> variables;

    // Throws for a name that no scope has.
    const std::string& Get(std::string_view name) const;
};

// Both throw a `Failure` on a mistake. Every value is a text; arithmetic reads it as a number.
std::string Evaluate(std::string_view expression, const Scope& scope, Random& random);
std::string Substitute(std::string_view text, const Scope& scope, Random& random);

// All but "", "0" and "false".
bool IsTrue(std::string_view value);

} // namespace spire

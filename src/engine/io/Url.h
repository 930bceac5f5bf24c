// Checking and escaping web addresses.
#pragma once

#include <string>
#include <string_view>

namespace spire {

// Whether the text is a whole, well-formed http or https address with a host.
bool IsHttpAddress(std::string_view address);

// Percent-encodes every byte but letters, digits and "-._~", so that the result is one query value or path segment.
std::string EscapeUrl(std::string_view text);

} // namespace spire

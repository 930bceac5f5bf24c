// The checksum that file lists and bundle manifests name their files by.
#pragma once

#include <string>
#include <string_view>

namespace spire {

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);

} // namespace spire

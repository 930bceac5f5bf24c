// The form of the save file: the text's length in bytes in 7-bit groups, lowest first, then the text as compact JSON.
#pragma once

#include "engine/io/Json.h"

namespace spire {

struct save_all;

namespace SaveFile {

// In the platform folder.
inline constexpr std::string_view kName = "game_save.zeb";

std::string Encode(const save_all& save);
// Bytes after the text are ignored.
Result<Json> Decode(std::string_view bytes);

} // namespace SaveFile
} // namespace spire

/*
 * Converts between PNG bytes and rows of 32-bit pixels, with stb doing the coding. Reading goes
 * from signature to header to side limit, and only then to the full decode.
 */
#include "engine/io/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace spire {

Result<Bitmap> Bitmap::FromPng(std::string_view bytes, std::string_view where) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Int2 size;
    // The signature keeps the library's readers of other formats away from outside data.
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || !stbi_info_from_memory(data, length, &size.x, &size.y, nullptr))
        return Failure("{0} is not a PNG picture", where);
    // Tested on the header's size alone, before the decoder takes memory for the pixels.
    if (size.x > kMaxSide || size.y > kMaxSide)
        return Failure("the picture {0} is larger than {1} pixels a side", where, kMaxSide);

    // The 4 asks for four channels whatever the file holds, so each decoded pixel fills one
    // `uint32_t` and the copy below matches in length.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, 4), stbi_image_free);
    if (!decoded)
        return Failure("the picture {0} is damaged", where);
    Bitmap bitmap(size);
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * sizeof(uint32_t));
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<size_t>(length));
    };
    // A stride of 0 means that the rows follow each other without gaps, as they do in `pixels`.
    stbi_write_png_to_func(append, &bytes, size.x, size.y, 4, pixels.data(), 0);
    return bytes;
}

} // namespace spire

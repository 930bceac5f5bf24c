/*
 * Keeps a picture's pixels in memory until `Bind` brings them to the GPU. `Update` only changes
 * the bitmap and widens a range of rows; `Bind` makes the storage the first time and uploads that
 * range. The bitmap stays unpremultiplied, as the colours are multiplied on a copy during the
 * upload.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>

namespace spire {
namespace {

const RegisterAsset<Texture> s_Texture;

uint32_t Premultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Adding 127 rounds to the nearest: 3 at alpha 128 is 384 / 255, about 1.5, and becomes 2
    // where plain division gives 1.
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
    return channel(0) | channel(8) | channel(16) | alpha << 24;
}

void SetWrapping(bool repeats) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace

Texture::Texture(Bitmap bitmap, Use use) : m_Bitmap(std::move(bitmap)), m_Size(m_Bitmap.size), m_Use(use) {}

std::shared_ptr<Texture> Texture::Load(const AssetSource& source) {
    return std::make_shared<Texture>(*Bitmap::FromPng(source.bytes, source.where));
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto s_White = std::make_shared<Texture>(Bitmap({1, 1}, kWhite.Pack()), Use::Updatable);
    return s_White;
}

void Texture::Update(Int2 topLeft, const Bitmap& part) {
    const Int2 end = topLeft + part.size;
    if (m_Use != Use::Updatable || topLeft.x < 0 || topLeft.y < 0 || end.x > m_Size.x || end.y > m_Size.y)
        Panic("a texture is updated where it cannot be");
    // A part 0 wide and 5 high would otherwise mark five rows as changed.
    if (part.pixels.empty())
        return;
    for (int y = 0; y < part.size.y; ++y)
        std::copy_n(part.pixels.begin() + y * part.size.x, part.size.x, &m_Bitmap.At(topLeft.x, topLeft.y + y));
    // One range covers all updates since the last upload: rows 2 to 4 and then 10 to 12 leave 2 to
    // 12, with those between sent again.
    m_ChangedRows = {std::min(m_ChangedRows.x, topLeft.y), std::max(m_ChangedRows.y, end.y)};
}

void Texture::Bind(int unit, bool repeats) {
    // Asked before `Name` is, since a new object still needs its storage and its wrapping.
    const bool isNew = !m_Object.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Object.Name());
    if (isNew)
        Allocate();
    // The exchange stands first so that `m_Repeats` is stored for a new texture too.
    if (std::exchange(m_Repeats, repeats) != repeats || isNew)
        SetWrapping(repeats);
    if (m_ChangedRows.x < m_ChangedRows.y && !m_Bitmap.pixels.empty())
        UploadChangedRows();
}

void Texture::Allocate() {
    const bool mipmaps = m_Use == Use::Fixed;
    // Enough levels to halve the longer side down to 1: 256 by 64 has 9.
    const int levels = mipmaps ? std::bit_width(static_cast<unsigned>(std::max(m_Size.x, m_Size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, m_Size.x, m_Size.y);
    // Blending two levels would double the cost of every pixel on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // New storage holds no picture yet, so every row is due, whatever was updated before.
    m_ChangedRows = {0, m_Size.y};
}

void Texture::UploadChangedRows() {
    const auto [first, end] = std::pair(m_ChangedRows.x, m_ChangedRows.y);
    std::vector<uint32_t> rows(m_Bitmap.pixels.begin() + first * m_Size.x, m_Bitmap.pixels.begin() + end * m_Size.x);
    std::ranges::transform(rows, rows.begin(), Premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, m_Size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // A start past the end means that nothing changed, and the next update's `min` and `max` then
    // take its own rows.
    m_ChangedRows = {m_Size.y, 0};
    if (m_Use == Use::Fixed) {
        // The smaller levels are made from level 0, so this must follow the upload. `m_Size`
        // outlives the pixels.
        glGenerateMipmap(GL_TEXTURE_2D);
        m_Bitmap = {};
    }
}

} // namespace spire

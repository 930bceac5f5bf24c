// A picture for shaders to read. Its top left corner is at the coordinates (0, 0), and it reads premultiplied.
#pragma once

#include "engine/io/Asset.h"
#include "engine/io/Bitmap.h"
#include "engine/render/gpu/GpuObject.h"

namespace spire {

class Texture : public Asset {
public:
    static constexpr std::string_view kKind = "texture";
    static constexpr bool kStandsAlone = true;

    // A fixed texture has mipmaps, and lets go of its pixels once they are uploaded. Only the other can be updated.
    enum class Use { Fixed, Updatable };

    explicit Texture(Bitmap bitmap, Use use = Use::Fixed);

    static std::shared_ptr<Texture> Load(const AssetSource& source);
    // One white pixel.
    static const std::shared_ptr<Texture>& White();

    Int2 Size() const { return m_Size; }

    // `part` must lie inside. Touches no GL: the rows that changed are uploaded at the next `Bind`.
    void Update(Int2 topLeft, const Bitmap& part);

    void Bind(int unit = 0, bool repeats = false);

private:
    void Allocate();
    void UploadChangedRows();

    Bitmap m_Bitmap;
    Int2 m_Size;
    Use m_Use;
    // The first and one past the last.
    Int2 m_ChangedRows;
    bool m_Repeats = false;
    GpuObject m_Object{GpuObject::Kind::Texture};
};

} // namespace spire

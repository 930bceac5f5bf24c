// A text with pictures in its lines and links that can be clicked.
#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace spire {

// A picture is `<quad ab=BUNDLE name=SPRITE size=32 width=1 />`, and a link `<a href=TARGET>words</a>`.
class LinkImageText : public Text, public ClickHandler {
public:
    struct HrefInfo {
        // Bytes of the output text; the end is past the last.
        size_t startIndex = 0, endIndex = 0;
        std::string name;
    };

    const std::vector<HrefInfo>& Links() const { return m_HrefInfos; }
    // One for each line that the link lies on.
    std::vector<Rect> BoxesOf(const HrefInfo& link) { return Layout().BoxesOf(link.startIndex, link.endIndex); }

    void OnPointerClick(const PointerEvent& event) override;

    void Awake() override { OnTextChanged(); }
    void LateUpdate() override;
    void OnDestroy() override;

    Event<void(const std::string& target)> onHrefClick;

protected:
    std::string_view ShownText() const override { return m_OutputText; }
    void OnTextChanged() override;

private:
    struct Picture {
        Handle<Image> image;
        int64_t resId = 0;
        // Its place among the text's placeholders.
        size_t placeholder = 0;
    };

    void ReadLinks();
    void LoadPictures();
    Picture& PictureAt(size_t index);

    std::string m_OutputText;
    std::vector<HrefInfo> m_HrefInfos;
    // Reused from text to text. Those that the present one does not need are disabled.
    std::vector<Picture> m_ImagesPool;
};

} // namespace spire

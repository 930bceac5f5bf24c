/*
 * Turns marked-up text into shown text, clickable links and pooled images. A change of text first
 * rewrites the links into `m_OutputText`, then lets `Text` handle the change, then assigns an
 * image to each well-formed quad tag. `LateUpdate` moves the images to the places that the layout
 * has left for them, and a click is tested against the boxes of the links.
 */
#include "ui/controls/LinkImageText.h"

#include "assets/images/TextureManager.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <regex>

namespace spire {
namespace {

const RegisterComponent<LinkImageText> s_LinkImageText("LinkImageText");

const std::regex s_QuadRegex(R"(<quad [^<>]*/>)");
// Stricter than the regex above: the attributes must come in this order with single spaces between
// them. A quad tag that fails here gets no image.
const std::regex s_ImageRegex(R"(<quad ab=(.+?) name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
// The target ends at the first `>` and may hold no white space. The words run to the nearest
// `</a>` and cannot span lines, since `.` does not match a line break.
const std::regex s_HrefRegex(R"(<a href=([^>\n\s]+)>(.*?)(</a>))");

void OnGetSprite(const SetImageSpriteParam& param, const std::shared_ptr<Asset>& loaded) {
    if (auto* image = dynamic_cast<Image*>(param.img.Get()))
        image->SetSprite(std::dynamic_pointer_cast<Sprite>(loaded));
}

} // namespace

void LinkImageText::OnPointerClick(const PointerEvent& event) {
    const auto point = ScreenToLocal(*GetRect(), event.position, event.pressCamera);
    if (!point)
        return;
    for (const HrefInfo& link : m_HrefInfos) {
        if (std::ranges::any_of(BoxesOf(link), [&](const Rect& box) { return box.Contains(*point); }))
            return onHrefClick(std::string(link.name)); // a copy, since a listener may change the text
    }
}

void LinkImageText::LateUpdate() {
    if (m_ImagesPool.empty())
        return;
    const std::vector<Rect> rooms = Layout().Placeholders();
    for (const Picture& picture : m_ImagesPool) {
        if (!picture.image || !picture.image->IsEnabled())
            continue;
        // A text that was cut short has no room for its last pictures.
        const Rect room = picture.placeholder < rooms.size() ? rooms[picture.placeholder] : Rect();
        // The picture is a square as high as its room. A room 32 high whose corner is at (10, 0)
        // gives a size of 32 by 32 and the position (26, 16).
        picture.image->GetRect()->SetSize(Vec2(room.Height()));
        picture.image->GetTransform().SetLocalPosition(Vec3(room.min + room.Height() / 2, 0));
    }
}

void LinkImageText::OnDestroy() {
    for (const Picture& picture : std::exchange(m_ImagesPool, {}))
        TextureManager::ReturnImageSprite(picture.resId);
}

void LinkImageText::OnTextChanged() {
    ReadLinks();
    // Must come after `ReadLinks`, as `ShownText` returns the `m_OutputText` built there.
    Text::OnTextChanged();
    LoadPictures();
}

void LinkImageText::ReadLinks() {
    const std::string& text = GetText();
    m_OutputText.clear();
    m_HrefInfos.clear();
    auto rest = text.begin();
    // For "Go <a href=x>home</a>!" the output is "Go <color=blue>home</color>!". The link gets
    // start 15, which is 3 bytes of text and 12 of tag, and end 19.
    for (std::smatch link; std::regex_search(rest, text.end(), link, s_HrefRegex); rest = link[0].second) {
        m_OutputText.append(rest, link[0].first).append("<color=blue>");
        const size_t start = m_OutputText.size();
        m_OutputText += link.str(2);
        m_HrefInfos.push_back({start, m_OutputText.size(), link.str(1)});
        m_OutputText += "</color>";
    }
    m_OutputText.append(rest, text.end());
}

void LinkImageText::LoadPictures() {
    for (Picture& picture : m_ImagesPool) {
        // Zeroing the id keeps `OnDestroy` or the next text from returning the same sprite twice
        // when this entry is not used again.
        TextureManager::ReturnImageSprite(std::exchange(picture.resId, 0));
        if (picture.image)
            picture.image->SetEnabled(false);
    }
    size_t count = 0, placeholder = 0;
    for (std::sregex_iterator quad(m_OutputText.begin(), m_OutputText.end(), s_QuadRegex), end; quad != end;
         ++quad, ++placeholder) {
        std::smatch parts;
        // The placeholder number still advances for a tag skipped here, while `count` does not. If
        // the second of three tags is malformed, the third uses pool entry 1 but placeholder 2.
        if (!std::regex_match((*quad)[0].first, (*quad)[0].second, parts, s_ImageRegex))
            continue;
        Picture& picture = PictureAt(count++);
        picture.placeholder = placeholder;
        picture.image->SetEnabled(true);
        picture.resId = TextureManager::SetImageSprite({parts.str(1), parts.str(2), picture.image, OnGetSprite}, true);
    }
}

LinkImageText::Picture& LinkImageText::PictureAt(size_t index) {
    // A clone finds the images of its original below it.
    if (m_ImagesPool.empty()) {
        for (Image* image : GetObject().GetComponentsInChildren<Image>()) {
            // `LoadPictures` ran its disabling loop while the pool was still empty, so adopted
            // images have to be switched off here.
            image->SetEnabled(false);
            m_ImagesPool.push_back({image});
        }
    }
    if (index >= m_ImagesPool.size())
        m_ImagesPool.resize(index + 1);
    // The reference holds only until a later call grows the pool, so the caller must be done with
    // it by then.
    Picture& picture = m_ImagesPool[index];
    if (!picture.image) {
        SceneObject& object = Scene::CreateRect("Image", &GetObject());
        object.SetLayer(GetObject().Layer());
        picture.image = &object.AddComponent<Image>();
    }
    return picture;
}

} // namespace spire

#include "ui/facade/RenderAPI.h"

#include "assets/download/BackUpdateManager.h"
#include "assets/shaders/ShaderManager.h"
#include "assets/sound/AudioManager.h"
#include "assets/web/WebRequestHelper.h"
#include "engine/animation/Animator.h"
#include "engine/io/Preferences.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/scroll/ScrollView.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/UIDraggable.h"
#include "ui/controls/ZUIControls.h"

namespace spire {
namespace {

constexpr std::string_view kGrayShader = "Custom/UI/Transparent Colored Gray Stencil";
constexpr std::string_view kGrayMaterial = "UIGrayMaterial";

const ResetAfterRun s_Reset([] {
    RenderAPI::m_GlobalSoundId_ButtonClick = 0;
    RenderAPI::m_GlobalSoundId_ToggleChanged = 0;
    RenderAPI::m_GlobalSoundId_DrapDownChanged = 0;
});

bool HasText(const void* control) {
    if (!control)
        Log::Error("SetText txt nil");
    return control != nullptr;
}

template <class Control, class Signature, class Handler>
void Listen(Control* control, Event<Signature> Control::*event, Handler handler) {
    if (!control)
        return;
    (control->*event).Clear();
    (control->*event).Add(std::move(handler));
}

// The default is read at the first event, because controls can be bound before the start-up has set it.
template <class Handler>
auto AfterSound(int soundId, const int& defaultId, Handler handler) {
    return [soundId, &defaultId, handler = std::move(handler)](auto... arguments) mutable {
        if (soundId == RenderAPI::kDefaultSound)
            soundId = defaultId;
        AudioManager::GetInstance().Play2D(soundId);
        handler(arguments...);
    };
}

} // namespace

void RenderAPI::InitLanguage(int languageVer) {
    Language::Set(languageVer);
    ZUIText::OnSetTextLanguageCall = [](int id) { return GetTextByLanId(id); };
    Fonts::GetInstance().SetCjkFace(languageVer == Language::kJapanese ? CjkFace::Japanese
                                    : languageVer == Language::kKorean ? CjkFace::Korean
                                                                       : CjkFace::Chinese);
}

void RenderAPI::SetText(Text* txt, std::string_view text) {
    if (HasText(txt))
        txt->SetText(text);
}

void RenderAPI::SetText(InputField* txt, std::string_view text) {
    if (HasText(txt))
        txt->SetText(text);
}

std::string RenderAPI::GetText(const Text* txt) {
    return HasText(txt) ? txt->GetText() : "";
}

std::string RenderAPI::GetText(const InputField* txt) {
    return HasText(txt) ? txt->GetText() : "";
}

Text* RenderAPI::GetText(Target com, std::string_view path) {
    return Find<Text>(com, path);
}

void RenderAPI::AddButtonClick(Button* button, Action action, int soundId) {
    // A button without an action only clicks.
    if (!action)
        action = [] {};
    Listen(button, &Button::onClick, AfterSound(soundId, m_GlobalSoundId_ButtonClick, std::move(action)));
}

void RenderAPI::AddToggleChanged(Toggle* toggle, std::function<void(int, bool)> action, int index, int soundId) {
    Listen(toggle, &Toggle::onValueChanged,
           AfterSound(soundId, m_GlobalSoundId_ToggleChanged, std::bind_front(std::move(action), index)));
}

void RenderAPI::AddSliderChanged(Slider* slider, std::function<void(float)> action) {
    Listen(slider, &Slider::onValueChanged, std::move(action));
}

void RenderAPI::AddScrollbarChanged(ScrollView* scroll, std::function<void(float, float)> action) {
    Listen(scroll, &ScrollView::onValueChanged, [action = std::move(action)](Vec2 at) { action(at.x, at.y); });
}

void RenderAPI::AddDrapDownChanged(Dropdown* dropdown, std::function<void(int)> action, int soundId) {
    Listen(dropdown, &Dropdown::onValueChanged,
           AfterSound(soundId, m_GlobalSoundId_DrapDownChanged, std::move(action)));
}

void RenderAPI::AddInputFieldChanged(InputField* field, std::function<void(const std::string&)> action) {
    Listen(field, &InputField::onValueChanged, std::move(action));
}

void RenderAPI::AddDragEvent(UIDraggable* draggable, DragCall begin, DragCall dragging, DragCall end) {
    if (!draggable)
        return;
    draggable->OnBeginDragCall = std::move(begin);
    draggable->OnDraggingCall = std::move(dragging);
    draggable->OnEndDragCall = std::move(end);
}

void RenderAPI::PlayAnimation(Target com, std::string_view ani) {
    if (!com)
        return;
    for (Animator* animator : com->GetComponentsInChildren<Animator>())
        animator->CrossFade(ani);
}

void RenderAPI::SetGray(Target com, bool gray, bool withChildren) {
    if (!com || !withChildren)
        return SetGray(Find<Graphic>(com, ""), gray);
    for (Graphic* graphic : com->GetComponentsInChildren<Graphic>())
        SetGray(graphic, gray);
}

void RenderAPI::SetGray(Graphic* graphic, bool gray) {
    if (!graphic)
        return;
    if (!gray)
        return graphic->SetMaterial(nullptr);
    if (graphic->GetMaterial() && graphic->GetMaterial()->Name() == kGrayMaterial)
        return;
    auto material = std::make_shared<Material>(ShaderManager::GetShader(kGrayShader));
    material->SetName(std::string(kGrayMaterial));
    graphic->SetMaterial(std::move(material));
}

void RenderAPI::UIArrayCopy(UIArray* array, int count) {
    if (!array || !array->m_Template)
        return;
    const SceneObject& original = array->m_Template->GetObject();
    const auto& siblings = original.Parent()->Children();
    while (std::ssize(siblings) < count)
        Instantiate(original);

    array->m_Items.clear();
    for (size_t i = 0; i < siblings.size(); ++i) {
        const bool shown = std::cmp_less(i, count);
        siblings[i]->SetActive(shown);
        if (shown)
            array->m_Items.emplace_back(&siblings[i]->GetTransform());
    }
}

WindowPtr RenderAPI::OpenWindow(const std::string& classEnum, const WindowPtr& parentName, Params param) {
    return IHost::Get().OpenWindow(classEnum, parentName, std::move(param));
}

void RenderAPI::CloseWindow(const WindowPtr& winClass) {
    IHost::Get().CloseWindow(winClass);
}

std::any RenderAPI::CallGameDllFunction(const std::string& func, const Params& data) {
    return IHost::Get().CallGameDllFunction(func, data);
}

void RenderAPI::StartBackDownload() {
    // Remembered, so that the background download goes on after a restart.
    Preferences::SetInt("start_back_download", 1);
    if (BackUpdateManager* download = Scene::FindComponent<BackUpdateManager>())
        download->StartDownload();
}

void RenderAPI::WebRequest(std::string url, std::function<void(const std::string&)> back) {
    SceneObject& carrier = Scene::Create("url");
    carrier.AddComponent<WebRequestHelper>().Request(std::move(url),
                                                     [&carrier, back = std::move(back)](const auto& reply) {
                                                         back(reply);
                                                         Scene::Destroy(&carrier);
                                                     });
}

} // namespace spire

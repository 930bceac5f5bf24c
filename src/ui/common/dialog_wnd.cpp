/*
 * Stores a question and lays it out on the box's message text and button slots. ShowDialog only
 * stores it while the box is not shown, and OnOpen lays it out later; on a shown box it refreshes
 * at once. A click reports the caption to the stored callback and then closes the box.
 */
#include "ui/common/dialog_wnd.h"

#include "assets/sound/AudioManager.h"
#include "ui/common/CommonSounds.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<dialog_wnd, v_dialog_wnd> s_Window;

constexpr std::string_view kDefaultCaption = "Ok";

} // namespace

void dialog_wnd::ShowDialog(std::string msg, std::optional<std::vector<std::string>> chooseNames,
                            ChooseCall onChooseCall) {
    m_Msg = std::move(msg);
    m_ButtonNames = std::move(chooseNames);
    OnChoose = std::move(onChooseCall);
    if (IsShown())
        Refresh();
}

void dialog_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
}

void dialog_wnd::OnOpen() {
    AudioManager::GetInstance().Play2D(CommonSounds::kPopup);
    Refresh();
}

void dialog_wnd::Refresh() {
    // Without a menu there are no slots, so the loop below never reaches MakeButton, which uses
    // the menu unchecked.
    const std::vector<Handle<Component>> slots =
        m_View.m_Menu ? m_View.m_Menu->m_Items : std::vector<Handle<Component>>();
    // Hides every slot first, because the question before may have used more of them.
    for (const Handle<Component>& slot : slots)
        RenderAPI::SetActive(slot, false);

    const std::vector<std::string> captions = m_ButtonNames.value_or(std::vector{std::string(kDefaultCaption)});
    // Surplus captions are logged and dropped: three captions for two slots show the first two.
    if (captions.size() > slots.size())
        Log::Error("{0} has {1} places for buttons, and was given {2}: {3}", GetWindowName(), slots.size(),
                   captions.size(), Join(captions, ", "));
    for (size_t i = 0; i < std::min(captions.size(), slots.size()); ++i)
        MakeButton(i, captions[i]);
    RenderAPI::SetText(m_View.m_msg, m_Msg);
}

void dialog_wnd::MakeButton(size_t slot, const std::string& caption) {
    const Handle<Component>& control = m_View.m_Menu->m_Items[slot];
    RenderAPI::SetActive(control, true);
    RenderAPI::SetText(RenderAPI::GetText(control, "txt"), caption);
    // The caption is captured by value, since the list it comes from ends with Refresh, long
    // before a click.
    RenderAPI::AddButtonClick(RenderAPI::GetButton(control), [this, caption] {
        // The choice may close the parent, and this box with it.
        const WindowPtr self = shared_from_this();
        // Calls a copy, because the choice may give this box a new question and so replace
        // OnChoose while it runs.
        if (const ChooseCall choose = OnChoose)
            choose(caption);
        Close();
    });
}

} // namespace spire

// The message box: a message and a button for each choice. A choice is reported by its caption, and closes the box.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_dialog_wnd : v_base_wnd {
    // Each slot is a `ZUIButton` with a text "txt" below it.
    VIEW_CONTROL(UIArray, m_Menu);
    VIEW_CONTROL(ZUIText, m_msg);
};

// Opened by class, usually with the asking window as its parent; `ShowDialog` on the returned window then says what
// it asks:
//
//     UIManager::OpenWindowEX<dialog_wnd>(shared_from_this())->ShowDialog(text, {{no, yes}}, onChoose);
class dialog_wnd : public UIAbstract {
public:
    using ChooseCall = std::function<void(const std::string& caption)>;

    // Without captions there is one button, "Ok"; with an empty list there is none. A box that is already shown, as
    // a parked one is when it comes back, shows the new question at once.
    void ShowDialog(std::string msg, std::optional<std::vector<std::string>> chooseNames, ChooseCall onChooseCall);

private:
    void OnInitComponent() override;
    void OnOpen() override;

    void Refresh();
    void MakeButton(size_t slot, const std::string& caption);

    v_dialog_wnd m_View;
    std::string m_Msg;
    std::optional<std::vector<std::string>> m_ButtonNames = std::vector<std::string>();
    ChooseCall OnChoose;
};

} // namespace spire

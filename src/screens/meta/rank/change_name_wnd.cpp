/*
 * Takes a new player name from the input, checks its length here and leaves the rest to the
 * server. The answer comes back asynchronously: a refusal shows a tip, while an acceptance first
 * updates the profile and then, if the same opening is still there, refreshes the ranking window
 * and closes this one.
 */
#include "screens/meta/rank/change_name_wnd.h"

#include "config/TextId.h"
#include "engine/core/Log.h"
#include "engine/ui/events/PointerListener.h"
#include "meta/rank/RankRules.h"
#include "player/PlayerBaseManager.h"
#include "player/analytics/AttributionMgr.h"
#include "player/web/WebServerRequest.h"
#include "screens/meta/rank/rank_wnd.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<change_name_wnd, v_change_name_wnd> s_Window;

} // namespace

void change_name_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_close_btn, Guarded(this, [this] { OnCloseWnd(); }));
    RenderAPI::AddButtonClick(m_View.m_btn, Guarded(this, [this] { OnChangeName(); }));
    // A click on the mask closes the window just as the close button does.
    if (ZUIImage* mask = m_View.m_mask)
        PointerListener::Get(mask->GetObject()).SetClickHandler(Guarded(this, [this] { OnCloseWnd(); }));
}

void change_name_wnd::OnOpen() {
    AttributionMgr::open_func("改名");
    RenderAPI::SetText(m_View.m_input, "");
    // Held weakly, so this window does not keep the ranking window alive; OnChangeName locks it
    // before use.
    m_ranWnd = Param<std::shared_ptr<rank_wnd>>(0);
    if (InputField* input = m_View.m_input)
        input->Focus();
}

void change_name_wnd::OnDestroy() {
    m_View = {};
}

void change_name_wnd::OnCloseWnd() {
    Close();
}

void change_name_wnd::OnChangeName() {
    const std::string name = RenderAPI::GetText(m_View.m_input);
    // A name of a refused length never reaches the server, and the window stays open for another
    // try.
    if (!RankRules::IsNameLengthAllowed(name)) {
        Log::Error("字符长度限制");
        tip_wnd::Show(TextId::kNameLengthRefused);
        return;
    }
    // The web client escapes both names for the query. A name that the server took is kept even when the window
    // has been closed in the meantime, so that the profile and the rankings go on agreeing.
    WebServerRequest::ChangeName(name, PlayerBaseManager::GetName(),
                                 [window = weak_from_this(), opening = Guard(Opening()), name](bool accepted) {
                                     // After a refusal the window stays open with the typed name
                                     // still in the input.
                                     if (!accepted) {
                                         Log::Error("服务改名检测失败 重名或包含非法字符");
                                         tip_wnd::Show(TextId::kNameRefused);
                                         return;
                                     }
                                     PlayerBaseManager::ChangeName(name);
                                     // Two checks are needed: the weak pointer tells whether the
                                     // window object still exists, the guard whether the opening
                                     // that sent the request still lasts. Without the guard a late
                                     // answer could close a later opening of the same window.
                                     const auto self = std::static_pointer_cast<change_name_wnd>(window.lock());
                                     if (!self || !opening.IsAlive())
                                         return;
                                     // Comes after the profile has changed, because the ranking
                                     // window reads the name back from PlayerBaseManager.
                                     if (const auto ranking = self->m_ranWnd.lock())
                                         ranking->RefreshMyNameWnd();
                                     self->Close();
                                 });
}

} // namespace spire

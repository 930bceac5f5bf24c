/*
 * Lays the stage ranges of the normal campaign out over the buttons of the map entries and marks
 * each shown range as passed, current or locked by the highest stage reached. The ranges are read
 * at the first opening, while the states are worked out again at every opening. The current button
 * reloads the normal battle behind the loading window. The elite button swaps this window for the
 * elite map within the same frame.
 */
#include "screens/meta/stages/stage_select_wnd.h"

#include "battle/driver/BattleManager.h"
#include "config/TextId.h"
#include "meta/stages/EliteProgress.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/common/full_window_wnd.h"
#include "screens/common/loading_wnd.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<stage_select_wnd, v_stage_select_wnd, v_stage_select_wnd::v_stage_button> s_Window;

void ChangeMap(BattleType kind) {
    // s_ChangeMap may be unset, and then the request does nothing.
    if (BattleManager::s_ChangeMap)
        BattleManager::s_ChangeMap(kind);
}

} // namespace

// Static and free of window state, so the elite map can hand it to the frame too. Outside an elite
// battle it does nothing.
void stage_select_wnd::ReturnToNormalBattle() {
    if (BattleManager::GetBattleType() == BattleType::Elite)
        loading_wnd::OpenLoading([] { ChangeMap(BattleType::Normal); });
}

void stage_select_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnElite, Guarded(this, [this] { OnElite(); }));
}

void stage_select_wnd::OnOpen() {
    AttributionMgr::open_func("关卡选择");
    if (const auto frame = std::dynamic_pointer_cast<full_window_wnd>(GetParentWindow()))
        frame->SetBtnCloseUICall(ReturnToNormalBattle);
    // A flag and not a test for an empty list, so an empty result is not read again.
    if (!m_bStagesRead) {
        m_Stages = StageRanges::Read();
        m_bStagesRead = true;
    }
    IBattle* battle = BattleManager::GetBattle();
    const int maxStage = battle ? battle->GetBattleData().m_MaxStage : 1;

    // Runs on across all map entries: if the first entry has three buttons they take ranges 0 to
    // 2, and the next entry goes on from 3.
    size_t range = 0;
    const UIArray* maps = m_View.m_map_array;
    for (const Handle<Component>& map : maps ? maps->m_Items : std::vector<Handle<Component>>{}) {
        // An entry without a "stage_array" counts as one with no buttons and uses up no range.
        const UIArray* buttons = RenderAPI::GetComponent<UIArray>(map.Get(), "stage_array");
        for (const Handle<Component>& item : buttons ? buttons->m_Items : std::vector<Handle<Component>>{}) {
            const auto button = BindView<v_stage_select_wnd::v_stage_button>(item.Get());
            // A template may hold more buttons than there are ranges; those stay hidden.
            RenderAPI::SetActive(item.Get(), range < m_Stages.size());
            if (range >= m_Stages.size())
                continue;
            // The index moves on here, after the bounds check, so hidden buttons don't consume
            // ranges.
            const auto [first, last] = m_Stages[range++];
            const StageRanges::State state = StageRanges::StateOf({first, last}, maxStage);
            RenderAPI::SetTextLan(RenderAPI::GetText(button.m_imgLockStage.Get(), "range"), TextId::kStageRange, first,
                                  last);
            RenderAPI::SetActive(button.m_btnCurStage, state == StageRanges::State::Current);
            RenderAPI::SetActive(button.m_imgPassStage, state == StageRanges::State::Passed);
            RenderAPI::SetActive(button.m_imgLockStage, state == StageRanges::State::Locked);
            // The handler needs no range, because just the current button is bound and the battle
            // reloads on its own current stage.
            if (state == StageRanges::State::Current)
                RenderAPI::AddButtonClick(button.m_btnCurStage, Guarded(this, [this] { ChangeToCurrentMap(); }));
        }
    }
    // The gate's floor goes with it.
    const bool elite = func_open_wnd::IsOpenFunc(FuncId::精英);
    RenderAPI::SetActive(m_View.m_btnElite, elite);
    RenderAPI::SetActive(m_View.m_imgTitle1, elite);
}

// Opens under the shared parent, so the elite map stays when this window closes.
void stage_select_wnd::OnElite() {
    UIManager::OpenWindow("elite_stage_select_wnd", GetParentWindow());
    Close();
}

void stage_select_wnd::ChangeToCurrentMap() {
    RenderAPI::GRenderEvent().OnWaitChangeMap(false);
    // Holds the frame weakly and nothing of this window, so the callback can still run if this
    // window has gone. The map changes first, then the frame closes.
    loading_wnd::OpenLoading([frame = std::weak_ptr(GetParentWindow())] {
        ChangeMap(BattleType::Normal);
        UIManager::CloseWindow(frame.lock());
    });
}

} // namespace spire

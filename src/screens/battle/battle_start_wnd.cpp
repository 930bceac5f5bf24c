/*
 * Holds a stage back behind its banner and starts it when the banner closes. After a blank second
 * ShowBanner fills in the stage or the boss's picture and sets the timer that closes the window.
 * The start hangs on OnClose and not on the timer, so a window closed early still leads to Begin.
 */
#include "screens/battle/battle_start_wnd.h"

#include "battle/award/BattleSounds.h"
#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "config/TextId.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_mapBean.h"
#include "framework/events/EventHF.h"
#include "framework/timers/CounterManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<battle_start_wnd, v_battle_start_wnd> s_Window;

// Together with the banner's own time, a normal stage begins about 2 s after opening and a boss
// stage about 3 s.
constexpr int kBeforeBannerMs = 1000;
constexpr int kNormalBannerMs = 1000;
constexpr int kBossBannerMs = 2000;

} // namespace

void battle_start_wnd::Begin() {
    // The battle starts before the event goes out, so its listeners meet a battle that is already
    // under way.
    if (IBattle* battle = BattleManager::GetBattle())
        battle->BattleStart();
    EventHF::GetInstance().OnBattleStart();
}

void battle_start_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::SetActive(m_View.m_boss, false);
    RenderAPI::SetActive(m_View.m_normal, false);
}

void battle_start_wnd::OnOpen() {
    RenderAPI::SetActive(m_View.m_boss, false);
    RenderAPI::SetActive(m_View.m_normal, false);
    RenderAPI::SetText(m_View.m_stage, "");
    CounterManager::GetInstance().AddCounter(Opening(), kBeforeBannerMs, 1, [this] { ShowBanner(); });
}

void battle_start_wnd::ShowBanner() {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle) {
        // Closing still runs OnClose and Begin, which without a battle only sends the event.
        Close();
        return;
    }
    const Save_BattleData& data = battle->GetBattleData();
    // Tests the highest stage reached and not the current one, so replaying an early stage still
    // asks for the download.
    if (data.m_MaxStage >= Global::kBackgroundDownloadStage.Int())
        RenderAPI::StartBackDownload();
    const bool elite = BattleManager::GetBattleType() == BattleType::Elite;
    const int stage = elite ? data.m_EliteStage : data.m_Stage;
    bool boss = false;
    if (elite) {
        const auto* row = t_elitelevelBeanHF::GetConfig(stage);
        boss = row && row->t_boss == 1;
    } else {
        const auto* row = t_mapBeanHF::GetConfig(stage);
        boss = row && row->t_boss == 1;
    }
    AttributionMgr::battle_start(stage, elite);
    RenderAPI::SetTextLan(m_View.m_stage, TextId::kStage, stage);
    if (boss)
        m_BossMusic = AudioManager::GetInstance().Play2D(BattleSounds::kBoss, MuteGroup::Music);
    // Three outcomes: a normal stage shows its picture and number, an elite stage without a boss
    // the number alone, and a boss stage of either type only the boss's picture, with the number
    // blanked again below.
    RenderAPI::SetActive(m_View.m_normal, !boss && !elite);
    if (boss)
        RenderAPI::SetText(m_View.m_stage, "");
    CounterManager::GetInstance().AddCounter(Opening(), boss ? kBossBannerMs : kNormalBannerMs, 1, [this] { Close(); });
    RenderAPI::SetActive(m_View.m_boss, boss);
}

void battle_start_wnd::OnClose() {
    // The boss's music ends with the banner; the exchange leaves the static handle empty for the
    // next stage.
    if (const AudioManager::Sound music = std::exchange(m_BossMusic, nullptr))
        AudioManager::GetInstance().StopAudio(music);
    IBattle* battle = BattleManager::GetBattle();
    if (battle && BattleManager::GetBattleType() == BattleType::Normal) {
        const auto* row = t_mapBeanHF::GetConfig(battle->GetBattleData().m_Stage);
        // When a feature's banner takes over, Begin is left to its callback. Going on to the call
        // below as well would start the stage twice.
        if (row && func_open_wnd::TestOpenFunc(row->t_active_func, [] { Begin(); }))
            return;
    }
    Begin();
}

} // namespace spire

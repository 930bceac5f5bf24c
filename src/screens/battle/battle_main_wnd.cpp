/*
 * Runs the main window of a battle: buying towers, three timed boosters, gold gains and the boss's
 * award box. `OnOpen` subscribes to the events and starts a refresh counter, and `OnClose` must
 * undo both. A click writes its result into the running battle's `Save_BattleData`, and
 * `OnUpdateTime` paints the boosters from there twice a second, so the window itself holds little
 * more than what it painted last. Gold tips take another path: gains are summed first and then
 * shown by a counter of their own.
 */
#include "screens/battle/battle_main_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/award/BattleAward.h"
#include "battle/award/BattleSounds.h"
#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/Tower.h"
#include "config/GlobalSetting.h"
#include "config/TextId.h"
#include "config/rows/t_mapBean.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/events/EventHF.h"
#include "framework/timers/CounterManager.h"
#include "framework/util/NumberExtension.h"
#include "framework/util/Tool.h"
#include "growth/TowerGrowUpManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/tasks/TaskManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/common/full_window_wnd.h"
#include "screens/tutorial/GuideSteps.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITools.h"

#include <algorithm>
#include <cmath>

namespace spire {
namespace {

const RegisterWindow<battle_main_wnd, v_battle_main_wnd> s_Window;

constexpr std::string_view kAtlas = "texture_set/battle_common.jpg";
constexpr int kRefreshMs = 500;
// Gains that come closer together than this rise as one sum: a tip for each kill piled up unreadably.
constexpr int kTipMs = 400;
constexpr int kTipLifeMs = 1000;
constexpr int kAwardButtonsMs = 2000;
// Only the presence of this preference counts, not its value: once it exists, the sell hint stays
// hidden.
constexpr std::string_view kSoldOnceKey = "back_area";
// The developer's board: every tower at this level, its card at this star.
constexpr int kTestLevel = 100;
constexpr int kTestStar = 5;
constexpr int kTestStage = 998;

// Null when no battle is running. The pointer is into the battle itself, so it is fetched anew in
// each call and not kept.
Save_BattleData* Data() {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? &battle->GetBattleData() : nullptr;
}

bool IsNormal() {
    return BattleManager::GetBattleType() == BattleType::Normal;
}

// Returns a reference, so that a purchase can subtract from the same purse it has checked. All
// battle types but Elite share `m_Money`.
int64_t& Purse(Save_BattleData& data) {
    return BattleManager::GetBattleType() == BattleType::Elite ? data.m_EliteMoney : data.m_Money;
}

void SetButtonSprite(UIAbstract& win, ZUIButton* btn, const std::string& sprite) {
    if (btn)
        if (auto* image = btn->GetObject().GetComponent<Image>())
            win.SetImage(image, std::string(kAtlas), sprite, false);
}

void SetGray(ZUIButton* btn, bool gray) {
    if (btn)
        if (auto* image = btn->GetObject().GetComponent<Image>())
            RenderAPI::SetGray(image, gray);
}

// A booster that runs or cools down says so, and does not start.
bool Refused(int leftTime, int cooldown) {
    if (leftTime <= 0 && cooldown <= 0)
        return false;
    // Both times are set when a booster starts, so the running message goes first while both are
    // above 0.
    tip_wnd::Show(leftTime > 0 ? TextId::kBoosterRunning : TextId::kBoosterCooling);
    return true;
}

// Takes milliseconds and drops the part of a second: 1999 is shown as 1 second, and 999 already as
// the dashes.
std::string TimeText(int leftMs) {
    if (leftMs < 1000)
        return "--:--:--";
    return "<color=#ffffff>" + Tool::ConvertHMSTime(leftMs / 1000) + "</color>";
}

} // namespace

void battle_main_wnd::OnInitComponent() {
    // Must come first, since the buttons and the coin effect below are read from the view it
    // fills.
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnFightSpeed, [this] { OnAddFightSpeed(); });
    RenderAPI::AddButtonClick(m_View.m_btnAuto, [this] { OnAddAutoTower(); });
    RenderAPI::AddButtonClick(m_View.m_btnGain, [this] { OnAddGain(); });
    RenderAPI::AddButtonClick(m_View.m_btnGetTower, [this] { OnGetTower(); });
    RenderAPI::AddButtonClick(m_View.m_btnShop, [this] { OnShop(); });
    RenderAPI::AddButtonClick(m_View.m_btnTower, [this] { OnTower(); });
    RenderAPI::AddButtonClick(m_View.m_btnTestBig, [this] { OnTestBig(); });
    if (UITransform* coin = m_View.m_coin_eff) {
        // The coin flight needs both the effect and the rectangle it is placed in; `OnGainCoin`
        // goes without a flight if either is absent.
        m_CoinCtrl = coin->GetObject().GetComponent<FlyCoinCtrl>();
        m_CoinParentRect = dynamic_cast<RectTransform*>(&coin->GetObject().GetTransform());
    }
    // The setting is in seconds, while the battle data counts in milliseconds. All three boosters
    // share this cooldown.
    m_CooldownTime = Global::kBoosterCooldownSeconds.Int() * 1000;
}

void battle_main_wnd::OnOpen() {
    // The opener may pass an action as the first parameter. It runs before anything is painted, so
    // what it changes is already seen in the texts below.
    if (const auto call = Param<Action>(0))
        call();
    ShowBuildTowerMenu();
    RenderEvent& render = RenderAPI::GRenderEvent();
    EventHF& hub = EventHF::GetInstance();
    // Each handler added here has its counterpart in `OnClose`; add and remove them in pairs, or
    // the events would go on calling a closed window.
    render.OnMoneyChanged.Add(this, &battle_main_wnd::OnMoneyChanged);
    render.OnShowBattleAwardBox.Add(this, &battle_main_wnd::ShowBattleAwardBox);
    render.OnGainCoin.Add(this, &battle_main_wnd::OnGainCoin);
    render.OnGainCoinTip.Add(this, &battle_main_wnd::OnGainCoinTip);
    hub.OnFuncOpen.Add(this, &battle_main_wnd::UpdateOpenFunc);
    hub.OnBattleStart.Add(this, &battle_main_wnd::OnGameStart);
    hub.OnRedGetTower.Add(this, &battle_main_wnd::OnGetTowerRed);
    hub.OnShopFree.Add(this, &battle_main_wnd::OnGetShopFree);
    hub.OnTipsDoubleSpeed.Add(this, &battle_main_wnd::OnTipsDoubleSpeed);
    m_TimerId = CounterManager::GetInstance().AddCounter(Opening(), kRefreshMs, 0, [this] { OnUpdateTime(); });
    // `ShowBattleAwardBox` turns the mask on and only a click on the award turns it off, so each
    // opening starts with it hidden.
    RenderAPI::SetActive(m_View.m_imgMask, false);
    UpdateOpenFunc(0);
    RenderAPI::SetActive(m_View.m_imgGetTowerRed, false);
    TowerGrowUpManager::GetInstance().AddTowerItem(-3, 0, 9003, 0);
    // Raised after the subscription above, so that this window's own shop dot is set by it too.
    hub.OnShopFree(ShopManager::IsHaveFree());
    RenderAPI::SetActive(m_View.m_txtAddMoney, false);
    RenderAPI::SetActive(m_View.m_eff_double_speed_click, false);
    // The counter's first tick is still half a second away, so the boosters are painted once now.
    OnUpdateTime();
    AttributionMgr::openMainUI();
    if (IsNormal()) {
        GuideSteps::Offer(this, {
                                    {300, FuncId::金币, GuideSteps::ObjectOf(m_View.m_btnGain), true, true},
                                    {400, FuncId::炮塔, GuideSteps::ObjectOf(m_View.m_btnTower), true},
                                    {500, FuncId::商店, GuideSteps::ObjectOf(m_View.m_btnShop), true},
                                    {600, FuncId::炮塔, GuideSteps::ObjectOf(m_View.m_btnTower), true},
                                    {700, FuncId::自动合成, GuideSteps::ObjectOf(m_View.m_btnAuto), false},
                                    {800, FuncId::攻速, GuideSteps::ObjectOf(m_View.m_btnFightSpeed), false},
                                    {1300, FuncId::特殊塔, GuideSteps::ObjectOf(m_View.m_btnGetTower), false},
                                });
    }
}

void battle_main_wnd::OnClose() {
    GuideSteps::Withdraw(this);
    RenderEvent& render = RenderAPI::GRenderEvent();
    EventHF& hub = EventHF::GetInstance();
    render.OnMoneyChanged.Remove(this, &battle_main_wnd::OnMoneyChanged);
    render.OnShowBattleAwardBox.Remove(this, &battle_main_wnd::ShowBattleAwardBox);
    render.OnGainCoin.Remove(this, &battle_main_wnd::OnGainCoin);
    render.OnGainCoinTip.Remove(this, &battle_main_wnd::OnGainCoinTip);
    hub.OnFuncOpen.Remove(this, &battle_main_wnd::UpdateOpenFunc);
    hub.OnBattleStart.Remove(this, &battle_main_wnd::OnGameStart);
    hub.OnRedGetTower.Remove(this, &battle_main_wnd::OnGetTowerRed);
    hub.OnShopFree.Remove(this, &battle_main_wnd::OnGetShopFree);
    hub.OnTipsDoubleSpeed.Remove(this, &battle_main_wnd::OnTipsDoubleSpeed);
    CounterManager::GetInstance().RemoveCounter(std::exchange(m_TimerId, 0));
    // The list is emptied before the copies are destroyed. A tip whose time has already run out
    // reads as null and is skipped.
    for (const Handle<SceneObject>& tip : std::exchange(m_ShowAddTips, {}))
        if (SceneObject* copy = tip)
            Scene::Destroy(copy);
    // 0 means that no tip counter runs. It has to be restored here, as `OnGainCoinTip` starts a
    // new counter only when it finds 0.
    if (m_ShowAddCounter != 0)
        CounterManager::GetInstance().RemoveCounter(std::exchange(m_ShowAddCounter, 0));
    // Only the figure for the next tip is dropped; this sum is never paid into the purse.
    m_PendingGain = 0;
}

void battle_main_wnd::ShowBuildTowerMenu() {
    Save_BattleData* data = Data();
    IBattle* battle = BattleManager::GetBattle();
    if (!data || !battle)
        return;
    RenderAPI::SetText(m_View.m_txtTotalMoney, NumberExtension::ToLargeNum(Purse(*data)));
    RenderAPI::SetText(m_View.m_txtLevel,
                       UITools::LevelText(battle->GetInputMessages().m_TowerResearch.m_TowerBuildLevel));
    RenderAPI::SetText(m_View.m_txtCost, NumberExtension::ToLargeNum(Tower::GetCost()));
}

bool battle_main_wnd::HasMoneyGetTower() const {
    Save_BattleData* data = Data();
    return data && Purse(*data) >= Tower::GetCost();
}

void battle_main_wnd::OnGetTower() {
    Save_BattleData* data = Data();
    if (!data)
        return;
    // The price is read once, before the tower is created, so the amount checked, the amount paid
    // and the amount reported to the tasks are the same.
    const int price = Tower::GetCost();
    // Exactly enough will do: 100 gold buys a tower for 100 and leaves 0.
    if (Purse(*data) < price) {
        tip_wnd::Show(TextId::kNotEnoughGold);
        return;
    }
    // No gold is taken and no task is triggered when no tower could be made.
    if (!Tower::CreateRandom())
        return;
    Purse(*data) -= price;
    // Comes after the payment, and also asks for the price of the next tower.
    ShowBuildTowerMenu();
    TaskManager::CheckTrigger(TaskManager::CONDITION_TYPE::BATTLE_COST_GOLD, {price});
    TaskManager::CheckTrigger(TaskManager::CONDITION_TYPE::BATTLE_BUY_TOWER);
}

// Both times are references into the battle data, so the start takes effect there directly. The
// `BtnState` is left as it was; the next refresh sees the difference and sets the same busy sprite
// again.
void battle_main_wnd::StartBooster(int& leftTime, int& cooldown, int duration, ZUIButton* btn,
                                   const std::string& icon) {
    leftTime = duration;
    cooldown = m_CooldownTime;
    SetButtonSprite(*this, btn, icon + "_busy");
    // The button may still be gray from the last cooldown, and `SetImageState` does not clear that
    // when a booster becomes active.
    SetGray(btn, false);
}

void battle_main_wnd::OnAddGain() {
    Save_BattleData* data = Data();
    if (!data)
        return;
    if (!Refused(data->m_DoubleMoneyLeftTime, data->m_DoubleMoneyCooldownTime)) {
        StartBooster(data->m_DoubleMoneyLeftTime, data->m_DoubleMoneyCooldownTime,
                     Global::kDoubleMoneySeconds.Int() * 1000, m_View.m_btnGain, "money");
    }
}

void battle_main_wnd::OnAddFightSpeed() {
    Save_BattleData* data = Data();
    if (!data)
        return;
    if (!Refused(data->m_DoubleSpeedLeftTime, data->m_DoubleSpeedCooldownTime)) {
        StartBooster(data->m_DoubleSpeedLeftTime, data->m_DoubleSpeedCooldownTime,
                     Global::kDoubleSpeedSeconds.Int() * 1000, m_View.m_btnFightSpeed, "speed");
        // The prompt to click has served its purpose, and `OnTipsDoubleSpeed` ignores calls while
        // the booster runs, so it has to be hidden here.
        RenderAPI::SetActive(m_View.m_eff_double_speed_click, false);
        Tower::OnDoubleSpeed();
    }
}

void battle_main_wnd::OnAddAutoTower() {
    Save_BattleData* data = Data();
    if (!data)
        return;
    // The remaining time of automatic merging is read and set through `Tower`, and only its
    // cooldown in the battle data. That is why this start is written out and does not use
    // `StartBooster`.
    if (!Refused(Tower::GetAutoTowerTimeLeft(), data->m_AutoTowerCooldownTime)) {
        Tower::SetAutoTowerTimeLeft(Global::kAutoMergeSeconds.Int() * 1000);
        data->m_AutoTowerCooldownTime = m_CooldownTime;
        TaskManager::CheckTrigger(TaskManager::CONDITION_TYPE::BATTLE_TOWER_AUTO_LEVELUP);
        SetButtonSprite(*this, m_View.m_btnAuto, "auto_tower_busy");
        SetGray(m_View.m_btnAuto, false);
    }
}

void battle_main_wnd::OnUpdateTime() {
    // Goes before the check for battle data, as the hint must also be hidden when there is none.
    UpdateSellHint();
    Save_BattleData* data = Data();
    if (!data)
        return;
    const int autoLeft = Tower::GetAutoTowerTimeLeft();
    SetImageState(data->m_DoubleMoneyLeftTime, data->m_DoubleMoneyCooldownTime, m_LastDoubleMoneyActive,
                  m_View.m_btnGain, "money");
    SetImageState(data->m_DoubleSpeedLeftTime, data->m_DoubleSpeedCooldownTime, m_LastDoubleSpeedActive,
                  m_View.m_btnFightSpeed, "speed");
    SetImageState(autoLeft, data->m_AutoTowerCooldownTime, m_LastAutoTowerActive, m_View.m_btnAuto, "auto_tower");
    SetCooldownNum(data->m_DoubleMoneyLeftTime, data->m_DoubleMoneyCooldownTime, m_View.m_txtGainCountdown0);
    SetCooldownNum(data->m_DoubleSpeedLeftTime, data->m_DoubleSpeedCooldownTime, m_View.m_txtSpeedCountdown0);
    SetCooldownNum(data->m_AutoTowerLeftTime, data->m_AutoTowerCooldownTime, m_View.m_txtAutoCountdown0);
    // The share of the cooldown that has passed: with 15000 of 60000 ms left the bar stands at
    // 0.75. Without a cooldown it is full.
    const auto share = [this](int cooldown) {
        return cooldown <= 0 ? 1.0f : 1.0f - static_cast<float>(cooldown) / static_cast<float>(m_CooldownTime);
    };
    if (ZUIProgress* bar = m_View.m_proGainCooldown)
        bar->m_Percent = share(data->m_DoubleMoneyCooldownTime);
    if (ZUIProgress* bar = m_View.m_proSpeedCooldown)
        bar->m_Percent = share(data->m_DoubleSpeedCooldownTime);
    if (ZUIProgress* bar = m_View.m_proAutoCooldown)
        bar->m_Percent = share(data->m_AutoTowerCooldownTime);
    RenderAPI::SetText(m_View.m_txtGainMoneyTime, TimeText(data->m_DoubleMoneyLeftTime));
    RenderAPI::SetText(m_View.m_txtGainSpeedTime, TimeText(data->m_DoubleSpeedLeftTime));
    RenderAPI::SetText(m_View.m_txtAutoTime, TimeText(autoLeft));
}

void battle_main_wnd::UpdateSellHint() {
    // Tested first, so that after the first sale a refresh costs no more than this look-up.
    if (Preferences::HasKey(kSoldOnceKey)) {
        if (RenderAPI::GetActive(m_View.m_move_remove))
            RenderAPI::SetActive(m_View.m_move_remove, false);
        return;
    }
    IBattle* battle = BattleManager::GetBattle();
    PlacementManager* placement = battle ? battle->GetPlacementManager() : nullptr;
    const Camera* camera = TowerMover::GetCamera();
    if (!placement || !camera)
        return;
    if (const auto* idle = placement->GetPlacementAreas(PlacementArea::PlacementType::IdleArea))
        for (const Handle<PlacementArea>& area : *idle)
            if (const PlacementArea* place = area; place && place->m_Active && !place->HoldsTower())
                return;
    const PlacementArea* back = placement->GetBackArea();
    UITransform* hint = m_View.m_move_remove;
    if (!back || !hint)
        return;
    RenderAPI::SetActive(hint, true);
    // Placed anew at each refresh, so the hint keeps to the back area if the view of it changes.
    if (auto* rect = dynamic_cast<RectTransform*>(&hint->GetObject().GetTransform())) {
        const Vec3 at = Convert3DPos(back->GetObject(), *camera);
        rect->SetAnchoredPosition({at.x, at.y});
    }
}

// Gives the target's position in the coordinates of `WindowContent`, with z at 0. Without that
// node or the UI camera the result is the zero vector, which a caller cannot tell from a real
// position.
Vec3 battle_main_wnd::Convert3DPos(const SceneObject& target, const Camera& worldCamera) const {
    const auto* content = dynamic_cast<const RectTransform*>(GetTransform("WindowContent"));
    const Camera* uiCamera = UIManager::m_UICamera;
    if (!content || !uiCamera)
        return {};
    const Vec2 point = Tool::WorldToQGUIPoint(*content, target.GetTransform().Position(), worldCamera, *uiCamera);
    return {point.x, point.y, 0};
}

// `active` remembers the state painted last, so sprites are set only when the state changes and
// not at every refresh. For example, times of 0 and 0 give the idle sprite, 0 and 30000 the same
// sprite in gray, and 5000 and 30000 the busy one.
void battle_main_wnd::SetImageState(int leftTime, int cooldown, BtnState& active, ZUIButton* btn,
                                    const std::string& icon) {
    if (leftTime <= 0 && cooldown <= 0) {
        if (active != BtnState::可点击) {
            active = BtnState::可点击;
            SetButtonSprite(*this, btn, icon + "_idle");
            SetGray(btn, false);
        }
    } else if (leftTime <= 0) {
        if (active != BtnState::冷却中) {
            active = BtnState::冷却中;
            SetButtonSprite(*this, btn, icon + "_idle");
            SetGray(btn, true);
        }
    } else if (active != BtnState::已激活) {
        active = BtnState::已激活;
        SetButtonSprite(*this, btn, icon + "_busy");
    }
}

void battle_main_wnd::SetCooldownNum(int leftTime, int cooldown, ZUIText* red) const {
    // The number appears only after the booster has run out. It is cut to whole seconds: 12500
    // gives 12, and the last part of a second gives 0.
    RenderAPI::SetText(red, leftTime <= 0 && cooldown > 0 ? std::to_string(cooldown / 1000) : "");
}

// Paints all the locks anew whichever function has opened; `id` matters only for the shop at the
// end.
void battle_main_wnd::UpdateOpenFunc(int id) {
    // Automatic merging, or the lock in its place: before it opens, and in an elite battle, which has none.
    const bool autoMerging = func_open_wnd::IsOpenFunc(FuncId::自动合成) && IsNormal();
    RenderAPI::SetActive(m_View.m_auto, autoMerging);
    RenderAPI::SetActive(m_View.m_imgGray, !autoMerging);
    RenderAPI::SetActive(m_View.m_imgGray_GetTower, !func_open_wnd::IsOpenFunc(FuncId::炮塔));
    RenderAPI::SetActive(m_View.m_imgGray_Shop, !func_open_wnd::IsOpenFunc(FuncId::商店));
    RenderAPI::SetActive(m_View.m_imgGray_gold, !func_open_wnd::IsOpenFunc(FuncId::金币));
    RenderAPI::SetActive(m_View.m_imgGray_speed, !func_open_wnd::IsOpenFunc(FuncId::攻速));
    // The fight speed button is also disabled, in addition to the lock shown over it.
    if (ZUIButton* speed = m_View.m_btnFightSpeed)
        speed->SetEnabled(func_open_wnd::IsOpenFunc(FuncId::攻速));
    // `OnGetShopFree` hides the dot while the shop is locked, so the event is raised again once
    // the shop opens.
    if (id == static_cast<int>(FuncId::商店))
        EventHF::GetInstance().OnShopFree(ShopManager::IsHaveFree() && IsNormal());
}

void battle_main_wnd::OnGetTowerRed(bool red) {
    // The event alone is not enough: the dot also needs the function open and a normal battle, or
    // it would point at a locked button.
    RenderAPI::SetActive(m_View.m_imgGetTowerRed, red && func_open_wnd::IsOpenFunc(FuncId::炮塔) && IsNormal());
}

void battle_main_wnd::OnGetShopFree(bool free) {
    RenderAPI::SetActive(m_View.m_imgShopRed, free && func_open_wnd::IsOpenFunc(FuncId::商店) && IsNormal());
}

// Both showing and hiding are ignored while the booster runs or cools down; `OnAddFightSpeed` has
// hidden the effect by then.
void battle_main_wnd::OnTipsDoubleSpeed(bool show) {
    const Save_BattleData* data = Data();
    if (data && data->m_DoubleSpeedLeftTime <= 0 && data->m_DoubleSpeedCooldownTime <= 0 &&
        func_open_wnd::IsOpenFunc(FuncId::攻速))
        RenderAPI::SetActive(m_View.m_eff_double_speed_click, show);
}

void battle_main_wnd::OnGameStart() {
    UIManager::SetEnableMask(false);
    // The tutorial gets a function and not a value, so that it can ask again whether the player
    // can pay as the gold changes.
    if (IsNormal() && BattleManager::GetBattle())
        GuideSteps::RunStageTutorial(BattleManager::GetBattle()->GetCurStage(), m_View.m_btnGetTower,
                                     [this] { return HasMoneyGetTower(); });
}

void battle_main_wnd::OnShop() {
    // Pauses only a battle that is being played, so any other play state is left as it is.
    if (BattleManager::GetPlayState() == PlayState::Play)
        BattleManager::Pause();
    UIManager::OpenWindow("shop_wnd");
}

void battle_main_wnd::OnTower() {
    const auto frame = UIManager::OpenWindowEX<full_window_wnd>();
    // The frame keeps this callback, so it is captured weakly: a shared pointer would make the
    // frame own itself and never be freed.
    frame->SetOpenUICall([frame = std::weak_ptr(frame)] { UIManager::OpenWindow("tower_growup_wnd", frame.lock()); });
}

void battle_main_wnd::OnGainCoin(Vec3 worldPos, Action call) {
    AudioManager::GetInstance().Play2D(BattleSounds::kCoin);
    FlyCoinCtrl* coins = m_CoinCtrl;
    const RectTransform* rect = m_CoinParentRect;
    const Camera* world = TowerMover::GetCamera();
    const Camera* ui = UIManager::m_UICamera;
    if (!coins || !rect || !world || !ui) {
        // Without a flight the gold still lands.
        if (call)
            call();
        return;
    }
    // `call` is handed on to the flight, which takes the place of the direct call above.
    coins->Play(*rect, worldPos, *world, *ui, {0, 0}, std::move(call));
}

// Gains of 5, 7 and 8 within one interval rise as a single +20. The counter is started by the
// first gain and then runs until the window closes.
void battle_main_wnd::OnGainCoinTip(int64_t addMoney) {
    m_PendingGain += addMoney;
    if (m_ShowAddCounter == 0)
        m_ShowAddCounter = CounterManager::GetInstance().AddCounter(Opening(), kTipMs, 0, [this] { ShowGainTip(); });
}

void battle_main_wnd::ShowGainTip() {
    // Tips that have been destroyed since leave null handles behind; without this the list would
    // grow for as long as the window is open.
    std::erase_if(m_ShowAddTips, [](const Handle<SceneObject>& tip) { return !tip; });
    ZUIText* original = m_View.m_txtAddMoney;
    // The counter also ticks when nothing was gained, and must not show a tip of 0 then.
    if (!original || m_PendingGain == 0)
        return;
    SceneObject& source = original->GetObject();
    SceneObject& copy = Scene::Instantiate(source, source.Parent());
    copy.SetName(source.Name());
    copy.GetTransform().SetLocalPosition(source.GetTransform().LocalPosition());
    // Reading the sum also resets it to 0, so the next tip starts afresh and no gain is shown
    // twice.
    RenderAPI::SetText(copy.GetComponent<ZUIText>(),
                       "+" + NumberExtension::ToLargeNum(std::exchange(m_PendingGain, 0)));
    copy.SetActive(true);
    m_ShowAddTips.emplace_back(&copy);
    AudioManager::GetInstance().Play2D(BattleSounds::kCoinTick);
    // Its rise has ended by then.
    CounterManager::GetInstance().AddCounter(Opening(), kTipLifeMs, 1, [tip = Handle<SceneObject>(&copy)] {
        if (SceneObject* shown = tip)
            Scene::Destroy(shown);
    });
}

// Puts the award button over the box, clear of the HUD, and makes the box follow if the button had
// to move. Then it covers the window with the mask until the award is taken.
void battle_main_wnd::ShowBattleAwardBox(Vec3 pos) {
    const auto* mask =
        m_View.m_imgMask ? dynamic_cast<const RectTransform*>(&m_View.m_imgMask->GetObject().GetTransform()) : nullptr;
    const Camera* world = TowerMover::GetCamera();
    const Camera* ui = UIManager::m_UICamera;
    if (ZUIButton* button = m_View.m_btnGetAward; button && mask && world && ui)
        if (auto* rect = dynamic_cast<RectTransform*>(&button->GetObject().GetTransform())) {
            // A boss that dies under the HUD leaves its box clear of it, on the ground below the moved button.
            const Vec2 below = Tool::WorldToQGUIPoint(*mask, pos, *world, *ui);
            const Vec2 clear = BattleAward::ClearOfHud(below, mask->Size());
            rect->SetAnchoredPosition(clear);
            // The shift is in units of the mask and the ray needs pixels: on a screen 1440 wide
            // with a mask 720 wide, a shift of 30 becomes 60 pixels.
            const Ray ray = world->ScreenPointToRay(Tool::WorldToScreenPoint(pos, *world) +
                                                    (clear - below) * Screen::Size() / mask->Size());
            IBattle* battle = BattleManager::GetBattle();
            // The box is moved only if its button was. The ray is followed to the height of `pos`:
            // from y 10 with a direction of -0.5 down to y 0 that is 20 lengths. A level ray never
            // gets there and would divide by 0.
            if (BattleAward* award = battle ? battle->GetBattleAward() : nullptr;
                award && clear != below && std::abs(ray.direction.y) > 0)
                award->MoveBox(ray.At((pos.y - ray.origin.y) / ray.direction.y));
        }
    RenderAPI::SetActive(m_View.m_imgMask, true);
    // Both buttons stay hidden for two seconds, so a tap meant for the battle does not take the
    // award at once.
    RenderAPI::SetActive(m_View.m_btnGetAward, false);
    RenderAPI::SetActive(m_View.m_btnGetAward2, false);
    CounterManager::GetInstance().AddCounter(Opening(), kAwardButtonsMs, 1, [this] {
        RenderAPI::SetActive(m_View.m_btnGetAward, true);
        RenderAPI::SetActive(m_View.m_btnGetAward2, true);
    });
    // Battle and award are looked up at the click and not captured, since the battle may have
    // ended or changed by then.
    const auto open = [this] {
        RenderAPI::SetActive(m_View.m_imgMask, false);
        if (IBattle* battle = BattleManager::GetBattle())
            if (BattleAward* award = battle->GetBattleAward())
                award->OnClickAwardBox();
    };
    RenderAPI::AddButtonClick(m_View.m_btnGetAward, open);
    RenderAPI::AddButtonClick(m_View.m_btnGetAward2, open);
}

void battle_main_wnd::OnTestBig() {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    // A reference to the battle's own data: the stages and stars set below change it directly.
    save_all& save = battle->GetInputMessages();
    // A stage past the table's last cannot be loaded, so the shortcut stops there.
    const auto& stages = t_mapBean::GetKeys();
    // The keys are searched for the largest, so they need not be sorted. An empty table gives
    // stage 1, as `max_element` has nothing to point to there.
    const int last = stages.empty() ? 1 : *std::ranges::max_element(stages);
    save.m_BattleData.m_MaxStage = std::min(kTestStage, last);
    save.m_BattleData.m_Stage = std::min(kTestStage, last);
    for (const auto& tower : Tower::GetTowers()) {
        if (!tower)
            continue;
        tower->SetLevel(kTestLevel);
        // The star belongs to the card and not to the tower, so towers with the same bean id share
        // it. A tower without a card entry only gets the level.
        if (const auto info = save.m_CardData.m_TowerLevelInfo.find(tower->GetActorBeanId());
            info != save.m_CardData.m_TowerLevelInfo.end() && info->second)
            info->second->m_Star = kTestStar;
    }
}

} // namespace spire

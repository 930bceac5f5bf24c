// The battle's head-up display: the purse, the buy button with its price and build level, the three boosters, the
// shop and growth entries, the coins that fly to the purse, the gold tips, the boss box's buttons and the sell hint.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/controls/ZUIProgress.h"
#include "ui/effects/FlyCoinCtrl.h"
#include "ui/windows/UIAbstract.h"

#include <deque>

namespace spire {

class Camera;

struct v_battle_main_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnGain);
    VIEW_CONTROL(ZUIText, m_txtCost);
    VIEW_CONTROL(ZUIButton, m_btnGetTower);
    VIEW_CONTROL(ZUIText, m_txtTotalMoney);
    VIEW_CONTROL(ZUIButton, m_btnTower);
    VIEW_CONTROL(ZUIButton, m_btnFightSpeed);
    VIEW_CONTROL(ZUIText, m_txtLevel);
    VIEW_CONTROL(ZUIButton, m_btnShop);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIText, m_txtGainMoneyTime);
    VIEW_CONTROL(ZUIImage, m_zuiimage_12);
    VIEW_CONTROL(ZUIText, m_txtGainSpeedTime);
    VIEW_CONTROL(ZUIImage, m_zuiimage_13);
    VIEW_CONTROL(ZUIButton, m_btnAuto);
    VIEW_CONTROL(ZUIText, m_txtAutoTime);
    VIEW_CONTROL(UITransform, m_coin_eff);
    VIEW_CONTROL(ZUIImage, m_imgCoin);
    VIEW_CONTROL(ZUIText, m_txtAddMoney);
    VIEW_CONTROL(UITransform, m_auto);
    VIEW_CONTROL(ZUIImage, m_imgGray);
    VIEW_CONTROL(ZUIImage, m_imgMask);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new1);
    VIEW_CONTROL(ZUIButton, m_btnGetAward);
    VIEW_CONTROL(ZUIProgress, m_proGainCooldown);
    VIEW_CONTROL(ZUIProgress, m_proAutoCooldown);
    VIEW_CONTROL(ZUIProgress, m_proSpeedCooldown);
    VIEW_CONTROL(ZUIImage, m_imgGray_speed);
    VIEW_CONTROL(ZUIImage, m_imgGray_GetTower);
    VIEW_CONTROL(ZUIImage, m_imgGray_Shop);
    VIEW_CONTROL(ZUIImage, m_imgGray_gold);
    VIEW_CONTROL(ZUIButton, m_btnGetAward2);
    VIEW_CONTROL(ZUIImage, m_imgGetTowerRed);
    VIEW_CONTROL(ZUIImage, m_imgShopRed);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new2);
    VIEW_CONTROL(UITransform, m_eff_double_speed_click);
    VIEW_CONTROL(ZUIText, m_txtSpeedCountdown0);
    VIEW_CONTROL(ZUIText, m_txtGainCountdown1);
    VIEW_CONTROL(ZUIText, m_txtSpeedCountdown1);
    VIEW_CONTROL(ZUIText, m_txtGainCountdown0);
    VIEW_CONTROL(ZUIText, m_txtAutoCountdown0);
    VIEW_CONTROL(ZUIText, m_txtAutoCountdown1);
    VIEW_CONTROL(ZUIButton, m_btnTestBig);
    VIEW_CONTROL(UITransform, m_move_remove);
};

// Parameter, optional: an action that runs first at every opening.
class battle_main_wnd : public UIAbstract {
public:
    enum class BtnState { 没有设置过, 可点击, 已激活, 冷却中 };

    battle_main_wnd() : UIAbstract(WindowLayer::Hold) {}

    void ShowBuildTowerMenu();
    bool HasMoneyGetTower() const;
    void OnGetTower();
    void OnAddGain();
    void OnAddFightSpeed();
    void OnAddAutoTower();
    void OnUpdateTime();
    // The developer's shortcut to a strong board on the last stage. Its button is hidden in the shipped template.
    void OnTestBig();

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnShop();
    void OnTower();
    void SetImageState(int leftTime, int cooldown, BtnState& active, ZUIButton* btn, const std::string& icon);
    void SetCooldownNum(int leftTime, int cooldown, ZUIText* red) const;
    // A booster that is neither running nor cooling down starts; `extra` runs before its sprite changes.
    void StartBooster(int& leftTime, int& cooldown, int duration, ZUIButton* btn, const std::string& icon);
    void UpdateSellHint();
    Vec3 Convert3DPos(const SceneObject& target, const Camera& worldCamera) const;

    void UpdateOpenFunc(int id);
    void OnGetTowerRed(bool red);
    void OnGetShopFree(bool free);
    void OnTipsDoubleSpeed(bool show);
    void OnGameStart();
    void ShowBattleAwardBox(Vec3 pos);
    void OnGainCoin(Vec3 worldPos, Action call);
    void OnGainCoinTip(int64_t addMoney);
    void ShowGainTip();
    void OnMoneyChanged() { ShowBuildTowerMenu(); }

    v_battle_main_wnd m_View;
    Handle<FlyCoinCtrl> m_CoinCtrl;
    Handle<RectTransform> m_CoinParentRect;
    int64_t m_TimerId = 0;
    int m_CooldownTime = 0;
    BtnState m_LastAutoTowerActive = BtnState::没有设置过;
    BtnState m_LastDoubleSpeedActive = BtnState::没有设置过;
    BtnState m_LastDoubleMoneyActive = BtnState::没有设置过;
    int64_t m_ShowAddCounter = 0;
    // Gold gained since the last tip rose.
    int64_t m_PendingGain = 0;
    std::deque<Handle<SceneObject>> m_ShowAddTips;
};

} // namespace spire

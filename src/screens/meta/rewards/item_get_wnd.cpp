/*
 * Presents the contents of an opened box and hands them over on closing. The opening pauses the
 * battle, builds the cards hidden and loads the box model; once the model has had time to play, or
 * at once if there is none, OfferClose reveals the cards and arms the buttons. OnCloseWindow then
 * grants the award, releases the model, closes the window and runs the caller's action, in that
 * order. m_CanClose and m_Granted keep the closing and the grant from happening twice.
 */
#include "screens/meta/rewards/item_get_wnd.h"

#include "assets/bundles/ABLoader.h"
#include "assets/sound/AudioManager.h"
#include "battle/award/Award.h"
#include "battle/award/BattleSounds.h"
#include "battle/driver/BattleManager.h"
#include "config/rows/t_towerBean.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/timers/CounterManager.h"
#include "framework/util/NumberExtension.h"
#include "framework/util/Tool.h"
#include "player/BagManager.h"
#include "screens/growth/cells/ItemSimpleCtrl.h"
#include "screens/growth/cells/OnePiecesCtrl.h"
#include "screens/growth/cells/TowerItemCtrl.h"
#include "screens/tutorial/GuideSteps.h"
#include "ui/effects/AnimaitonEvt.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIDepth.h"
#include "ui/windows/UIManager.h"

#include <climits>

namespace spire {
namespace {

const RegisterWindow<item_get_wnd, v_item_get_wnd> s_Window;

// Counted from the arrival of the model, not from the opening of the window; OnModel waits 0 when
// the template is missing.
constexpr int kCellsAfterModelMs = 1500;
constexpr int kModelLayer = 12;
constexpr std::string_view kOpening = "E_HeroRecruit_Anm";
constexpr float kRowHeight = 300;
constexpr int kCellsPerRow = 3;

// The values are passed to UIArray2::AddItem as template indices, so they must match the order of
// the templates in the array.
enum CellTemplate { kTowerCard = 0, kChip = 1, kSimple = 2, kBuild = 3 };

// Build levels and build positions share one card, and a kind not listed here falls back to the
// simple one.
CellTemplate TemplateOf(ItemType kind) {
    switch (kind) {
    case ItemType::x芯片:
        return kChip;
    case ItemType::p炮塔卡片:
        return kTowerCard;
    case ItemType::p炮塔建造等级:
    case ItemType::p炮塔建造位置:
        return kBuild;
    default:
        return kSimple;
    }
}

} // namespace

void item_get_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    // BuildCells makes no cards when this component is missing, yet the award is still granted, as
    // PutBag works from the string alone.
    if (UITransform* array = m_View.m_item_array)
        m_Array = array->GetObject().GetComponent<UIArray2>();
}

void item_get_wnd::OnOpen() {
    BattleManager::Pause();
    // Paired with the Remove in OnClose, so that the handler is registered only while the window
    // is open.
    RenderAPI::GRenderEvent().OnItemChange.Add(this, &item_get_wnd::OnMoneyChange);
    // The handler ignores its arguments, so zeros do for the first display.
    OnMoneyChange(0, 0, 0, 0);
    m_AwardStr = Param<std::string>(1);
    m_OnCloseCall = Param<Action>(2);
    m_OnAddRewardCall = Param<Action>(3);
    m_Granted = Param<bool>(4);
    // The buttons do nothing until OfferClose gives them their real handlers, so the opening
    // cannot be skipped.
    m_CanClose = false;
    RenderAPI::SetActive(m_View.m_item_array, false);
    RenderAPI::SetActive(m_View.m_btnClose2, false);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [] {});
    RenderAPI::AddButtonClick(m_View.m_btnClose2, [] {});
    // Built before the model is requested, so the cards are ready whichever way OfferClose is
    // reached.
    BuildCells();
    const std::string model = Param<std::string>(0);
    // With nothing to load there is no opening to wait for, and the cards show at once.
    if (!ABLoader::m_ResMgr || model.empty()) {
        OfferClose();
        return;
    }
    m_BoxABId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        model, Tool::GetAssetName(model), Guarded(Opening(), [this](const ResData& data) { OnModel(data); }));
}

void item_get_wnd::OnMoneyChange(int, int, int, int) {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    RenderAPI::SetText(m_View.m_txtMoney, NumberExtension::ToLargeNum(battle->GetBattleData().m_Supplies));
    RenderAPI::SetText(m_View.m_txtDiamond, NumberExtension::ToLargeNum(battle->GetBattleData().m_Diamond));
}

void item_get_wnd::BuildCells() {
    Log::Info("获得奖励：{0}", m_AwardStr);
    const Award award(m_AwardStr);
    UIArray2* array = m_Array;
    if (!array)
        return;
    // Removes the cards of an earlier opening, which would otherwise stand before the new ones.
    array->ClearArray();
    for (const Award::Item& item : award.Items()) {
        Component* cell = array->AddItem(TemplateOf(item.kind));
        if (!cell)
            continue;
        switch (TemplateOf(item.kind)) {
        case kChip: {
            const auto view = BindView<v_onepieces>(cell);
            const BagManager::Item entry = BagManager::CreateItem(item.kind, item.id, item.count);
            OnePiecesCtrl::SetInfo(*this, view, 0, INT_MAX, entry.get(), nullptr, item.count);
            RenderAPI::SetActive(view.m_active_eff, false);
            RenderAPI::SetActive(view.m_imgBg, true);
            RenderAPI::SetActive(view.m_name, true);
            break;
        }
        case kTowerCard: {
            const auto view = BindView<v_TowerItem>(cell);
            if (const auto* tower = t_towerBeanHF::GetConfig(item.id)) {
                // A tower the player owns shows its saved progress, and any other is shown as a
                // fresh one at level 1 with 1 star. The fresh record serves the display alone and
                // is not added to the save.
                const Save_TowerLevelInfo* owned = nullptr;
                if (IBattle* battle = BattleManager::GetBattle()) {
                    const auto& towers = battle->GetInputMessages().m_CardData.m_TowerLevelInfo;
                    if (const auto found = towers.find(item.id); found != towers.end())
                        owned = found->second.get();
                }
                Save_TowerLevelInfo fresh;
                fresh.m_CfgId = item.id;
                fresh.m_Level = 1;
                fresh.m_Star = 1;
                TowerItemCtrl::SetInfo(*this, view, *tower, owned ? owned : &fresh, nullptr, item.count);
            }
            RenderAPI::SetActive(view.m_imgChoose, false);
            break;
        }
        case kBuild: {
            const auto view = BindView<v_build_item>(cell);
            // The template is shared, so the kind is checked again to choose between the level and
            // the position.
            if (item.kind == ItemType::p炮塔建造等级)
                TowerItemCtrl::SetBuildItemLevel(*this, view, nullptr, item.count);
            else
                TowerItemCtrl::SetAreaItem(*this, view, nullptr, item.count);
            break;
        }
        case kSimple:
            ItemSimpleCtrl::SetInfo(*this, BindView<v_item_simple>(cell), item.id, item.count);
            break;
        }
        RenderAPI::SetActive(cell, true);
    }
    if (UITransform* content = m_View.m_Content)
        if (auto* rect = dynamic_cast<RectTransform*>(&content->GetObject().GetTransform())) {
            // Rounds up to whole rows: 7 entries give (7 + 2) / 3 = 3 rows and a height of 900, 6
            // give 2 rows, and none give 0. The width is kept.
            const int rows = (award.EntryCount() + kCellsPerRow - 1) / kCellsPerRow;
            rect->SetSizeDelta({rect->SizeDelta().x, kRowHeight * static_cast<float>(rows)});
        }
}

void item_get_wnd::OnModel(const ResData& data) {
    if (!m_BoxABId)
        return;
    const auto source = data.As<Template>();
    UITransform* slot = m_View.m_model_slot;
    if (source && slot) {
        SceneObject& box = Scene::Instantiate(*source, &slot->GetObject());
        // Puts the box at the origin of its slot at unit scale, whatever the template holds.
        box.GetTransform().SetLocalPosition(Vec3(0));
        box.GetTransform().SetLocalScale(Vec3(1));
        // The layer goes to the children too, as the visible parts of a model may sit below its
        // root.
        Tool::SetLayerWithChild(box, kModelLayer);
        if (auto* animator = box.GetComponentInChildren<Animator>())
            animator->Play(kOpening);
        // The sound is tied to an event of the animation and not to a timer; the event's text is
        // ignored.
        box.GetOrAddComponent<AnimaitonEvt>().m_Evt = [](const std::string&) {
            AudioManager::GetInstance().Play2D(BattleSounds::kBoxOpens);
        };
        if (auto* depth = slot->GetObject().GetComponentInChildren<UIDepth>())
            depth->SetOrder(depth->Order);
        // Kept so that OnCloseWindow can destroy the box.
        m_AwardBox = &box;
    }
    // Without its model the box still gives what it holds, and can be closed.
    CounterManager::GetInstance().AddCounter(Opening(), source ? kCellsAfterModelMs : 0, 1, [this] { OfferClose(); });
}

void item_get_wnd::OfferClose() {
    RenderAPI::SetActive(m_View.m_item_array, true);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { OnCloseWindow(); });
    RenderAPI::AddButtonClick(m_View.m_btnClose2, [this] { OnCloseWindow(); });
    RenderAPI::SetActive(m_View.m_btnClose2, true);
    // Set anew for each opening; OnCloseWindow clears it, so a second click on either button has
    // no effect.
    m_CanClose = true;
    GuideSteps::PointAt(503, m_View.m_btnClose2, true);
}

void item_get_wnd::OnCloseWindow() {
    if (!m_CanClose)
        return;
    m_CanClose = false;
    // Keeps the window alive to the end of this method, since Close may drop the last other
    // reference while m_OnCloseCall is still to be read.
    const WindowPtr self = shared_from_this();
    // The award is in the bag before the close action runs, so that action can count on it.
    PutBag();
    // Only an opening that requested a model has something to unload.
    if (m_BoxABId && ABLoader::m_ResMgr)
        ABLoader::GetInstance().UnloadPrefab(m_BoxABId);
    m_BoxABId = nullptr;
    if (SceneObject* box = m_AwardBox)
        Scene::Destroy(box);
    m_AwardBox = nullptr;
    Close();
    // Taken out of the member first, so the action cannot run again if it leads back to this
    // window.
    if (const Action call = std::exchange(m_OnCloseCall, nullptr))
        call();
}

// The caller's action comes before the grant and runs even when the award is in the bag already.
// Both exchanges make a repeated call harmless: the action is gone and m_Granted is true by then.
void item_get_wnd::PutBag() {
    if (const Action call = std::exchange(m_OnAddRewardCall, nullptr))
        call();
    if (!std::exchange(m_Granted, true))
        Award(m_AwardStr).Grant();
}

// Grants nothing itself; the award is handed over in OnCloseWindow, before Close is called.
void item_get_wnd::OnClose() {
    RenderAPI::GRenderEvent().OnItemChange.Remove(this, &item_get_wnd::OnMoneyChange);
    BattleManager::Play();
}

} // namespace spire

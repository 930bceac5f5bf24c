#include "playtest/Bot.h"

#include "battle/driver/BattleManager.h"
#include "battle/placement/PlacementManager.h"
#include "battle/skill/WorldSkill.h"
#include "battle/towers/Tower.h"
#include "config/rows/t_mapBean.h"
#include "config/rows/t_towerBean.h"
#include "config/rows/t_towerMasterBean.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/scroll/ListView.h"
#include "growth/TowerGrowUpManager.h"
#include "meta/stages/EliteProgress.h"
#include "player/BagManager.h"
#include "playtest/Allocations.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/func_open_wnd.h"
#include "screens/tutorial/guide_wnd.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/View.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <ranges>
#include <set>
#include <span>

namespace spire {
namespace {

using Type = PlacementArea::PlacementType;

// The tutorial's first group after those that teach the battle on the first stages.
constexpr int kFirstGroupAfterLessons = 3;
// The tutorial's groups that teach the features the bot uses on its own. A player who follows the tutorial leaves a
// feature alone until its lesson has been given, so that each lesson finds what it points at.
constexpr int kDoubleGoldLesson = 3;
constexpr int kShopLesson = 5;
constexpr int kStarLesson = 6;
constexpr int kAutoMergeLesson = 7;
constexpr int kSpeedLesson = 8;
constexpr int kSignInLesson = 9;
constexpr int kSkillLesson = 10;
constexpr int kTechLesson = 11;
constexpr int kChipLesson = 12;
constexpr int kTasksLesson = 14;
// Game seconds between two looks at the board.
constexpr double kThinkingTime = 0.5;
// A stage lasts a minute at most, so this many minutes without a new highest stage is being stuck.
constexpr double kStuckAfter = 12 * 60;
// Game seconds within which an elite stage, which has no retry, is over one way or the other.
constexpr double kEliteStageLimit = 5 * 60;
// Taps on one button of a window that has popped up before the next button is tried.
constexpr int kTapsPerButton = 4;
// Game seconds within which what pops up has been tapped away.
constexpr double kTapThroughLimit = 20;
// Game seconds of battle between two visits to the growth window.
constexpr double kGrowthEvery = 90;
// Growth steps taken in one visit at most, so that a step that shows its arrow and cannot be taken ends the visit.
constexpr int kMostGrowthSteps = 12;
// The windows that stay while towers grow, and the growth step's own windows.
constexpr std::string_view kGrowthWindows[] = {"full_window_wnd", "tower_growup_wnd"};
constexpr std::string_view kGrowthStepWindows[] = {"tower_star_wnd", "tower_build_level_wnd", "tower_build_pos_wnd"};
// The growth window names each tower type's row, and each tower's card in it, by these and a number.
constexpr std::string_view kTypeRow = "TowerType";
constexpr std::string_view kCard = "TowerItem";
constexpr std::string_view kPositionCard = "area_item";
// The marks that keep a piece out of the slot that is being filled, by the names of their fields.
constexpr std::string_view kPieceLocks[] = {"m_imgLock", "m_imgLock1", "m_imgLock2"};
// What a cell of the tech board shows when it holds a piece already or is still locked.
constexpr std::string_view kTechCellMarks[] = {"m_imgIcon", "m_imgLock0", "m_imgLock1"};
// Game seconds of battle between two rounds of claiming what is free: boxes, tasks, the day's sign-in.
constexpr double kClaimEvery = 120;
// The menu, and the menu with one of its entries, which stay while what they show is claimed.
constexpr std::string_view kMenu[] = {"battle_more_wnd"};
constexpr std::string_view kShop[] = {"shop_wnd"};
constexpr std::string_view kMenuWindows[] = {"battle_more_wnd", "dialy_wnd", "sign_wnd"};
// A touch on the dimmed map beside the menu, away from the towers.
constexpr std::string_view kBesideTheMenu = "tap 40 300";
// Game seconds after its banner within which a stage leaves time for a visit to the growth window or the shop.
constexpr double kVisitTime = 8;
// Swipes down the world map at most, to bring the next land into sight.
constexpr int kMostSwipes = 8;
// A swipe that scrolls a list down, and how many of them bring the shop's last goods into sight.
constexpr std::string_view kScrollDown = "swipe 360 900 360 500";
constexpr int kShopSwipes = 4;
// Swipes that bring the growth window's last tower type into sight.
constexpr int kGrowthSwipes = 6;
// Game seconds within which a window that a tap opens is shown.
constexpr double kOpeningTime = 5;
// Wins of the stage before a boss, replayed to grow, between two challenges of the boss.
constexpr int kReplaysBeforeBoss = 2;
// The battle's own windows, which stay; anything else that is shown is dismissed.
constexpr std::string_view kBattleWindows[] = {"guide_wnd",        "tip_wnd",          "battle_right_wnd",
                                               "battle_main_wnd",  "battle_stage_wnd", "tower_hud_wnd",
                                               "battle_start_wnd", "battle_result_wnd"};
// The windows of the elite map, which stay while its chest is opened.
constexpr std::string_view kEliteMapWindows[] = {"full_window_wnd", "elite_stage_select_wnd"};
// What a player taps to go on, best first, by the names of the buttons' objects.
constexpr std::string_view kGoOn[] = {"ok", "get", "open", "claim", "continue", "confirm", "close", "mask"};

// Prices of as many new towers as the weakest waiting one stands for, in the purse from which it makes room even when
// no tower stands to pair with the next one bought.
constexpr int kRichPurse = 4;
// Idle positions that a rich purse clears before it buys again.
constexpr size_t kRoomWhenRich = 3;
// A tower one level up stands for two; one far above the build level is never sold for gold.
constexpr int kMostLevelsAbove = 20;

// Which of the shop's goods a round of taps takes.
enum class Goods { Any, Boxes, Listed };

Save_BattleData& Battle() {
    if (!BattleManager::m_Battle)
        throw Failure("there is no battle");
    return BattleManager::m_Battle->GetBattleData();
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The buttons to go on with in a window that has popped up, best first; `named` tells whether the best of them is
// named as one to go on with.
std::vector<SceneObject*> GoOnButtons(SceneObject& window, bool& named) {
    std::vector<std::pair<size_t, SceneObject*>> ranked;
    window.ForEach([&](SceneObject& object) {
        const auto* button = object.GetComponent<Button>();
        if (!button || !object.IsActiveInScene() || !button->IsInteractable())
            return;
        const std::string name = Lower(object.Name());
        size_t rank = 0;
        while (rank < std::size(kGoOn) && name.find(kGoOn[rank]) == std::string::npos)
            ++rank;
        ranked.emplace_back(rank, &object);
    });
    std::ranges::stable_sort(ranked, {}, &std::pair<size_t, SceneObject*>::first);
    named = !ranked.empty() && ranked.front().first < std::size(kGoOn);
    std::vector<SceneObject*> buttons;
    for (const auto& [rank, object] : ranked)
        buttons.push_back(object);
    return buttons;
}

// The shown cells and windows below `root` whose control bound to `field` is shown too.
void CollectShown(SceneObject& root, std::string_view field, std::vector<ComponentBridge*>& found) {
    root.ForEach([&](SceneObject& object) {
        auto* bridge = object.GetComponent<ComponentBridge>();
        const Component* control = bridge && object.IsActiveInScene() ? bridge->FindControl(field) : nullptr;
        if (control && control->GetObject().IsActiveInScene())
            found.push_back(bridge);
    });
}

// Whether `known` refers to `window`; never to one made since `known`'s window was destroyed.
bool IsSame(const std::weak_ptr<const UIAbstract>& known, const WindowPtr& window) {
    return !known.owner_before(window) && !window.owner_before(known);
}

// Whether the object below `root` by that name is shown.
bool IsObjectShown(SceneObject& root, std::string_view name) {
    bool shown = false;
    root.ForEach([&](SceneObject& object) { shown = shown || (object.Name() == name && object.IsActiveInScene()); });
    return shown;
}

class Bot {
public:
    // With `buildsNothing`, the bot does what the tutorial points at and taps away what pops up, and no more.
    Bot(Script& script, Curve& curve, bool buildsNothing = false)
        : m_Script(script), m_Driver(script.GetDriver()), m_Curve(curve), m_BuildsNothing(buildsNothing) {}

    // Until `done` holds.
    void Play(const std::function<bool()>& done) {
        double lastProgress = Time();
        int best = Battle().m_MaxStage;
        while (!done()) {
            if (Act()) {
                // One thing at a time, as a person does.
            } else {
                m_Driver.Wait(kThinkingTime);
            }
            if (Battle().m_MaxStage > best) {
                best = Battle().m_MaxStage;
                lastProgress = Time();
            } else if (Time() - lastProgress > kStuckAfter) {
                const auto held = m_Curve.Normal().find(best);
                throw Failure("stuck on stage {0} of {1} after {2} minutes, {3} of {4} tries there lost, gold {5}, "
                              "over {6}",
                              Battle().m_Stage, best, static_cast<int>(kStuckAfter / 60),
                              held == m_Curve.Normal().end() ? 0 : held->second.losses,
                              held == m_Curve.Normal().end() ? 0 : held->second.tries, Battle().m_Money,
                              ShownWindows());
            }
        }
    }

    void PlayElite() {
        const double start = Time();
        while (!IsShown("elite_stage_select_wnd")) {
            if (BattleManager::m_BattleType != BattleType::Elite && !IsShown("battle_result_wnd"))
                throw Failure("there is no elite battle");
            if (!(WatchResult() || FollowGuide() || DismissPopups() || OpenBossBox() || Buy() || Merge() || Deploy() ||
                  Sell()))
                m_Driver.Wait(kThinkingTime);
            if (Time() - start > kEliteStageLimit)
                throw Failure("the elite stage has not ended after {0} minutes", kEliteStageLimit / 60);
        }
    }

    // Taps on through what pops up until `done` holds.
    void TapThrough(const std::function<bool()>& done, std::string_view what,
                    std::span<const std::string_view> staying = kEliteMapWindows) {
        const double start = Time();
        while (!done()) {
            WatchResult();
            if (!FollowGuide() && !DismissPopups(staying))
                m_Driver.Wait(kThinkingTime);
            if (Time() - start > kTapThroughLimit)
                throw Failure("gave up waiting for {0} over {1}", what, ShownWindows());
        }
        ForgetClosed();
    }

    static std::string ShownWindows() {
        std::vector<std::string> names;
        for (const WindowPtr& window : UIManager::GetOpenedList()) {
            if (window->IsShown())
                names.emplace_back(window->GetWindowName());
        }
        return Join(names, ", ");
    }

    static bool IsShown(std::string_view name) {
        return std::ranges::any_of(UIManager::GetWindow(name),
                                   [](const WindowPtr& window) { return window->IsShown(); });
    }

private:
    double Time() const { return m_Driver.GetClock().Real(); }

    // One thing that wants doing now, the most pressing first; false when there is nothing to do.
    bool Act() {
        // A boss's box holds the battle until it is opened, so even a player who builds nothing opens it.
        if (WatchResult() || FollowGuide() || DismissPopups() || OpenBossBox())
            return true;
        if (m_BuildsNothing)
            return WaitInLessons() || MoveOn();
        // A boss that is ready to be challenged again comes before more building, which a full purse may keep going.
        return WaitInLessons() || MoveOn() || Claim() || Visit() || Boost() || UseSkill() || FightBoss() || Buy() ||
               Merge() || Deploy() || Sell();
    }

    // Writes down the result on the screen, once; false, as it leaves the bot free to act.
    bool WatchResult() {
        if (IsShown("battle_start_wnd"))
            m_StageBegan = Time();
        for (const WindowPtr& window : UIManager::GetWindow("battle_result_wnd")) {
            if (!window->IsShown())
                continue;
            SceneObject& root = *window->GetWindowObj();
            const bool won = IsObjectShown(root, "battle_success");
            if (m_ResultSeen || (!won && !IsObjectShown(root, "battle_failed")))
                return false;
            m_ResultSeen = true;
            const bool elite = BattleManager::m_BattleType == BattleType::Elite;
            m_Curve.Record(elite, BattleManager::GetBattle()->GetResultStage(), Time(), won,
                           BattleManager::GetBattleTime());
            // A boss that held is challenged again only after the stage before it has been won again.
            if (!elite && !won)
                m_Replays = 0;
            else if (!elite && Battle().m_Stage + 1 == Battle().m_MaxStage)
                ++m_Replays;
            return false;
        }
        m_ResultSeen = false;
        return false;
    }

    // Whether the tutorial points at something now; then the bot does what it shows, and nothing else.
    static bool IsGuiding() {
        return std::ranges::any_of(UIManager::GetWindow("guide_wnd"), [](const WindowPtr& window) {
            const auto* guide = dynamic_cast<const guide_wnd*>(window.get());
            return guide && window->IsShown() && !guide->PointedAt().empty();
        });
    }

    // While the tutorial teaches the battle, the bot does only what it points at, and waits.
    // Each of those lessons belongs to the stage one past its group; a skipped one leaves its stage to the player.
    bool WaitInLessons() {
        const GuideManager& guide = GuideManager::GetInstance();
        const int group = guide.GetCurGroup();
        if (!guide.IsEnable() || group >= kFirstGroupAfterLessons || Battle().m_Stage != group + 1 ||
            BattleManager::m_BattleType != BattleType::Normal)
            return false;
        m_Driver.Wait(kThinkingTime);
        return true;
    }

    bool FollowGuide() {
        if (!IsGuiding())
            return false;
        m_Script.RunLine("guide");
        return true;
    }

    // The open windows, the one on top first: by layer, and within a layer as they are stacked. A window that the
    // game opens again from its cache keeps its old place among the opened ones, so that order is not the stacking.
    static std::vector<WindowPtr> TopFirst() {
        std::vector<WindowPtr> windows;
        for (int layer = static_cast<int>(WindowLayer::Count); layer-- > 0;) {
            const std::vector<WindowPtr>& stacked = UIManager::GetWindowsByLayer(static_cast<WindowLayer>(layer));
            windows.insert(windows.end(), stacked.rbegin(), stacked.rend());
        }
        return windows;
    }

    // Also leaves the windows named in `staying`. The window on top comes first, as it takes the touches; one with no
    // button named to go on with, such as a page inside a frame, comes after those that have one, as the frame's own
    // button closes it.
    bool DismissPopups(std::span<const std::string_view> staying = {}) {
        ForgetClosed();
        WindowPtr unnamed;
        std::vector<SceneObject*> unnamedButtons;
        for (const WindowPtr& window : TopFirst()) {
            if (!window->IsShown() ||
                std::ranges::find(kBattleWindows, window->GetWindowName()) != std::end(kBattleWindows) ||
                std::ranges::find(staying, window->GetWindowName()) != staying.end())
                continue;
            if (window->GetWindowName() == "shop_confirm_wnd" && !IsSame(m_Confirmed, window)) {
                // A purchase that the bot began is confirmed once; when it cannot be paid for, the window is closed.
                m_Confirmed = window;
                for (const std::string_view pay : {"shop_confirm_wnd/m_free_btn", "shop_confirm_wnd/m_buy_icon"}) {
                    try {
                        m_Script.Tap(pay);
                        return true;
                    } catch (const Failure&) {
                    }
                }
            }
            if (window->GetWindowName() == kMenu[0]) {
                // The menu has no button to close it: a touch on the dimmed map beside it does.
                m_Script.RunLine(kBesideTheMenu);
                return true;
            }
            bool named = false;
            std::vector<SceneObject*> buttons = GoOnButtons(*window->GetWindowObj(), named);
            if (named) {
                TapPopup(window, buttons);
                return true;
            }
            if (!unnamed && !buttons.empty()) {
                unnamed = window;
                unnamedButtons = std::move(buttons);
            }
        }
        if (!unnamed)
            return false;
        TapPopup(unnamed, unnamedButtons);
        return true;
    }

    // The game keeps a closed window to show it again: shown again, it is a new popup, and a confirmation shown
    // again asks about a new purchase.
    void ForgetClosed() {
        const auto closed = [](const std::weak_ptr<const UIAbstract>& known) {
            const std::shared_ptr<const UIAbstract> window = known.lock();
            return !window || !window->IsShown();
        };
        std::erase_if(m_PopupTaps, [&closed](const auto& popup) { return closed(popup.first); });
        if (closed(m_Confirmed))
            m_Confirmed.reset();
    }

    // A window that stays after its best button has been tapped gets the next one, as a person tries.
    void TapPopup(const WindowPtr& window, const std::vector<SceneObject*>& buttons) {
        int& taps = m_PopupTaps[window];
        try {
            m_Script.TapObject(*buttons[static_cast<size_t>(taps++ / kTapsPerButton) % buttons.size()]);
        } catch (const Failure&) {
            // Scrolled out of sight: the next button, as the finger cannot reach this one.
            taps = (taps + kTapsPerButton - 1) / kTapsPerButton * kTapsPerButton;
        }
    }

    // A boss leaves its box where it fell, with a button beside it and one below the board to open it. The one
    // below the board comes first, as the box may have fallen where the stage bar covers its button.
    bool OpenBossBox() {
        for (const std::string_view open : {"battle_main_wnd/m_btnGetAward2", "battle_main_wnd/m_btnGetAward"}) {
            try {
                m_Script.Tap(open);
                return true;
            } catch (const Failure&) {
            }
        }
        return false;
    }

    static PlacementManager& Placement() {
        PlacementManager* placement = PlacementManager::Current();
        if (!placement)
            throw Failure("there is no map");
        return *placement;
    }

    static std::vector<PlacementArea*> Free(Type type) {
        std::vector<PlacementArea*> free;
        for (PlacementArea* area : Placement().GetAllAreas()) {
            if (area->m_PlacementType == type && area->m_Active && !area->HoldsTower())
                free.push_back(area);
        }
        return free;
    }

    // Towers standing still on a position, by the position's kind.
    static std::vector<Tower*> Standing(Type type) {
        std::vector<Tower*> towers;
        for (const auto& tower : Tower::GetTowers()) {
            if (tower->GetArea() && tower->GetArea()->m_PlacementType == type && !tower->IsTweening() &&
                (tower->GetState() == TowerState::Idle || tower->GetState() == TowerState::Fight))
                towers.push_back(tower.get());
        }
        return towers;
    }

    // Double speed, double gold and the auto-merge, whenever they are open and neither running nor cooling down.
    bool Boost() {
        if (BattleManager::m_BattleType != BattleType::Normal || !BattleManager::m_Battle->IsBattleStart() ||
            !IsShown("battle_main_wnd"))
            return false;
        const Save_BattleData& battle = Battle();
        const struct {
            FuncId func;
            int lesson;
            int left;
            int cooldown;
            std::string_view button;
        } boosters[] = {
            {FuncId::攻速, kSpeedLesson, battle.m_DoubleSpeedLeftTime, battle.m_DoubleSpeedCooldownTime,
             "battle_main_wnd/m_btnFightSpeed"},
            {FuncId::金币, kDoubleGoldLesson, battle.m_DoubleMoneyLeftTime, battle.m_DoubleMoneyCooldownTime,
             "battle_main_wnd/m_btnGain"},
            {FuncId::自动合成, kAutoMergeLesson, Tower::GetAutoTowerTimeLeft(), battle.m_AutoTowerCooldownTime,
             "battle_main_wnd/m_btnAuto"},
        };
        for (const auto& booster : boosters) {
            if (!func_open_wnd::IsOpenFunc(booster.func) || !Taught(booster.lesson) || booster.left > 0 ||
                booster.cooldown > 0)
                continue;
            try {
                m_Script.Tap(booster.button);
                return true;
            } catch (const Failure&) {
            }
        }
        return false;
    }

    // Fires the world skill once it is charged, while there are monsters on the road for it to hit.
    bool UseSkill() {
        IBattle* battle = BattleManager::GetBattle();
        const WorldSkill* skill = battle ? battle->GetWorldSkill() : nullptr;
        if (!skill || !skill->IsCanUseSkill() || !battle->IsBattleStart() || !func_open_wnd::IsOpenFunc(FuncId::技能) ||
            !Taught(kSkillLesson))
            return false;
        try {
            m_Script.Tap("battle_right_wnd/m_btnSkill");
            return true;
        } catch (const Failure&) {
            return false;
        }
    }

    static int64_t Purse() {
        return BattleManager::m_BattleType == BattleType::Elite ? Battle().m_EliteMoney : Battle().m_Money;
    }

    bool Buy() {
        if (!BattleManager::m_Battle->IsBattleStart() || Free(Type::IdleArea).empty() || Purse() < Tower::GetCost() ||
            m_MakingRoom)
            return false;
        m_Script.RunLine("tap battle_main_wnd/m_btnGetTower");
        return true;
    }

    // With every position taken and nothing to merge or deploy, gold that would lie unspent makes room instead: the
    // weakest waiting tower goes down the hatch, so that the next one bought may pair with another. Only while a
    // tower of the build level stands for the new one to pair with, as a new tower comes at that level, or while the
    // purse pays for several; the special tower that has nothing left to raise goes first.
    bool Sell() {
        const size_t free = Free(Type::IdleArea).size();
        m_MakingRoom = m_MakingRoom && free < kRoomWhenRich;
        if (!BattleManager::m_Battle->IsBattleStart() || !Taught(kFirstGroupAfterLessons) ||
            (free > 0 && !m_MakingRoom) || !Free(Type::FightArea).empty() || Purse() < Tower::GetCost())
            return m_MakingRoom = false;
        const PlacementArea* hatch = Placement().GetBackArea();
        const std::vector<Tower*> waiting = Standing(Type::IdleArea);
        if (!hatch || waiting.empty())
            return m_MakingRoom = false;
        const auto weakness = [](const Tower* tower) { return std::pair(!tower->IsSpecialTower(), tower->GetLevel()); };
        const Tower* weakest = *std::ranges::min_element(waiting, {}, weakness);
        std::vector<Tower*> others = Standing(Type::FightArea);
        others.insert(others.end(), waiting.begin(), waiting.end());
        // The level that a new tower comes at.
        const int buildLevel = BattleManager::m_Battle->GetInputMessages().m_TowerResearch.m_TowerBuildLevel;
        const bool pairable = std::ranges::any_of(others, [&](const Tower* other) {
            return other != weakest && !other->IsSpecialTower() && other->GetLevel() <= buildLevel;
        });
        // With gold for several towers as good as the one that goes, the new ones may pair among themselves.
        const int above = std::clamp(weakest->GetLevel() - buildLevel, 0, kMostLevelsAbove);
        const bool rich = Purse() >= (int64_t{kRichPurse} << above) * Tower::GetCost();
        if (!weakest->IsSpecialTower() && !pairable && !rich)
            return m_MakingRoom = false;
        // A rich purse clears room for several before it buys again, so that they may pair among themselves.
        m_MakingRoom = rich;
        Drag(*weakest, *hatch);
        return true;
    }

    void Drag(const Tower& from, const PlacementArea& to) {
        m_Script.RunLine(Format("drag {0} {1}", from.GetArea()->ID, to.ID));
    }

    bool Merge() {
        std::vector<Tower*> towers = Standing(Type::IdleArea);
        const std::vector<Tower*> fighting = Standing(Type::FightArea);
        towers.insert(towers.end(), fighting.begin(), fighting.end());
        // The special tower raises the best tower it may.
        for (Tower* special : towers) {
            if (!special->IsSpecialTower())
                continue;
            Tower* target = nullptr;
            for (Tower* other : towers) {
                if (!other->IsSpecialTower() && special->IsSpecialAddLevel(other->GetLevel()) &&
                    (!target || other->GetLevel() > target->GetLevel()))
                    target = other;
            }
            if (target) {
                Drag(*special, *target->GetArea());
                return true;
            }
        }
        std::map<std::pair<int, int>, Tower*> seen;
        for (Tower* tower : towers) {
            if (tower->IsSpecialTower())
                continue;
            const std::pair key(tower->GetTowerBean()->t_id, tower->GetLevel());
            if (const auto pair = seen.find(key); pair != seen.end()) {
                // The waiting one goes onto the fighting one, so that the board keeps its fighters.
                Tower* from = tower->GetArea()->m_PlacementType == Type::IdleArea ? tower : pair->second;
                Tower* to = from == tower ? pair->second : tower;
                Drag(*from, *to->GetArea());
                return true;
            }
            seen[key] = tower;
        }
        return false;
    }

    bool Deploy() {
        std::vector<Tower*> waiting = Standing(Type::IdleArea);
        std::erase_if(waiting, [](const Tower* tower) { return tower->IsSpecialTower(); });
        if (waiting.empty())
            return false;
        Tower* strongest = *std::ranges::max_element(waiting, {}, &Tower::GetLevel);
        if (const std::vector<PlacementArea*> free = Free(Type::FightArea); !free.empty()) {
            Drag(*strongest, *free.front());
            return true;
        }
        // A full board swaps its weakest fighter for a stronger one that waits.
        const std::vector<Tower*> fighting = Standing(Type::FightArea);
        if (fighting.empty())
            return false;
        Tower* weakest = *std::ranges::min_element(fighting, {}, &Tower::GetLevel);
        if (weakest->GetLevel() >= strongest->GetLevel())
            return false;
        Drag(*strongest, *weakest->GetArea());
        return true;
    }

    // Now and then takes what is free: the shop's free boxes and goods, and, where the menu shows a red dot, the
    // finished tasks and the day's sign-in.
    bool Claim() {
        if (Time() - m_LastClaim < kClaimEvery || !BattleManager::m_Battle->IsBattleStart() || !IsBetweenFights())
            return false;
        m_LastClaim = Time();
        if (Taught(kShopLesson) && Open("battle_main_wnd/m_btnShop", "shop_wnd")) {
            // Free goods, then the boxes that the diamonds pay for, then what else the purse pays for: supplies and
            // build materials for diamonds, tech pieces and chips for medals.
            for (const std::string_view take : {"m_free_btn", "m_free_btn_new1", "m_buy_btn", "m_buy_btn_new1"})
                TapEvery("shop_wnd", take, kShop, take.starts_with("m_buy") ? Goods::Boxes : Goods::Any);
            // The lists run below the screen's edge: the finger scrolls down them between rounds.
            for (int swipe = 0; swipe <= kShopSwipes; ++swipe) {
                if (swipe > 0)
                    m_Script.RunLine(kScrollDown);
                TapEvery("shop_wnd", "m_buy_btn", kShop, Goods::Listed);
            }
            Close("shop_wnd/m_btnClose", "shop_wnd", {});
        }
        if (!Open("battle_right_wnd/m_btnMore", "battle_more_wnd"))
            return true;
        const auto dotted = [](std::string_view dot) {
            std::vector<ComponentBridge*> found;
            for (const WindowPtr& window : UIManager::GetWindow("battle_more_wnd")) {
                if (window->IsShown())
                    CollectShown(*window->GetWindowObj(), dot, found);
            }
            return !found.empty();
        };
        const bool tasks = Taught(kTasksLesson) && dotted("m_dialy_red");
        const bool sign = Taught(kSignInLesson) && dotted("m_sign_red");
        if (tasks && Open("battle_more_wnd/m_dialy_btn", "dialy_wnd")) {
            TapEvery("dialy_wnd", "m_getall_btn", kMenuWindows);
            Close("dialy_wnd/m_close_btn", "dialy_wnd", kMenu);
        } else if (sign && Open("battle_more_wnd/m_sign_btn", "sign_wnd")) {
            TapEvery("sign_wnd", "m_get_btn", kMenuWindows);
            Close("sign_wnd/m_close_btn", "sign_wnd", kMenu);
        }
        // Either entry closed the menu; a touch beside it closes it otherwise.
        // A feature's banner may come up over it and take the first touches.
        for (double start = Time(); IsShown("battle_more_wnd"); m_Driver.Wait(kThinkingTime)) {
            m_Script.RunLine(kBesideTheMenu);
            if (Time() - start > kTapThroughLimit)
                throw Failure("the menu stays open over {0}", ShownWindows());
        }
        return true;
    }

    // When the world map's button glows, the next land waits there: the bot goes to it.
    bool MoveOn() {
        std::vector<ComponentBridge*> glowing;
        for (const WindowPtr& window : UIManager::GetWindow("battle_stage_wnd")) {
            if (window->IsShown())
                CollectShown(*window->GetWindowObj(), "m_eff_click_world", glowing);
        }
        if (glowing.empty() || !Open("battle_stage_wnd/m_btnWorld", "stage_select_wnd"))
            return false;
        // The later lands lie further down the list, which the finger scrolls until the land's button takes the tap.
        for (int swipe = 0; !IsShown("loading_wnd"); ++swipe) {
            if (swipe > kMostSwipes)
                throw Failure("the next land's button takes no tap");
            if (swipe > 0)
                m_Script.RunLine(kScrollDown);
            try {
                m_Script.Tap("stage_select_wnd/m_btnCurStage");
            } catch (const Failure&) {
                // Still below the screen's edge.
            }
        }
        m_Driver.WaitUntil([] { return !IsShown("stage_select_wnd") && IsShown("battle_main_wnd"); }, kTapThroughLimit,
                           "the next land");
        return true;
    }

    // Early in a stage, once its banner has gone, when no result can come up over the windows that the bot opens.
    // While a lesson of the tutorial runs, it leads the player through those windows itself.
    bool IsBetweenFights() const {
        const GuideManager& guide = GuideManager::GetInstance();
        if (guide.IsEnable() && (guide.GetCurrentId() != GuideManager::kNoStep || guide.QueuedSteps() > 0))
            return false;
        return IsShown("battle_main_wnd") && !IsShown("battle_start_wnd") && Time() - m_StageBegan < kVisitTime;
    }

    // Whether the tutorial has given the lesson of that group, or is off.
    static bool Taught(int group) {
        const GuideManager& guide = GuideManager::GetInstance();
        return !guide.IsEnable() || guide.GetCurGroup() > group;
    }

    // Taps `target` and waits for `window`; false when the target is not there.
    bool Open(std::string_view target, std::string_view window) {
        try {
            m_Script.Tap(target);
            m_Driver.WaitUntil([this, window] { return WatchResult() || IsShown(window); }, kOpeningTime, window);
            return true;
        } catch (const Failure&) {
            return false;
        }
    }

    // Taps `target` and taps away what follows until `window` has gone and only the `staying` windows are left.
    void Close(std::string_view target, std::string_view window, std::span<const std::string_view> staying) {
        if (IsShown(window))
            m_Script.Tap(target);
        TapThrough([window, staying] { return !IsShown(window) && !OpensAbove(staying); }, window, staying);
    }

    // Taps each shown and usable control bound to `field` in `window` once, and taps away what each brings up.
    // The `staying` windows, `window` among them, are left open.
    // `only` chooses between the shop's boxes and the goods in its lists.
    void TapEvery(std::string_view window, std::string_view field, std::span<const std::string_view> staying,
                  Goods only = Goods::Any, const std::function<bool(const ComponentBridge&)>& accept = {}) {
        std::vector<const SceneObject*> tapped;
        for (int tap = 0; tap < kMostGrowthSteps && IsShown(window); ++tap) {
            std::vector<ComponentBridge*> found;
            for (const WindowPtr& open : UIManager::GetWindow(window)) {
                if (open->IsShown())
                    CollectShown(*open->GetWindowObj(), field, found);
            }
            SceneObject* next = nullptr;
            for (const ComponentBridge* bridge : found) {
                SceneObject& control = bridge->FindControl(field)->GetObject();
                const auto* button = control.GetComponent<Button>();
                if ((!button || button->IsInteractable()) && std::ranges::find(tapped, &control) == tapped.end() &&
                    (!accept || accept(*bridge)) &&
                    (only == Goods::Any ||
                     (only == Goods::Listed) == (control.GetComponentInParent<ListView>() != nullptr))) {
                    next = &control;
                    break;
                }
            }
            if (!next)
                return;
            tapped.push_back(next);
            try {
                m_Script.TapObject(*next);
            } catch (const Failure&) {
                // Scrolled out of sight.
                continue;
            }
            TapThrough([staying] { return !OpensAbove(staying); }, window, staying);
        }
    }

    // Now and then, in the growth window, takes every step whose card shows its arrow: a star, a build level, a
    // build position.
    bool Grow() {
        if (Time() - m_LastGrowth < kGrowthEvery || !BattleManager::m_Battle->IsBattleStart() || !IsBetweenFights() ||
            !Taught(kStarLesson))
            return false;
        m_LastGrowth = Time();
        try {
            m_Script.RunLine("tap battle_main_wnd/m_btnTower");
            m_Script.GetDriver().WaitUntil([] { return IsShown("tower_growup_wnd"); }, 5, "the growth window");
        } catch (const Failure&) {
            return false;
        }
        // The rows of the lower tower types lie below the screen's edge: the finger scrolls down to each in turn.
        std::map<int, int> goals;
        std::set<int> read;
        for (int swipe = 0; swipe <= kGrowthSwipes; ++swipe) {
            if (swipe > 0)
                m_Script.RunLine(kScrollDown);
            ReadMastery(goals, read);
            TakeReadySteps(goals);
            DeployStrongest();
            EquipChips();
        }
        TapThrough([] { return !IsShown("tower_growup_wnd"); }, "the growth window to close", {});
        return true;
    }

    // Takes every step on show whose card shows its arrow: the build row's first (a build position before a build
    // level, as the position's materials and supplies come together and more room lets the gold become towers),
    // then the star-ups towards the `goals` of mastery, then the others.
    void TakeReadySteps(const std::map<int, int>& goals) {
        for (int step = 0; step < kMostGrowthSteps; ++step) {
            const std::vector<ComponentBridge*> ready = Shown("tower_growup_wnd", "m_imgUp");
            if (ready.empty())
                return;
            const auto position = std::ranges::find_if(ready, IsPositionCard);
            const auto first =
                position != ready.end() ? position : std::ranges::find_if(ready, [&goals](const ComponentBridge* cell) {
                    const std::optional<std::pair<int, const Save_TowerLevelInfo*>> tower = TowerOfCard(*cell);
                    const auto goal = tower ? goals.find(tower->first) : goals.end();
                    return !tower || (tower->second && goal != goals.end() && tower->second->m_Star < goal->second);
                });
            const Component* card = (first == ready.end() ? ready.front() : *first)->FindControl("m_btnItem");
            if (!card)
                return;
            try {
                m_Script.TapObject(card->GetObject());
            } catch (const Failure&) {
                // At the screen's edge, out of the finger's reach until the next swipe.
                return;
            }
            if (!TakeGrowthStep())
                return;
        }
    }

    // For each tower type whose row is on show and not `read` yet, the star that the next bonus of its mastery
    // window asks for, into `goals`: the window lists the bonuses in the order of the table, the reached ones lit.
    void ReadMastery(std::map<int, int>& goals, std::set<int>& read) {
        const std::vector<int>& lines = t_towerMasterBeanHF::GetKeys();
        for (const ComponentBridge* row : Shown("tower_growup_wnd", "m_btnTowerMaster")) {
            const std::string_view name = row->GetObject().Name();
            const std::optional<int> type =
                name.starts_with(kTypeRow) ? ParseNumber<int>(name.substr(kTypeRow.size())) : std::nullopt;
            if (!type || read.contains(*type))
                continue;
            try {
                m_Script.TapObject(row->FindControl("m_btnTowerMaster")->GetObject());
                m_Driver.WaitUntil([] { return IsShown("tower_master_wnd"); }, kOpeningTime, "the mastery");
            } catch (const Failure&) {
                continue;
            }
            read.insert(*type);
            size_t index = 0;
            for (const WindowPtr& window : UIManager::GetWindow("tower_master_wnd")) {
                window->GetWindowObj()->ForEach([&](SceneObject& cell) {
                    const auto* bridge = cell.GetComponent<ComponentBridge>();
                    const Component* gray = bridge && bridge != window->GetWindowObj()->GetComponent<ComponentBridge>()
                                                ? bridge->FindControl("m_gray")
                                                : nullptr;
                    if (!gray)
                        return;
                    const t_towerMasterBeanHF* line =
                        index < lines.size() ? t_towerMasterBeanHF::GetConfig(lines[index]) : nullptr;
                    ++index;
                    if (line && gray->GetObject().IsActiveInScene() && !goals.contains(*type))
                        goals[*type] = line->t_star;
                });
            }
            Close("tower_master_wnd/m_btnClose", "tower_master_wnd", kGrowthWindows);
        }
    }

    // The type of the tower whose card `cell` of the growth window is, and its record when owned.
    // The build row's card of the idle build positions.
    static bool IsPositionCard(const ComponentBridge* cell) {
        for (const SceneObject* object = &cell->GetObject(); object; object = object->Parent()) {
            if (object->Name().ends_with(kPositionCard))
                return true;
            if (object->Name().starts_with(kTypeRow))
                return false;
        }
        return false;
    }

    static std::optional<std::pair<int, const Save_TowerLevelInfo*>> TowerOfCard(const ComponentBridge& cell) {
        const SceneObject& card = cell.GetObject();
        const SceneObject* row = card.Parent();
        while (row && !row->Name().starts_with(kTypeRow))
            row = row->Parent();
        if (!row || !card.Name().starts_with(kCard))
            return std::nullopt;
        const std::optional<int> type = ParseNumber<int>(std::string_view(row->Name()).substr(kTypeRow.size()));
        const std::optional<size_t> index = ParseNumber<size_t>(std::string_view(card.Name()).substr(kCard.size()));
        const auto& types = TowerGrowUpManager::GetInstance().m_TowerCfgs;
        const auto cfgs = type ? types.find(*type) : types.end();
        if (cfgs == types.end() || !index || *index >= cfgs->second.size())
            return std::nullopt;
        const Save_TowerLevelInfo* record = nullptr;
        if (const save_all* save = BattleManager::GetSave()) {
            const auto& owned = save->m_CardData.m_TowerLevelInfo;
            if (const auto found = owned.find(cfgs->second[*index]->t_id); found != owned.end())
                record = found->second.get();
        }
        return std::pair(*type, record);
    }

    // Fills each open, empty chip slot on show with the first chip that fits it, and feeds the spare ones to a chip
    // on show.
    void EquipChips() {
        if (!Taught(kChipLesson))
            return;
        constexpr std::string_view kEquipping[] = {"full_window_wnd", "tower_growup_wnd", "tower_pieces_equip_wnd"};
        EquipPieces(
            [] {
                std::vector<SceneObject*> slots;
                for (const ComponentBridge* slot : Shown("tower_growup_wnd", "m_imgAdd")) {
                    if (const Component* button = slot->FindControl("m_btnPieces"))
                        slots.push_back(&button->GetObject());
                }
                return slots;
            },
            "tower_pieces_equip_wnd", kEquipping, kGrowthWindows);
        constexpr std::string_view kChoosing[] = {"full_window_wnd", "tower_growup_wnd", "tower_pieces_selop_wnd"};
        StrengthenPieces(ItemType::x芯片, Filled("tower_growup_wnd", "m_btnPieces", "m_piecesType"),
                         "tower_pieces_selop_wnd", "tower_pieces_equip_wnd", kChoosing, kEquipping, kGrowthWindows);
    }

    // The buttons bound to `button` of the shown cells of `window` whose control bound to `mark` is shown: the slots
    // that hold a piece.
    static std::vector<SceneObject*> Filled(std::string_view window, std::string_view button, std::string_view mark) {
        std::vector<SceneObject*> filled;
        for (const ComponentBridge* slot : Shown(window, mark)) {
            if (const Component* control = slot->FindControl(button); control && control->GetObject().IsActiveInScene())
                filled.push_back(&control->GetObject());
        }
        return filled;
    }

    // Feeds the spare pieces of `kind` in the bag to the piece on the first of the `filled` slots that opens: a tap
    // on the slot opens its detail window `detail`, whose button opens the equipment window `equip` with the pieces
    // to feed; each is marked, and paid in. `choosing` and `feeding` are the windows of the two steps, `staying`
    // those left.
    void StrengthenPieces(ItemType kind, const std::vector<SceneObject*>& filled, std::string_view detail,
                          std::string_view equip, std::span<const std::string_view> choosing,
                          std::span<const std::string_view> feeding, std::span<const std::string_view> staying) {
        if (BagManager::GetItems(kind).empty())
            return;
        for (SceneObject* slot : filled) {
            try {
                m_Script.TapObject(*slot);
                m_Driver.WaitUntil([detail] { return IsShown(detail); }, kOpeningTime, detail);
                m_Script.Tap(Format("{0}/m_btnOK", detail));
                m_Driver.WaitUntil([equip] { return IsShown(equip); }, kOpeningTime, equip);
            } catch (const Failure&) {
                TapThrough([choosing] { return !OpensAbove(choosing); }, detail, choosing);
                Close(Format("{0}/m_btnClose", detail), detail, staying);
                continue;
            }
            if (!Shown(equip, "m_btnChoose").empty()) {
                // Only what is worth no more than the piece it grows: a higher level is never fed to a lower one.
                const std::optional<int> grown = ShownLevel(equip, "m_txtLevel");
                TapEvery(equip, "m_btnChoose", feeding, Goods::Any, [grown](const ComponentBridge& cell) {
                    const std::optional<int> level = ShownLevel(cell, "m_TextName");
                    return grown && level && *level <= *grown;
                });
                m_Script.Tap(Format("{0}/m_btnOK", equip));
            }
            TapThrough([feeding] { return !OpensAbove(feeding); }, equip, feeding);
            Close(Format("{0}/m_btnClose", equip), equip, staying);
            return;
        }
    }

    // Taps each slot that `emptySlots` finds once, and in the equipment window `equip` that it opens, the first
    // piece that fits, then closes the window back to the `staying` windows; `equipping` are those of the choice.
    void EquipPieces(const std::function<std::vector<SceneObject*>()>& emptySlots, std::string_view equip,
                     std::span<const std::string_view> equipping, std::span<const std::string_view> staying) {
        std::vector<const SceneObject*> tried;
        for (int step = 0; step < kMostGrowthSteps; ++step) {
            const std::vector<SceneObject*> empty = emptySlots();
            const auto untried = std::ranges::find_if(
                empty, [&](const SceneObject* slot) { return std::ranges::find(tried, slot) == tried.end(); });
            if (untried == empty.end())
                return;
            SceneObject& slot = **untried;
            tried.push_back(&slot);
            try {
                m_Script.TapObject(slot);
                m_Driver.WaitUntil([equip] { return IsShown(equip); }, kOpeningTime, equip);
            } catch (const Failure&) {
                continue;
            }
            if (SceneObject* piece = FittingPiece(equip)) {
                m_Script.TapObject(*piece);
                m_Script.Tap(Format("{0}/m_btnOK", equip));
            }
            TapThrough([equipping] { return !OpensAbove(equipping); }, equip, equipping);
            Close(Format("{0}/m_btnClose", equip), equip, staying);
        }
    }

    // The level that the text bound to `field` in `cell` shows, such as "Lv.3".
    static std::optional<int> ShownLevel(const ComponentBridge& cell, std::string_view field) {
        const auto* text = dynamic_cast<const Text*>(cell.FindControl(field));
        if (!text || !text->GetObject().IsActiveInScene())
            return std::nullopt;
        const std::string& shown = text->GetText();
        const size_t digits = shown.find_first_of("0123456789");
        return digits == std::string::npos ? std::nullopt : ParseNumber<int>(std::string_view(shown).substr(digits));
    }

    // The level shown by the text bound to `field` in the shown window `window`.
    static std::optional<int> ShownLevel(std::string_view window, std::string_view field) {
        for (const WindowPtr& open : UIManager::GetWindow(window)) {
            const auto* bridge = open->IsShown() ? open->GetWindowObj()->GetComponent<ComponentBridge>() : nullptr;
            if (const std::optional<int> level = bridge ? ShownLevel(*bridge, field) : std::nullopt)
                return level;
        }
        return std::nullopt;
    }

    // The shown cells of `window` whose control bound to `field` is shown too.
    static std::vector<ComponentBridge*> Shown(std::string_view window, std::string_view field) {
        std::vector<ComponentBridge*> found;
        for (const WindowPtr& open : UIManager::GetWindow(window)) {
            if (open->IsShown())
                CollectShown(*open->GetWindowObj(), field, found);
        }
        return found;
    }

    // Whether any of the controls of `cell` bound to `fields` is shown.
    static bool AnyShown(const ComponentBridge& cell, std::span<const std::string_view> fields) {
        return std::ranges::any_of(fields, [&cell](std::string_view field) {
            const Component* control = cell.FindControl(field);
            return control && control->GetObject().IsActiveInScene();
        });
    }

    // The first piece on show in the equipment window `equip` that no lock keeps out of the slot.
    static SceneObject* FittingPiece(std::string_view equip) {
        for (const ComponentBridge* piece : Shown(equip, "m_btnChoose")) {
            if (!AnyShown(*piece, kPieceLocks))
                return &piece->FindControl("m_btnChoose")->GetObject();
        }
        return nullptr;
    }

    // The growth window and the tech board take turns, as only one visit fits between the fights of a stage.
    bool Visit() { return m_LastResearch < m_LastGrowth ? Research() || Grow() : Grow() || Research(); }

    // Now and then, on the tech board, fills each open and empty cell with the first tech piece that fits it, and
    // feeds the spare ones to a piece on the board.
    bool Research() {
        if (Time() - m_LastResearch < kGrowthEvery || !BattleManager::m_Battle->IsBattleStart() || !IsBetweenFights() ||
            !Taught(kTechLesson) || !Open("battle_stage_wnd/m_btnKeJi", "keji_wnd"))
            return false;
        m_LastResearch = Time();
        constexpr std::string_view kBoard[] = {"keji_wnd"};
        constexpr std::string_view kEquipping[] = {"keji_wnd", "keji_pieces_equip_wnd"};
        EquipPieces(
            [] {
                std::vector<SceneObject*> cells;
                for (const ComponentBridge* cell : Shown("keji_wnd", "m_btnClick")) {
                    if (!AnyShown(*cell, kTechCellMarks))
                        cells.push_back(&cell->FindControl("m_btnClick")->GetObject());
                }
                return cells;
            },
            "keji_pieces_equip_wnd", kEquipping, kBoard);
        constexpr std::string_view kChoosing[] = {"keji_wnd", "keji_pieces_selop_wnd"};
        StrengthenPieces(ItemType::k科技, Filled("keji_wnd", "m_btnClick", "m_imgIcon"), "keji_pieces_selop_wnd",
                         "keji_pieces_equip_wnd", kChoosing, kEquipping, kBoard);
        Close("keji_wnd/m_btnClose", "keji_wnd", {});
        return true;
    }

    // Makes the strongest owned tower of each type the one that the battle builds: a tap on its card in the growth
    // window, then on the card window's deploy button.
    void DeployStrongest() {
        const save_all* save = BattleManager::GetSave();
        if (!save)
            return;
        // By type: the strongest owned tower, and whether it is the deployed one.
        std::map<int, std::pair<double, const Save_TowerLevelInfo*>> strongest;
        for (const auto& [cfgId, record] : save->m_CardData.m_TowerLevelInfo) {
            const t_towerBeanHF* cfg = record ? t_towerBeanHF::GetConfig(cfgId) : nullptr;
            if (!cfg || cfgId == Tower::kSpecialTowerId)
                continue;
            const double fight = Tower::GetFight(cfgId, record->m_Star);
            auto [best, added] = strongest.try_emplace(cfg->t_type, fight, record.get());
            if (!added && fight > best->second.first)
                best->second = {fight, record.get()};
        }
        const auto& types = TowerGrowUpManager::GetInstance().m_TowerCfgs;
        for (const auto& [type, best] : strongest) {
            const Save_TowerLevelInfo& record = *best.second;
            const auto cfgs = types.find(type);
            if (record.m_Active == 1 || cfgs == types.end())
                continue;
            const auto at = std::ranges::find(cfgs->second, record.m_CfgId, &t_towerBeanHF::t_id);
            SceneObject* card = FindCard(type, static_cast<int>(at - cfgs->second.begin()));
            if (!card)
                continue;
            constexpr std::string_view kCard[] = {"full_window_wnd", "tower_growup_wnd", "tower_star_wnd"};
            try {
                m_Script.TapObject(*card);
                m_Driver.WaitUntil([] { return IsShown("tower_star_wnd"); }, kOpeningTime, "the tower's card");
                m_Script.Tap("tower_star_wnd/m_btnActive");
            } catch (const Failure&) {
            }
            TapThrough([kCard] { return !OpensAbove(kCard); }, "the tower's card", kCard);
            Close("tower_star_wnd/m_btnClose", "tower_star_wnd", kGrowthWindows);
        }
    }

    // The button of the card at `index` in the row of tower type `type` of the growth window, when it is on show.
    static SceneObject* FindCard(int type, int index) {
        const std::string rowName = std::string(kTypeRow) + std::to_string(type);
        const std::string cardName = std::string(kCard) + std::to_string(index);
        SceneObject* card = nullptr;
        for (const WindowPtr& window : UIManager::GetWindow("tower_growup_wnd")) {
            if (!window->IsShown())
                continue;
            window->GetWindowObj()->ForEach([&](SceneObject& row) {
                if (card || row.Name() != rowName || !row.IsActiveInScene())
                    return;
                row.ForEach([&](SceneObject& cell) {
                    auto* bridge = cell.GetComponent<ComponentBridge>();
                    const Component* button = bridge && cell.Name() == cardName && cell.IsActiveInScene()
                                                  ? bridge->FindControl("m_btnItem")
                                                  : nullptr;
                    if (!card && button && button->GetObject().IsActiveInScene())
                        card = &button->GetObject();
                });
            });
        }
        return card;
    }

    // In the window of the card just tapped, pays for the step and closes what follows.
    bool TakeGrowthStep() {
        for (const std::string_view window : kGrowthStepWindows) {
            if (!IsShown(window))
                continue;
            try {
                m_Script.RunLine(Format("tap {0}/m_btnUpStar", window));
            } catch (const Failure&) {
                return false;
            }
            TapThrough([] { return IsShown("tower_growup_wnd") && !OpensAbove(kGrowthWindows); }, "the growth window",
                       kGrowthWindows);
            return true;
        }
        return false;
    }

    // Whether a window other than the battle's own and the frame is shown above the battle, besides `window`.
    static bool OpensAbove(std::span<const std::string_view> staying) {
        return std::ranges::any_of(UIManager::GetOpenedList(), [staying](const WindowPtr& open) {
            const std::string_view name = open->GetWindowName();
            return open->IsShown() && std::ranges::find(staying, name) == staying.end() &&
                   std::ranges::find(kBattleWindows, name) == std::end(kBattleWindows);
        });
    }

    // Held back on the stage before a boss, the boss is challenged again once the board has had time to grow.
    bool FightBoss() {
        const Save_BattleData& battle = Battle();
        if (battle.m_Stage + 1 != battle.m_MaxStage || m_Replays < kReplaysBeforeBoss ||
            !BattleManager::m_Battle->IsBattleStart())
            return false;
        for (const WindowPtr& window : UIManager::GetWindow("battle_stage_wnd")) {
            if (!window->IsShown())
                continue;
            try {
                m_Script.RunLine("tap battle_stage_wnd/m_fightBoss");
                return true;
            } catch (const Failure&) {
                return false;
            }
        }
        return false;
    }

    Script& m_Script;
    Driver& m_Driver;
    Curve& m_Curve;
    // Wins of the stage before the boss since the boss last held.
    int m_Replays = 0;
    double m_LastGrowth = 0;
    double m_LastResearch = 0;
    double m_LastClaim = 0;
    // Taps so far on each window that has popped up. A window is known by a weak reference, which keeps a later
    // window from taking its place: one made where a closed one lay in memory is another window to the bot.
    std::map<std::weak_ptr<const UIAbstract>, int, std::owner_less<>> m_PopupTaps;
    // When the banner of the running stage was last seen.
    double m_StageBegan = -kVisitTime;
    // The confirmation of a purchase that has been answered.
    std::weak_ptr<const UIAbstract> m_Confirmed;
    bool m_ResultSeen = false;
    // Selling waiting towers until there is room for several new ones, before buying again.
    bool m_MakingRoom = false;
    const bool m_BuildsNothing;
};

int LastStage() {
    const std::vector<int>& stages = t_mapBeanHF::GetKeys();
    if (stages.empty())
        throw Failure("there are no stages");
    return *std::ranges::max_element(stages);
}

} // namespace

void Curve::Record(bool elite, int stage, double now, bool won, double battle) {
    Stage& record = (elite ? m_Elite : m_Normal)[stage];
    if (record.tries == 0) {
        record.residentMegabytes = Allocations::ResidentMegabytes();
        record.liveObjects = Object::LiveCount();
    }
    record.seconds += std::max(now - m_Last, 0.0);
    if (won)
        record.shortestWin = record.tries > record.losses ? std::min(record.shortestWin, battle) : battle;
    record.longestTry = std::max(record.longestTry, battle);
    record.tries += 1;
    record.losses += won ? 0 : 1;
    m_Last = now;
}

bool Curve::Won(bool elite, int stage) const {
    const std::map<int, Stage>& stages = elite ? m_Elite : m_Normal;
    const auto record = stages.find(stage);
    return record != stages.end() && record->second.tries > record->second.losses;
}

int Curve::Tries() const {
    int tries = 0;
    for (const std::map<int, Stage>* stages : {&m_Normal, &m_Elite}) {
        for (const auto& [stage, record] : *stages)
            tries += record.tries;
    }
    return tries;
}

void Curve::Print(std::ostream& out) const {
    for (const auto& [kind, stages] : {std::pair("normal", &m_Normal), std::pair("elite", &m_Elite)}) {
        for (const auto& [stage, record] : *stages)
            out << Format("{0} {1} {2} s {3} of {4} lost, tries {5} to {6} s\n", kind, stage,
                          ToFixedText(record.seconds, 1), record.losses, record.tries,
                          ToFixedText(record.shortestWin, 1), ToFixedText(record.longestTry, 1));
    }
}

void PlayUntil(Script& script, Curve& curve, int stage) {
    Bot(script, curve).Play([stage] { return Battle().m_MaxStage >= stage; });
}

void PlayOneStage(Script& script, Curve& curve) {
    const int tries = curve.Tries();
    Bot(script, curve).Play([&] { return curve.Tries() > tries; });
}

void PlayCampaign(Script& script, Curve& curve) {
    const int last = LastStage();
    Bot(script, curve).Play([&] { return curve.Won(false, last); });
}

void PlayBuildingNothing(Script& script, Curve& curve) {
    const int last = LastStage();
    Bot(script, curve, true).Play([&] {
        const auto& normal = curve.Normal();
        return curve.Won(false, last) ||
               std::ranges::any_of(normal, [](const auto& stage) { return stage.second.losses > 0; });
    });
}

void PlayEliteStage(Script& script, Curve& curve) {
    Bot(script, curve).PlayElite();
}

void PlayElites(Script& script, Curve& curve) {
    if (BattleManager::m_BattleType != BattleType::Normal)
        throw Failure("there is no normal battle");
    Bot bot(script, curve);
    // What follows the last result comes first.
    bot.Play([] { return BattleManager::m_Battle->IsBattleStart() && !Bot::IsShown("battle_result_wnd"); });
    script.RunLine("tap battle_stage_wnd/m_btnWorld");
    script.RunLine("tap stage_select_wnd/m_btnElite");
    for (;;) {
        const Save_BattleData& data = Battle();
        if (data.m_LastEliteAward > 0) {
            script.RunLine("tap elite_stage_select_wnd/m_btnLastStage");
            bot.TapThrough([] { return Battle().m_LastEliteAward <= 0 && Bot::IsShown("elite_stage_select_wnd"); },
                           "the elite map's chest");
            continue;
        }
        const int stage = data.m_EliteStage;
        if (EliteProgress::IsAllDone(data) || data.m_EliteCount <= 0 || !EliteProgress::IsReachable(data, stage))
            break;
        script.RunLine(Format("tap elite_stage_select_wnd/m_btnStage#{0}", EliteProgress::GetMapStage(stage) - 1));
        script.RunLine("tap elite_stage_info_wnd/m_btnFight");
        script.GetDriver().WaitUntil([] { return BattleManager::m_BattleType == BattleType::Elite; }, 10,
                                     "the elite battle");
        bot.PlayElite();
    }
    script.RunLine("tap full_window_wnd/m_btnClose");
    script.GetDriver().WaitUntil(
        [] { return BattleManager::m_BattleType == BattleType::Normal && Bot::IsShown("battle_main_wnd"); }, 15,
        "the normal battle");
}

} // namespace spire

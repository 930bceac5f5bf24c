/*
 * Plays the game with random input drawn from a seed, and stops at the first fault. RunMonkey
 * launches a Driver and a Script, then repeats one action at a time: the helpers list what can be
 * tapped or dragged at that moment, and the action goes in through the driver or the script. After
 * an action it looks for logged error lines and runs FaultsOfSave, which checks the save in itself
 * and against the towers on the map. A quit ends the driver and script and makes new ones, with
 * the wall clock carried over. At the end the bot must still be able to fight a stage.
 */
#include "playtest/Monkey.h"

#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/Tower.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/save/SaveManager.h"
#include "framework/util/Tool.h"
#include "playtest/Script.h"
#include "screens/tutorial/guide_wnd.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/View.h"

#include <optional>
#include <ostream>
#include <random>
#include <set>

namespace spire {
namespace {

// Walks the tree depth first and skips inactive branches whole. A bridge may name several
// components of one object; that object is then listed as often, and is picked the more often for
// it.
void CollectAllControls(const SceneObject& object, std::vector<const SceneObject*>& found) {
    if (const auto* bridge = object.GetComponent<ComponentBridge>()) {
        for (const Handle<Component>& control : bridge->GetAllComponents()) {
            if (const Component* shown = control.Get(); shown && shown->GetObject().IsActiveInScene())
                found.push_back(&shown->GetObject());
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveInScene())
            CollectAllControls(*child, found);
    }
}

// The pointers own nothing: use them before the game steps again, as a step may close a window and
// destroy its controls.
std::vector<const SceneObject*> ShownControls() {
    std::vector<const SceneObject*> found;
    for (const WindowPtr& window : UIManager::GetOpenedList()) {
        if (window->IsShown() && window->GetWindowObj())
            CollectAllControls(*window->GetWindowObj(), found);
    }
    // Those scrolled out of sight are left to a swipe.
    const Rect screen{Vec2(0), Vec2(Screen::WindowSize())};
    // Judged by the one pixel that PixelOf gives: a control that is partly cut off stays in the
    // list while that pixel is on the screen.
    std::erase_if(found, [&](const SceneObject* control) { return !screen.Contains(Script::PixelOf(*control)); });
    return found;
}

// The build positions of the battle map on the screen; none while no map is there.
std::vector<Vec2> BuildPositions() {
    std::vector<Vec2> pixels;
    const PlacementManager* placement = PlacementManager::Current();
    const Camera* camera = TowerMover::GetCamera();
    if (!placement || !camera)
        return pixels;
    const Rect screen{Vec2(0), Vec2(Screen::WindowSize())};
    for (const Handle<PlacementArea>& area : placement->GetAllAreas()) {
        if (const PlacementArea* shown = area.Get()) {
            // The result is in window pixels, which is what the driver's taps and swipes take.
            const Vec2 pixel = Screen::ToWindow(Tool::WorldToScreenPoint(shown->Position(), *camera));
            if (screen.Contains(pixel))
                pixels.push_back(pixel);
        }
    }
    return pixels;
}

// Zero is a fair count; only a negative one is a fault.
void CheckCount(std::vector<std::string>& faults, std::string_view what, int64_t count) {
    if (count < 0)
        faults.push_back(Format("{0} is {1}", what, count));
}

// Compares the towers on the map with their records in the save in both directions: first each
// tower must have one matching record, then each record must have a tower. Outside a normal
// battle, or without a save, nothing is compared.
void CheckTowers(std::vector<std::string>& faults) {
    const save_all* save = BattleManager::GetSave();
    if (BattleManager::GetBattleType() != BattleType::Normal || !save)
        return;
    const auto& records = save->m_CardData.m_TowerSceneInfo;
    std::map<int, int> towersOnArea;
    for (const Tower::Ptr& tower : Tower::GetTowers()) {
        const int id = tower->GetId();
        const PlacementArea* area = tower->GetArea();
        // A tower that stands on no position counts as on 0, so its record must say 0 too.
        const int areaId = area ? area->ID : 0;
        // Reported from the second tower on a position onwards, so three on one position give two
        // faults.
        if (area && ++towersOnArea[areaId] > 1)
            faults.push_back(Format("two towers stand on position {0}", areaId));
        if (area && area->m_TowerId != id)
            faults.push_back(
                Format("tower {0} stands on position {1}, which holds tower {2}", id, areaId, area->m_TowerId));
        const auto count = std::ranges::count_if(records, [&](const auto& record) { return record->m_TowerId == id; });
        // Without exactly one record there is either nothing to compare with or no telling which
        // to take, and the search below relies on finding one.
        if (count != 1) {
            faults.push_back(Format("tower {0} has {1} records", id, count));
            continue;
        }
        const Save_TowerSceneInfo& record =
            **std::ranges::find_if(records, [&](const auto& r) { return r->m_TowerId == id; });
        if (record.m_AreaId != areaId || record.m_CfgId != tower->GetActorBeanId() ||
            record.m_Level != tower->GetLevel())
            faults.push_back(Format("tower {0} is {1} of level {2} on position {3}, but its record says {4} of level "
                                    "{5} on position {6}",
                                    id, tower->GetActorBeanId(), tower->GetLevel(), areaId, record.m_CfgId,
                                    record.m_Level, record.m_AreaId));
    }
    // The other direction: a record whose tower is gone would go unnoticed in the loop above.
    for (const auto& record : records) {
        if (std::ranges::none_of(Tower::GetTowers(),
                                 [&](const Tower::Ptr& tower) { return tower->GetId() == record->m_TowerId; }))
            faults.push_back(
                Format("the record of tower {0} on position {1} has no tower", record->m_TowerId, record->m_AreaId));
    }
}

// What the tutorial's pointer shows: a hole to tap, or the two ends of an arrow; empty while it shows none.
std::vector<Vec2> PointedAt() {
    // The list holds shared pointers, so the window stays alive while it is read.
    const std::vector<WindowPtr> windows = UIManager::GetWindow("guide_wnd");
    const auto* guide = windows.empty() ? nullptr : dynamic_cast<const guide_wnd*>(windows.front().get());
    return guide && guide->IsShown() ? guide->PointedAt() : std::vector<Vec2>{};
}

} // namespace

// Collects every fault instead of stopping at the first, so that one report shows the whole
// damage. Before there is a save there is nothing to find fault with.
std::vector<std::string> FaultsOfSave() {
    std::vector<std::string> faults;
    const std::shared_ptr<save_all>& save = SaveManager::GetInstance().GetSaveData();
    if (!save)
        return faults;
    const Save_BattleData& battle = save->m_BattleData;
    CheckCount(faults, "the diamonds", battle.m_Diamond);
    CheckCount(faults, "the gold", battle.m_Money);
    CheckCount(faults, "the supplies", battle.m_Supplies);
    CheckCount(faults, "the medals", battle.m_Pieces);
    CheckCount(faults, "the elite purse", battle.m_EliteMoney);
    CheckCount(faults, "the elite tickets", battle.m_EliteCount);
    for (const auto& [skill, charges] : battle.m_WorldSkillCharges)
        CheckCount(faults, Format("the charges of skill {0}", skill), charges);

    // Every piece is in one place only: the bag, or one slot.
    std::map<int, std::vector<std::string>> places;
    // Tells apart two kinds of duplicate: this set finds one record object that is reached from
    // two places, while `places` finds an item id that occurs twice, be it in one record or in
    // two.
    std::set<const Save_ItemInfo*> records;
    const auto place = [&](const std::shared_ptr<Save_ItemInfo>& item, std::string where) {
        CheckCount(faults, Format("the count of item {0} ({1}) in {2}", item->m_ItemId, item->m_CfgId, where),
                   item->m_Count);
        if (!records.insert(item.get()).second)
            faults.push_back(Format("the record of item {0} is in two places, one {1}", item->m_ItemId, where));
        // Moved last, because the messages above still need the text.
        places[item->m_ItemId].push_back(std::move(where));
    };
    for (const auto& [kind, items] : save->m_Bag.m_Items) {
        for (const auto& item : items)
            place(item, Format("the bag's kind {0}", kind));
    }
    // Both tables have the same shape, a key, then a slot, then the item, so one loop serves for
    // chips and tech.
    for (const auto& [name, slots] :
         {std::pair("chip", &save->m_PiecesData), std::pair("tech", &save->m_Save_KeJiPieces)}) {
        for (const auto& [key, bySlot] : slots->m_Pieces) {
            for (const auto& [slot, item] : bySlot)
                place(item, Format("{0} slot {1} of {2}", name, slot, key));
        }
    }
    for (const auto& [id, where] : places) {
        if (where.size() > 1)
            faults.push_back(Format("item {0} is owned {1} times: {2}", id, where.size(), Join(where, ", ")));
        // With a next id of 8, the highest id an item may have is 7.
        if (id >= save->m_Bag.m_AllItemId)
            faults.push_back(Format("item {0} is not below the next item id {1}", id, save->m_Bag.m_AllItemId));
    }
    CheckTowers(faults);
    return faults;
}

// Takes the options by value, since each relaunch changes `now` in them. A fault is returned as a
// Failure that names the seed, the number of the action and what it was.
Status RunMonkey(DriverOptions options, const MonkeyOptions& monkey, std::ostream& out) {
    // The one source of chance here. The order and number of draws decide the whole run, so adding
    // a draw anywhere changes what an existing seed plays. The standard leaves the distributions'
    // algorithms open, so another standard library may play a seed differently.
    std::mt19937 random(static_cast<unsigned>(options.seed));
    const auto chance = [&](double odds) { return std::uniform_real_distribution<double>(0, 1)(random) < odds; };
    // `count` must be at least 1, as 0 - 1 would wrap to the largest size; the callers look for an
    // empty list first.
    const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    const auto anywhere = [&] {
        const Vec2 size(Screen::WindowSize());
        return Vec2(std::uniform_real_distribution<float>(0, size.x - 1)(random),
                    std::uniform_real_distribution<float>(0, size.y - 1)(random));
    };
    // A fixed start, so that a run does not depend on the day it is made.
    if (!options.now)
        options.now = 1798500000;

    // The script works on the driver, so it is declared after it and thus destroyed before it;
    // `launch` keeps the same order by hand.
    std::optional<Driver> driver;
    std::optional<Script> script;
    size_t errorsSeen = 0;
    const auto launch = [&] {
        script.reset();
        driver.reset();
        driver.emplace(options);
        script.emplace(*driver, out);
        // Starts again at 0 with the new driver. Error lines logged while launching are therefore
        // not passed over: the check after the next action reports them.
        errorsSeen = 0;
        script->RunLine("enter");
    };

    int action = 0;
    int launches = 1;
    double played = 0;
    // Set before an action is carried out, so that a failure thrown halfway is reported under the
    // right name.
    std::string did;
    // Captures by reference and so reads the action as it is when the fault occurs. A failure in
    // the first launch reads "action 0" with empty brackets.
    const auto fault = [&](std::string_view what) {
        return Failure("seed {0}, action {1} ({2}): {3}", options.seed, action, did, what);
    };
    try {
        launch();
        if (monkey.fromStage > 0) {
            try {
                script->RunLine(Format("bot {0}", monkey.fromStage));
            } catch (const Failure& failure) {
                // A wall that the bot could not climb on this seed still leaves a late save to play from.
                if (!Application::Outcome() || Application::IsQuitting())
                    throw;
                out << Format("seed {0}: the bot stopped short: {1}\n", options.seed, failure.what());
            }
        }
        out << Format("seed {0}: from stage {1}\n", options.seed,
                      BattleManager::GetSave() ? BattleManager::GetSave()->m_BattleData.m_MaxStage : 0);
        // The limit is looked at between actions only, so the last one may run past it.
        while (played < monkey.minutes * 60) {
            ++action;
            const double before = Time::Real();
            // Split by the bounds below: 45% controls, 25% build positions, 12% taps and 8% swipes
            // anywhere, 4% escape, 3% waits, 2% days, 1% relaunch. While a lesson points at
            // something, half of each share goes to following it. The roll is drawn in either
            // case.
            const double roll = std::uniform_real_distribution<double>(0, 1)(random);
            try {
                if (const std::vector<Vec2> pointed = PointedAt(); !pointed.empty() && chance(0.5)) {
                    // Half the time the player does what the lesson shows, so that it gets past the lessons.
                    const Vec2 from = Screen::ToWindow(pointed.front()), to = Screen::ToWindow(pointed.back());
                    did = Format("guide {0} {1} to {2} {3}", from.x, from.y, to.x, to.y);
                    // With a single point, front and back are the same, so there is nothing to
                    // swipe between.
                    if (pointed.size() == 1)
                        driver->Tap(from);
                    else
                        driver->Swipe(from, to);
                } else if (roll < 0.45) {
                    const std::vector<const SceneObject*> controls = ShownControls();
                    if (controls.empty()) {
                        did = "wait, as no control shows";
                        driver->Wait(1);
                    } else {
                        const SceneObject* control = controls[pick(controls.size())];
                        // The path is read before the tap, which may close the window that holds
                        // the control.
                        did = Format("tap {0}", control->Path());
                        script->TapObject(*control);
                    }
                } else if (roll < 0.70) {
                    const std::vector<Vec2> positions = BuildPositions();
                    // A drag wants two positions to choose from, so a map that shows just one is
                    // waited out as well.
                    if (positions.size() < 2) {
                        did = "wait, as no map shows";
                        driver->Wait(1);
                    } else if (chance(0.3)) {
                        const Vec2 at = positions[pick(positions.size())];
                        did = Format("tap position {0} {1}", at.x, at.y);
                        driver->Tap(at);
                    } else {
                        // The two are drawn independently and may be the same position, which
                        // gives a swipe on the spot.
                        const Vec2 from = positions[pick(positions.size())], to = positions[pick(positions.size())];
                        did = Format("drag {0} {1} to {2} {3}", from.x, from.y, to.x, to.y);
                        driver->Swipe(from, to);
                    }
                } else if (roll < 0.82) {
                    const Vec2 at = anywhere();
                    did = Format("tap {0} {1}", at.x, at.y);
                    driver->Tap(at);
                } else if (roll < 0.90) {
                    const Vec2 from = anywhere(), to = anywhere();
                    did = Format("swipe {0} {1} to {2} {3}", from.x, from.y, to.x, to.y);
                    driver->Swipe(from, to);
                } else if (roll < 0.94) {
                    did = "key escape";
                    driver->Press(Key::Escape);
                } else if (roll < 0.97) {
                    const double seconds = std::uniform_real_distribution<double>(1, 30)(random);
                    did = Format("wait {0}", seconds);
                    driver->Wait(seconds);
                } else if (roll < 0.99) {
                    // From 72 minutes to 36 hours.
                    const double days = std::uniform_real_distribution<double>(0.05, 1.5)(random);
                    did = Format("days {0}", days);
                    driver->AdvanceDays(days);
                } else {
                    did = "quit and relaunch";
                    // Added before the launch, because `before` was read in the game that ends
                    // here.
                    played += Time::Real() - before;
                    // The new game's wall clock goes on from where the old one stopped, in whole
                    // seconds; otherwise each launch would set the player back to the start of the
                    // run.
                    options.now = static_cast<int64_t>(driver->GetClock().Utc());
                    ++launches;
                    launch();
                    // Goes round the checks below; the new game is checked after its next action.
                    continue;
                }
            } catch (const Failure&) {
                // A failure while the game is not quitting is a real one and goes to the outer
                // handler, which reports it.
                if (!Application::IsQuitting())
                    throw;
                // The player has quit the game through its own controls: it is launched again.
                played += Time::Real() - before;
                options.now = static_cast<int64_t>(driver->GetClock().Utc());
                ++launches;
                launch();
                continue;
            }
            // Never below zero, so an action cannot take back time that was already played.
            played += std::max(Time::Real() - before, 0.0);
            const std::vector<std::string>& errors = driver->Errors();
            if (errors.size() > errorsSeen)
                return fault(Format("logged \"{0}\"", errors[errorsSeen]));
            // Checked after each action and not just at the end, so that the report names the
            // action that did the damage.
            if (const std::vector<std::string> faults = FaultsOfSave(); !faults.empty())
                return fault(Join(faults, "; "));
        }
        // A game can pass every check and still be stuck. The bot therefore plays a stage from
        // wherever the random play has led, and its count of tries must rise, which shows that a
        // battle was really fought.
        did = "the bot plays on";
        const int tries = script->GetCurve().Tries();
        script->RunLine("bot stage");
        if (script->GetCurve().Tries() <= tries)
            return fault("the bot fought no stage");
        // The bot's own play may log errors or spoil the save too, so both checks are made once
        // more.
        if (driver->Errors().size() > errorsSeen)
            return fault(Format("logged \"{0}\"", driver->Errors()[errorsSeen]));
        if (const std::vector<std::string> faults = FaultsOfSave(); !faults.empty())
            return fault(Join(faults, "; "));
    } catch (const Failure& failure) {
        // Whatever was thrown, by a launch, an action or the bot, becomes a returned fault like
        // the others.
        return fault(failure.what());
    }
    out << Format("seed {0}: {1} actions, {2} game minutes, {3} launches, reached stage {4}\n", options.seed, action,
                  ToFixedText(played / 60, 1), launches, BattleManager::GetSave()->m_BattleData.m_MaxStage);
    return {};
}

} // namespace spire

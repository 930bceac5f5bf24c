/*
 * Decides what a stage's reward box holds, shows the box in the scene and opens it on a click. The
 * draw happens once: it builds an award string from weighted table rows, grants it to the bag
 * straight away and keeps it for display. AwardStart draws if that has not happened yet, then
 * loads the model, and OnLoadBox places it and tells the HUD. The click only removes the box and
 * opens a window on the kept string, so presentation never changes what the player receives.
 */
#include "battle/award/BattleAward.h"

#include "assets/bundles/ABLoader.h"
#include "assets/sound/AudioManager.h"
#include "battle/award/Award.h"
#include "battle/award/BattleSounds.h"
#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_mapBean.h"
#include "config/rows/t_rewardBean.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/events/RenderEvent.h"
#include "framework/util/Tool.h"
#include "ui/effects/AnimaitonEvt.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace spire {
namespace {

// What the box of the current stage is made of.
struct StageBox {
    std::string model;
    // Both lists hold reward row ids joined by '|', not items; GetAwardString turns one of them
    // into an award string.
    std::string award;
    std::string betterAward;
    int stage = 0;
};

// An elite battle looks only in the elite table: a stage without a row there yields no box rather
// than falling back to the map table.
std::optional<StageBox> CurrentStageBox() {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return std::nullopt;
    const Save_BattleData& data = battle->GetBattleData();
    if (BattleManager::GetBattleType() == BattleType::Elite) {
        if (const auto* row = t_elitelevelBean::GetConfig(data.m_EliteStage))
            return StageBox{row->t_boss_award, row->t_award, row->t_award_tech_1, data.m_EliteStage};
    } else if (const auto* row = t_mapBean::GetConfig(data.m_Stage)) {
        return StageBox{row->t_boss_award, row->t_award, row->t_award_tech, data.m_Stage};
    }
    return std::nullopt;
}

// Borrows the reward string from its table row, so a Group must not outlive that row.
struct Group {
    int number;
    int removal;
    const std::string& rewards;
    int lowest;
};

} // namespace

BattleAward::~BattleAward() {
    Destroy();
}

void BattleAward::Draw() {
    // The flag is set before the lookup, so a call that finds no box also uses up the draw, and
    // later calls do nothing.
    if (std::exchange(m_Drawn, true))
        return;
    const auto box = CurrentStageBox();
    if (!box)
        return;
    m_HasBox = true;
    const float chance = BattleManager::GetBattleType() == BattleType::Normal ? KeJiBuffManager::GetDaojuDiaoLuo() : 0;
    // With a chance of 0.25, a roll of 0.1 picks the better list and 0.6 the ordinary one.
    const bool better = !(Random::Game().Value() > chance);
    m_Model = box->model;
    m_Award = GetAwardString(better ? box->betterAward : box->award, box->stage);
    // The granted string is the one kept in m_Award; drawing again for the window could show other
    // items than the bag received.
    Award(m_Award).Grant();
}

void BattleAward::AwardStart(Vec3 pos, Action finishCall) {
    m_OnItemWndClose = std::move(finishCall);
    Draw();
    if (!m_HasBox || !ABLoader::m_ResMgr)
        return;
    // The callback captures this and runs when the load completes, hence the guard on m_Alive.
    m_ResId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        m_Model, Tool::GetAssetName(m_Model),
        Guarded(m_Alive, [this, pos](const ResData& data) { OnLoadBox(data, pos); }));
}

void BattleAward::OnLoadBox(const ResData& data, Vec3 pos) {
    const auto source = data.As<Template>();
    if (!source) {
        // The box can still be opened: the HUD's buttons stand where it would have landed.
        RenderAPI::GRenderEvent().OnShowBattleAwardBox(pos);
        return;
    }
    SceneObject& box = Scene::Instantiate(*source, BattleManager::ModelParent());
    box.GetTransform().SetPosition(pos);
    m_AwardBox = &box;
    RenderAPI::GRenderEvent().OnShowBattleAwardBox(pos);
    box.GetOrAddComponent<AnimaitonEvt>().m_Evt = [](const std::string&) {
        AudioManager::GetInstance().Play2D(BattleSounds::kBoxLands);
    };
}

void BattleAward::MoveBox(Vec3 pos) {
    // Does nothing while no box exists; OnLoadBox uses the position given to AwardStart.
    if (SceneObject* box = m_AwardBox)
        box->GetTransform().SetPosition(pos);
}

Vec2 BattleAward::ClearOfHud(Vec2 point, Vec2 size) {
    // Half the box's button, and the bands that the HUD keeps: the stage bar with its boss button above, the build
    // bar with the second open button below.
    constexpr float kHalfButton = 90;
    constexpr float kSide = 16;
    constexpr float kTop = 210;
    constexpr float kBottom = 360;
    // Coordinates start at the screen's centre with y upwards. For 1080 by 1920, x stays within
    // -434 to 434 and y within -510 to 660, so (500, -800) becomes (434, -510).
    const Vec2 low(-size.x / 2 + kSide + kHalfButton, -size.y / 2 + kBottom + kHalfButton);
    const Vec2 high(size.x / 2 - kSide - kHalfButton, size.y / 2 - kTop - kHalfButton);
    // On a screen too small for both bands, the middle between them.
    const auto clamp = [](float value, float from, float to) {
        // std::clamp requires ordered bounds. At a height of 700 the y bounds are 100 and 50,
        // which gives 75.
        return from > to ? (from + to) / 2 : std::clamp(value, from, to);
    };
    return {clamp(point.x, low.x, high.x), clamp(point.y, low.y, high.y)};
}

void BattleAward::OnClickAwardBox() {
    // Both of the HUD's buttons lead here: the box gives its reward once.
    if (m_Opened || !m_HasBox)
        return;
    m_Opened = true;
    Destroy();
    // The window shows what is in the bag already, and grants nothing.
    UIManager::OpenWindow("item_get_wnd", nullptr, {m_Model, m_Award, m_OnItemWndClose, Action(), true});
}

// Runs on the click and again from the destructor, so it clears both handles to make a repeat
// harmless. The instance goes before the prefab it was made from is unloaded.
void BattleAward::Destroy() {
    if (SceneObject* box = m_AwardBox)
        Scene::Destroy(box);
    m_AwardBox = nullptr;
    if (m_ResId && ABLoader::m_ResMgr)
        ABLoader::GetInstance().UnloadPrefab(m_ResId);
    m_ResId = nullptr;
}

// Fields are assigned only after all three parts have parsed, so a rejected entry leaves the
// object unchanged. A weight of 0 is accepted but can never be drawn.
bool BattleAward::RandomAward::SetAward(std::string_view award) {
    const auto fields = Split(award, '+');
    const auto id = fields.size() == 3 ? ParseNumber<int>(fields[0]) : std::nullopt;
    const auto num = fields.size() == 3 ? ParseNumber<int>(fields[1]) : std::nullopt;
    const auto rate = fields.size() == 3 ? ParseNumber<int>(fields[2]) : std::nullopt;
    if (!id || !num || !rate || *rate < 0) {
        Log::Error("t_rewardBean.csv: \"{0}\" is not an item, a count and a weight", award);
        return false;
    }
    m_Id = *id;
    m_Num = *num;
    m_Rate = *rate;
    return true;
}

std::string BattleAward::GetAwardString(std::string_view cfgIds, int stage) {
    std::vector<const t_rewardBean*> rows;
    for (const std::string_view text : Split(cfgIds, '|')) {
        const auto id = ParseNumber<int>(text);
        const t_rewardBean* row = id ? t_rewardBean::GetConfig(*id) : nullptr;
        if (row)
            rows.push_back(row);
        else
            Log::Error("t_rewardBean.csv: reward \"{0}\" of list \"{1}\" has no row", text, cfgIds);
    }
    if (rows.empty())
        return {};
    // The fixed part comes from the first row found, whichever row supplies the random groups
    // below.
    std::string result = rows.front()->t_fixed_reward;
    const auto inRange = [stage](const t_rewardBean* row) {
        return row->t_limit1 <= stage && stage <= row->t_limit_max;
    };
    const auto chosen = std::ranges::find_if(rows, inRange);
    // The first row whose range contains the stage wins; if none does, the first row stands in.
    const t_rewardBean& row = chosen == rows.end() ? *rows.front() : **chosen;
    // Each group has its own lowest stage, and t_limit1 doubles as the row's lower bound. With
    // limits 1, 10 and 20, stage 12 draws from the first two groups.
    for (const Group& group : {Group{row.t_number1, row.t_duplicate_removal1, row.t_reward_group1, row.t_limit1},
                               Group{row.t_number2, row.t_duplicate_removal2, row.t_reward_group2, row.t_limit2},
                               Group{row.t_number3, row.t_duplicate_removal3, row.t_reward_group3, row.t_limit3}}) {
        if (!group.rewards.empty() && stage >= group.lowest && group.number > 0)
            result += OnRandomAward(group.number, group.rewards, group.removal == 1);
    }
    return result;
}

std::string BattleAward::OnRandomAward(int number, std::string_view award, bool 去重) {
    std::vector<RandomAward> entries;
    int total = 0;
    for (const std::string_view text : Split(award, '|')) {
        RandomAward entry;
        if (entry.SetAward(text)) {
            entries.push_back(entry);
            total += entry.m_Rate;
        }
    }
    std::string result;
    // The total reaches 0 when no entry is usable or removal has emptied the list, so fewer than
    // number items may come back.
    for (int draw = 0; draw < number && total > 0; ++draw) {
        const int x = Random::Game().Range(0, total);
        int below = 0;
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            // Each entry owns a span as wide as its weight: with weights 30 and 70, x from 0 to 29
            // takes the first and 30 to 99 the second.
            if (below <= x && x < below + entry->m_Rate) {
                // The leading bar joins onto the fixed reward; if that is empty, Award skips the
                // empty entry.
                result += Format("|{0}+{1}", entry->m_Id, entry->m_Num);
                if (去重) {
                    total -= entry->m_Rate;
                    // Erasing invalidates the iterator, so the loop must be left at once. The
                    // weight was subtracted first, while the entry was still readable, to keep
                    // total equal to the remaining weights.
                    entries.erase(entry);
                }
                break;
            }
            below += entry->m_Rate;
        }
    }
    return result;
}

} // namespace spire

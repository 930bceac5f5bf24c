/*
 * Labels a strip of stage markers from the map table and slides it by one marker when the stage
 * changes. `Init` places the strip at once, while `ChangeStage` only records the start time and
 * both end positions, after which `Update` moves it frame by frame. During the slide the markers
 * keep their old labels. When the time is up, `OnAnimationEnd` relabels them for `m_CurrentStage`
 * and the strip is put back to its rest position in the same call, so the two jumps cancel out.
 */
#include "screens/battle/StageCtrl.h"

#include "battle/driver/BattleManager.h"
#include "config/rows/t_mapBean.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

const RegisterComponent<StageData> s_StageData("StageData");
const RegisterComponent<StageCtrl> s_StageCtrl("StageCtrl");

constexpr size_t kCurrent = 3;
constexpr size_t kNext = 4;
constexpr size_t kBefore = 2;

} // namespace

void StageData::Describe(Fields& fields) {
    fields("root", m_Root);
    fields("text", m_Text);
    fields("bossFlag", m_BossFlag);
    fields("activeFlag", m_ActiveFlag);
    fields("awardFlag", m_AwardFlag);
}

// Only the layout settings are described here. The current stage, the slide's state and
// `m_ClickBoss` are set by the methods below at run time.
void StageCtrl::Describe(Fields& fields) {
    fields("stages", m_StageDatas);
    fields("fightBoss", m_FightBoss);
    fields("moveTime", m_MoveTime);
    fields("positionX", m_PositionX);
    fields("positionXRight", m_PositionXRight);
    fields("scale", m_Scale);
}

StageData* StageCtrl::Marker(size_t index) const {
    return index < m_StageDatas.size() ? static_cast<StageData*>(m_StageDatas[index]) : nullptr;
}

void StageCtrl::ScaleMarker(size_t index, float scale) const {
    if (StageData* marker = Marker(index))
        RenderAPI::SetScale(static_cast<SceneObject*>(marker->m_Root), Vec3(scale));
}

// Keeps the strip's own y, and does nothing on an object whose transform is not a `RectTransform`.
void StageCtrl::SetStripX(float x) {
    if (auto* rect = dynamic_cast<RectTransform*>(&GetObject().GetTransform()))
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// For stage 1, markers 0 to 2 give keys -2 to 0 and show nothing, and marker 3 gives key 1. A key
// beyond the table, or one whose `t_abname` differs from the current stage's, is not shown either.
bool StageCtrl::Shows(int stage, size_t index) {
    const auto* current = t_mapBean::GetConfig(stage);
    const int key = stage - static_cast<int>(kCurrent) + static_cast<int>(index);
    const auto* row = key > 0 ? t_mapBean::GetConfig(key) : nullptr;
    return row && current && row->t_abname == current->t_abname;
}

float StageCtrl::RestX(int stage) const {
    std::optional<size_t> first, last;
    for (size_t i = 0; i < m_StageDatas.size(); ++i)
        if (Shows(stage, i)) {
            first = first.value_or(i);
            last = i;
        }
    // Nothing is shown when the stage has no row in the table, so there is no middle to move.
    if (!first)
        return m_PositionX;
    // With all markers shown the strip rests at `m_PositionX`; with fewer, their middle moves to where the middle
    // marker stands then, so that no end of the strip stays bare.
    const float middle = static_cast<float>(m_StageDatas.size() - 1) / 2;
    // With five markers the middle is 2. At stage 1 only markers 3 and 4 can show, their middle is
    // 3.5, and the strip rests 1.5 steps to the left of `m_PositionX`.
    return m_PositionX + (middle - static_cast<float>(*first + *last) / 2) * Step();
}

void StageCtrl::Init(int stage) {
    // Drops a slide in progress, which would otherwise go on moving the strip away from the
    // position set below.
    m_StartMove = false;
    m_CurrentStage = stage;
    SetStageHead(stage);
    OnAnimationEnd();
    ScaleMarker(kCurrent, m_Scale);
    SetStripX(RestX(stage));
}

void StageCtrl::ChangeStage(int stage) {
    // The same stage needs no slide, but its labels may be out of date, as the boss flags also
    // depend on the highest stage.
    if (stage == m_CurrentStage) {
        OnAnimationEnd();
        return;
    }
    m_StartMoveTime = Time::SinceSceneLoad();
    // Going up moves the strip left, so -1; going down moves it right. The distance is one marker
    // even if the stage jumps by several.
    m_DirFlag = stage > m_CurrentStage ? -1 : 1;
    m_StartMove = true;
    if (stage <= m_CurrentStage)
        SetStageHead(m_CurrentStage);
    // The strip slides by one marker from where it rests to where, relabelled, it will rest.
    m_MoveFrom = RestX(m_CurrentStage);
    // From stage 10 to 11 with all markers shown, the strip goes from `m_PositionX` to one step
    // left of it. Marker 4 then stands where marker 3 will stand once relabelled. `m_CurrentStage`
    // may change only after `RestX` has read the old value.
    m_MoveTo = RestX(stage) + static_cast<float>(m_DirFlag) * Step();
    m_CurrentStage = stage;
}

// Touches markers 0 to 2 only. At stage 3 marker 0 would stand for stage 0, which is why it is
// hidden there; this test reads `m_CurrentStage`, so that must be set before the call.
void StageCtrl::SetStageHead(int stage) {
    const std::array<bool, 3> shown = stage == 1   ? std::array{false, false, false}
                                      : stage == 2 ? std::array{false, false, true}
                                                   : std::array{m_CurrentStage != 3, true, true};
    for (size_t i = 0; i < shown.size(); ++i)
        if (StageData* marker = Marker(i))
            RenderAPI::SetActive(static_cast<SceneObject*>(marker->m_Root), shown[i]);
}

void StageCtrl::OnAnimationEnd() {
    RenderAPI::SetActive(static_cast<SceneObject*>(m_FightBoss), false);
    ShowClickBoss(false);
    IBattle* battle = BattleManager::GetBattle();
    const int maxStage = battle ? battle->GetBattleData().m_MaxStage : 0;
    for (size_t i = 0; i < m_StageDatas.size(); ++i) {
        StageData* marker = Marker(i);
        if (!marker)
            continue;
        const int key = m_CurrentStage - static_cast<int>(kCurrent) + static_cast<int>(i);
        RenderAPI::SetActive(marker->m_ActiveFlag, false);
        RenderAPI::SetActive(static_cast<SceneObject*>(marker->m_Root), false);
        if (Shows(m_CurrentStage, i)) {
            const auto* row = t_mapBean::GetConfig(key);
            RenderAPI::SetActive(static_cast<SceneObject*>(marker->m_Root), true);
            RenderAPI::SetActive(marker, true);
            const bool boss = row->t_boss == 1;
            RenderAPI::SetActive(marker->m_BossFlag, boss);
            if (boss) {
                RenderAPI::SetText(marker->m_Text, "");
                // With stage 9 current and a boss at 10, the button shows only if 10 is also the
                // highest stage.
                if (key - m_CurrentStage == 1 && key == maxStage) {
                    RenderAPI::SetActive(static_cast<SceneObject*>(m_FightBoss), true);
                    ShowClickBoss(true);
                }
                RenderAPI::SetActive(marker->m_AwardFlag, key >= maxStage);
            } else {
                RenderAPI::SetText(marker->m_Text, std::to_string(key));
                RenderAPI::SetActive(marker->m_ActiveFlag, key == m_CurrentStage);
            }
        } else {
            RenderAPI::SetText(marker->m_Text, "");
            RenderAPI::SetActive(marker->m_BossFlag, false);
            RenderAPI::SetActive(marker, false);
        }
    }
}

void StageCtrl::ShowClickBoss(bool show) {
    // The child is looked up by name until it is found, and then kept.
    if (!m_ClickBoss)
        if (SceneObject* boss = m_FightBoss)
            for (const auto& child : boss->Children())
                if (child->Name() == "clickBoss")
                    m_ClickBoss = child.get();
    IBattle* battle = BattleManager::GetBattle();
    const bool doubleSpeed = battle && battle->GetBattleData().m_DoubleSpeedLeftTime > 0;
    RenderAPI::SetActive(static_cast<SceneObject*>(m_ClickBoss), show && doubleSpeed);
}

void StageCtrl::Update() {
    if (!m_StartMove) {
        // Asked again on every idle frame, because double speed can start or run out while the
        // button stays shown.
        ShowClickBoss(RenderAPI::GetActive(static_cast<SceneObject*>(m_FightBoss)));
        return;
    }
    const auto t = static_cast<float>(Time::SinceSceneLoad() - m_StartMoveTime);
    // A move time of 0 fails this test at once, so the divisions below never see it.
    if (t < m_MoveTime) {
        const bool higher = m_DirFlag <= 0;
        const size_t growing = higher ? kNext : kBefore;
        // The marker that becomes current grows while the old one shrinks: with a scale of 1.3367,
        // both are at about 1.168 halfway.
        ScaleMarker(growing, 1 + t * (m_Scale - 1) / m_MoveTime);
        SetStripX(m_MoveFrom + t * (m_MoveTo - m_MoveFrom) / m_MoveTime);
        ScaleMarker(kCurrent, m_Scale + t * (1 - m_Scale) / m_MoveTime);
        return;
    }
    // Labels, scales and position must change together here, or the strip would be seen to jump by
    // a marker.
    SetStageHead(m_CurrentStage);
    OnAnimationEnd();
    m_StartMove = false;
    ScaleMarker(kBefore, 1);
    SetStripX(RestX(m_CurrentStage));
    ScaleMarker(kNext, 1);
    ScaleMarker(kCurrent, m_Scale);
}

} // namespace spire

// The strip of five stage markers around the current stage, which slides when the stage changes.
#pragma once

#include "ui/controls/ZUIControls.h"

namespace spire {

// One marker.
class StageData : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<SceneObject> m_Root;
    Handle<ZUIText> m_Text;
    Handle<ZUIImage> m_BossFlag;
    Handle<ZUIImage> m_ActiveFlag;
    Handle<ZUIImage> m_AwardFlag;
};

// Marker i stands for stage `m_CurrentStage` - 3 + i: marker 3 is the current stage and marker 4 the next.
class StageCtrl : public Component {
public:
    void Init(int stage);
    void ChangeStage(int stage);
    // Hides the markers that would stand for a stage below 1.
    void SetStageHead(int stage);
    // Labels the markers, and shows the fight-boss button one stage before a boss that beat the player.
    void OnAnimationEnd();
    // Only while double speed runs.
    void ShowClickBoss(bool show);

    void Update() override;
    void Describe(Fields& fields) override;

    int m_CurrentStage = 0;
    std::vector<Handle<StageData>> m_StageDatas;
    Handle<SceneObject> m_FightBoss;
    float m_MoveTime = 1;
    double m_StartMoveTime = 0;
    bool m_StartMove = false;
    float m_PositionX = 0.3f;
    int m_DirFlag = -1;
    // One marker to the right of it: the strip slides by the difference.
    float m_PositionXRight = 99;
    float m_Scale = 1.3367f;
    Handle<SceneObject> m_ClickBoss;
    float m_MoveFrom = 0;
    float m_MoveTo = 0;

private:
    // Whether marker `index` stands for a stage while `stage` is the current one: one of the same map.
    static bool Shows(int stage, size_t index);
    float Step() const { return m_PositionXRight - m_PositionX; }
    float RestX(int stage) const;
    StageData* Marker(size_t index) const;
    void ScaleMarker(size_t index, float scale) const;
    void SetStripX(float x);
};

} // namespace spire

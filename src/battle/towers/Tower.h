// A tower on the map: the registry of the running battle's towers, their restoring and buying, models, levels and
// save records, their aiming and firing, and the formulas of their numbers.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "assets/sound/AudioManager.h"
#include "battle/monsters/Entity.h"
#include "battle/placement/PlacementArea.h"
#include "battle/towers/TowerState.h"
#include "config/rows/t_bullet.h"
#include "config/rows/t_towerBean.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"

#include <memory>

namespace spire {

class Animator;
class Monster;
class TowerRender;
class UIAbstract;
struct BuffData;
struct Save_TowerSceneInfo;

class Tower final : public Entity, public std::enable_shared_from_this<Tower> {
public:
    using Ptr = std::shared_ptr<Tower>;
    static constexpr int kSpecialTowerId = 5001;
    // The gunner whose attack sound is one long burst, kept while it fires.
    static constexpr int kLoopingSoundTowerId = 1001;

    Tower();
    ~Tower() override;

    // The registry.

    // At battle creation: the ids start again from 0 and the registry is emptied.
    static void Init();
    // When the map is ready: loads the range ring.
    static void OnLoadMap();
    // Restores a saved tower onto its position; null for a record without a valid id, row or position.
    static Tower* CreateTower(const Save_TowerSceneInfo& info);
    // Buys a tower onto the first free usable idle position; null when there is none or nothing to draw.
    static Tower* CreateRandom();
    static Tower* GetTower(int id);
    static const std::vector<Ptr>& GetTowers() { return m_AllTowers; }
    // Removes a tower for good, its save record with it. The position is the caller's to free.
    static void DestroyTower(Tower* tower);
    // Every tower off the map, the save untouched.
    static void JustClearTowers();
    // At battle release: as `JustClearTowers`, and the range ring goes.
    static void ClearTowers();
    static void RestartTowers();
    // After the tower growth changed: every tower to the build level, and to its type's active configuration.
    static void RefreshTowers();
    static void CheckFightJiQiang();
    static int GetFightJiQiangCount() { return m_FightJiQiangCount; }
    // Every frame of play time: the towers fight.
    static void StaticUpdateRender();
    // Every frame, paused or not: tweens and the ends of effect windows.
    static void StaticUpdateRenderAny();
    static void ShowAttackRange(Vec3 pos, float range);
    static void HideAttackRange();
    static bool IsAttackRangeShown() { return m_ShowAttackRange; }
    // The double-speed booster began: a flash on every fighting tower.
    static void OnDoubleSpeed();

    // The formulas.

    // The damage of one bullet, rounded; `tower` may be null.
    static double GetTowerAtk(int towerCfgId, int star, const Tower* tower);
    // Seconds between attacks.
    static float GetAttackInterval(int towerCfgId, int star);
    // In scene units.
    static float GetAttackRange(int towerCfgId, int star);
    // The power rating, rounded; neither level nor master bonus counts. 0 for a tower without a row.
    static double GetFight(int towerCfgId, int star);
    // Whether `towerCount` owned towers of one type (of `tower_type`, or any for -1) have `star` or more.
    static bool IsTowerStar(int towerCount, int star, int tower_type);
    static int GetBuildTowerMaxLevel();
    // The price of one tower in the running battle.
    static int GetCost();
    // Milliseconds of automatic merging left, the tech bonus included.
    static int GetAutoTowerTimeLeft();
    static void SubAutoTowerTimeLeft(int subNum);
    static void SetAutoTowerTimeLeft(int value);

    // Damage fraction added against a monster of that health.
    double GetHPHurt(double hp, double maxHp) const;
    // Critical chance of the tech, ten-thousandths.
    float GetBaoJiLv(bool isBoss) const;
    float GetBaoJiJiLvBase() const;
    float GetBaoJiHpAddBase() const;
    // Critical damage fraction of the tech and the chips.
    float GetBaoJiHp() const;
    int GetStar() const;

    // One tower.

    // Raises `OnTowerDestroy`, drops the model and, with `removeLocalData`, the save record.
    void Destroy(bool removeLocalData);
    void SetTowerBean(const t_towerBean* bean);
    void SetLevel(int level);
    int GetLevel() const { return m_Level; }
    int GetId() const { return m_Id; }
    const t_towerBean* GetTowerBean() const { return m_TowerBean; }
    int GetActorBeanId() const;
    int GetType() const;
    PlacementArea* GetArea() const { return m_Area; }
    TowerState GetState() const { return m_TowerState; }
    // Writes the tower into its save record, in a normal battle.
    void OnChangeTowerInfo();
    void Restart();
    // Onto a position, at once or by a tween of 0.1 s.
    void SetArea(PlacementArea* area, bool move);
    void SetPosition(Vec3 pos) override;
    void SetRenderPosition(Vec3 pos);
    // Ignored while in an automatic merge.
    void SetRenderPosition(Vec3 pos, float time);
    // The model's, or the logical position while there is none.
    Vec3 GetPosition() override { return std::as_const(*this).Position(); }
    Vec3 Position() const;
    SceneObject* GetShowObj() override { return m_Model; }
    // `dur` has no effect: the clips cross-fade at once.
    void PlayAnimation(const std::string& ani, float dur) override;
    void SetVisiable(bool visiable) override;
    void SetHead(Vec3 forward);
    void SetHandMove();
    void SetAutoTower(bool mover, Vec3 pos, float time, Action finishCall);
    void AutoTowerFinish();
    void SetEliteStar(int star) { m_EliteStar = star; }
    int GetEliteStar() const { return m_EliteStar; }
    bool IsSpecialTower() const;
    // Whether the special tower may raise a tower of that level.
    bool IsSpecialAddLevel(int level) const;
    bool HasRender() const { return m_Render != nullptr; }
    // The monster buffs that its bullets carry; null for none.
    const std::vector<BuffData>* GetBuffDatas() const { return m_BuffDatas.get(); }
    bool IsTweening() const { return m_bStartTween; }

    // Aiming and firing.

    void Update();
    void OnAttack(Monster* attackMonster);
    void Attack(Vec3 pos, Monster* defender);
    void Emit(const t_bullet& bean, Monster* defender, Vec3 pos);
    void OnAfterAttack();
    bool IsOverHead(const Monster& m) const;
    // Battle-clock seconds of the last shot.
    float GetLastAttackTime() const { return m_LastAttackTime; }
    Vec3 GetHeadPosition() const;
    void StopAttackSound();
    void ShowGWEff(int delay);
    void ShowZFEff(int delay);
    void UpdateAny();

    // Real seconds: the inspire window cuts the interval, the rouse window raises the attack.
    float m_GWStarTime = 0, m_GWEndTime = 0, m_GWValue = 0;
    float m_ZFStarTime = 0, m_ZFEndTime = 0, m_ZFValue = 0;

    // The registry, in order of creation.
    static inline int m_AllId = 0;
    static inline std::vector<Ptr> m_AllTowers;
    static inline int m_FightJiQiangCount = 0;

private:
    static Tower* Register(Ptr tower);
    static void ForEach(void (Tower::*step)());
    static Ptr Make();
    void LoadRender(const std::string& res);
    void OnRenderLoaded(const ResData& data);
    void StepTween();
    void OnFight();
    void HeadBack();
    void AimAt(Vec3 hitPoint, bool testOverHead);
    void ShowWindowEff(const char* prefab, Handle<SceneObject> Tower::*eff, float Tower::*endTime, int delay);
    void RaiseHudPosition() const;
    const std::vector<Handle<Animator>>& Animators();

    static void ApplyAttackRange();

    static const ResetAfterRun s_Reset;

    static inline Handle<SceneObject> m_AttackRange;
    static inline ABRequestPtr m_AttackRangeResId;
    static inline bool m_ShowAttackRange = false;
    static inline Vec3 m_ShowAttackRangePos{0};
    static inline float m_AttackRangeValue = 1;
    static inline int m_SpeicalTowreRad = 0;
    static inline int m_BuildTowerMaxLevel = -1;
    static inline std::vector<Ptr> m_Temp;

    Handle<SceneObject> m_GWEff, m_ZFEff;
    Handle<SceneObject> m_Model;
    Handle<TowerRender> m_Render;
    std::string m_Animation;
    float m_LastAttackTime = 0;
    std::weak_ptr<Monster> m_LastAttackMonster;
    int m_Id = PlacementArea::kNoTower;
    Vec3 m_Position{0};
    Vec3 m_Forward{0, 0, 1};
    const t_towerBean* m_TowerBean = nullptr;
    int m_Level = 1;
    std::shared_ptr<const std::vector<BuffData>> m_BuffDatas;
    std::vector<Handle<SceneObject>> m_AttackFireEff, m_AttackFireEffCache;
    std::vector<Handle<Animator>> m_Animators;
    bool m_AnimatorsGathered = false;
    Action m_FinishMoveCall;
    bool m_Active = true;
    AudioManager::Sound m_LastPlaySoundTime;
    Vec3 m_TargetPos{0}, m_StartPos{0};
    float m_TweenTime = 0, m_TweenUse = 0;
    bool m_bStartTween = false;
    float m_LastIdleTime = 0;
    float m_HeadBackTime = -1;
    Vec3 m_HeadStartAngle{0}, m_BodyStartAngle{0}, m_HeadStartAngle2{0}, m_BodyStartAngle2{0};
    Handle<PlacementArea> m_Area;
    int m_EliteStar = PlacementArea::kNoTower;
    TowerState m_TowerState = TowerState::Idle;
    ABRequestPtr m_ResId;
    // The level label, closed with the tower also when it has not yet shown itself.
    std::weak_ptr<UIAbstract> m_Hud;
};

} // namespace spire

// A monster: it walks its path, takes damage and buffs, dies, and ends the stage when it reaches the end. The
// registry of the living ones is what towers, bullets and the world skill aim at.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "battle/combat/Effects.h"
#include "battle/monsters/BezierDrawLine.h"
#include "battle/monsters/Entity.h"
#include "config/rows/t_monsterBean.h"
#include "engine/core/Guard.h"
#include "engine/core/OrderedMap.h"

#include <memory>

namespace spire {

class Animator;
class Buff;
class Camera;
class MonsterHud;
class Tower;
struct BuffData;
struct SpawData;
enum class BuffType : int32_t;

enum class MonsterType : int32_t { Normal = 1, Boss = 2 };

class Monster final : public Entity, public std::enable_shared_from_this<Monster> {
public:
    Monster(const t_monsterBean& bean, int id);
    ~Monster() override;

    // The registry.

    // At battle creation: no monsters, serials from 0, the camera found again.
    static void Init();
    // Collects the path lines of the loaded stage map.
    static void OnLoadMap();
    // A new monster of a spawn row on the row's path, with its health and gold. Null for a monster id without a row
    // or a path that the map lacks.
    static std::shared_ptr<Monster> Create(int CfgId, const SpawData& spawData);
    // The play-time step of every monster, and of the death effects.
    static void StaticUpdate();
    // Every monster goes at once, without a win test.
    static void Clear();
    // A kill: the death effect, the death animation and the removal from the living list.
    static void Remove(Monster& m);
    static const std::vector<std::shared_ptr<Monster>>& GetMonsters() { return m_AllMonsters; }
    // The nodes of a path of the loaded map; null without one.
    static const MoveNodes* FindWaypoints(int wayId);
    static bool HasPath(int wayId) { return FindWaypoints(wayId) != nullptr; }
    static void Destroy() {}

    // Entity.
    void PlayAnimation(const std::string& ani, float dur) override;
    SceneObject* GetShowObj() override;
    Vec3 GetPosition() override { return m_Position; }
    void SetPosition(Vec3 pos) override;
    void SetVisiable(bool visiable) override;

    // Where bullets and towers aim: the model's "hit", or its logical position.
    Vec3 GetHitPoint() const;
    float GetMoveSpeed();
    void SetAnimationSpeed(float speed);
    // The zero vector faces the world's forward axis.
    void SetForward(Vec3 forward);
    // One monster's play-time step.
    void UpdateRender();
    // Dies with a clip: the win test after half of `destroyTime` ms, the model gone after all of it; at once for 0.
    void Destroy(const std::string& ani, int destroyTime);
    void DeleteRes();
    void OnBoom(Vec3 pos);
    void UpdateBlood();
    // A hurt number over the monster, when its model and holder are there.
    void ShowNumber(double hit, Color color);
    // A buff of a tower's bullet; a buff of a type it has already only starts its time again.
    void AddBuff(const BuffData& buff_data, const Tower* tower);
    // The freeze roll of a freezing hit.
    void OnAttack();
    void InitInstance() {}

    int GetId() const { return m_Id; }
    int GetActorBeanId() const { return m_MonsterBean->t_id; }
    const t_monsterBean& GetMonsterBean() const { return *m_MonsterBean; }
    MonsterType GetMonsterType() const { return static_cast<MonsterType>(m_MonsterBean->t_monster_type); }
    bool IsFlying() const;
    double GetHp() const { return m_Hp; }
    void SetHp(double hp) { m_Hp = hp; }
    double GetMaxHp() const { return m_MaxHp; }
    void SetMaxHp(double hp) { m_MaxHp = hp; }
    int64_t GetMoney() const { return m_Money; }
    void SetMoney(int64_t money) { m_Money = money; }
    bool IsMoveFinish() const { return m_MoveFinish; }
    const OrderedMap<BuffType, std::shared_ptr<Buff>>& GetBuffs() const { return m_Buffs; }

private:
    void LoadRes();
    void OnLoadRes(const ResData& data);
    void OnLoadHud(const ResData& data);
    // Walks `step` along the path; true once the end is reached.
    bool Advance(const MoveNodes& nodes, float step);
    void SetActiveHud(bool active);
    // Removes the buffs and their effects.
    void ClearBuffs();

    const MoveNodes* m_Waypoints = nullptr;
    // The node walked to.
    size_t m_WaypointIndex = 0;
    int m_Id = 0;
    int64_t m_Money = 0;
    Handle<MonsterHud> m_Hud;
    Handle<SceneObject> m_Root;
    bool m_Active = true;
    Handle<Transform> m_Hit;
    std::vector<Handle<Animator>> m_Animators;
    OrderedMap<BuffType, std::shared_ptr<Buff>> m_Buffs;
    std::vector<std::shared_ptr<Buff>> m_UpdateBuffs;
    std::string m_Animation;
    double m_MaxHp = 0;
    double m_Hp = 0;
    double m_FreezeStartTime = -1e9;
    // Rows last for the run.
    const t_monsterBean* m_MonsterBean;
    Vec3 m_Position{10000, 10000, 10000};
    Vec3 m_Forward{0, 0, 1};
    bool m_MoveFinish = false;
    ABRequestPtr m_ResId;
    ABRequestPtr m_HPResId;
    // Ends with the monster's resources, so that a model or a timer that comes late does nothing.
    Lifetime m_Alive;

    static inline int m_AllId = 0;
    static inline Handle<Camera> m_SceneCamera;
    static inline std::vector<Handle<BezierDrawLine>> m_WayLines;
    static inline std::vector<std::shared_ptr<Monster>> m_AllMonsters;
    static inline std::vector<std::shared_ptr<Monster>> m_UpdateMonsters;
    // The death effects.
    static inline BoomPool m_Booms;
    // Whether a monster has reached the end in this stage, which loses it once.
    static inline bool s_LostThisStage = false;

public:
    // A factor of every walking speed.
    static inline float m_SpeedFix = 1;
};

} // namespace spire

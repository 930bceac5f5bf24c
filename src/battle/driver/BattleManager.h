// The one running battle, its clock and its play state.
#pragma once

#include "battle/driver/BattleType.h"
#include "battle/driver/IBattle.h"

#include <functional>

namespace spire {

class PrefabPool;
class SceneObject;

class BattleManager {
public:
    // Hands the save to the save service as the one it writes, and creates a battle of that kind on it.
    static void Init(std::shared_ptr<save_all> inputInfo, BattleType battleType);
    // Once a frame, after the game logic and before the timers; also before any battle exists.
    static void UpdateRender();
    // Not counted: one `Play` resumes whatever number of pauses came before it.
    static void Pause();
    static void Play();
    // The clock back to 0.
    static void Restart() { m_battleTime = 0; }
    // Settles the battle's decided result, saves at once, closes the save file and releases the battle.
    static void Destroy();

    // Hands a new object made from the shared effect template `name` to `findGoCall`: null when the holder of the
    // shared templates has none of that name. The holder loads on first demand and stays for the run.
    static void GetPrefab(const std::string& name, std::function<void(SceneObject*)> findGoCall);

    // The parent of the battle's models and effects: the host's object, or the top of the scene without a host.
    static SceneObject* ModelParent();

    static BattleType GetBattleType() { return m_BattleType; }
    static PlayState GetPlayState() { return m_PlayState; }
    static float GetBattleTime() { return m_battleTime; }
    static IBattle* GetBattle() { return m_Battle.get(); }
    // The save of the battle that runs; null between battles.
    static save_all* GetSave() { return m_Battle ? &m_Battle->GetInputMessages() : nullptr; }

    // Seconds; runs only while a battle exists and plays.
    static inline float m_battleTime = 0;
    // The kind last created; it keeps its value after `Destroy`.
    static inline BattleType m_BattleType = BattleType::None;
    static inline std::unique_ptr<IBattle> m_Battle;
    static inline PlayState m_PlayState = PlayState::Play;
    // A change of map: the running battle is saved and released, and one of that kind starts on the same save. The
    // stage-selection windows call it; the game-scene procedure fills it in.
    static inline std::function<void(BattleType)> s_ChangeMap;
    static inline Handle<PrefabPool> m_PrefabPool;

    // How each kind of battle is made. Filled in by the kinds themselves, so that this file names none of them.
    // Returns the one that it replaces; null makes that kind nothing.
    using Creator = std::unique_ptr<IBattle> (*)();
    static Creator RegisterKind(BattleType type, Creator create);
};

} // namespace spire

/*
 * Creates, drives and ends the single battle, whose state is static and shared by all callers.
 * Kinds of battle register a maker; Init picks one and starts it on the save, UpdateRender
 * advances it each frame, and Destroy settles, saves and releases it in that order. It also hands
 * out objects from a shared effect holder that is loaded on first demand.
 */
#include "battle/driver/BattleManager.h"

#include "assets/bundles/ABLoader.h"
#include "assets/holders/PrefabPool.h"
#include "battle/towers/Tower.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/save/SaveManager.h"
#include "framework/util/Tool.h"
#include "ui/facade/IHost.h"

#include <map>

namespace spire {
namespace {

// Built on first use, so a kind can register during static initialisation, whichever source file
// is initialised first.
std::map<BattleType, std::unique_ptr<IBattle> (*)()>& Kinds() {
    static std::map<BattleType, std::unique_ptr<IBattle> (*)()> s_Kinds;
    return s_Kinds;
}

const ResetAfterRun s_Reset([] {
    // Drops the battle without settling, saving or OnRelease, which are left to Destroy. The
    // registered makers stay.
    BattleManager::m_Battle.reset();
    BattleManager::m_battleTime = 0;
    BattleManager::m_BattleType = BattleType::None;
    BattleManager::m_PlayState = PlayState::Play;
    BattleManager::s_ChangeMap = nullptr;
    BattleManager::m_PrefabPool = nullptr;
    IBattle::m_CurrentMapABName.clear();
});

} // namespace

BattleManager::Creator BattleManager::RegisterKind(BattleType type, Creator create) {
    // The index adds a null entry for a new type, so a first registration returns null; Init
    // treats a null maker like a missing one.
    return std::exchange(Kinds()[type], create);
}

void BattleManager::Init(std::shared_ptr<save_all> inputInfo, BattleType battleType) {
    SaveManager::GetInstance().InitBattle(inputInfo);
    m_BattleType = battleType;
    m_battleTime = 0;
    const auto kind = Kinds().find(battleType);
    if (kind == Kinds().end() || !kind->second)
        return;
    // Stored before OnCreate runs, so GetBattle already answers with the new battle there.
    m_Battle = kind->second();
    m_Battle->OnCreate(std::move(inputInfo));
}

void BattleManager::UpdateRender() {
    if (m_Battle) {
        // A pause stops only the clock and the battle's UpdateRender; UpdateAny, the online time
        // and the save service go on.
        if (m_PlayState == PlayState::Play) {
            m_battleTime += Time::Delta();
            m_Battle->UpdateRender();
        }
        // A step may have ended the battle through a window's callback.
        if (m_Battle)
            m_Battle->UpdateAny();
        if (m_Battle)
            m_Battle->GetInputMessages().m_BaseData.m_LastOnlineTime = Tool::GetTimeStamp();
    }
    SaveManager::GetInstance().Update();
}

void BattleManager::GetPrefab(const std::string& name, std::function<void(SceneObject*)> findGoCall) {
    // Captures the name and the callback by value, since it may run long after this call has
    // returned. An object that nobody asked to receive is destroyed again.
    const auto answer = [name, findGoCall = std::move(findGoCall)] {
        SceneObject* made = m_PrefabPool ? m_PrefabPool->GetPrefab(name) : nullptr;
        if (findGoCall)
            findGoCall(made);
        else if (made)
            Scene::Destroy(made);
    };
    if (m_PrefabPool)
        return answer();
    if (!ABLoader::m_ResMgr)
        return Log::Error("the effect {0} cannot load before the bundle loader is there", name);
    ABLoader::GetInstance().LoadPrefabAsync<Template>("effects/eff_holder.jpg", "eff_holder",
                                                      [answer](const ResData& data) {
                                                          const auto holder = data.As<Template>();
                                                          if (!holder)
                                                              return;
                                                          SceneObject& pool = Scene::Instantiate(*holder);
                                                          Scene::KeepAcrossScenes(pool);
                                                          // Must be set before `answer` runs, which looks the
                                                          // template up in it.
                                                          m_PrefabPool = pool.GetComponentInChildren<PrefabPool>(true);
                                                          answer();
                                                      });
}

SceneObject* BattleManager::ModelParent() {
    return IHost::Exists() ? &IHost::Get().HostObject() : nullptr;
}

void BattleManager::Pause() {
    m_PlayState = PlayState::Pause;
    for (const Tower::Ptr& tower : Tower::GetTowers())
        tower->StopAttackSound();
}

void BattleManager::Play() {
    m_PlayState = PlayState::Play;
}

void BattleManager::Destroy() {
    // Settled before the save, so that the result is part of what is written; the file is closed
    // only after that.
    if (m_Battle)
        m_Battle->SettleResult();
    SaveManager::GetInstance().SaveDataManual();
    SaveManager::CloseFile();
    if (m_Battle) {
        // The battle is still in place during OnRelease, so code that it calls can reach it
        // through GetBattle.
        m_Battle->OnRelease();
        m_Battle.reset();
    }
}

} // namespace spire

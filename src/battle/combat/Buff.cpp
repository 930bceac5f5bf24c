/*
 * Runs a buff's visible effect, damage ticks and expiry. Effects are pooled by buff type in
 * statics shared by all buffs: LoadEff takes one or starts a load, and UnloadEff hands it back.
 * Ticks follow scene time while expiry follows the battle clock, and IsOver only reports the end.
 */
#include "battle/combat/Buff.h"

#include "assets/bundles/ABLoader.h"
#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "config/GlobalSetting.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/util/Tool.h"

#include <cmath>

namespace spire {
namespace {

const ResetAfterRun s_Reset([] { Buff::Init(); });

} // namespace

Buff::Buff(Monster& defender, BuffType type) : m_Defender(&defender), m_Type(type) {}

Buff::~Buff() {
    UnloadEff();
}

// Only forgets the pools and requests; Destroy is what removes the effects and gives the requests
// back.
void Buff::Init() {
    m_EffResRead = false;
    m_EffRes.clear();
    m_BuffEffs.clear();
    m_ResIdAll.clear();
    m_IdAll = 0;
}

// Reaches pooled effects only, so one still shown by a buff must go through UnloadEff first.
void Buff::Destroy() {
    m_EffResRead = false;
    m_EffRes.clear();
    for (auto& [type, effects] : m_BuffEffs) {
        for (const Handle<SceneObject>& effect : effects)
            Scene::Destroy(effect.Get());
    }
    m_BuffEffs.clear();
    if (ABLoader::m_ResMgr) {
        for (const ABRequestPtr& request : m_ResIdAll)
            ABLoader::GetInstance().UnloadPrefab(request);
    }
    m_ResIdAll.clear();
}

const std::vector<std::string>& Buff::EffRes() {
    if (!m_EffResRead) {
        m_EffResRead = true;
        if (const t_globalBean* row = Global::kBuffEffects.FindRow()) {
            for (const std::string_view path : Split(row->t_string, '|'))
                m_EffRes.emplace_back(Trim(path));
        }
    }
    return m_EffRes;
}

void Buff::LoadEff() {
    m_Valide = true;
    std::vector<Handle<SceneObject>>& pool = m_BuffEffs[m_Type];
    while (!pool.empty()) {
        Handle<SceneObject> effect = pool.front();
        pool.erase(pool.begin());
        if (effect) {
            m_Eff = effect;
            effect->SetActive(true);
            SetPosition(m_Position);
            return;
        }
    }
    // Paths are listed in the order of the types, which start at 1: Hurt, 3, takes paths[2].
    const size_t index = static_cast<size_t>(m_Type) - 1;
    const std::vector<std::string>& paths = EffRes();
    if (index >= paths.size() || paths[index].empty() || !ABLoader::m_ResMgr)
        return;
    // The request goes into the shared list because the effect lives on in the pool after this
    // buff is gone.
    m_ResIdAll.push_back(ABLoader::GetInstance().LoadPrefabAsync<Template>(
        paths[index], Tool::GetAssetName(paths[index]),
        Guarded(m_Alive, [this](const ResData& data) { OnLoadEff(data); })));
}

void Buff::OnLoadEff(const ResData& data) {
    const auto source = data.As<Template>();
    // The buff may have ended during the load; an effect made now would have no one to hide it.
    if (!source || !m_Valide)
        return;
    SceneObject& effect = Scene::Instantiate(*source, BattleManager::ModelParent());
    m_Eff = &effect;
    SetPosition(m_Position);
}

void Buff::UnloadEff() {
    m_Valide = false;
    SceneObject* effect = m_Eff;
    // Cleared before pooling, so the destructor's second call cannot put the same effect into the
    // pool twice.
    m_Eff = nullptr;
    if (!effect)
        return;
    effect->SetActive(false);
    m_BuffEffs[m_Type].emplace_back(effect);
}

void Buff::SetPosition(Vec3 position) {
    m_Position = position;
    if (SceneObject* effect = m_Eff)
        effect->GetTransform().SetPosition(position);
}

void Buff::Update() {
    if (m_Type != BuffType::Hurt)
        return;
    const double now = Time::SinceSceneLoad();
    if (now - m_LastTime < m_Interval)
        return;
    // A late tick is not made up for: each call deals one at most. An attack of 250 with a value
    // of 0.15 gives 37.5, cut to 37.
    m_LastTime = now;
    DamageCal::Cal(std::trunc(m_Fight * m_Value), m_Defender, DamageCal::kDamageOverTime, false);
}

bool Buff::IsOver() const {
    return m_KeepTime <= BattleManager::m_battleTime - m_StartTime;
}

} // namespace spire

#include "battle/combat/Effects.h"

#include "assets/bundles/ABLoader.h"
#include "assets/sound/AudioManager.h"
#include "battle/driver/BattleManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "framework/util/Tool.h"

namespace spire {
namespace {

const RegisterComponent<BoomEff> s_BoomEff("BoomEff");
const RegisterComponent<FireEff> s_FireEff("FireEff");
const RegisterComponent<HurtNumber> s_HurtNumber("HurtNumber");
const RegisterComponent<MonsterHud> s_MonsterHud("MonsterHud");
const RegisterComponent<TowerHud> s_TowerHud("TowerHud");

constexpr std::string_view kCameraPath = "all_config/camera_root/Camera";

Camera* MapCamera() {
    if (SceneObject* camera = Scene::Find(kCameraPath))
        return camera->GetComponent<Camera>();
    return Camera::Main();
}

} // namespace

void BoomEff::Describe(Fields& fields) {
    fields("autoHide", m_AtuoHide);
    fields("showTime", m_ShowTime);
    fields("distance", m_Distance);
    fields("sound", m_Sound);
}

void BoomEff::Show() {
    m_ShowTimeLeft = m_ShowTime;
    SceneObject& object = GetObject();
    // Off and on again, so that its particles and clips start over.
    object.SetActive(false);
    object.SetActive(true);
    if (const Camera* camera = MapCamera()) {
        Transform& transform = GetTransform();
        const Vec3 toward = Normalized(camera->GetTransform().Position() - transform.Position());
        transform.SetPosition(transform.Position() + toward * m_Distance);
    }
    if (m_Sound != 0)
        AudioManager::GetInstance().Play3D(m_Sound, GetTransform().Position());
}

void BoomEff::Hide() {
    m_ShowTimeLeft = 0;
    GetObject().SetActive(false);
}

void BoomEff::Update() {
    m_ShowTimeLeft -= Time::Delta();
    if (m_ShowTimeLeft <= 0)
        GetObject().SetActive(false);
}

Boom::~Boom() {
    // Its pool is gone with its battle or its map, and the effect with it.
    Scene::Destroy(m_Object.Get());
    if (ABLoader::m_ResMgr)
        ABLoader::GetInstance().UnloadPrefab(m_ResId);
}

void Boom::LoadEff(const std::string& eff) {
    m_AbName = eff;
    if (!ABLoader::m_ResMgr)
        return;
    m_ResId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        eff, Tool::GetAssetName(eff), Guarded(m_Alive, [this](const ResData& data) { OnLoadBoom(data); }));
}

void Boom::OnLoadBoom(const ResData& data) {
    const auto source = data.As<Template>();
    if (!source)
        return;
    SceneObject& effect = Scene::Instantiate(*source, BattleManager::ModelParent());
    m_Object = &effect;
    m_Eff = effect.GetComponentInChildren<BoomEff>(true);
    if (!m_Eff) {
        effect.SetActive(false);
        return;
    }
    if (m_Hide)
        Hide();
    else
        Show();
}

void Boom::Show() {
    m_Hide = false;
    if (BoomEff* effect = m_Eff) {
        effect->GetTransform().SetPosition(m_Position);
        effect->Show();
    }
}

void Boom::Hide() {
    m_Hide = true;
    if (BoomEff* effect = m_Eff)
        effect->Hide();
}

bool Boom::CanHide() const {
    const BoomEff* effect = m_Eff;
    return effect && !effect->GetObject().IsActive();
}

void BoomPool::Show(const std::string& path, Vec3 position) {
    std::shared_ptr<Boom> boom;
    if (auto& idle = m_CacheBooms[path]; !idle.empty()) {
        boom = std::move(idle.front());
        idle.erase(idle.begin());
        boom->m_Position = position;
    } else {
        boom = std::make_shared<Boom>();
        boom->m_Position = position;
        boom->LoadEff(path);
    }
    boom->Show();
    m_UpdateBooms.push_back(std::move(boom));
}

void BoomPool::Recycle() {
    m_TempBooms = m_UpdateBooms;
    for (auto boom = m_TempBooms.rbegin(); boom != m_TempBooms.rend(); ++boom) {
        if ((*boom)->CanHide()) {
            m_CacheBooms[(*boom)->m_AbName].push_back(*boom);
            std::erase(m_UpdateBooms, *boom);
        }
    }
    m_TempBooms.clear();
}

void BoomPool::HideAll() {
    for (const std::shared_ptr<Boom>& boom : m_UpdateBooms) {
        boom->Hide();
        m_CacheBooms[boom->m_AbName].push_back(boom);
    }
    m_UpdateBooms.clear();
}

void BoomPool::Clear() {
    m_CacheBooms.clear();
    m_UpdateBooms.clear();
}

void FireEff::Describe(Fields& fields) {
    fields("showTime", m_ShowTime);
    fields("particle", m_Particle);
}

void FireEff::StartEff() {
    GetObject().SetActive(true);
    m_StartTime = Time::Real();
    if (ParticleSystem* particle = m_Particle)
        particle->Play();
}

void FireEff::Update() {
    if (Time::Real() - m_StartTime >= m_ShowTime)
        GetObject().SetActive(false);
}

void HurtNumber::Describe(Fields& fields) {
    fields("text", m_txtHurt);
    fields("target", m_Target);
    fields("startTarget", m_StartTarget);
    fields("posOffset", m_PosOffset);
    fields("scaleOffset", m_ScaleOffset);
    fields("totalTime", m_TotalTime);
}

void HurtNumber::Play() {
    // Ornament: where a number floats never changes how a game goes.
    Random& random = Random::Ornament();
    const Vec3 r(random.Range(-1.f, 1.5f), random.Range(-1.f, 1.5f), random.Range(-1.f, 1.5f));
    const Vec3 s(random.Range(0.f, 4.f), random.Range(0.f, 4.f), random.Range(0.f, 4.f));
    const Vec3 targetPos = m_Target ? m_Target->LocalPosition() : Vec3();
    const Vec3 startPos = m_StartTarget ? m_StartTarget->LocalPosition() : Vec3();
    const Vec3 targetScale = m_Target ? m_Target->LocalScale() : Vec3(1);
    const Vec3 startScale = m_StartTarget ? m_StartTarget->LocalScale() : Vec3(1);
    m_TargetPos = targetPos + r * m_PosOffset;
    m_StartPos = startPos + r * m_PosOffset * 0.5f;
    m_TargetScale = targetScale + s * m_ScaleOffset;
    m_StartScale = startScale + s * m_ScaleOffset * 0.5f;
    m_IsPlay = true;
    m_UseTime = 0;
    if (Text* text = m_txtHurt) {
        text->GetTransform().SetLocalPosition(m_StartPos);
        text->GetTransform().SetLocalScale(m_StartScale);
    }
}

void HurtNumber::Update() {
    if (!m_IsPlay)
        return;
    Text* text = m_txtHurt;
    m_UseTime += Time::Delta();
    if (m_UseTime > m_TotalTime) {
        m_IsPlay = false;
        if (text) {
            text->GetTransform().SetLocalPosition({});
            text->GetTransform().SetLocalScale({});
        }
        return;
    }
    if (!text || m_TotalTime <= 0)
        return;
    text->GetTransform().SetLocalPosition(Slerp(m_StartPos, m_TargetPos, m_UseTime * 1.5f / m_TotalTime));
    text->GetTransform().SetLocalScale(Slerp(m_StartScale, m_TargetScale, m_UseTime / m_TotalTime));
}

void MonsterHud::Describe(Fields& fields) {
    fields("level", m_txtLevel);
    fields("blood", m_Blood);
    fields("numbers", m_HurtNumbers);
}

void TowerHud::Describe(Fields& fields) {
    fields("level", m_txtLevel);
}

} // namespace spire

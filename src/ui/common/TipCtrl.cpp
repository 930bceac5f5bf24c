#include "ui/common/TipCtrl.h"

#include "assets/sound/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "ui/common/CommonSounds.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

const RegisterComponent<TipCtrl> s_TipCtrl("TipCtrl");

// Out of sight, but still active, so that showing it again costs nothing.
constexpr Vec3 kAway{0, 10000, 0};
constexpr float kSweepInterval = 1;

} // namespace

void TipCtrl::AddTips(std::string_view content) {
    UsingGo& entry = m_Tips.emplace_back(TakeEntry());
    if (!entry.m_TipGo)
        return m_Tips.pop_back();
    RenderAPI::SetActive(entry.m_TipGo, true);
    entry.m_StartTime = Time::Real();
    RenderAPI::SetText(entry.m_Text, content);
    if (entry.m_Animation) {
        entry.m_Animation->SetEnabled(true);
        entry.m_Animation->CrossFade(kClip);
    }
    AudioManager::GetInstance().Play2D(CommonSounds::kToast);
}

TipCtrl::UsingGo TipCtrl::TakeEntry() {
    if (!m_CacheTips.empty()) {
        UsingGo entry = m_CacheTips.front();
        m_CacheTips.pop_front();
        return entry;
    }
    if (!m_TipTemplate)
        return {};
    SceneObject& toast = Scene::Instantiate(*m_TipTemplate, &GetObject());
    toast.GetTransform().SetLocalPosition(m_TipTemplate->GetTransform().LocalPosition());
    toast.GetTransform().SetLocalScale(Vec3(1));
    return {
        .m_TipGo = &toast, .m_Text = RenderAPI::GetText(toast, "tip"), .m_Animation = toast.GetComponent<Animator>()};
}

void TipCtrl::Update() {
    if (m_Tips.empty())
        return;
    m_UpdateInterval -= Time::Delta();
    if (m_UpdateInterval > 0)
        return;
    m_UpdateInterval = kSweepInterval;
    const double now = Time::Real();
    for (auto entry = m_Tips.end(); entry != m_Tips.begin();) {
        --entry;
        if (now - entry->m_StartTime < m_AnimationTime)
            continue;
        if (entry->m_Animation)
            entry->m_Animation->SetEnabled(false);
        RenderAPI::SetLocalPosition(entry->m_TipGo, kAway);
        m_CacheTips.push_back(*entry);
        entry = m_Tips.erase(entry);
    }
}

void TipCtrl::Describe(Fields& fields) {
    fields("template", m_TipTemplate);
    fields("animationTime", m_AnimationTime);
}

} // namespace spire

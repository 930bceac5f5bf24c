/*
 * Shows toasts from a pool. AddTips takes a retired entry or clones the template, raises the
 * targets of the older toasts and starts the new one at the bottom. Update glides each toast
 * towards its target, and about once a second moves those that are old enough back to the pool. An
 * entry is copied between the two queues, while its handles go on naming the same objects.
 */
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
// How quickly a lifted toast reaches its place: the share of the way left that it goes in a second.
constexpr float kLiftSpeed = 14;

} // namespace

void TipCtrl::AddTips(std::string_view content) {
    // Taken first, so that nothing is lifted when there is neither a retired entry nor a template.
    UsingGo taken = TakeEntry();
    if (!taken.m_TipGo)
        return;
    // Only the targets change here, and Update does the moving. With a spacing of 40, the third
    // toast sends the others to 40 and 80.
    for (UsingGo& older : m_Tips)
        older.m_LiftTo += m_Spacing;
    UsingGo& entry = m_Tips.emplace_back(taken);
    // A reused entry still carries the lift it had when it retired.
    entry.m_Lift = entry.m_LiftTo = 0;
    Lift(entry);
    RenderAPI::SetActive(entry.m_TipGo, true);
    entry.m_StartTime = Time::Real();
    RenderAPI::SetText(entry.m_Text, content);
    if (entry.m_Animation) {
        // Retirement switched the animator off, so it has to be on again for the clip to play.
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
    return {.m_TipGo = &toast,
            .m_Text = RenderAPI::GetText(toast, kText),
            .m_Animation = toast.GetComponent<Animator>(),
            .m_Body = RenderAPI::GetComponent<RectTransform>(toast, kBody)};
}

void TipCtrl::Lift(const UsingGo& entry) {
    if (entry.m_Body)
        entry.m_Body->SetAnchoredPosition({0, entry.m_Lift});
}

void TipCtrl::Update() {
    if (m_Tips.empty())
        return;
    for (UsingGo& entry : m_Tips) {
        if (entry.m_Lift != entry.m_LiftTo) {
            // The cap of 1 keeps a long frame from overshooting. A frame of 0.02 s covers 0.28 of
            // the way left, so a toast bound from 0 to 40 goes to 11.2; within half a unit it
            // snaps, as the shrinking steps would only creep closer.
            const float step = std::min(1.f, kLiftSpeed * Time::Delta());
            entry.m_Lift = std::abs(entry.m_LiftTo - entry.m_Lift) < 0.5f ? entry.m_LiftTo
                                                                          : Lerp(entry.m_Lift, entry.m_LiftTo, step);
            Lift(entry);
        }
    }
    m_UpdateInterval -= Time::Delta();
    if (m_UpdateInterval > 0)
        return;
    m_UpdateInterval = kSweepInterval;
    const double now = Time::Real();
    for (auto entry = m_Tips.end(); entry != m_Tips.begin();) {
        --entry;
        // Age is checked only at a sweep: with a limit of 2 s, a toast aged 1.9 s stays until the
        // next one, about a second later.
        if (now - entry->m_StartTime < m_AnimationTime)
            continue;
        if (entry->m_Animation)
            entry->m_Animation->SetEnabled(false);
        RenderAPI::SetLocalPosition(entry->m_TipGo, kAway);
        m_CacheTips.push_back(*entry);
        // Erasing yields the entry after the removed one, which this backward walk has already
        // seen; the decrement then moves on to the older neighbour.
        entry = m_Tips.erase(entry);
    }
}

void TipCtrl::Describe(Fields& fields) {
    fields("template", m_TipTemplate);
    fields("animationTime", m_AnimationTime);
    fields("spacing", m_Spacing);
}

} // namespace spire

#include "ui/effects/FlyCoinCtrl.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/util/Tool.h"

namespace spire {
namespace {

const RegisterComponent<FlyCoinCtrl> s_FlyCoinCtrl("FlyCoinCtrl");

} // namespace

void FlyCoinCtrl::Play(const RectTransform& uiParent, Vec3 worldPos, const Camera& worldCamera, const Camera& uiCamera,
                       Vec2 targetPos, Action finishCall) {
    const Vec2 from = Tool::WorldToQGUIPoint(uiParent, worldPos, worldCamera, uiCamera);
    StartRoutine(Fly(&TakeCoin(), from, targetPos, std::move(finishCall)));
}

void FlyCoinCtrl::Describe(Fields& fields) {
    fields("template", m_Template);
    fields("speed", m_Speed);
    fields("delayFly", m_DelayFly);
    fields("delayDisappear", m_DelayDisappear);
}

RectTransform& FlyCoinCtrl::TakeCoin() {
    if (m_CacheCoins.empty()) {
        SceneObject& coin = Scene::Instantiate(m_Template->GetObject(), m_Template->GetObject().Parent());
        coin.GetTransform().SetLocalScale(Vec3(1));
        return *coin.GetRect();
    }
    RectTransform& coin = *m_CacheCoins.front();
    m_CacheCoins.pop_front();
    return coin;
}

Routine FlyCoinCtrl::Fly(Handle<RectTransform> coin, Vec2 from, Vec2 to, Action finishCall) {
    coin->SetAnchoredPosition(from);
    coin->GetObject().SetActive(true);
    co_await WaitSeconds(m_DelayFly);

    const double start = Time::Game(), length = m_Speed > 0 ? Distance(from, to) / m_Speed : 0;
    while (Time::Game() - start < length) {
        coin->SetAnchoredPosition(Lerp(from, to, static_cast<float>((Time::Game() - start) / length)));
        co_await NextFrame();
    }
    coin->SetAnchoredPosition(to);
    co_await WaitSeconds(m_DelayDisappear);

    m_CacheCoins.push_back(coin);
    coin->GetObject().SetActive(false);
    if (finishCall)
        finishCall();
}

} // namespace spire

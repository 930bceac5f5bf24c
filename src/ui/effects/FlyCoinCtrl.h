// Flies coins from a point of the world to a point of a window, and keeps them for the next flights.
#pragma once

#include "engine/scene/Camera.h"

#include <deque>

namespace spire {

class FlyCoinCtrl : public Component {
public:
    // `targetPos` lies in `uiParent`. The call comes when the coin has arrived and gone.
    void Play(const RectTransform& uiParent, Vec3 worldPos, const Camera& worldCamera, const Camera& uiCamera,
              Vec2 targetPos, Action finishCall);

    void Describe(Fields& fields) override;

    Handle<RectTransform> m_Template;
    // Canvas units a second.
    float m_Speed = 0;
    // The seconds that a coin rests before and after its flight.
    float m_DelayFly = 1;
    float m_DelayDisappear = 1;

private:
    RectTransform& TakeCoin();
    Routine Fly(Handle<RectTransform> coin, Vec2 from, Vec2 to, Action finishCall);

    std::deque<Handle<RectTransform>> m_CacheCoins;
};

} // namespace spire

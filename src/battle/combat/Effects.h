// The effects of the fight: pooled hit and death bursts, the muzzle flash, floating hurt numbers, and the labels
// over monsters and towers.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "engine/core/Guard.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace spire {

class Camera;
class RectTransform;
class Slider;
class Text;
class ParticleSystem;

// On a hit or death effect template: it shows for a while, a little toward the camera, then switches itself off.
class BoomEff : public Component {
public:
    void Show();
    void Hide();
    void Update() override;
    void Describe(Fields& fields) override;

    bool m_AtuoHide = true;
    float m_ShowTime = 1;
    // How far it moves toward the camera, so that the ground does not cut it.
    float m_Distance = 0.5f;
    float m_ShowTimeLeft = 0;
    // The sound id that it plays where it shows; 0 for none.
    int m_Sound = 0;
};

// One pooled hit or death effect, kept by its bundle.
class Boom {
public:
    Boom() = default;
    ~Boom();
    Boom(const Boom&) = delete;
    Boom& operator=(const Boom&) = delete;

    void LoadEff(const std::string& eff);
    void Show();
    void Hide();
    // It has shown and switched itself off.
    bool CanHide() const;

    Handle<BoomEff> m_Eff;
    Vec3 m_Position;
    std::string m_AbName;
    bool m_Hide = false;

private:
    void OnLoadBoom(const ResData& data);
    Handle<SceneObject> m_Object;
    ABRequestPtr m_ResId;
    Lifetime m_Alive;
};

// Hit or death effects by bundle: shown from the idle ones of their bundle, or loaded anew, and taken back once they
// have switched themselves off.
class BoomPool {
public:
    void Show(const std::string& path, Vec3 position);
    // Takes back the effects that have finished.
    void Recycle();
    // Hides every effect in use and takes it back.
    void HideAll();
    void Clear();

private:
    std::map<std::string, std::vector<std::shared_ptr<Boom>>> m_CacheBooms;
    std::vector<std::shared_ptr<Boom>> m_UpdateBooms;
    std::vector<std::shared_ptr<Boom>> m_TempBooms;
};

// On a muzzle flash: it plays once each shot and switches itself off after `m_ShowTime` real seconds.
class FireEff : public Component {
public:
    void StartEff();
    void Update() override;
    void Describe(Fields& fields) override;

    float m_ShowTime = 1;
    double m_StartTime = 0;
    Handle<ParticleSystem> m_Particle;
};

// One floating number: it rises from `m_StartTarget` toward a scattered point near `m_Target` and shrinks away.
class HurtNumber : public Component {
public:
    void Play();
    // Raises the whole float by that many units of its canvas, to stand clear of other numbers; where the top panel
    // holds the number, it stands that much lower instead (see `FootprintOn`).
    void Raise(float units);
    void Update() override;
    void Describe(Fields& fields) override;
    // Rising and readable: it counts among the numbers that stand, and takes later hits.
    bool IsPlaying() const { return m_IsPlay; }
    // Rising, or fading after it gave way.
    bool IsShown() const { return m_IsPlay || m_FadeLeft > 0; }
    // Ends the float at once.
    void Finish();
    // Gives way to a newer number: it stops standing at once, and fades out where it is.
    void GiveWay();
    // A later hit added to the number: it shows the sum and swells for a moment.
    void Add(double hit);
    // Where the text comes to rest, raised by `lift` units of its canvas more than it is, and half its width and height
    // there, on the screen of that camera. A number that would rest under the top panel is held below its edge, and a
    // raised one as much lower as it was raised, so that numbers raised apart stay apart where the panel holds them.
    struct Footprint {
        Vec2 centre, half;
    };
    std::optional<Footprint> FootprintOn(const Camera& camera, float lift = 0) const;
    // Numbers keep below the bottom edge of this panel as that camera shows it: the interface's top panel, which would
    // hide them where the road comes in at the top. Null for none.
    static void KeepBelow(const RectTransform* panel, const Camera* camera);

    Handle<Text> m_txtHurt;
    Handle<Transform> m_Target, m_StartTarget;
    Vec3 m_StartPos, m_StartScale, m_PosOffset, m_ScaleOffset, m_TargetPos, m_TargetScale;
    float m_TotalTime = 1;
    float m_UseTime = 0;
    bool m_IsPlay = false;
    // The damage that it shows, which later hits add to.
    double m_Damage = 0;
    // From 1 when a hit is added, down to 0: how far it swells.
    float m_Swell = 0;
    // The seconds left of the fade of a number that gave way, and its text's opacity when it began.
    float m_FadeLeft = 0;
    float m_FadeAlpha = 1;
    // The units of its canvas that it was raised by.
    float m_Lift = 0;

private:
    // Its text's place and scale, lowered where it would stand under the top panel.
    void Place(Vec3 position, Vec3 scale);
    // That place of the text, lowered where it would stand under the top panel: raised by `lift` units, it keeps as
    // many units below the panel's edge.
    Vec3 Held(const Camera& camera, Vec3 position, Vec3 scale, float lift) const;
    // Where the text is at `position` and `scale` of its canvas, on the screen of that camera.
    std::optional<Footprint> FootprintAt(const Camera& camera, Vec3 position, Vec3 scale, float* unit = nullptr) const;
};

// The label that rides over a monster: its level, its health and its hurt numbers.
class MonsterHud : public Component {
public:
    void Describe(Fields& fields) override;
    // Shows one hit. Where monsters crowd the numbers would pile up unreadably, so a hit on this monster that comes
    // soon after another of its colour is added to that one's number; a new number rises clear of the others where it
    // can; and the oldest gives way when too many stand at once.
    void ShowNumber(double hit, Color color);

    Handle<Text> m_txtLevel;
    Handle<Slider> m_Blood;
    // At least one in the template; more are cloned when all are busy.
    std::vector<Handle<HurtNumber>> m_HurtNumbers;

private:
    HurtNumber* FreeNumber();
};

// The level label over a tower.
class TowerHud : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Text> m_txtLevel;
};

} // namespace spire

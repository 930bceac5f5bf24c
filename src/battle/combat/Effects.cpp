/*
 * Shows the fight's short-lived visuals and takes them back for reuse. BoomPool lends out bursts
 * by bundle path; a burst switches its own object off when its time is up, and Recycle reads that
 * as the sign that it is free. For a hit, ShowNumber adds to a fresh number or starts another: the
 * text is set first, Play picks the path, StandClear measures its end on the screen and raises it,
 * and Update then moves it. All monster labels share one list of standing numbers and one top
 * panel that holds them down.
 */
#include "battle/combat/Effects.h"

#include "assets/bundles/ABLoader.h"
#include "assets/sound/AudioManager.h"
#include "battle/driver/BattleManager.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "framework/util/NumberExtension.h"
#include "framework/util/Tool.h"

#include <algorithm>
#include <limits>

namespace spire {
namespace {

const RegisterComponent<BoomEff> s_BoomEff("BoomEff");
const RegisterComponent<FireEff> s_FireEff("FireEff");
const RegisterComponent<HurtNumber> s_HurtNumber("HurtNumber");
const RegisterComponent<MonsterHud> s_MonsterHud("MonsterHud");
const RegisterComponent<TowerHud> s_TowerHud("TowerHud");

constexpr std::string_view kCameraPath = "all_config/camera_root/Camera";

// The main camera stands in only when nothing is found at the path.
Camera* MapCamera() {
    if (SceneObject* camera = Scene::Find(kCameraPath))
        return camera->GetComponent<Camera>();
    return Camera::Main();
}

// Hits on one monster that come this soon after the first of its number, in its colour, rise as one sum.
constexpr float kMergeSeconds = 0.4f;
// A number that takes a hit swells by this much, and is back in this time.
constexpr float kSwell = 0.3f;
constexpr float kSwellSeconds = 0.15f;
// At most so many numbers stand at once; the oldest gives way to a new one.
constexpr size_t kMostNumbers = 18;
// A new number rises a line higher at a time, up to so many lines, until it stands clear of the others; raised, it
// rises this much less of its way.
constexpr int kLanes = 3;
constexpr float kRaisedRiseCut = 0.6f;

// The numbers that are rising, the oldest first.
std::vector<Handle<HurtNumber>> s_Standing;
const ResetAfterRun s_ResetStanding([] { s_Standing.clear(); });

// A number that gives way fades out in this time.
constexpr float kFadeSeconds = 0.2f;

// What numbers keep below: see HurtNumber::KeepBelow.
Handle<const RectTransform> s_TopPanel;
Handle<const Camera> s_TopPanelCamera;
const ResetAfterRun s_ResetTopPanel([] {
    s_TopPanel = nullptr;
    s_TopPanelCamera = nullptr;
});

// Measured anew at each call, so a panel that moves or is switched off counts from the next
// placing on. With no limit to give, Held leaves positions as they are.
std::optional<float> Ceiling() {
    const RectTransform* panel = s_TopPanel;
    const Camera* camera = s_TopPanelCamera;
    if (!panel || !camera || !panel->GetObject().IsActiveInScene())
        return std::nullopt;
    float bottom = std::numeric_limits<float>::max();
    for (const Vec3& corner : panel->WorldCorners())
        bottom = std::min(bottom, camera->WorldToScreenPoint(corner).y);
    return bottom;
}

// Numbers closer than this, as a share of their size, touch: their outlines and a swell reach beyond the glyphs.
constexpr float kRoom = 1.15f;

// Boxes touch only when they are too close on both axes. With half widths 30 and 20, centres 55
// apart are too close across, as 55 < 50 * 1.15 = 57.5; centres 58 apart are not.
bool Overlap(const HurtNumber::Footprint& a, const HurtNumber::Footprint& b) {
    const Vec2 apart = glm::abs(a.centre - b.centre);
    return apart.x < (a.half.x + b.half.x) * kRoom && apart.y < (a.half.y + b.half.y) * kRoom;
}

// Raises a number that has just begun to play by whole lines, so that where it comes to rest it covers none of the
// others; under the top panel, which holds it, the lines go down from the panel's edge. Where every line is taken, it
// takes the line where it covers the fewest, and those give way to it: where monsters crowd, the newest hits are the
// ones to read.
void StandClear(HurtNumber& number) {
    // Play must have run and the text must be set before this, since the rest place, its scale and
    // the text's width make up the footprint.
    const Camera* camera = MapCamera();
    const Text* text = number.m_txtHurt;
    if (!camera || !text)
        return;
    std::vector<std::pair<HurtNumber*, HurtNumber::Footprint>> others;
    for (const Handle<HurtNumber>& other : s_Standing) {
        if (other && other.Get() != &number)
            if (const auto footprint = other->FootprintOn(*camera))
                others.emplace_back(other, *footprint);
    }
    // One line is the font size at the resting scale: size 40 at scale 0.5 gives 20, so the lanes
    // tried are 0, 20 and 40 units up.
    const float line = text->GetFormat().size * number.m_TargetScale.y;
    float best = 0;
    size_t fewest = SIZE_MAX;
    // Goes from the lowest lane up and ends at the first that covers nothing. If the lanes cover
    // 2, 1 and 1 numbers, the strict comparison below keeps the second.
    for (int lane = 0; lane < kLanes && fewest > 0; ++lane) {
        const std::optional<HurtNumber::Footprint> own = number.FootprintOn(*camera, lane * line);
        if (!own)
            return;
        const auto covered = static_cast<size_t>(
            std::ranges::count_if(others, [&](const auto& other) { return Overlap(*own, other.second); }));
        if (covered < fewest) {
            fewest = covered;
            best = lane * line;
        }
    }
    number.Raise(best);
    if (fewest == 0)
        return;
    // Raise has already moved the rest place and `m_Lift`, so no lift is passed here; passing
    // `best` again would count it twice.
    const HurtNumber::Footprint own = *number.FootprintOn(*camera);
    for (const auto& [other, footprint] : others) {
        if (Overlap(own, footprint))
            other->GiveWay();
    }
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
        // The shift starts from where the effect stands now, so its position must be set afresh
        // before each showing, as Boom::Show does; otherwise it would creep nearer to the camera
        // every time it is reused.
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
    // Kept even when nothing can be loaded, because BoomPool files the burst under this path when
    // it takes it back.
    m_AbName = eff;
    if (!ABLoader::m_ResMgr)
        return;
    // The callback holds a bare `this`, and BoomPool::Clear can drop the burst while the load is
    // still under way; that is why it is tied to `m_Alive`.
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
    // Show and Hide leave only `m_Hide` behind while the template loads; the last of them is
    // carried out here.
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
    // False while the effect still loads, so Recycle does not take a burst back before it has been
    // shown.
    return effect && !effect->GetObject().IsActive();
}

void BoomPool::Show(const std::string& path, Vec3 position) {
    std::shared_ptr<Boom> boom;
    // Taken from the front, while Recycle and HideAll add at the back, so the burst that has been
    // idle longest goes first. A path seen for the first time gets an empty list here.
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
    // Walks a copy, because erasing from `m_UpdateBooms` would invalidate the iterators of a walk
    // over it. The copy is emptied at the end, or its shared pointers would keep bursts alive
    // after Clear.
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
        // A burst that is still loading is marked too, so it stays hidden when its template
        // arrives, unless the pool has shown it again by then.
        boom->Hide();
        m_CacheBooms[boom->m_AbName].push_back(boom);
    }
    m_UpdateBooms.clear();
}

void BoomPool::Clear() {
    // Once the last shared pointer goes, ~Boom destroys the scene object and gives up the prefab;
    // HideAll keeps both for reuse.
    m_CacheBooms.clear();
    m_UpdateBooms.clear();
}

void FireEff::Describe(Fields& fields) {
    fields("showTime", m_ShowTime);
    fields("particle", m_Particle);
}

void FireEff::StartEff() {
    GetObject().SetActive(true);
    // A shot during the flash starts the time over: with a show time of 1 s, shots at 0 and 0.6 s
    // switch it off at 1.6 s.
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
    // The same `r` shifts both ends, the start by half as much, so a number sets out on the side
    // where it will end. With r.x = 1 and an offset of 10, the target moves by 10 and the start by
    // 5.
    m_TargetPos = targetPos + r * m_PosOffset;
    m_StartPos = startPos + r * m_PosOffset * 0.5f;
    m_TargetScale = targetScale + s * m_ScaleOffset;
    m_StartScale = startScale + s * m_ScaleOffset * 0.5f;
    m_IsPlay = true;
    // Numbers are reused, so whatever the last float left is cleared before Place, which reads
    // `m_Lift`: an old lift would hold the new number too far below the panel.
    m_UseTime = 0;
    m_Swell = 0;
    m_FadeLeft = 0;
    m_Lift = 0;
    Place(m_StartPos, m_StartScale);
}

void HurtNumber::Raise(float units) {
    // A raised number rises a shorter way, so that it does not pass over the numbers below it.
    const float start = units > 0 ? units + (m_TargetPos.y - m_StartPos.y) * kRaisedRiseCut : units;
    // With a start of 0, a target of 100 and 30 units, `start` is 30 + 100 * 0.6 = 90, so the
    // float runs from 90 to 130, a way of 40 in place of 100. It has to be worked out before
    // either end moves.
    m_StartPos.y += start;
    m_TargetPos.y += units;
    m_Lift += units;
    if (Text* text = m_txtHurt)
        text->GetTransform().SetLocalPosition(text->GetTransform().LocalPosition() + Vec3(0, start, 0));
}

void HurtNumber::Finish() {
    m_IsPlay = false;
    m_FadeLeft = 0;
    if (Text* text = m_txtHurt) {
        // A scale of zero hides the text while its object stays active, so the next Play needs to
        // switch nothing on.
        text->GetTransform().SetLocalPosition({});
        text->GetTransform().SetLocalScale({});
    }
}

void HurtNumber::GiveWay() {
    // A second call must not restart the fade, which would take the half-faded opacity as its full
    // one.
    if (!m_IsPlay)
        return;
    m_IsPlay = false;
    m_FadeLeft = kFadeSeconds;
    if (const Text* text = m_txtHurt)
        m_FadeAlpha = text->GetColor().a;
}

void HurtNumber::KeepBelow(const RectTransform* panel, const Camera* camera) {
    s_TopPanel = panel;
    s_TopPanelCamera = camera;
}

void HurtNumber::Add(double hit) {
    m_Damage += hit;
    // `m_UseTime` is left alone, so later hits prolong neither the float nor the time in which
    // hits are merged.
    m_Swell = 1;
    if (Text* text = m_txtHurt)
        text->SetText(NumberExtension::ToLargeNum(m_Damage));
}

void HurtNumber::Update() {
    if (!IsShown())
        return;
    const float delta = Time::Delta();
    m_UseTime += delta;
    // The first test keeps the countdown from running without a fade. A fading number goes on
    // along its path, and ends when the fade or its whole time runs out, whichever is first.
    if (m_FadeLeft > 0 && (m_FadeLeft -= delta) <= 0) {
        Finish();
        return;
    }
    if (m_UseTime > m_TotalTime) {
        Finish();
        return;
    }
    Text* text = m_txtHurt;
    if (!text || m_TotalTime <= 0)
        return;
    // Halfway through the 0.15 s this is 0.5, and the text is drawn at 1 + 0.3 * 0.5 = 1.15 times
    // its scale.
    m_Swell = std::max(0.f, m_Swell - delta / kSwellSeconds);
    if (m_FadeLeft > 0)
        text->SetColor(text->GetColor().WithAlpha(m_FadeAlpha * m_FadeLeft / kFadeSeconds));
    // The share of the way grows 1.5 times as fast as that of the scale: with a total of 1.5 s it
    // reaches 1 after 1 s.
    Place(Slerp(m_StartPos, m_TargetPos, m_UseTime * 1.5f / m_TotalTime),
          Slerp(m_StartScale, m_TargetScale, m_UseTime / m_TotalTime) * (1 + kSwell * m_Swell));
}

void HurtNumber::Place(Vec3 position, Vec3 scale) {
    Text* text = m_txtHurt;
    if (!text)
        return;
    if (const Camera* camera = MapCamera())
        position = Held(*camera, position, scale, m_Lift);
    text->GetTransform().SetLocalPosition(position);
    text->GetTransform().SetLocalScale(scale);
}

Vec3 HurtNumber::Held(const Camera& camera, Vec3 position, Vec3 scale, float lift) const {
    const std::optional<float> ceiling = Ceiling();
    if (!ceiling)
        return position;
    float unit = 0;
    // Compares the text's upper edge with the limit on the screen, then turns the excess back into
    // canvas units. With the panel's edge at 900, a lift of 30 and 2 screen units to one, the
    // limit is 840; an upper edge at 870 lowers the text by 30 / 2 = 15 units.
    if (const auto footprint = FootprintAt(camera, position, scale, &unit); footprint && unit > 0)
        position.y -= std::max(0.f, footprint->centre.y + footprint->half.y - (*ceiling - lift * unit)) / unit;
    return position;
}

std::optional<HurtNumber::Footprint> HurtNumber::FootprintOn(const Camera& camera, float lift) const {
    // Gives the place that Raise(lift) would lead to without changing the number, so StandClear
    // can compare lanes before it settles on one.
    const Vec3 rest = Held(camera, m_TargetPos + Vec3(0, lift, 0), m_TargetScale, m_Lift + lift);
    return FootprintAt(camera, rest, m_TargetScale);
}

std::optional<HurtNumber::Footprint> HurtNumber::FootprintAt(const Camera& camera, Vec3 position, Vec3 scale,
                                                             float* unit) const {
    Text* text = m_txtHurt;
    const Transform* canvas = text ? text->GetTransform().Parent() : nullptr;
    if (!canvas)
        return std::nullopt;
    const Vec3 rest = camera.WorldToScreenPoint(canvas->ToWorld(position));
    const Vec3 above = camera.WorldToScreenPoint(canvas->ToWorld(position + Vec3(0, 1, 0)));
    // A point level with the camera or behind it has no usable place on the screen.
    if (rest.z <= 0)
        return std::nullopt;
    // Screen units to one unit of the canvas, there.
    const float perUnit = glm::length(Vec2(above) - Vec2(rest));
    if (unit)
        *unit = perUnit;
    // A text 60 wide at scale 0.5, with 2 screen units to one, has a half width of 60 * 0.5 * 0.5
    // * 2 = 30.
    const Vec2 size(text->PreferredWidth() * scale.x, text->GetFormat().size * scale.y);
    return Footprint{Vec2(rest), size * 0.5f * perUnit};
}

void MonsterHud::Describe(Fields& fields) {
    fields("level", m_txtLevel);
    fields("blood", m_Blood);
    fields("numbers", m_HurtNumbers);
}

void MonsterHud::ShowNumber(double hit, Color color) {
    for (const Handle<HurtNumber>& handle : m_HurtNumbers) {
        HurtNumber* number = handle;
        // The time counts from the number's first hit: after one at 0 s, a hit at 0.39 s still
        // joins it, and one at 0.45 s starts a new number.
        if (number && number->IsPlaying() && number->m_UseTime < kMergeSeconds && number->m_txtHurt &&
            number->m_txtHurt->GetColor() == color) {
            number->Add(hit);
            return;
        }
    }
    // Numbers that finished, gave way or were destroyed leave the list only here. This has to come
    // before the loop below, which uses the front entry without testing it.
    std::erase_if(s_Standing, [](const Handle<HurtNumber>& number) { return !number || !number->IsPlaying(); });
    while (s_Standing.size() >= kMostNumbers) {
        s_Standing.front()->GiveWay();
        s_Standing.erase(s_Standing.begin());
    }
    HurtNumber* number = FreeNumber();
    if (!number)
        return;
    Text* text = number->m_txtHurt;
    // Set before Play and StandClear, because the width of the new text decides what it covers.
    // The colour also brings back the opacity that an earlier fade took.
    if (text) {
        text->SetText(NumberExtension::ToLargeNum(hit));
        text->SetColor(color);
    }
    number->m_Damage = hit;
    number->Play();
    StandClear(*number);
    s_Standing.emplace_back(number);
}

HurtNumber* MonsterHud::FreeNumber() {
    for (const Handle<HurtNumber>& candidate : m_HurtNumbers) {
        // Asks for IsShown, not IsPlaying, so that a number still fading out is not snatched away
        // for a new hit.
        if (candidate && !candidate->IsShown())
            return candidate;
    }
    const auto first = std::ranges::find_if(m_HurtNumbers, [](const auto& n) { return n.Get() != nullptr; });
    if (first == m_HurtNumbers.end())
        return nullptr;
    SceneObject& original = (*first)->GetObject();
    SceneObject& copy = Scene::Instantiate(original, original.Parent());
    copy.GetTransform().SetLocalPosition({});
    copy.GetTransform().SetLocalRotation({});
    copy.GetTransform().SetLocalScale(Vec3(1));
    HurtNumber* number = copy.GetComponent<HurtNumber>();
    // The copy joins the list, so it is reused later and cloning stops once there are enough for
    // the busiest moment.
    if (number)
        m_HurtNumbers.emplace_back(number);
    return number;
}

void TowerHud::Describe(Fields& fields) {
    fields("level", m_txtLevel);
}

} // namespace spire

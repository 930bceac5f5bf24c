/*
 * Plays one clip at a time on a set of slots, one for each object and property that a clip has
 * keyed. CrossFade only chooses the clip and resets the times; the next Animate binds its tracks,
 * poses the slots, raises events and goes on to the following clip. Slots outlive the clip that
 * made them, which lets values fade from one clip to another or back to rest. Listeners may start
 * or stop clips in the middle of a step, so Animate checks for that after raising events.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace spire {
namespace {

const RegisterComponent<Animator> s_Animator("Animator");

constexpr float kFollowingFade = 0.1f;

} // namespace

bool Animator::CrossFade(std::string_view name, float seconds) {
    const AnimationClip* clip = Find(name);
    if (!clip)
        return false;
    // Play passes 0 seconds and so restarts even a loop that is running.
    if (clip == m_Clip && clip->loop && seconds > 0)
        return true;
    // Without a current clip, or before any clip has been bound, there is no pose to blend from
    // and the new clip applies at once.
    m_FadeLength = m_Clip && m_Bound ? seconds : 0;
    m_Clip = clip;
    m_Length = clip->Length();
    m_Time = m_FadeTime = 0;
    m_Ended = false;
    ++m_Starts;
    for (Slot& slot : m_Slots)
        slot.fadeFrom = slot.value;
    return true;
}

std::string_view Animator::CurrentClip() const {
    return m_Clip ? std::string_view(m_Clip->name) : "";
}

void Animator::Describe(Fields& fields) {
    fields("play", m_FirstClip);
    fields("speed", m_Speed);
    fields.Records("clip", m_Clips);
}

void Animator::OnEnable() {
    if (!m_Clip && !m_FirstClip.empty())
        Play(m_FirstClip);
}

void Animator::Animate() {
    if (!IsPlaying())
        return;
    // Kept as a reference because a listener may clear m_Clip. The clip itself is owned by
    // m_Clips.
    const AnimationClip& clip = *m_Clip;
    const uint32_t start = m_Starts;
    const float elapsed = Time::Delta() * std::max(m_Speed, 0.f);
    const float before = m_Time, after = m_Time + elapsed;
    const bool pastEnd = after >= m_Length;
    // With a length of 2, a time of 1.9 and a step of 0.3, the time wraps to 0.2. Events are then
    // raised from 1.9 to 2.2 and again from 0 to 0.2. A loop without length ends instead, as fmod
    // by zero gives no number.
    const bool wraps = pastEnd && clip.loop && m_Length > 0;
    m_Time = wraps ? std::fmod(after, m_Length) : after;
    m_FadeTime += elapsed;
    // A clip of 0.1 seconds under a fade of 0.3 holds its last values until the fade is done;
    // ending sooner would freeze the blend.
    m_Ended = pastEnd && !wraps && m_FadeTime >= m_FadeLength;

    Pose();
    // The upper bound is exclusive, so an event exactly at the end would be missed without the
    // infinity, as no later step follows.
    RaiseEvents(before, m_Ended ? INFINITY : after);
    if (start == m_Starts && wraps)
        RaiseEvents(0, m_Time);
    // A listener may have begun another clip, which changes the count, or switched the animator
    // off, which clears m_Clip.
    if (start == m_Starts && m_Ended && m_Clip && !clip.next.empty())
        CrossFade(clip.next, kFollowingFade);
}

const AnimationClip* Animator::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Clips, [&](const auto& clip) { return clip->name == name; });
    return found == m_Clips.end() ? nullptr : found->get();
}

void Animator::BindTracks() {
    m_Bound = m_Clip;
    // Slots that the new clip does not key stay without keys, and Pose takes them back to rest.
    for (Slot& slot : m_Slots)
        slot.keys = nullptr;
    for (const AnimationClip::Track& track : m_Clip->tracks) {
        SceneObject* object = GetObject().Find(track.node);
        if (Slot* slot = object ? SlotFor(*object, track.property) : nullptr) {
            slot->keys = &track.keys;
        } else {
            Log::Error("The clip {0} of {1} finds no {2} at \"{3}\"", m_Clip->name, GetObject().Path(),
                       EnumName(track.property), track.node);
        }
    }
}

Animator::Slot* Animator::SlotFor(SceneObject& object, AnimatedProperty property) {
    for (Slot& slot : m_Slots) {
        // Binding anew would take the animated value for the rest value.
        if (slot.channel.Is(object, property))
            return &slot;
    }
    const auto channel = AnimationChannel::Bind(object, property);
    if (!channel)
        return nullptr;
    m_Slots.push_back({.channel = *channel,
                       .stepped = property == AnimatedProperty::Active,
                       .value = channel->Rest(),
                       .fadeFrom = channel->Rest()});
    // Good only until the next slot is added, which may move them all.
    return &m_Slots.back();
}

void Animator::Pose() {
    if (m_Bound != m_Clip)
        BindTracks();
    const bool fading = m_FadeTime < m_FadeLength;
    for (Slot& slot : m_Slots) {
        // A value already put back is left alone, so other code can set it.
        if (!slot.keys && slot.atRest)
            continue;
        slot.value = slot.keys ? slot.keys->At(m_Time, slot.stepped) : slot.channel.Rest();
        if (fading && !slot.stepped)
            slot.value = LerpUnclamped(slot.fadeFrom, slot.value, m_FadeTime / m_FadeLength);
        // Set only when the fade is over, so the exact rest value is written once before the slot
        // falls idle.
        slot.atRest = !slot.keys && !fading;
        slot.channel.Write(slot.value);
    }
}

// Those from `from` up to, but not including, `to`. Listeners may stop the clip, and may add components.
void Animator::RaiseEvents(float from, float to) {
    // Reads the bound clip, since a listener may clear m_Clip during the loop.
    for (const AnimationClip::Event& event : m_Bound->events) {
        if (event.time < from || event.time >= to)
            continue;
        for (size_t i = 0; i < GetObject().Components().size(); ++i) {
            if (auto* listener = dynamic_cast<AnimationListener*>(GetObject().Components()[i].get()))
                listener->OnAnimationEvt(event.key);
        }
    }
}

} // namespace spire

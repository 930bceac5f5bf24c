/*
 * Gathers frame time and, while playing, moves a frame index one step forward or back to show the
 * sprite there. The play and pause calls mostly set flags that Update reads; Step wraps the index
 * when looping and otherwise hands over to End.
 */
#include "ui/behaviours/StartAnimation.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<StartAnimation> s_StartAnimation("StartAnimation");

} // namespace

void StartAnimation::SetSprite(int index) {
    if (ImageSource && index >= 0 && index < FrameCount())
        ImageSource->SetSprite(SpriteFrames[static_cast<size_t>(index)]);
}

void StartAnimation::Rewind() {
    Stop();
    Play();
}

void StartAnimation::PlayReverse() {
    IsPlaying = true;
    // Starts from the present frame. Right after Stop that is 0, so the first step wraps to the
    // last sprite with Loop, and ends the run without it.
    Foward = false;
}

void StartAnimation::Stop() {
    m_CurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void StartAnimation::Describe(Fields& fields) {
    fields("image", ImageSource);
    fields("frames", SpriteFrames);
    fields("fps", FPS);
    fields("autoPlay", AutoPlay);
    fields("loop", Loop);
    fields("autoHide", AutoHide);
}

void StartAnimation::OnEnable() {
    if (AutoPlay)
        Rewind();
}

void StartAnimation::Update() {
    if (!IsPlaying || SpriteFrames.empty())
        return;
    m_Delta += Time::Delta();
    // At 15 FPS a step is due after about 0.067 s. The surplus is dropped and a call takes one
    // step at most, so slow frames slow the animation and skip no sprite.
    if (m_Delta > 1 / FPS) {
        m_Delta = 0;
        Step();
    }
}

void StartAnimation::Step() {
    m_CurFrame += Foward ? 1 : -1;
    if (m_CurFrame < 0 || m_CurFrame >= FrameCount()) {
        if (!Loop)
            return End();
        // With four sprites, 3 + 1 becomes 0 and 0 - 1 becomes 3.
        m_CurFrame = m_CurFrame < 0 ? FrameCount() - 1 : 0;
    }
    SetSprite(m_CurFrame);
}

void StartAnimation::End() {
    IsPlaying = false;
    // Calls a copy, so that the callback may replace OnFinish while it runs.
    if (const Action finish = OnFinish)
        finish();
    if (AutoHide)
        GetObject().SetActive(false);
}

} // namespace spire

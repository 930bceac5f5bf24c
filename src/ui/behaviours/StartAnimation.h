// Plays a list of sprites on an image, one after another.
#pragma once

#include "engine/ui/graphics/Image.h"

namespace spire {

class StartAnimation : public Component {
public:
    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    // An index outside the list is ignored.
    void SetSprite(int index);

    // From the first frame.
    void Rewind();
    // From the present frame.
    void Play() { IsPlaying = Foward = true; }
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    Handle<Image> ImageSource;
    std::vector<std::shared_ptr<Sprite>> SpriteFrames;
    float FPS = 15;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;
    bool AutoHide = false;
    Action OnFinish;

private:
    void Step();
    void End();

    int m_CurFrame = 0;
    float m_Delta = 0;
};

} // namespace spire

// The first procedure: the bundle manifest, the shaders, the sound and the stored settings, then the login.
#pragma once

#include "app/procedures/GameLogic.h"

namespace spire {

class StartLogic : public GameLogic {
public:
    struct StartApplicationStatus {
        static constexpr int None = 0;
        static constexpr int FirstOpenGame = 1;
        static constexpr int InitingResMgr = 2;
        static constexpr int InitAudio = 3;
        static constexpr int InitOk = 4;
    };

    void Init() override;
    void Tick() override;
    void UnInit() override {}

    // Loads the mixer, then applies the stored settings and sets `m_InitAudioOk`.
    static void InitAudio();
    // The frame pace that the stored "vsync_enable" asks for: a target rate and a count of refreshes to wait for.
    static std::pair<int, int> FramePace(int vsyncEnable);
    // A screen `height` units high keeps the display's shape; the width is cut to whole units.
    static int ScreenWidth(int displayWidth, int displayHeight, int height);

    static inline bool m_InitAudioOk = false;

private:
    void OnAppInitOk();
};

} // namespace spire

/*
 * Hands out the front entry of the list that running listeners join and leave, so no listener is
 * searched for in the scene.
 */
#include "engine/audio/AudioListener.h"

namespace spire {
namespace {

const RegisterComponent<AudioListener> s_AudioListener("AudioListener");

} // namespace

AudioListener* AudioListener::Current() {
    const auto& listeners = RunningList<AudioListener>::All();
    return listeners.empty() ? nullptr : listeners.front();
}

} // namespace spire

/*
 * Forwards each call to the AudioEngine that is current at that moment; nothing is stored here, so
 * the values belong to that engine.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_engine.h"

namespace engine {

float AudioListener::volume() { return AudioEngine::Current().listenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioEngine::Current().SetListenerVolume(volume); }
bool AudioListener::pause() { return AudioEngine::Current().listenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioEngine::Current().SetListenerPaused(paused); }

}  // namespace engine

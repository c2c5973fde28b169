#pragma once
// The window's audio device: each frame queues what the audio sources play over it.

namespace engine::detail {
// False, with the reason logged, when there is no audio device; the game then stays silent.
bool OpenAudioOutput();
// Queues `seconds` of the sources' sound, unless the device still holds enough.
void QueueAudioOutput(float seconds);
void CloseAudioOutput();
}  // namespace engine::detail

#pragma once
// The sound the audio sources make, as samples for an output device (the window's).

#include <vector>

namespace engine::detail {
// Adds to `out` (mono, `frequency` samples a second) what every source plays over the
// next out.size() samples, from where each source stands now: its clip at its time, and
// its one-shots, each scaled by the source's volume, its group's gain and the shot's own
// volume; muted sources add nothing. The sum is clamped to -1..1.
void MixAudioSources(std::vector<float>& out, int frequency);
}  // namespace engine::detail

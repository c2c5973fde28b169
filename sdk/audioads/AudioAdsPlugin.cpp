/*
 * Runs one scripted audio ad at a time, driven by two chained timers: the first ends the request
 * and starts playback, the second ends playback. The busy flag covers the whole span and blocks
 * further requests, while playing covers only the second part. The plugin must be set active
 * before a request has any effect.
 */
#include "sdk/audioads/AudioAdsPlugin.h"

#include "engine/core/RealtimeTimer.h"
#include "engine/core/StaticReset.h"

namespace sdk::audioads {

namespace {
struct AudioState {
    AudioAdScript script;
    int requests = 0;
    bool busy = false;
    bool playing = false;
    int serial = 0;
};
AudioState& S() {
    static AudioState s;
    return s;
}
AudioAdsPlugin& Plugin() {
    static AudioAdsPlugin p;
    return p;
}
StaticReset resetAudioAds([] {
    S() = AudioState{};
    Plugin().SetActive(false);
    Plugin().OnAdRequestCompleted.Clear();
    Plugin().OnAdPlaybackStarted.Clear();
    Plugin().OnAdPlaybackCompleted.Clear();
});
}  // namespace

AudioAdsPlugin* AudioAdsPlugin::Instance() {
    return &Plugin();
}

bool AudioAdsPlugin::IsDeviceVolumeAudible() const {
    return S().script.volumeAudible;
}

void AudioAdsPlugin::RequestAndPlayAdIfDeviceVolumeIsAudible() {
    if (!_active || S().busy) return;
    ++S().requests;
    S().busy = true;
    int serial = ++S().serial;
    // Copied so that script edits apply from the next request on, not to the one under way.
    AudioAdScript sc = S().script;
    RealtimeTimer::Schedule(sc.requestLatency, [sc, serial] {
        if (S().serial != serial) return;
        // Inaudible volume overrides the scripted result.
        AdRequestResult result = sc.volumeAudible ? sc.requestResult : AdRequestResult::VolumeNotAudible;
        if (result != AdRequestResult::Finished) {
            // Cleared before the callback, so a handler can request again at once.
            S().busy = false;
            Plugin().OnAdRequestCompleted.Invoke(result, nullptr);
            return;
        }
        AudioAd ad{"velkaro-audio-" + std::to_string(serial), sc.estimatedRevenue};
        // The ad is a local, so handlers must copy what they need and not keep the pointer.
        Plugin().OnAdRequestCompleted.Invoke(result, &ad);
        S().playing = true;
        Plugin().OnAdPlaybackStarted.Invoke(ad);
        RealtimeTimer::Schedule(sc.adSeconds, [sc, serial] {
            if (S().serial != serial) return;
            S().playing = false;
            S().busy = false;
            Plugin().OnAdPlaybackCompleted.Invoke(sc.playbackResult);
        });
    });
}

AudioAdScript& AudioAdsTesting::Script() {
    return S().script;
}
int AudioAdsTesting::requests() {
    return S().requests;
}
bool AudioAdsTesting::playing() {
    return S().playing;
}
// Raises the callback alone, leaving busy and playing as they are.
void AudioAdsTesting::RaiseRequestCompleted(int result) {
    Plugin().OnAdRequestCompleted.Invoke(static_cast<AdRequestResult>(result), nullptr);
}
void AudioAdsTesting::RaisePlaybackStarted(float estimatedRevenue) {
    AudioAd ad{"velkaro-audio-test", estimatedRevenue};
    Plugin().OnAdPlaybackStarted.Invoke(ad);
}
void AudioAdsTesting::RaisePlaybackCompleted(int result) {
    Plugin().OnAdPlaybackCompleted.Invoke(static_cast<AdPlaybackResult>(result));
}
// Unlike the static reset above, this keeps the callbacks' handlers.
void AudioAdsTesting::Reset() {
    S() = AudioState{};
    Plugin().SetActive(false);
}

}  // namespace sdk::audioads

#pragma once
// Stand-in for the audio-advertisement SDK: a plugin object that requests and plays an
// audio ad when the device volume is audible, with its three callbacks (request
// completed, playback started, playback completed). The local implementation plays
// scripted test ads on the injected clock and raises the callbacks on the main thread.

#include <string>

#include "engine/core/Event.h"

namespace sdk::audioads {

// Request results: finished 1, no ad 2, volume not audible 3, failed 4, frequency cap 5.
enum class AdRequestResult : int {
    Finished = 1,
    NoAdAvailable = 2,
    VolumeNotAudible = 3,
    Failed = 4,
    FrequencyCapReached = 5
};
// Playback results: finished 0, skipped 1, stopped 2, canceled 3, failed 4.
enum class AdPlaybackResult : int { Finished = 0, Skipped = 1, Stopped = 2, Canceled = 3, Failed = 4 };

struct AudioAd {
    std::string id;
    float EstimatedRevenue = 0.0f;
};

class AudioAdsPlugin {
public:
    static AudioAdsPlugin* Instance();

    bool activeSelf() const { return _active; }
    void SetActive(bool active) { _active = active; }

    Event<AdRequestResult, const AudioAd*> OnAdRequestCompleted;
    Event<const AudioAd&> OnAdPlaybackStarted;
    Event<AdPlaybackResult> OnAdPlaybackCompleted;

    bool IsDeviceVolumeAudible() const;
    // Does nothing while the plugin object is inactive or an ad is under way.
    void RequestAndPlayAdIfDeviceVolumeIsAudible();

private:
    bool _active = false;
};

struct AudioAdScript {
    bool volumeAudible = true;
    double requestLatency = 0.5;
    AdRequestResult requestResult = AdRequestResult::Finished;
    double adSeconds = 15.0;
    AdPlaybackResult playbackResult = AdPlaybackResult::Finished;
    float estimatedRevenue = 0.002f;
};

class AudioAdsTesting {
public:
    static AudioAdScript& Script();
    static int requests();
    static bool playing();
    // Raise a callback with any value, also one the SDK does not list.
    static void RaiseRequestCompleted(int result);
    static void RaisePlaybackStarted(float estimatedRevenue);
    static void RaisePlaybackCompleted(int result);
    static void Reset();
};

}  // namespace sdk::audioads

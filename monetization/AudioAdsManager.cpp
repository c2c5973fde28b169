/*
 * Plays audio ads during races while the saved A/B test value is on. Starting arms each race and,
 * until a first ad has been dealt with, asks for one directly. After that Update counts down a gap
 * in eligible play time, and a coroutine then asks again and again until playback starts. The
 * plugin's callbacks lower and restore the mixer volumes, report to the event tracker and restart
 * the gap. The flags isFirstAudioAdPlayed, _isAdCurrentlyPlaying and adsGapOver decide which of
 * these steps may run.
 */
#include "monetization/AudioAdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/ModeState.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "monetization/ABTester.h"
#include "monetization/EventsTracking/EventsTracker.h"

using AddOns::Prefs;
using namespace sdk::audioads;
using VantrelMonetization::EventsTracking::AdCallLocation;
using VantrelMonetization::EventsTracking::EventsTracker;

Ref<AudioAdsManager> AudioAdsManager::Instance;

namespace {
constexpr float kFirstGapAtRaceStart = 1.5f;
constexpr float kLaterFirstAdDelay = 1.5f;
constexpr float kRecheckSeconds = 2.5f;
constexpr float kDuckedVolume = 0.5f;
constexpr float kNormalVolume = 1.0f;

void WriteStatus(const std::string& message) {
    RaceView().WriteDebugText(RaceDebugText::AudioAdsStatus, message);
}
}  // namespace

// [SECTION] lifecycle

void AudioAdsManager::Awake() {
    // A duplicate leaves before _live is set. OnEnable, OnDisable, Start and Update test _live, so
    // a duplicate adds no listener and asks for no ads through them.
    if (Instance) {
        Object::Destroy(gameObject());
        return;
    }
    _live = true;
    Instance = this;
    transform()->SetParent(nullptr);
    DontDestroyOnLoad(gameObject());
}

void AudioAdsManager::OnEnable() {
    if (!_live) return;
    isUsingAudioMob = Prefs::ABTest_AudioAds();
    ABTester::OnABTestCompleted.Add(this, &AudioAdsManager::OnAbTestCompleted);
}

void AudioAdsManager::OnDisable() {
    if (!_live) return;
    ABTester::OnABTestCompleted.Remove(this, &AudioAdsManager::OnAbTestCompleted);
}

void AudioAdsManager::Start() {
    if (_live && isUsingAudioMob) ActivateAndSubscribe();
}

// OnDisable removes only the A/B test listener; the plugin's three callbacks stay on until here.
void AudioAdsManager::OnDestroy() {
    if (!_subscribed || !audioMobPlugin) return;
    audioMobPlugin->OnAdRequestCompleted.RemoveAll(this);
    audioMobPlugin->OnAdPlaybackStarted.RemoveAll(this);
    audioMobPlugin->OnAdPlaybackCompleted.RemoveAll(this);
}

// Start, Starting and a finished A/B test can all come here, in any order. The plugin is activated
// each time, but _subscribed lets the handlers be added once; a second set would run each callback
// twice.
void AudioAdsManager::ActivateAndSubscribe() {
    if (!audioMobPlugin) audioMobPlugin = AudioAdsPlugin::Instance();
    audioMobPlugin->SetActive(true);
    if (_subscribed) return;
    _subscribed = true;
    audioMobPlugin->OnAdRequestCompleted.Add(this, &AudioAdsManager::OnAdRequestCompleted);
    audioMobPlugin->OnAdPlaybackStarted.Add(this, &AudioAdsManager::OnAdPlaybackStarted);
    audioMobPlugin->OnAdPlaybackCompleted.Add(this, &AudioAdsManager::OnAdPlaybackCompleted);
}

// Turning the test off does not unsubscribe. The callbacks read the saved value themselves and do
// nothing while it is off.
void AudioAdsManager::OnAbTestCompleted() {
    isUsingAudioMob = Prefs::ABTest_AudioAds();
    // A switch that turns on in the middle of a session needs the callbacks at once.
    if (isUsingAudioMob) ActivateAndSubscribe();
}

// [SECTION] requests

void AudioAdsManager::Starting() {
    Debug::Log("AudioAdsTesting- Pref Value Starting :" + text::ToText(Prefs::ABTest_AudioAds()));
    if (!Prefs::ABTest_AudioAds()) return;
    isUsingAudioMob = Prefs::ABTest_AudioAds();
    if (isUsingAudioMob) ActivateAndSubscribe();
    // A race after the first ad starts with this short gap instead of the full one. With play
    // eligible throughout, Update ends it after 1.5 s and the new recheck loop first asks 2.5 s
    // later, about 4 s in.
    adGapTimer = kFirstGapAtRaceStart;
    adsGapOver = false;
    if (!isFirstAudioAdPlayed && isUsingAudioMob) StartCoroutine(FirstAdRoutine());
}

// With the device volume inaudible no request is made, so no callback follows. The recheck loop
// tries again by itself; the first ad has to wait for the next call of Starting.
void AudioAdsManager::RequestAd() {
    if (audioMobPlugin && audioMobPlugin->IsDeviceVolumeAudible())
        audioMobPlugin->RequestAndPlayAdIfDeviceVolumeIsAudible();
}

Coroutine AudioAdsManager::FirstAdRoutine() {
    if (isFirstAudioAdPlayed) co_return;
    // The counter counts attempts, not ads played: the first attempt waits 0 s, each later one 1.5
    // s.
    co_await WaitForSeconds(firstAdCallingCount == 0 ? 0.0f : kLaterFirstAdDelay);
    ++firstAdCallingCount;
    if (isUsingAudioMob) RequestAd();
}

bool AudioAdsManager::InPlayFirstHalf() const {
    // The live race's level flow: every race scene has its own.
    const IRaceView& race = RaceView();
    return race.CurrentLevelState() == LevelState::InPlay && race.CanPlayAudioAd();
}

void AudioAdsManager::Update() {
    // The saved test value is read last: the flags rule out most frames on their own.
    if (!_live || !isFirstAudioAdPlayed || _isAdCurrentlyPlaying || adsGapOver) return;
    if (!Prefs::ABTest_AudioAds() || !InPlayFirstHalf()) return;
    // Only eligible frames count, so the gap stands still outside the part of a race that
    // InPlayFirstHalf accepts. A duration of 30 means 30 s of such play, not 30 s on the clock.
    adGapTimer -= Time::deltaTime();
    // Any step that reaches 0 ends the gap, however far past 0 it carries the timer.
    if (adGapTimer > 0.0f) return;
    adsGapOver = true;
    // One loop at a time; a leftover one would send requests of its own.
    if (adsTimerCoroutine) StopCoroutine(adsTimerCoroutine);
    adsTimerCoroutine = StartCoroutine(RecheckRoutine());
}

// A request does not end the loop: it repeats every 2.5 s until OnAdPlaybackStarted stops it or
// the race no longer allows ads. Eligibility is tested after the wait, because the race can change
// during it. If the loop ends by itself, adsGapOver stays true until Starting or ResetAdTimer
// clears it.
Coroutine AudioAdsManager::RecheckRoutine() {
    while (isFirstAudioAdPlayed && RaceView().CanPlayAudioAd()) {
        co_await WaitForSeconds(kRecheckSeconds);
        if (InPlayFirstHalf() && !_isAdCurrentlyPlaying && isUsingAudioMob) RequestAd();
    }
}

void AudioAdsManager::ResetAdTimer() {
    if (!Prefs::ABTest_AudioAds()) return;
    adsGapOver = false;
    adGapTimer = static_cast<float>(AudioAdTriggerDuration);
}

void AudioAdsManager::RestartGap() {
    // Set even when no ad was heard, as after a failed request. Update ignores the timer until
    // this is true, so this is what hands over from the first-ad routine to the timed gap.
    isFirstAudioAdPlayed = true;
    ResetAdTimer();
}

// [SECTION] volume

void AudioAdsManager::SetSoundFXVolume(float volume) {
    if (SoundManager* s = SoundManager::Instance.Get(); s && s->audioMixer) s->audioMixer->SetFloat("SoundFx", volume);
}

void AudioAdsManager::SetBgMusicVolume(float volume) {
    if (SoundManager* s = SoundManager::Instance.Get(); s && s->audioMixer) s->audioMixer->SetFloat("MusicFx", volume);
}

void AudioAdsManager::Restore() {
    _isAdCurrentlyPlaying = false;
    // A channel the player has switched off is left alone, so the end of an ad does not turn it
    // back up.
    if (Prefs::SoundsToggle()) SetSoundFXVolume(kNormalVolume);
    if (Prefs::MusicToggle()) SetBgMusicVolume(kNormalVolume);
}

// [SECTION] the SDK's callbacks

void AudioAdsManager::OnAdPlaybackStarted(const AudioAd& ad) {
    if (!Prefs::ABTest_AudioAds()) return;
    isFirstAudioAdPlayed = true;
    _isAdCurrentlyPlaying = true;
    if (Prefs::SoundsToggle()) SetSoundFXVolume(kDuckedVolume);
    if (Prefs::MusicToggle()) SetBgMusicVolume(kDuckedVolume);
    // Playback ends the asking. The next loop starts only when a restarted gap has run out.
    if (adsTimerCoroutine) StopCoroutine(adsTimerCoroutine);
    adsTimerCoroutine = {};
    // Kept because the completion callback brings only a result, and the report of a finished ad
    // needs the same revenue.
    _estimatedRevenue = ad.EstimatedRevenue;
    if (EventsTracker* t = EventsTracker::Instance.Get())
        t->TrackAdImpressionStatus(AdsImpressionStatusType::Show, AdType::Audio, AdCallLocation::Auto,
                                   _estimatedRevenue, "AudioMob", "");
    WriteStatus("Audio Mob Started Callback Received");
}

void AudioAdsManager::OnAdPlaybackCompleted(AdPlaybackResult result) {
    if (!Prefs::ABTest_AudioAds()) return;
    switch (result) {
        case AdPlaybackResult::Finished:
        case AdPlaybackResult::Skipped:
        case AdPlaybackResult::Stopped:
        case AdPlaybackResult::Canceled:
            // These four endings restart the full gap wherever the race stands, but only a
            // finished ad is reported as complete.
            Restore();
            RestartGap();
            if (result == AdPlaybackResult::Finished) {
                if (EventsTracker* t = EventsTracker::Instance.Get())
                    t->TrackAdImpressionStatus(AdsImpressionStatusType::Complete, AdType::Audio, AdCallLocation::Auto,
                                               _estimatedRevenue, "AudioMob", "");
                WriteStatus("Audio Mob Completed Callback Received");
            }
            return;
        case AdPlaybackResult::Failed:
            break;
        default:
            Debug::LogError(
                text::Format("Audio ad playback ended with an unknown result {0}", static_cast<int>(result)));
            break;
    }
    // A failed or unknown ending still brings the volume back, but restarts the gap only in
    // eligible play; elsewhere the timer and flags stay as they are for the next Starting.
    Restore();
    if (InPlayFirstHalf()) RestartGap();
}

void AudioAdsManager::OnAdRequestCompleted(AdRequestResult result, const AudioAd*) {
    if (!Prefs::ABTest_AudioAds()) return;
    switch (result) {
        case AdRequestResult::Finished:
            // The gap is left alone here, since the end of playback restarts it.
            Restore();
            return;
        case AdRequestResult::NoAdAvailable:
        case AdRequestResult::VolumeNotAudible:
        case AdRequestResult::Failed:
        case AdRequestResult::FrequencyCapReached:
            break;
        default:
            Debug::LogError(
                text::Format("Audio ad request ended with an unknown result {0}", static_cast<int>(result)));
            break;
    }
    Restore();
    // Without an ad no playback callback will come, so the gap is restarted here. After a first
    // request that found no ad, this also moves later tries from the first-ad routine to the
    // timer.
    if (InPlayFirstHalf()) RestartGap();
}

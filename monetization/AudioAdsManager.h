#pragma once
// Audio advertisements during races, while the audio-ads A/B test is on: the first one
// as soon as a race starts, later ones every 20 s of race time in the first half of the
// track. While one plays the effects and music are lowered. Kept across scenes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/audioads/AudioAdsPlugin.h"

class AudioAdsManager : public Behaviour {
public:
    static Ref<AudioAdsManager> Instance;
    sdk::audioads::AudioAdsPlugin* audioMobPlugin = nullptr;
    int AudioAdTriggerDuration = 20;
    float adGapTimer = 0.0f;
    bool adsGapOver = false;
    bool isFirstAudioAdPlayed = false;
    CoroutineHandle adsTimerCoroutine;
    bool _isAdCurrentlyPlaying = false;
    bool isUsingAudioMob = false;
    int firstAdCallingCount = 0;
    float _estimatedRevenue = 0.0f;

    void Starting();
    void OnAbTestCompleted();
    void ResetAdTimer();
    void SetSoundFXVolume(float volume);
    void SetBgMusicVolume(float volume);

    void OnAdRequestCompleted(sdk::audioads::AdRequestResult result, const sdk::audioads::AudioAd* ad);
    void OnAdPlaybackStarted(const sdk::audioads::AudioAd& ad);
    void OnAdPlaybackCompleted(sdk::audioads::AdPlaybackResult result);

    bool subscribedToSdk() const { return _subscribed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Coroutine FirstAdRoutine();
    Coroutine RecheckRoutine();
    void Restore();
    void RestartGap();
    void ActivateAndSubscribe();
    void RequestAd();
    bool InPlayFirstHalf() const;
    bool _live = false;
    bool _subscribed = false;
};

#pragma once
// The state of the mode in play that the services beneath the race and the park read: the
// race controller's settings switches and splash, the race's level numbers and the park's
// mode flag. They live here, below their owners, so that the sound, haptics, presentation,
// ads and analytics services can read them without reaching up; the race controller, the
// level flow and the park HUD name them as their own statics (`UIManager::SoundAllowed`,
// `LevelManager::currentPlayerLevel`, `HI_UIManager::isArcadeIdleGameplay`).
//
// What only a live race can answer (its level state, its player's racer, the debug texts of
// its HUD) the race registers as an IRaceView; until it does, the view reads as a race that
// is not running.

#include <string_view>

#include "foundation/LevelState.h"

struct ModeState {
    static bool soundAllowed;
    static bool hapticsAllowed;
    static bool displayingSplashScreen;
    static int currentPlayerLevel;
    static int currentDisplayLevel;
    static bool isArcadeIdleGameplay;
};

// The debug texts of the race HUD that the monetization package writes.
enum class RaceDebugText { ByteBrewStatus, RemoteConfigsStatus, AudioAdsStatus };

class IRaceView {
public:
    virtual ~IRaceView() = default;
    // The level state of the live level flow; ToBeStart when there is none.
    virtual LevelState CurrentLevelState() const = 0;
    // The level flow's audio-ad window (the player is in the first half of the track).
    virtual bool CanPlayAudioAd() const = 0;
    // The player's racer exists and has been initialised for the level.
    virtual bool PlayerRacerInitialized() const = 0;
    // Writes one of the HUD's debug texts; nothing when the scene has no such text.
    virtual void WriteDebugText(RaceDebugText which, std::string_view message) const = 0;
    // Rewrites the HUD's A/B test debug texts from the saved values.
    virtual void UpdateABTestTexts() const = 0;
    // The low-memory reaction: turns the race controller's particle effects or its
    // backgrounds off; false when there is no race controller.
    virtual bool TurnOffParticles() const = 0;
    virtual bool TurnOffBackgrounds() const = 0;
};

// The registered view, or one of a race that is not running.
const IRaceView& RaceView();
// The race registers its view when its level flow, controller or racers are created; the
// view must outlive every read (a static of the race).
void RegisterRaceView(const IRaceView* view);

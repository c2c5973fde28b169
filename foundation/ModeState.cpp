/*
 * Holds the mode flags as plain statics and hands out the current race view. RaceView falls back
 * to kNoRace, so callers can use the reference without a null check.
 */
#include "foundation/ModeState.h"

#include "engine/core/StaticReset.h"

bool ModeState::soundAllowed = true;
bool ModeState::hapticsAllowed = true;
bool ModeState::displayingSplashScreen = false;
int ModeState::currentPlayerLevel = 0;
int ModeState::currentDisplayLevel = 0;
bool ModeState::isArcadeIdleGameplay = false;

namespace {

class NoRace final : public IRaceView {
public:
    LevelState CurrentLevelState() const override { return LevelState::ToBeStart; }
    bool CanPlayAudioAd() const override { return false; }
    bool PlayerRacerInitialized() const override { return false; }
    void WriteDebugText(RaceDebugText, std::string_view) const override {}
    void UpdateABTestTexts() const override {}
    bool TurnOffParticles() const override { return false; }
    bool TurnOffBackgrounds() const override { return false; }
};

const NoRace kNoRace;
const IRaceView* registered = nullptr;

// These values repeat the initial ones above; a changed default must be changed in both places.
StaticReset resetModeState([] {
    ModeState::soundAllowed = true;
    ModeState::hapticsAllowed = true;
    ModeState::displayingSplashScreen = false;
    ModeState::currentPlayerLevel = 0;
    ModeState::currentDisplayLevel = 0;
    ModeState::isArcadeIdleGameplay = false;
});

}  // namespace

const IRaceView& RaceView() {
    return registered ? *registered : kNoRace;
}

// The pointer is kept, not owned; passing null brings kNoRace back.
void RegisterRaceView(const IRaceView* view) {
    registered = view;
}

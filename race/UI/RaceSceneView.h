#pragma once
// The race's answers to what the services beneath it read of a live race (its level state,
// its player's racer, its HUD's debug texts) and the switches the low-memory reaction turns
// off, registered when the level flow, the race controller or a racer is created.

#include "foundation/ModeState.h"

class RaceSceneView final : public IRaceView {
public:
    static void Register();

    LevelState CurrentLevelState() const override;
    bool CanPlayAudioAd() const override;
    bool PlayerRacerInitialized() const override;
    void WriteDebugText(RaceDebugText which, std::string_view message) const override;
    void UpdateABTestTexts() const override;
    bool TurnOffParticles() const override;
    bool TurnOffBackgrounds() const override;
};

#pragma once
// The race level's flow: its state, the player's level numbers, the track's start,
// finish and length, the four progress icons on the HUD, the tutorial-progress events
// of the first levels, and the level-complete sequence when the player crosses the
// finish.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LevelState.h"
#include "foundation/ModeState.h"

class LevelHelper;

class LevelManager : public Behaviour {
public:
    static Ref<LevelManager> instance;
    // The player's race level number of the running race (the saved level).
    static inline int& currentPlayerLevel = ModeState::currentPlayerLevel;
    // The index of the level data being played.
    static inline int& currentDisplayLevel = ModeState::currentDisplayLevel;
    static Event<> onLevelComplete;

    // The progress bar runs from -220 to 220 on the HUD.
    static constexpr float kBarStart = -220.0f;
    static constexpr float kBarLength = 440.0f;

    LevelManager();

    float totalDistance = 0.0f;
    Ref<LevelHelper> _currentLevelHelper;
    Ref<Transform> _startPoint;
    Ref<Transform> _finishPoint;
    // Where the racers are put back by a reset: the player's point, and one per
    // computer racer by its index among its siblings.
    Ref<Transform> playerStartingPoint;
    std::vector<Ref<Transform>> aiStartingPoint;
    // Computer racers already finished, by the racer's index among its siblings.
    std::vector<bool> _checkAiFinish = {false, false, false};
    int checkAiFinished = 0;  // not read
    LevelState currentLevelState = LevelState::ToBeStart;
    // True while the player's progress is below one half of the track.
    bool canPlayAudioAd = true;
    bool percent25 = false;
    bool percent50 = false;
    bool percent75 = false;
    // "None", or the power-up taken in the level ("Hoverboard", "Sleigh").
    std::string lastItemUsedInLev = "None";

    // position: how many computer racers finished before the player (0 = winner).
    void LevelComplete(int position);
    void UpdateLevelManagerStartFinishPoints(LevelHelper* helper);
    void UpdateIconPosition(Vector3 position, RectTransform* icon, bool isPlayer);
    void OpenProgressionPanel();
    void SendLevelCompleteEvent();
    // Hands an attribution event with this token to the attribution service.
    void AdjustTBIMethod(const std::string& token);
    // The attribution token of a completed level number, empty for other levels.
    static std::string MilestoneToken(int level);

    // The player's share of the track, 0 at the start and 1 at the finish (unclamped);
    // 0 while the track has no length.
    float Progress(Vector3 position) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void TutorialProgress(Vector3 playerPosition);
    bool FirstLevels() const;
    void MoveIconsToStart();
    bool _zeroLengthLogged = false;
};

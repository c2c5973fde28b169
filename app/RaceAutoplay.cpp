/*
 * Plays a level by pressing the same UI buttons a player has, and records how each racer did.
 * PlayLevel is the loop: it starts the level, lets PressRecommended and, in some levels,
 * PressPowerUp act before each frame step, then reads the level manager and fills a LevelOutcome.
 * The press functions keep no state and decide from the scene as it stands, so a caller with its
 * own frame loop can also call them once a frame.
 */
#include "app/RaceAutoplay.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/PrivacyPolicyManager.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

bool LevelOutcome::allFinished() const {
    return std::all_of(racers.begin(), racers.end(), [](const RacerFinish& r) { return r.finished; });
}

std::string LevelOutcome::Describe() const {
    std::vector<const RacerFinish*> order;
    for (const RacerFinish& r : racers)
        order.push_back(&r);
    // Finishers come first, by time; two racers who did not finish compare as equal, so the stable
    // sort leaves them in slot order. Times of 18.2, none, 17.9, none list slots 2, 0, 1, 3.
    std::stable_sort(order.begin(), order.end(), [](const RacerFinish* a, const RacerFinish* b) {
        if (a->finished != b->finished) return a->finished;
        return a->finished && a->seconds < b->seconds;
    });
    std::string out = text::Format("level {0} (set index {1}):", levelNumber, levelIndex);
    for (size_t i = 0; i < order.size(); ++i) {
        out += text::Format("{0} {1}. {2} ", i == 0 ? "" : ",", i + 1, order[i]->name);
        out += order[i]->finished ? text::Format("{0:F2} s", order[i]->seconds) : std::string("did not finish");
    }
    out += place > 0 ? text::Format("; player's place {0}", place) : std::string("; the player did not finish");
    if (!powerUp.empty()) out += "; power-up " + powerUp;
    return out;
}

namespace RaceAutoplay {

namespace {
// A power-up button is pressed once it has popped in to its full size.
constexpr float kPoppedIn = 0.99f;
}  // namespace

bool AcceptPrivacyPolicy() {
    auto* popup = FindObjectOfType<PrivacyPolicyManager>();
    if (!popup) return false;
    // The button is matched by its object name, so renaming it in the popup makes this return
    // false, as if no popup were up.
    for (Button* button : popup->gameObject()->GetComponentsInChildren<Button>())
        if (button->gameObject()->name == "Continue") return button->Click();
    return false;
}

bool PressRecommended(RaceScene::Scene& s) {
    VehicleController* player = s.racers.player;
    if (!player || !s.generator || !s.hud) return false;
    const auto& offered = s.generator->availableVehicles;
    // After a power-up the game recommends nothing more in the level; the player then
    // picks the fastest offered shape for the section, as the computer racers do.
    const bool recommending = !s.uiManager || s.uiManager->itemUsed == "none";
    const VehicleType wanted =
        recommending ? player->_recommendedVehicle : player->GetHighSpeedVehicle(player->currentObstacle.obstacleType);
    if (player->isHoverBoardSelected || player->isSleighSelected) return false;
    auto it = std::find(offered.begin(), offered.end(), wanted);
    // Pressing for the current shape is skipped, so the presses PlayLevel counts are attempts to
    // change shape, not one per frame.
    if (it == offered.end() || player->currentVehicleType == *it) return false;
    // Buttons and offered vehicles are paired by position: the vehicle at offered[2] is pressed
    // through selectionButtons[2]. Both lists must keep the same order.
    const auto index = static_cast<size_t>(it - offered.begin());
    if (index >= s.hud->selectionButtons.size()) return false;
    GameObject* button = s.hud->selectionButtons[index].mainButton.Get();
    Button* press = button ? button->GetComponent<Button>() : nullptr;
    return press && press->Click();
}

bool PressPowerUp(RaceScene::Scene& s) {
    for (Button* button : {s.hudExtras.hoverBoardButton, s.hudExtras.sleighButton}) {
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        // A button still growing, say at scale 0.5, is passed over; the caller's next frame tries
        // it again.
        if (button->transform()->localScale().x < kPoppedIn) continue;
        return button->Click();
    }
    return false;
}

bool TakesPowerUpIn(int levelNumber) {
    // Levels 1, 3 and 5 take it, 2 and 4 do not. The choice rests on the number alone, so a replay
    // of a level chooses the same.
    return levelNumber % 2 == 1;
}

LevelOutcome PlayLevel(RaceScene::Scene& s, float dt, float limitSeconds, int maxFrames) {
    LevelOutcome out;
    // Number, index and names are filled in before the checks below, so a level that cannot start
    // still returns an outcome that says which level it was, with 0 frames.
    out.levelNumber = AddOns::Prefs::UserLev();
    out.levelIndex = s.generator ? s.generator->currentLevelIndex : -1;
    std::vector<VehicleController*> racers = s.all();
    for (size_t i = 0; i < out.racers.size() && i < racers.size(); ++i)
        if (racers[i]) out.racers[i].name = racers[i]->gameObject()->name;
    LevelManager* lm = s.levelManager;
    if (!lm || !s.uiManager || racers.empty() || !racers[0]) return out;

    if (!RaceScene::StartLevel(s, dt)) return out;
    const bool takePowerUp = TakesPowerUpIn(out.levelNumber);
    const float start = Time::time();
    while (Time::time() - start < limitSeconds && !out.allFinished() && (maxFrames <= 0 || out.frames < maxFrames)) {
        if (!out.racers[0].finished && PressRecommended(s)) ++out.presses;
        if (!out.racers[0].finished && takePowerUp && s.uiManager->itemUsed == "none") PressPowerUp(s);
        Engine::StepFrame(dt);
        ++out.frames;
        // Read after the step, so a finish is stamped with the end of the frame in which it is
        // seen. Racers seen in the same frame share a time.
        const float now = Time::time() - start;
        if (!out.racers[0].finished && lm->currentLevelState == LevelState::Passed) {
            out.racers[0].finished = true;
            out.racers[0].seconds = now;
            // The trophy index counts from 0, places from 1: index 0 is place 1, and place 0 stays
            // free to mean not finished.
            out.place = s.uiManager->TrophyImageIndex + 1;
        }
        // Slot 0 is the player, so computer racer i goes to slot i + 1: flag 0 marks racers[1].
        // The finished test keeps the first time, as the flag may stay set.
        for (size_t i = 0; i + 1 < out.racers.size() && i < lm->_checkAiFinish.size(); ++i)
            if (!out.racers[i + 1].finished && lm->_checkAiFinish[i]) {
                out.racers[i + 1].finished = true;
                out.racers[i + 1].seconds = now;
            }
    }
    if (s.uiManager->itemUsed != "none") out.powerUp = s.uiManager->itemUsed;
    return out;
}

}  // namespace RaceAutoplay

/*
 * Taps through the building view one decision per frame. Play steps the engine and hands the
 * current scene to Act, which opens a building's panel on one frame and answers it on a later one,
 * once the panel has opened. The building asked about and those turned down are kept between
 * frames and forgotten when a different MetaManager appears. The reported stages are the
 * difference between purchase counts read before and after the loop.
 */
#include "app/MetaAutoplay.h"

#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Meta/BuildingsProgress.h"
#include "park/Meta/MetaManager.h"

namespace {
// A minute of the view at 60 frames a second is more than nine stages take.
constexpr int kFrameLimit = 60 * 60;

// When Parse yields nothing the count is 0, so the difference taken in Play still works.
int Purchases() {
    const auto p = BuildingsProgress::Parse(PlayerPrefs::GetString(MetaManager::Key));
    return p ? p->purchases : 0;
}

bool Visible(const Button* b) {
    return b && b->gameObject()->activeInHierarchy();
}
}  // namespace

std::string MetaOutcome::Describe() const {
    return text::Format("meta autoplay: {0} stages bought, race cash {1} -> {2}, \"Buildings\" {3}{4}", stagesBought,
                        cashAtStart, cashAtEnd, buildings, backToRace ? ", back to the race" : "");
}

bool MetaPlayer::Act(MetaScene::Scene& scene) {
    MetaManager* meta = scene.meta;
    if (!meta || meta->purchaseInProgress()) return false;
    if (meta != _view) {
        // A new visit: what was too dear may not be any more.
        _view = meta;
        _unaffordable.clear();
        _asked = -1;
    }
    Transform* panel = meta->upgradePanel.Get();
    const float panelScale = panel && panel->gameObject()->activeInHierarchy() ? panel->localScale().x : 0.0f;
    // A panel still growing, say at scale 0.5, is not answered; the frame ends at the
    // opening-or-closing test below.
    if (_asked >= 0 && panelScale > 0.99f) {
        // The first two choices are for cash: the cheaper the cash covers.
        for (size_t i = 0; i < 2 && i < scene.choiceButtons.size(); ++i)
            if (scene.choiceButtons[i]->interactable && scene.choiceButtons[i]->Click()) {
                _asked = -1;
                return false;
            }
        // Neither cash choice took a tap, so this building is skipped for the rest of the visit;
        // otherwise the loop below would keep reopening its panel. A building that did sell a
        // stage is not marked and is asked again.
        _unaffordable.insert(_asked);
        _asked = -1;
        if (scene.closeButton) scene.closeButton->Click();
        return false;
    }
    // Opening or closing.
    if (panelScale > 0.0f || _asked >= 0) return false;
    for (size_t b = 0; b < scene.buildingButtons.size(); ++b) {
        if (!Visible(scene.buildingButtons[b]) || _unaffordable.count(static_cast<int>(b))) continue;
        if (scene.buildingButtons[b]->Click()) _asked = static_cast<int>(b);
        return false;
    }
    // Reached only when each building button is hidden or marked unaffordable.
    if (Visible(scene.raceButton)) return scene.raceButton->Click();
    if (Visible(scene.continueButton)) scene.continueButton->Click();
    return false;
}

namespace MetaAutoplay {

MetaOutcome Play(float dt, int maxFrames) {
    MetaOutcome o;
    o.cashAtStart = AddOns::Prefs::UserCash();
    const int before = Purchases();
    MetaPlayer player;
    const int limit = maxFrames > 0 ? maxFrames : kFrameLimit;
    for (int f = 0; f < limit && !Application::quitRequested(); ++f) {
        Engine::StepFrame(dt);
        ++o.frames;
        if (SceneManager::GetActiveScene().buildIndex != MetaScene::kSceneIndex) break;
        if (player.Act(MetaScene::Current())) {
            o.backToRace = true;
            Engine::StepFrame(dt);  // the race loads at the end of this frame
            ++o.frames;
            break;
        }
    }
    o.stagesBought = Purchases() - before;
    o.cashAtEnd = AddOns::Prefs::UserCash();
    o.buildings = PlayerPrefs::GetString(MetaManager::Key);
    return o;
}

}  // namespace MetaAutoplay

/*
 * Runs the building scene from the moment it opens: reads the stored progress, shows the models
 * already bought and decides which buttons the player may tap. Start fixes the order: cash and
 * buttons first, then the restored models, then the tutorial step, which also raises the visit
 * count. RestoreBuiltScene ends in SetupCurrentBuilding, which reads the progress again and hands
 * a copy to the RefreshButtons coroutine. That coroutine fills _levelsArray, from which the
 * affordability notices are worked out, so a notice is only as fresh as the last refresh.
 */
#include "park/Meta/MetaManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "park/Meta/MetaCameraManager.h"

using AddOns::Debugger;
using AddOns::Extensions;
using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;

namespace {
// These go straight to SceneManager::LoadScene, so they have to match the scene indices it uses.
constexpr int kRaceScene = 0;
constexpr int kMetaScene = 1;
constexpr int kLastCode = BuildingsProgress::kLastCode;
// A damaged value is quoted in the log up to this length.
constexpr size_t kQuoted = 64;

// An empty reference is passed over, so an object left unassigned in the scene does not stop the
// rest.
void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

void MetaManager::Awake() {
    // Invoke looks its target up by this text, so it must equal the string that Start and
    // Tutorials pass and be registered before they run.
    RegisterInvokable("ShowGameSwitchButton", [this] { ShowGameSwitchButton(); });
    RegisterInvokable("SwitchBackToMainCamera", [this] { SwitchBackToMainCamera(); });
}

void MetaManager::Start() {
    ShowCash();
    SetupCurrentBuilding(0.0f);
    RestoreBuiltScene();
    Tutorials();
    // Tutorials has already raised the count: a stored 1 reads as 2 here and passes, while the
    // first visit, 0 raised to 1, does not.
    if (Prefs::ArcadeIdlePlayedCount() > 1) Invoke("ShowGameSwitchButton", 4.0f);
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->HideMrec();
}

// The flag outlasts the call. SetCurrentBuildingId hides the button again, and RefreshButtons
// brings it back only when the flag is set.
void MetaManager::ShowGameSwitchButton() {
    _canShowSwitchButton = true;
    Show(gameplaySwitchButton, true);
}

void MetaManager::ShowCash() {
    if (Text* t = cashText.Get()) t->SetText(std::to_string(Prefs::UserCash()));
}

// [progress]

BuildingsProgress MetaManager::ReadProgress() {
    // Storing the fresh value and reading it back sends a first run through the same Parse as a
    // later one.
    if (!PlayerPrefs::HasKey(Key)) PlayerPrefs::SetString(Key, BuildingsProgress::kFresh);
    const std::string value = PlayerPrefs::GetString(Key);
    std::string why;
    if (std::optional<BuildingsProgress> p = BuildingsProgress::Parse(value, &why)) return *p;
    // A value the game cannot have written: start the buildings over rather than read
    // codes that would index past the scene's models.
    const std::string quoted = value.size() > kQuoted ? value.substr(0, kQuoted) + "..." : value;
    Debugger::LogError(
        text::Format("The saved \"{0}\" value \"{1}\" is damaged ({2}); the buildings start over from {3}", Key, quoted,
                     why, BuildingsProgress::kFresh));
    // Replacing the text at once lets the next read succeed. Start alone leads to three reads, and
    // each would log the error again.
    PlayerPrefs::SetString(Key, BuildingsProgress::kFresh);
    PlayerPrefs::Save();
    return BuildingsProgress{};
}

void MetaManager::SaveProgress(const BuildingsProgress& progress) {
    PlayerPrefs::SetString(Key, progress.ToString());
    // The cash paid and the stage bought reach the disk together.
    PlayerPrefs::Save();
}

// Image i stands for purchase i + 1: with 2 purchases, images 0 and 1 are full and image 2 is
// empty. kLastCode fills the whole bar, however many images it has.
void MetaManager::FillProgressBar(int purchases) {
    for (size_t i = 0; i < progressBarImages.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const bool full = (purchases >= n && purchases != 0) || purchases == kLastCode;
        if (Image* image = progressBarImages[i].Get()) image->SetFillAmount(full ? 1.0f : 0.0f);
    }
}

// [setup]

void MetaManager::SetupCurrentBuilding(float delay, bool endsPurchase) {
    const BuildingsProgress p = ReadProgress();
    // Decided on the value just read: the codes of the last refresh may be a whole purchase
    // behind, and would offer a finished building again.
    const bool allBuilt = isUsingUnlockingStructure && BuildingsProgress::Finished(p.codes[2]);
    const bool offerInTurn = isUsingUnlockingStructure && !allBuilt;
    // Once all is built, index keeps its last value, since nothing is left to take a turn.
    if (offerInTurn) index = p.structureIndex;
    StartCoroutine(RefreshButtons(p, delay, offerInTurn, endsPurchase));
    if (allBuilt) {
        for (const Ref<GameObject>& b : buttons)
            Show(b, false);
        Show(gameplaySwitchButton, false);
    }
}

// The progress is taken by value because the coroutine can still be waiting after
// SetupCurrentBuilding has returned and its local copy is gone.
Coroutine MetaManager::RefreshButtons(BuildingsProgress progress, float delay, bool offerInTurn, bool endsPurchase) {
    if (delay > 0.0f) co_await WaitForSeconds(delay);
    _levelsArray = progress.codes;
    for (size_t b = 0; b < buttons.size() && b < _levelsArray.size(); ++b)
        Show(buttons[b], !BuildingsProgress::Finished(_levelsArray[b]));
    if (_canShowSwitchButton) Show(gameplaySwitchButton, true);
    RefreshNotifications();
    // The loop above opened a button for each unfinished building; in turn mode this narrows them
    // to the one at index, and to none if that one is finished.
    if (offerInTurn) {
        currentBuildingId = index;
        for (size_t b = 0; b < buttons.size(); ++b)
            Show(buttons[b], static_cast<int>(b) == index && b < _levelsArray.size() &&
                                 !BuildingsProgress::Finished(_levelsArray[b]));
        RefreshNotifications();
    }
    // Cleared last, after the delay, so that a tap during the wait is still ignored by
    // SetCurrentBuildingId.
    if (endsPurchase) _purchaseInProgress = false;
}

void MetaManager::RefreshNotifications() {
    // The notices belong to the later visits, once the tutorials are over.
    if (Prefs::ArcadeIdlePlayedCount() < 3 || !metaGameplayData) return;
    const int cash = Prefs::UserCash();
    for (size_t b = 0; b < buttons.size() && b < _levelsArray.size(); ++b) {
        GameObject* button = buttons[b].Get();
        // The notice is child 1, so a button with fewer than two children has none to switch.
        if (!button || button->transform()->childCount() < 2) continue;
        // StageEntry is asked with a number one above NextStage: a next stage of 0 asks for 1.
        const int stageNumber = BuildingsProgress::NextStage(_levelsArray[b]) + 1;
        const BuildingLevel* next = metaGameplayData->StageEntry(static_cast<int>(b), stageNumber, 0);
        // Cash equal to the price is enough. Without an entry for the stage the notice is hidden.
        button->transform()->GetChild(1)->gameObject()->SetActive(next && cash >= next->price);
    }
}

// The step is chosen by the count before this visit, so 0 means the first one. A tutorials list
// that is too short is tolerated: a missing entry comes back as null and is skipped.
void MetaManager::Tutorials() {
    const int visits = Prefs::ArcadeIdlePlayedCount();
    auto tutorial = [this](size_t i) -> GameObject* { return i < tutorials.size() ? tutorials[i].Get() : nullptr; };
    auto show = [&](size_t i, bool shown) {
        if (GameObject* t = tutorial(i)) t->SetActive(shown);
    };
    switch (visits) {
        case 0:
            show(0, true);
            show(1, false);
            show(2, false);
            break;
        case 1: {
            show(0, false);
            show(1, true);
            show(2, false);
            GameObject* t = tutorial(1);
            if (t && t->transform()->childCount() > 1 && t->transform()->GetChild(1)->childCount() > 0) {
                Transform* steps = t->transform()->GetChild(1)->GetChild(0);
                // The start delays are staggered by 0.3 seconds, so the steps appear one after
                // another at 0.3, 0.6, 0.9 and so on.
                for (int i = 0; i < steps->childCount(); ++i)
                    Extensions::PopUp(steps->GetChild(i), 1.1f, 0.3f, 0.3f * static_cast<float>(i + 1), false, true);
            }
            break;
        }
        case 2:
            show(0, false);
            show(1, false);
            // Start schedules the same call after 4 seconds on this visit too; this one brings the
            // button 2 seconds earlier.
            Invoke("ShowGameSwitchButton", 2.0f);
            break;
        default:
            break;
    }
    Prefs::SetArcadeIdlePlayedCount(visits + 1);
}

// Walks through every stage and variant of each building, shows the one that matches the saved
// code and hides the other models. It can be run again at any time, because it works from the
// stored progress and not from what is currently visible.
void MetaManager::RestoreBuiltScene() {
    const BuildingsProgress p = ReadProgress();
    FillProgressBar(p.purchases);
    for (size_t b = 0; b < blocks.size() && b < p.codes.size(); ++b) {
        const int building = static_cast<int>(b);
        const int code = p.codes[b];
        const int builtStage = BuildingsProgress::BuiltStage(code);
        const int builtVariant = BuildingsProgress::BuiltVariant(code);
        const auto& stages = blocks[b].blockStructures;
        for (size_t s = 0; s < stages.size(); ++s)
            for (size_t v = 0; v < BuildingsProgress::kVariants; ++v) {
                BlockVariant* e = Variant(building, static_cast<int>(s), static_cast<int>(v));
                if (!e) continue;
                if (static_cast<int>(s) == builtStage && static_cast<int>(v) == builtVariant) {
                    Show(e->variantBase, true);
                    Show(e->variant, true);
                    // b stays below the number of codes, three, so slot 3, which holds the
                    // preview, is not overwritten here.
                    buildingBlocks[b] = {building, builtStage, builtVariant};
                    if (b < visitors.size() && visitors[b] && !visitors[b]->activeSelf()) Show(visitors[b], true);
                    if (building == 0) SetRollerCoasters(true, builtStage);
                    continue;
                }
                // Only the model is hidden here. With variant 2 built, building 0 shows foundation
                // 2 at the stages that are not built and hides 0 and 1; a negative built variant
                // falls back to foundation 0.
                Show(e->variant, false);
                // Building 0's foundation of the built variant stands under every stage.
                if (building == 0) Show(e->variantBase, static_cast<int>(v) == std::max(builtVariant, 0));
            }
    }
    // The buttons follow a moment later. endsPurchase keeps its default of false, so this refresh
    // leaves a running purchase marked as such.
    SetupCurrentBuilding(0.1f);
}

// [buttons]

void MetaManager::SetCurrentBuildingId(int bId) {
    // Checked before the purchase flag, so a wrongly bound button is logged even while a purchase
    // runs.
    if (bId < 0 || bId >= BuildingsProgress::kBuildings) {
        Debugger::LogError(text::Format("Argument out of range: bId {0}", bId));
        return;
    }
    if (_purchaseInProgress) return;
    // In turn mode the argument does not select anything: RefreshButtons sets currentBuildingId
    // from index.
    if (!isUsingUnlockingStructure) currentBuildingId = bId;
    for (const Ref<GameObject>& b : buttons)
        Show(b, false);
    Show(gameplaySwitchButton, false);
}

// Only the panel goes. The buttons that SetCurrentBuildingId hid stay hidden until the next
// refresh.
void MetaManager::CloseUpgradePanel() {
    Extensions::PopDown(upgradePanel.Get(), 1.1f, 0.3f, 0.0f, false, false);
}

void MetaManager::OpenGameplay() {
    SceneManager::LoadScene(kRaceScene);
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->PlayInterstitialAd(AdCallLocation::SwitchMode);
}

void MetaManager::RestartMeta() {
    SceneManager::LoadScene(kMetaScene);
}

// The label is updated at once, but the affordability notices wait for the next refresh.
void MetaManager::AddCash() {
    Prefs::AddUserCash(100000);
    ShowCash();
}

void MetaManager::SwitchBackToMainCamera() {
    if (MetaCameraManager* cams = cameraManager.Get()) cams->SwitchCamera(MetaCameras::Main);
}

// The upgrade panel and the purchase of a stage: the preview, the three ways to pay, the
// saved state and the build-up that presents it.

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "park/Meta/MetaCameraManager.h"
#include "park/Meta/MetaManager.h"

using AddOns::Debugger;
using AddOns::Extensions;
using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;

namespace {
constexpr int kVariants = BuildingsProgress::kVariants;
// Seconds per part: the build-up's start stagger, its length in D, and the collapse's stagger.
constexpr float kBuildStep = 0.15f;
// Longer than the stagger between parts, so the length reported for a build-up lies beyond its
// last hop.
constexpr float kBuildTimePerPart = 0.3f;
constexpr float kCollapseStep = 0.0725f;
// The reward lands, then the building goes up.
constexpr float kAfterRewardDelay = 0.25f;

int Parts(const BlockVariant& v) {
    return static_cast<int>(v.variantChildren.size());
}

// Looks at the object's own switch, not at its parents'; an empty reference counts as hidden.
bool Visible(const Ref<GameObject>& go) {
    return go && go->activeSelf();
}

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

// True means the building can index the codes, the scene blocks and the price table, and has a
// stage left to buy. Callers rely on it before they use metaGameplayData or NextStage unchecked.
bool MetaManager::Offerable(int building, const BuildingsProgress& progress, const char* what) const {
    if (building < 0 || building >= BuildingsProgress::kBuildings || static_cast<size_t>(building) >= blocks.size() ||
        !metaGameplayData || static_cast<size_t>(building) >= metaGameplayData->buildings.size()) {
        Debugger::LogError(text::Format("{0}: building {1} is not in the scene or the data", what, building));
        return false;
    }
    // The last stage has no next one: buying it again would start the building over.
    if (BuildingsProgress::Finished(progress.codes[static_cast<size_t>(building)])) {
        Debugger::LogWarning(text::Format("{0}: building {1} is finished", what, building));
        return false;
    }
    return true;
}

// Opens the panel for the building on offer and previews its next stage. The argument only selects
// the camera, which is why its limit is the camera count; the building itself comes from
// currentBuildingId.
void MetaManager::SetupUpgradePanel(int clickedBuildingID) {
    if (clickedBuildingID < 0 || clickedBuildingID >= kMetaCameraCount) {
        Debugger::LogError(text::Format("Argument out of range: clickedBuildingID {0}", clickedBuildingID));
        return;
    }
    // Returns before the camera or the models are touched, so a building going up is not replaced
    // by a hologram.
    if (_purchaseInProgress) return;
    const BuildingsProgress p = ReadProgress();
    const int b = currentBuildingId;
    if (!Offerable(b, p, "SetupUpgradePanel")) return;
    const int code = p.codes[static_cast<size_t>(b)];
    const int stage = BuildingsProgress::NextStage(code);

    if (MetaCameraManager* cams = cameraManager.Get()) cams->SwitchCamera(static_cast<MetaCameras>(clickedBuildingID));

    // The hologram of variant 1 stands where the built stage stood.
    if (code > 0) {
        if (BlockVariant* built =
                Variant(b, BuildingsProgress::BuiltStage(code), BuildingsProgress::BuiltVariant(code));
            built && Visible(built->variant))
            SetVariant(*built, false, b == 0);
    }
    // The coasters are separate from the variants' models, so building 0's preview has to hide
    // them itself.
    if (b == 0) SetRollerCoasters(false, -1);
    for (int v = 0; v < kVariants; ++v) {
        BlockVariant* e = Variant(b, stage, v);
        if (!e) continue;
        // Variant 1 alone is previewed, with its base and in the hologram material; the other two
        // are hidden so that the models do not overlap.
        if (v == 0) {
            Show(e->variantBase, true);
            for (const Ref<Transform>& part : e->variantChildren)
                if (part)
                    if (auto* r = part->GetComponent<MeshRenderer>()) r->SetSharedMaterial(hologramMaterial);
            Show(e->variant, true);
            // The slot after the three buildings' own records what is previewed. Present compares
            // it with the bought stage to know whether there are holograms to clear away.
            buildingBlocks[3] = {b, stage, 0};
        } else {
            SetVariant(*e, false, b == 0);
        }
    }

    Extensions::PopUp(upgradePanel.Get(), 1.1f, 0.3f, 0.0f, false, true);
    for (size_t i = 0; i < upgradePanelChildren.size(); ++i)
        Extensions::PopUp(upgradePanelChildren[i].Get(), 1.1f, 0.3f, 0.3f * static_cast<float>(i + 1), false, true);
    Extensions::PopUp(upgradePanelCloseButton.Get(), 1.1f, 0.3f, 1.3f, false, true);

    const int cash = Prefs::UserCash();
    for (size_t i = 0; i < metaUpgradeButtons.size(); ++i) {
        // stage is zero-based while the table counts from 1. A building at code 5 is offered stage
        // 2, so its buttons read the entries of level 3.
        const BuildingLevel* entry = metaGameplayData->StageEntry(b, stage + 1, static_cast<int>(i));
        if (!entry) continue;
        const MetaUpgradeButton& choice = metaUpgradeButtons[i];
        if (Image* icon = choice.variantIcon.Get()) icon->sprite = entry->sprite;
        if (Button* button = choice.variantButton.Get()) button->interactable = cash >= entry->price;
        if (Text* price = choice.priceText.Get())
            price->SetText(entry->isRewardedAdBased ? std::string("FREE") : std::to_string(entry->price));
    }
}

void MetaManager::PurchaseBuilding(int buildingVariant) {
    Purchase(buildingVariant, Payment::Cash);
}

void MetaManager::PurchaseBuildingByAd(int buildingVariant) {
    Purchase(buildingVariant, Payment::RewardedAd);
}

// Takes no cash and shows no ad. Present then collapses the models it finds visible instead of
// first clearing the preview.
void MetaManager::PurchaseBuildingWithoutAd(int buildingVariant) {
    Purchase(buildingVariant, Payment::Free);
}

// Checks the variant, the running purchase and the building, in that order, before any payment
// begins. Cash and free purchases go on to GoAhead at once; an ad purchase gets there from its
// callback.
void MetaManager::Purchase(int buildingVariant, Payment payment) {
    if (buildingVariant < 1 || buildingVariant > kVariants) {
        Debugger::LogError(text::Format("Argument out of range: buildingVariant {0}", buildingVariant));
        return;
    }
    // A second tap while the first purchase is under way (its ad showing, its building
    // going up) would pay and build the same stage again.
    if (_purchaseInProgress) return;
    const BuildingsProgress p = ReadProgress();
    const int b = currentBuildingId;
    if (!Offerable(b, p, "Purchase")) return;
    switch (payment) {
        case Payment::Cash: {
            // The price belongs to the code the building will have: code 5 with variant 3 becomes
            // 9, the table's last entry.
            const int code = BuildingsProgress::NewCode(p.codes[static_cast<size_t>(b)], buildingVariant);
            const BuildingLevel* entry = metaGameplayData->Entry(b, code);
            // Cash equal to the price is enough. Otherwise nothing is charged and the preview is
            // taken down.
            if (!entry || Prefs::UserCash() < entry->price) {
                UndoPreview();
                SetupCurrentBuilding(2.0f);
                return;
            }
            // Price check and charge follow each other without a wait, and GoAhead runs in the
            // same call, so no other purchase can slip in between.
            Prefs::SetUserCash(Prefs::UserCash() - entry->price);
            ShowCash();
            GoAhead(b, buildingVariant, payment);
            return;
        }
        case Payment::RewardedAd: {
            AdsManager* ads = AdsManager::Instance.Get();
            // With no ad ready, the panel and the preview stay as they are and another choice can
            // still be made.
            if (!ads || !ads->RewardedAdAvailable()) return;
            // Set before the ad is requested, so taps made while it shows are refused, and a
            // callback that comes during the call itself finds the flag already set.
            _purchaseInProgress = true;
            Ref<MetaManager> self = this;
            // The building is captured at the tap, so the reward goes to it even if
            // currentBuildingId changes during the ad. The Ref covers a manager that is gone when
            // the ad ends.
            ads->PlayRewardedAd(AdCallLocation::SpecialOption, [self, b, buildingVariant](bool granted) {
                MetaManager* m = self.Get();
                if (!m) return;
                if (!granted) {
                    // No GoAhead follows on this path, so the flag is released here; left set, it
                    // would keep the panel and further purchases refused.
                    m->_purchaseInProgress = false;
                    m->UndoPreview();
                    return;
                }
                m->StartCoroutine(m->AfterReward(b, buildingVariant));
            });
            return;
        }
        case Payment::Free:
            GoAhead(b, buildingVariant, payment);
            return;
    }
}

// Ignored during a purchase, since taking the scene back would disturb the ad's pending reward or
// the building going up.
void MetaManager::CancelUpgradePanel() {
    if (!_purchaseInProgress) UndoPreview();
}

// The common way back for a cancelled panel, a purchase the cash does not cover and an ad without
// a reward.
void MetaManager::UndoPreview() {
    CloseUpgradePanel();
    SwitchBackToMainCamera();
    RestoreBuiltScene();
}

// _purchaseInProgress stays set through this wait, so no second purchase can start between the
// reward and the building.
Coroutine MetaManager::AfterReward(int building, int buildingVariant) {
    co_await WaitForSeconds(kAfterRewardDelay);
    GoAhead(building, buildingVariant, Payment::RewardedAd);
}

// Every kind of payment ends here: the new code is saved, then the build-up is started. The
// progress is read and checked again, because an ad may have run since Purchase looked at it.
void MetaManager::GoAhead(int building, int buildingVariant, Payment payment) {
    BuildingsProgress p = ReadProgress();
    if (!Offerable(building, p, "Purchase")) {
        _purchaseInProgress = false;
        return;
    }
    _purchaseInProgress = true;
    // The old code and its next stage are kept before the entry is overwritten, as Present needs
    // them to find the model being replaced. Code 2 with variant 3 gives stage 1 and new code 6.
    const int code = p.codes[static_cast<size_t>(building)];
    const int stage = BuildingsProgress::NextStage(code);
    p.codes[static_cast<size_t>(building)] = BuildingsProgress::NewCode(code, buildingVariant);
    if (isUsingUnlockingStructure) {
        // The offer goes round the buildings: 0, 1, 2 and back to 0.
        index = p.structureIndex >= BuildingsProgress::kBuildings - 1 ? 0 : p.structureIndex + 1;
        p.structureIndex = index;
    }
    // Nine stages in all: a count already at nine (from a value put together by hand) must
    // not be saved as one the game refuses to read.
    p.purchases = std::min(p.purchases + 1, BuildingsProgress::kLastCode);
    FillProgressBar(p.purchases);
    // Saved before the animation starts, so the bought stage does not depend on the build-up
    // running to its end.
    SaveProgress(p);
    const float d = Present(building, code, stage, buildingVariant, payment);
    CloseUpgradePanel();
    SetupCurrentBuilding(d, true);
}

// Clears away the preview and the previous stage, then starts the new one. code is the value
// before the purchase, s the zero-based new stage and v the variant from 1 to 3. Returns the
// seconds the show lasts, or 0 when the scene lacks the bought variant.
float MetaManager::Present(int b, int code, int s, int v, Payment payment) {
    const bool paid = payment != Payment::Free;
    // Both building and stage must match, since the slot may still hold an earlier preview.
    const bool previewed = buildingBlocks[3].buildingId == b && buildingBlocks[3].levelId == s;
    float start = 0.0f;
    float d = 0.0f;
    for (int i = 1; i <= kVariants; ++i) {
        BlockVariant* e = Variant(b, s, i - 1);
        if (!e) continue;
        if (previewed) {
            if (paid) {
                // After a payment the holograms vanish without a collapse. From the second stage
                // on, the first variant with parts also sets the start delay, and the zero test
                // keeps the others from adding to it.
                SetVariant(*e, false, b == 0);
                if (start == 0.0f && s > 0) start += static_cast<float>(Parts(*e)) * kBuildStep;
            } else if (i != v && Visible(e->variant)) {
                // Without payment, visible models collapse in turn: each one's parts push start
                // back, so four parts delay whatever follows by 0.6 s.
                StartCoroutine(Collapse(b, s, i - 1, start, kCollapseStep));
                if (b == 0) Show(e->variantBase, false);
                start += static_cast<float>(Parts(*e)) * kBuildStep;
            }
        }
        // Variants after the bought one still pass through the clearing above, but the start they
        // add no longer reaches BuildUp or d.
        if (i != v) continue;
        if (s > 0) {
            // Zero-based and taken from the old code: 5 gives 1, the middle variant of stage 1,
            // which is s - 1 here.
            const int previous = BuildingsProgress::BuiltVariant(code);
            if (BlockVariant* before = Variant(b, s - 1, previous)) {
                if (paid) {
                    // The preview had hidden this model, so it is shown again to be seen
                    // collapsing.
                    Show(before->variant, true);
                    StartCoroutine(Collapse(b, s - 1, previous, 0.0f, kCollapseStep));
                    if (b == 0) Show(before->variantBase, false);
                    if (start == 0.0f) start += static_cast<float>(Parts(*before)) * kBuildStep;
                } else if (Visible(before->variant)) {
                    // Here the old stage waits behind any variants already collapsing, and only if
                    // it is still on show.
                    StartCoroutine(Collapse(b, s - 1, previous, start, kCollapseStep));
                    if (b == 0) Show(before->variantBase, false);
                    start += static_cast<float>(Parts(*before)) * kBuildStep;
                }
            }
        }
        Show(e->variantBase, true);
        StartCoroutine(BuildUp(b, s, i - 1, start, kBuildStep));
        // Written in the building's own slot; v - 1 turns the button's number into the zero-based
        // variant.
        buildingBlocks[static_cast<size_t>(b)] = {b, s, v - 1};
        // With a start of 0.6 and five parts d is 0.6 + 5 x 0.3 = 2.1 s; the camera goes back
        // after 2.1 / 1.5 = 1.4 s and the coaster appears at 2.1 s.
        d = start + static_cast<float>(Parts(*e)) * kBuildTimePerPart;
        // The method is named by a string, so renaming SwitchBackToMainCamera means changing this
        // text as well.
        Invoke("SwitchBackToMainCamera", d / 1.5f);
        CloseUpgradePanel();
        // Building 0's coasters are indexed by stage, so this shows coaster s and hides those of
        // the other stages.
        if (b == 0) StartCoroutine(RollerCoasters(d, true, s));
        // A building's visitors are switched on with its first stage; later purchases find them
        // active and leave them alone.
        if (static_cast<size_t>(b) < visitors.size() && visitors[static_cast<size_t>(b)] &&
            !visitors[static_cast<size_t>(b)]->activeSelf())
            Show(visitors[static_cast<size_t>(b)], true);
    }
    return d;
}

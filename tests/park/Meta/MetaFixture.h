/*
 * Builds a complete meta view in memory and gives tests short questions to ask about it. OpenView
 * creates the manager, its price data and the objects it drives, and wires them together by hand;
 * a test then steps frames and reads the result through helpers such as Shown, Hologram and
 * LiveCamera. Saved progress goes through PlayerPrefs rather than through the view, so a test has
 * to store it before the view starts. Most objects begin hidden or at a neutral value, so that a
 * change made by the view can be told from the set-up.
 */
#pragma once
// A small meta view: three buildings of three stages of three variants (each a foundation
// and a model of a few parts), the building buttons with their notices, the upgrade panel
// with its three choices, the switch button, the progress bar, the tutorials, building 0's
// roller coasters, the visitors and four virtual cameras; prices 100, 200, ... 900 per
// building, the third variant of each stage ad-based. Scene 0 and scene 1 are counted
// when loaded. The monetization objects come from MonetizationFixture when a test builds them.

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Meta/MetaCameraManager.h"
#include "park/Meta/MetaManager.h"
#include "tests/monetization/MonetizationFixture.h"

// The helpers take building, stage and variant counted from 0, while the saved code counts from 1:
// V(b, s, v) is the model for code s * 3 + v + 1, so V(0, 1, 2) belongs to code 6.
class MetaFixture : public MonetizationFixture {
protected:
    static constexpr int kParts = 3;

    // Entry k holds variant k % 3 of stage k / 3, and buying it leads to code k + 1. For building
    // 0, k = 5 gives price 600, level 2, the ad mark and the name "B0_5". Each call makes new
    // data, so a test can change or drop its own.
    static std::shared_ptr<MetaGameplayData> Data() {
        auto data = std::make_shared<MetaGameplayData>();
        for (int b = 0; b < 3; ++b) {
            MetaBuilding building;
            for (int k = 0; k < 9; ++k)
                building.buildingLevels.push_back(
                    {100 * (k + 1), k / 3 + 1, k % 3 == 2, "B" + std::to_string(b) + "_" + std::to_string(k)});
            data->buildings.push_back(building);
        }
        return data;
    }

    // Builds the view; settings may be changed before its first frame.
    void OpenView(bool structure, int progressImages = 9) {
        // The scene builders count and create nothing, so a test that loads a scene checks the
        // counter and not the scene's content.
        SceneManager::RegisterScene(0, "Race", [this] { ++raceBuilds; });
        SceneManager::RegisterScene(1, "Meta", [this] { ++metaBuilds; });
        BuildScope scope;
        GameObject* root = GameObject::Create("Meta");
        meta = root->AddComponent<MetaManager>();
        meta->metaGameplayData = Data();
        meta->isUsingUnlockingStructure = structure;
        meta->regularMaterial = Material::Create("Regular", Color::white());
        meta->hologramMaterial = Material::Create("Hologram", {0.3f, 0.9f, 1.0f, 0.5f});

        GameObject* rig = GameObject::Create("Cameras");
        cams = rig->AddComponent<MetaCameraManager>();
        // The order fixes the indices LiveCamera returns: 0 is the main view, 1 the camera for
        // building 0 and 2 the one for building 1.
        for (const char* name : {"Main", "RollerCoaster", "Shop", "Statue"}) {
            auto* cam = GameObject::Create(name, rig->transform())->AddComponent<VirtualCamera>();
            cameras.push_back(cam);
            cams->cameras.push_back(cam);
        }
        meta->cameraManager = cams;

        GameObject* canvas = GameObject::CreateUI("Canvas");
        meta->cashText = GameObject::CreateUI("Cash", canvas->transform())->AddComponent<Text>();
        for (int b = 0; b < 3; ++b) {
            GameObject* button = GameObject::CreateUI("Building" + std::to_string(b), canvas->transform());
            // The label has to be created before the notice, because NoticeShown takes the notice
            // as the button's second child.
            GameObject::CreateUI("Label", button->transform());
            GameObject::CreateUI("Notice", button->transform())->SetActive(false);
            meta->buttons.push_back(button);
        }
        switchButton = GameObject::CreateUI("RaceButton", canvas->transform());
        switchButton->SetActive(false);
        meta->gameplaySwitchButton = switchButton;
        GameObject* panel = GameObject::CreateUI("UpgradePanel", canvas->transform());
        // The panel starts scaled to zero but active: it is shown and put away by its scale, not
        // by its active flag.
        panel->transform()->SetLocalScale(Vector3::zero());
        meta->upgradePanel = panel->transform();
        for (int i = 0; i < 2; ++i)
            meta->upgradePanelChildren.push_back(
                GameObject::CreateUI("Part" + std::to_string(i), panel->transform())->transform());
        meta->upgradePanelCloseButton = GameObject::CreateUI("Close", panel->transform())->transform();
        for (size_t i = 0; i < 3; ++i) {
            GameObject* choice = GameObject::CreateUI("Choice" + std::to_string(i), panel->transform());
            meta->metaUpgradeButtons[i] = {GameObject::CreateUI("Icon", choice->transform())->AddComponent<Image>(),
                                           GameObject::CreateUI("Price", choice->transform())->AddComponent<Text>(),
                                           choice->AddComponent<Button>()};
        }
        for (int i = 0; i < progressImages; ++i) {
            auto* image = GameObject::CreateUI("Bar" + std::to_string(i), canvas->transform())->AddComponent<Image>();
            // Half full is neither of the values the tests expect, 0 or 1, so an image the view
            // never touched fails the check.
            image->SetFillAmount(0.5f);
            meta->progressBarImages.push_back(image);
        }
        for (int t = 0; t < 3; ++t) {
            GameObject* tutorial = GameObject::CreateUI("Tutorial" + std::to_string(t), canvas->transform());
            // The child order matters: the box must be the second child and the lines its first,
            // since the tutorial test reaches them by index.
            GameObject::CreateUI("Hand", tutorial->transform());
            GameObject* box = GameObject::CreateUI("Box", tutorial->transform());
            GameObject* lines = GameObject::CreateUI("Lines", box->transform());
            for (int l = 0; l < 3; ++l)
                GameObject::CreateUI("Line" + std::to_string(l), lines->transform());
            tutorial->SetActive(false);
            meta->tutorials.push_back(tutorial);
        }
        for (int s = 0; s < 3; ++s) {
            GameObject* coaster = GameObject::Create("Coaster" + std::to_string(s));
            coaster->SetActive(false);
            meta->rollerCoasters.push_back(coaster);
        }
        for (int b = 0; b < 3; ++b) {
            GameObject* v = GameObject::Create("Visitors" + std::to_string(b));
            v->SetActive(false);
            meta->visitors.push_back(v);
            MetaBlock block;
            for (int s = 0; s < 3; ++s) {
                BlockLevel level;
                for (int k = 0; k < 3; ++k) {
                    const std::string name =
                        "B" + std::to_string(b) + "S" + std::to_string(s) + "V" + std::to_string(k);
                    BlockVariant variant;
                    variant.variantBase = GameObject::Create(name + "Base");
                    // Foundations and models start hidden, so whatever a test finds shown was
                    // switched on by the view.
                    variant.variantBase->SetActive(false);
                    GameObject* model = GameObject::Create(name);
                    model->transform()->SetPosition({10.0f * static_cast<float>(b), 0, 0});
                    for (int p = 0; p < kParts; ++p) {
                        GameObject* part = GameObject::Create(name + "P" + std::to_string(p), model->transform());
                        // Heights run on from stage to stage: part 2 of stage 1 sits at 1 * 3 + 2
                        // = 5. The local x is 0, which the purchase tests use to tell that a part
                        // has come to rest.
                        part->transform()->SetLocalPosition({0, static_cast<float>(s * kParts + p), 0});
                        part->AddComponent<MeshRenderer>()->SetSharedMaterial(meta->regularMaterial);
                        variant.variantChildren.push_back(part->transform());
                    }
                    model->SetActive(false);
                    variant.variant = model;
                    level.buildingVariants.push_back(variant);
                }
                // Each stage gets a single block level, which is why V can read blockLevels[0].
                block.blockStructures.push_back({{level}});
            }
            meta->blocks.push_back(block);
        }
    }

    // Returns a reference into the manager's own blocks, so a test sees changes the view makes to
    // the variant, such as a new order of its parts. The indices are not checked and must lie in
    // 0..2.
    BlockVariant& V(int b, int s, int v) {
        return meta->blocks[static_cast<size_t>(b)]
            .blockStructures[static_cast<size_t>(s)]
            .blockLevels[0]
            .buildingVariants[static_cast<size_t>(v)];
    }
    bool Shown(int b, int s, int v) { return V(b, s, v).variant->activeSelf(); }
    bool BaseShown(int b, int s, int v) { return V(b, s, v).variantBase->activeSelf(); }
    // The first part stands for the whole model; the materials of the other parts are not
    // compared.
    bool Hologram(int b, int s, int v) {
        return V(b, s, v).variantChildren[0]->GetComponent<MeshRenderer>()->sharedMaterial() == meta->hologramMaterial;
    }
    bool ButtonShown(int b) { return meta->buttons[static_cast<size_t>(b)]->activeSelf(); }
    bool NoticeShown(int b) {
        return meta->buttons[static_cast<size_t>(b)]->transform()->GetChild(1)->gameObject()->activeSelf();
    }
    // The live camera is the one with priority 20. The result is its position in the list, or -1
    // when no camera has that priority.
    int LiveCamera() {
        for (size_t i = 0; i < cameras.size(); ++i)
            if (cameras[i]->priority == 20) return static_cast<int>(i);
        return -1;
    }
    // Reads the saved text straight from the preferences, so a test sees what a restart would find
    // and not what the view holds in memory.
    static std::string Stored() { return PlayerPrefs::GetString(MetaManager::Key); }
    static void Store(const std::string& value) { PlayerPrefs::SetString(MetaManager::Key, value); }

    MetaManager* meta = nullptr;
    MetaCameraManager* cams = nullptr;
    // OpenView appends here and never clears. A test that opens a second view and asks for the
    // live camera must clear the list first, or the old view's cameras are searched before the new
    // ones.
    std::vector<VirtualCamera*> cameras;
    GameObject* switchButton = nullptr;
    int raceBuilds = 0;
    int metaBuilds = 0;
};

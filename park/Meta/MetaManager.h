#pragma once
// The meta view (the alternative scene 1): three buildings bought stage by stage, one of
// three variants at each stage, for race cash, a rewarded ad or nothing, as the scene's
// buttons choose. It keeps the progress in the preference "Buildings" (BuildingsProgress),
// rebuilds the built variants at the start, previews the next stage as a hologram in the
// upgrade panel, builds a purchase up part by part, fills the progress bar, runs the first
// visits' tutorials, points the view's cameras and leads back to the race.
//
// A finished building is never offered nor bought again; one purchase runs at a time (a
// second tap while one is under way is ignored until the building is set up again after it).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "park/Meta/BuildingBlock.h"
#include "park/Meta/BuildingsProgress.h"
#include "park/Meta/MetaBlock.h"
#include "park/Meta/MetaGameplayData.h"
#include "park/Meta/MetaUpgradeButton.h"

class GameObject;
class Image;
class MetaCameraManager;
class Text;
class Transform;

class MetaManager : public Behaviour {
public:
    static constexpr const char* Key = "Buildings";

    // [settings]
    std::shared_ptr<const MetaGameplayData> metaGameplayData;
    Ref<Text> cashText;
    // One per building; child 1 is the notice that the next stage is affordable.
    std::vector<Ref<GameObject>> buttons;
    Ref<Transform> upgradePanel;
    std::vector<Ref<Transform>> upgradePanelChildren;
    Ref<Transform> upgradePanelCloseButton;
    Ref<GameObject> gameplaySwitchButton;
    Ref<MetaCameraManager> cameraManager;
    // Buildings are offered one at a time in turn; otherwise the player picks one.
    bool isUsingUnlockingStructure = false;
    std::vector<Ref<Image>> progressBarImages;
    std::vector<Ref<GameObject>> rollerCoasters;  // one per stage of building 0
    std::vector<Ref<GameObject>> visitors;        // one per building
    MaterialRef regularMaterial;
    MaterialRef hologramMaterial;
    std::vector<Ref<GameObject>> tutorials;  // three
    std::vector<MetaBlock> blocks;           // one per building
    // 0-2: what each building shows as built; 3: the variant being previewed.
    std::array<BuildingBlock, 4> buildingBlocks{};
    std::array<MetaUpgradeButton, 3> metaUpgradeButtons{};

    // [state]
    int currentBuildingId = 0;
    int index = 0;  // the structure index

    // Bound to the scene's buttons. Arguments out of range are refused with an error.
    void SetCurrentBuildingId(int bId);
    void SetupUpgradePanel(int clickedBuildingID);
    void PurchaseBuilding(int buildingVariant);
    void PurchaseBuildingByAd(int buildingVariant);
    void PurchaseBuildingWithoutAd(int buildingVariant);
    void CloseUpgradePanel();
    // The panel's close button: the panel goes, the view returns to the overview and the
    // scene stands as saved again (the preview gone, the buttons back). Not while a
    // purchase is under way.
    void CancelUpgradePanel();
    void OpenGameplay();
    void RestartMeta();
    void AddCash();
    void CallPopUpEffect(Transform* popUpTransform, float startingDelay, float duration);
    void CallPopDownEffect(Transform* popDownTransform);
    void CallScaleZero(Transform* popUpTransform);
    void SwitchBackToMainCamera();

    // The three building codes as the last button refresh read them.
    const std::array<int, 3>& levelsArray() const { return _levelsArray; }
    bool purchaseInProgress() const { return _purchaseInProgress; }

protected:
    void Awake() override;
    void Start() override;

private:
    enum class Payment { Cash, RewardedAd, Free };

    void ShowGameSwitchButton();
    // The stored progress; a missing value is created fresh, a damaged one logged and reset.
    BuildingsProgress ReadProgress();
    void SaveProgress(const BuildingsProgress& progress);
    void SetupCurrentBuilding(float delay, bool endsPurchase = false);
    Coroutine RefreshButtons(BuildingsProgress progress, float delay, bool offerInTurn, bool endsPurchase);
    void RefreshNotifications();
    void Tutorials();
    void RestoreBuiltScene();
    void FillProgressBar(int purchases);
    void ShowCash();

    // [purchase] MetaManager.Purchase.cpp
    // The building a purchase or panel is for, when it may have one: the building and its
    // data exist and it is not finished.
    bool Offerable(int building, const BuildingsProgress& progress, const char* what) const;
    void Purchase(int buildingVariant, Payment payment);
    void GoAhead(int building, int buildingVariant, Payment payment);
    // Panel closed, overview camera, the scene rebuilt as saved.
    void UndoPreview();
    Coroutine AfterReward(int building, int buildingVariant);
    // Returns D, the time the build-up takes.
    float Present(int building, int code, int stage, int buildingVariant, Payment payment);

    // [effects] MetaManager.Effects.cpp
    BlockVariant* Variant(int building, int stage, int variant);
    void SetVariant(BlockVariant& v, bool shown, bool withBase);
    Coroutine BuildUp(int building, int stage, int variant, float startDelay, float step);
    Coroutine Collapse(int building, int stage, int variant, float startDelay, float step);
    Coroutine Hop(Ref<Transform> part, float delay, float duration, bool buildUp);
    Coroutine RollerCoasters(float delay, bool status, int stageId);
    void SetRollerCoasters(bool status, int stageId);

    std::array<int, 3> _levelsArray{};
    bool _canShowSwitchButton = false;
    bool _purchaseInProgress = false;
    // The rest position of each part while a hop runs on it, so a hop that cuts into
    // another starts from where the part belongs.
    struct HopRest {
        uint64_t token = 0;
        Vector3 rest;
    };
    std::map<uint64_t, HopRest> _hops;
    uint64_t _hopTokens = 0;
};

#pragma once
// A small park for the pad tests: the flight service, the park data (the small tables, the
// car ride priced as the test asks), the cash tuning with its bills, the HUD's wallet, two
// entry gates each with its gate and keeper pads, and the car zone's ride, shop and
// decoration with their pads. Optionally the ad services, with the test ads scripted. The
// character is a plain object: a test stands it on a pad by calling the pad's trigger
// operations once per step, as the relay does.

#include <optional>
#include <string>
#include <vector>

#include "content/monetization/MonetizationObjects.h"
#include "engine/Engine.h"
#include "foundation/AddOns/MovementHandler.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/CashSystem/CashManager.h"
#include "park/Data/DataManager.h"
#include "park/Data/ParkSaveFile.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/Player/PlayerController.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"
#include "park/Unlockers/DecorUnlocker.h"
#include "park/Unlockers/EntryGateUnlocker.h"
#include "park/Unlockers/GateKeeperAIUnlocker.h"
#include "park/Unlockers/RideUnlocker.h"
#include "park/Unlockers/RideboyUnlocker.h"
#include "park/Unlockers/ShopUnlocker.h"
#include "sdk/admob/MobileAdsTesting.h"
#include "sdk/applovin/MaxSdkTesting.h"
#include "tests/park/Data/ParkDataFixture.h"
#include "tests/support/SceneFixture.h"

struct PadOptions {
    std::vector<int32_t> ridePrices{101, 251};  // the car ride's levels
    bool keeperPadsFirst = false;               // enable each keeper's pad before its gate's
    bool ads = false;
    bool adsFill = true;
    std::optional<int> wallet;  // the saved wallet, when not the one saved before
    bool keepSave = false;      // load what the last run saved, rather than a fresh park
    // The tables price the first gate and the first ride zone only: the second gate's pads
    // and the car zone's find no entry of theirs in the park record.
    bool firstGateAndZoneOnly = false;
};

class PadFixture : public SceneFixture {
protected:
    using AdsManager = VantrelMonetization::AdsManagement::AdsManager;

    using Options = PadOptions;

    // Saves a park for the next Build to load.
    void SaveParkFile(const ThemePark& park) {
        ParkSaveFile::Save("TestPark.dat", park);
        _keepSave = true;
    }
    // A save holding only the car zone's ride record (and the open first gate).
    static ThemePark ParkWithRide(LevelUpData ride) {
        ThemePark park;
        park.entryGates = MakeArray<EntryGate>(3);
        (*park.entryGates)[0].levelUpData.level = 1;
        park.rideZones = MakeArray<RideZone>(kVehicleTypeCount);
        (*park.rideZones)[static_cast<size_t>(VehicleType::Car)].rideLevelUpData = ride;
        return park;
    }

    void Build(const Options& o = {}) {
        gates.clear();
        gatePads.clear();
        keeperPads.clear();
        if (o.wallet) AddOns::Prefs::SetHI_UserCash(*o.wallet);
        // A park left by the last case was saved on its way out.
        if (!o.keepSave && !_keepSave) ParkSaveFile::Delete("TestPark.dat");
        _keepSave = false;
        if (o.ads) ScriptAds({{"fill", o.adsFill}, {"showSeconds", 1.0}, {"reward", "beforeClose"}});
        {
            BuildScope scope;
            GameObject::Create("MovementHandler")->AddComponent<MovementHandler>()->linearCurve =
                AnimationCurve::Linear(0, 0, 1, 1);
            auto asset = SmallParkAsset();
            (*asset->themeParkData.pricings.rideZonePricings)[static_cast<size_t>(VehicleType::Car)]
                .ridePricingRecord = {MakeArray<int32_t>(o.ridePrices.size())};
            *(*asset->themeParkData.pricings.rideZonePricings)[static_cast<size_t>(VehicleType::Car)]
                 .ridePricingRecord.pricingLevels = o.ridePrices;
            if (o.firstGateAndZoneOnly) {
                Pricings& p = asset->themeParkData.pricings;
                p.entryGatePricings.priceRecords->resize(1);
                p.entryGateKeeperPricing.priceRecords->resize(1);
                p.rideZonePricings->resize(1);
                asset->themeParkData.stats.rideZoneStats->resize(1);
            }
            data = GameObject::Create("DataManager")->AddComponent<DataManager>();
            data->themeParkDataSo = asset;
            cash = GameObject::Create("CashManager")->AddComponent<CashManager>();
            cash->animationDropDelay = 0.05f;
            cash->animationCashUnitMoveTime = 0.4f;
            cash->cashUnit = Prefab("Bill", [] { return GameObject::Create("Bill"); });
            GameObject* canvas = GameObject::CreateUI("HUD");
            hud = canvas->AddComponent<HI_UIManager>();
            hud->cashCountText = GameObject::CreateUI("Count", canvas->transform())->AddComponent<Text>();
            GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
            character = GameObject::Create("Player");
            character->transform()->SetPosition({0, 0, -3});

            for (uint8_t i = 0; i < 2; ++i) {
                GameObject* go = GameObject::Create("Gate" + std::to_string(i));
                go->transform()->SetPosition({20.0f * i, 0, 0});
                GameObject::Create("Queue", go->transform())->AddComponent<QueueSystem>();
                GameObject::Create("Pile", go->transform())->AddComponent<CashContainerHandler>();
                auto* gate = go->AddComponent<EntryGateHandler>();
                gate->dataIndex = i;
                gate->aiTrans = GameObject::Create("Keeper", go->transform())->transform();
                gates.push_back(gate);
                if (o.keeperPadsFirst) {
                    keeperPads.push_back(PadOn<GateKeeperAIUnlocker>(go->transform(), "KeeperPad"));
                    gatePads.push_back(PadOn<EntryGateUnlocker>(go->transform(), "GatePad"));
                } else {
                    gatePads.push_back(PadOn<EntryGateUnlocker>(go->transform(), "GatePad"));
                    keeperPads.push_back(PadOn<GateKeeperAIUnlocker>(go->transform(), "KeeperPad"));
                }
            }
            ride = Place<RideHandler>("Ride");
            ride->aiTrans = GameObject::Create("Attendant", ride->transform())->transform();
            ridePad = PadOn<RideUnlocker>(ride->transform(), "RidePad");
            rideboyPad = PadOn<RideboyUnlocker>(ride->transform(), "RideboyPad");
            shop = Place<ShopHandler>("Shop");
            shopPad = PadOn<ShopUnlocker>(shop->transform(), "ShopPad");
            decor = Place<DecorHandler>("Decor");
            decorPad = PadOn<DecorUnlocker>(decor->transform(), "DecorPad");
            if (o.ads) {
                for (const char* marker : {"ABTest_Ads_Introduction_conducted", "ABTest_Ads_Interval_conducted"})
                    PlayerPrefs::SetInt(marker, 1);
                monetization = BuildMonetizationObjects();
            }
        }
        PlayerController::playerTransform = character->transform();
        HI_UIManager::DisplayingSplashScreen = false;
        // The park data arrives on the first frame; the ad services need a few seconds.
        StepFrames(1);
        if (o.ads) StepSeconds(4.0f);
    }

    static void ScriptAds(const nlohmann::json& rewarded) {
        for (auto* script : {&sdk::admob::MobileAdsTesting::Script(), &sdk::applovin::MaxSdkTesting::Script()})
            script->SetFormat("rewarded", rewarded);
    }
    static int RewardedShows() {
        return sdk::admob::MobileAdsTesting::ShowCount("rewarded") +
               sdk::applovin::MaxSdkTesting::ShowCount("rewarded");
    }

    template <class T>
    T* Place(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({-10, 0, 10});
        GameObject::Create("Queue", go->transform())->AddComponent<QueueSystem>();
        GameObject::Create("Pile", go->transform())->AddComponent<CashContainerHandler>();
        GameObject::Create("Art", go->transform());
        T* t = go->AddComponent<T>();
        t->rideVehicleType = VehicleType::Car;
        return t;
    }

    // A pad with its canvas parts, paid in cash at first and in cash or ads after.
    template <class T>
    T* PadOn(Transform* owner, const std::string& name) {
        GameObject* go = GameObject::Create(name, owner);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        T* pad = go->AddComponent<T>();
        pad->boxCollider = box;
        pad->unlockerSource = LevelUpSource::Cash;
        pad->upgraderSource = LevelUpSource::Dynamic;
        GameObject* canvas = GameObject::CreateUI("Canvas", go->transform());
        pad->unlockFillImg = GameObject::CreateUI("Fill", canvas->transform())->AddComponent<Image>();
        pad->priceText = GameObject::CreateUI("Price", canvas->transform())->AddComponent<Text>();
        pad->captionText = GameObject::CreateUI("Caption", canvas->transform())->AddComponent<Text>();
        pad->priceDisplayer = GameObject::CreateUI("PriceGroup", canvas->transform());
        pad->adDisplayer = GameObject::CreateUI("AdGroup", canvas->transform());
        pad->adIcon = GameObject::CreateUI("AdIcon", pad->adDisplayer->transform());
        pad->loadingAdIconRT =
            static_cast<RectTransform*>(GameObject::CreateUI("Spinner", pad->adDisplayer->transform())->transform());
        pad->bgRT = static_cast<RectTransform*>(canvas->transform());
        return pad;
    }

    // The character steps on, stays the seconds (one trigger call per step) and steps off.
    void Stand(Unlocker* pad, float seconds) {
        pad->TriggerEnter(character);
        Stay(pad, seconds);
        pad->TriggerExit(character);
    }
    void Stay(Unlocker* pad, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            pad->TriggerStay(character);
            StepFrames(1);
        }
    }

    static LevelUpData& CarZone(LevelUpData RideZone::*item) {
        return (*DataManager::ThemePark().rideZones)[static_cast<size_t>(VehicleType::Car)].*item;
    }
    static LevelUpData& Gate(size_t i, LevelUpData EntryGate::*item) {
        return (*DataManager::ThemePark().entryGates)[i].*item;
    }

    DataManager* data = nullptr;
    CashManager* cash = nullptr;
    HI_UIManager* hud = nullptr;
    GameObject* character = nullptr;
    std::vector<EntryGateHandler*> gates;
    std::vector<EntryGateUnlocker*> gatePads;
    std::vector<GateKeeperAIUnlocker*> keeperPads;
    RideHandler* ride = nullptr;
    ShopHandler* shop = nullptr;
    DecorHandler* decor = nullptr;
    RideUnlocker* ridePad = nullptr;
    RideboyUnlocker* rideboyPad = nullptr;
    ShopUnlocker* shopPad = nullptr;
    DecorUnlocker* decorPad = nullptr;
    MonetizationObjects monetization;

private:
    bool _keepSave = false;
};

#pragma once
// Level-flow fixtures: a small scene (game manager, level manager, level generator on the
// shipped section templates) fed with hand-made level sets, and the whole race scene on
// the shipped data.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/race/RaceLayers.h"
#include "content/race/RaceScene.h"
#include "content/race/VehicleAssets.h"
#include "engine/Engine.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/GameManager.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelHelper.h"
#include "race/Level/LevelManager.h"
#include "race/SO/VehicleData.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/common/RecordFile.h"
#include "sdk/firebase/Firebase.h"
#include "tests/support/SceneFixture.h"

class LevelFixture : public SceneFixture {
protected:
    using Tweak = std::function<void(LevelGeneratorManager&)>;

    static std::shared_ptr<LevelData> MakeLevel(std::vector<VehicleType> vehicles,
                                                std::vector<ObstacleType> platforms) {
        auto data = std::make_shared<LevelData>();
        data->level.vehicles = std::move(vehicles);
        data->level.platforms = std::move(platforms);
        return data;
    }

    // n levels; level i runs i + 1 roads then the finish, so its length tells it apart.
    static LevelSet MakeSet(int n, std::vector<VehicleType> vehicles = {VehicleType::Human, VehicleType::Car}) {
        LevelSet set;
        for (int i = 0; i < n; ++i) {
            std::vector<ObstacleType> platforms(static_cast<size_t>(i + 1), ObstacleType::Road);
            platforms.push_back(ObstacleType::FinishPoint);
            set.push_back(MakeLevel(vehicles, platforms));
        }
        return set;
    }

    // A fresh engine with no saved preferences and no records of the stand-in services, for the next case of a table.
    void Fresh() {
        ResetEngine();
        PlayerPrefs::DeleteAll();
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(dataDir, ec))
            if (f.path().extension() == ".jsonl") std::filesystem::remove(f.path(), ec);
        log.Clear();
    }

    // The small scene; `tweak` sets the generator up before anything wakes.
    void BuildMini(const Tweak& tweak, bool withLevelManager = true, bool registerTemplates = true) {
        RaceLayers::Configure();
        if (registerTemplates) RaceScene::RegisterSectionTemplates();
        BuildScope scope;
        gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gameManager->vehicleData = VehicleAssets::Load();
        if (withLevelManager) levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        GameObject* g = GameObject::Create("LevelGenerator");
        generator = g->AddComponent<LevelGeneratorManager>();
        generator->levelHelper = GameObject::Create("Level", g->transform())->AddComponent<LevelHelper>();
        if (tweak) tweak(*generator);
    }

    void BuildMiniWith(LevelSet set, bool withLevelManager = true) {
        BuildMini([&](LevelGeneratorManager& g) { g.levelsData = std::move(set); }, withLevelManager);
    }

    Transform* Track() const { return generator->levelHelper->transform(); }

    std::vector<std::string> SectionNames() const {
        std::vector<std::string> out;
        for (int i = 0; i < Track()->childCount(); ++i)
            out.push_back(Track()->GetChild(i)->gameObject()->name);
        return out;
    }

    static std::vector<std::string> Names(const std::vector<ObstacleType>& kinds) {
        std::vector<std::string> out;
        for (ObstacleType k : kinds)
            out.emplace_back(ToString(k));
        return out;
    }

    // The whole race scene on the shipped data.
    void BuildRace() {
        race = RaceScene::Build();
        gameManager = race.gameManager;
        levelManager = race.levelManager;
        generator = race.generator;
    }

    static std::vector<std::string> AttributionTokens() {
        std::vector<std::string> out;
        for (const auto& r : sdk::RecordFile::ReadAll(sdk::adjust::Adjust::RecordFileName()))
            if (r.value("kind", "") == "event") out.push_back(r.value("token", ""));
        return out;
    }

    // The parameters of each analytics event of that name, in the order sent.
    static std::vector<nlohmann::json> TrackedEvents(const std::string& name) {
        std::vector<nlohmann::json> out;
        for (const auto& r : sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName())) {
            if (r.value("name", "") != name || r.value("kind", "") == "userProperty") continue;
            nlohmann::json params = nlohmann::json::object();
            for (const auto& p : r["parameters"])
                params[p["name"].get<std::string>()] = p["value"];
            out.push_back(params);
        }
        return out;
    }
    static std::vector<std::string> TutorialSteps() {
        std::vector<std::string> out;
        for (const auto& p : TrackedEvents("tutorialInProgress"))
            out.push_back(p.value("stepName", ""));
        return out;
    }

    // The race scene with its services started (the analytics back-ends ready).
    void BuildRaceAndSettle() {
        BuildRace();
        StepSeconds(4.0f);
    }

    GameManager* gameManager = nullptr;
    LevelManager* levelManager = nullptr;
    LevelGeneratorManager* generator = nullptr;
    RaceScene::Scene race;
};

#pragma once
// Owns the park's record tree for the park scene. On the first frame it loads the save
// file (falling back to its backup, then to a fresh park), fits it to the price tables,
// prices it, validates the tables and announces the data once through onDataUpdated. It
// saves the tree, with the wallet preference flushed in the same save, when it is
// disabled and when the application is paused, and only once its own load has run: a
// scene left before its data arrived never writes stale data over the player's file.
//
// Inside the editor the price and stats tables are first replaced from the JSON table in
// GameJsonFiles/.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "park/Data/ThemeParkDataSO.h"

class DataManager : public Behaviour {
public:
    using DataUpdated = Event<>;

    static Ref<DataManager> Instance;
    // Raised once per park start, after the load.
    static DataUpdated onDataUpdated;
    // True once onDataUpdated has been raised in this scene.
    static bool Updated;
    // Seconds the park has run with its data (every frame while the manager is active).
    static float TimeSinceDataFetched;
    // The park wallet in memory; loaded from and saved to "HI_UserCash".
    static int UserCash;
    static constexpr const char* JsonFolderPath = "GameJsonFiles/";

    // [settings]
    std::shared_ptr<ThemeParkDataSO> themeParkDataSo;
    std::string jsonFilePath;   // inside JsonFolderPath (editor runs)
    std::string projectFolder;  // where JsonFolderPath lies (editor runs)

    // A copy of the root whose arrays are the live ones.
    static ::ThemePark ThemePark();
    static ::Pricings Pricings();
    static ::Stats Stats();
    // Recomputes every next-level price (after a pad raised a level).
    static void UpdatePricesAccToLevel();

    void SaveData();
    // Deletes this park's save file (and its backup and copies), resets the park record and
    // the wallet, and keeps the next save from writing them back. True only when it did.
    static bool DeleteAllData();
    static void ReadJsonForBuild();

    // "<asset name>.dat" in the persistent data folder.
    const std::string& dataFilePath() const { return _dataFilePath; }
    std::string dataFileName() const;
    bool dataUpdated() const { return _dataUpdated; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void LoadData();
    void ImportJson();

    std::string _dataFilePath;
    bool _dataUpdated = false;
    bool _suppressNextSave = false;
};

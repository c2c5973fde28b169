/*
 * Keeps the park record and the wallet in memory between one load at Start and the saves on
 * disable and pause. Static accessors reach the record through Instance and give empty values when
 * there is no manager or no asset. Played time gathers in a static clock, and each save takes the
 * part not yet counted off a stored countdown. LoadData must have finished before SaveData writes
 * anything.
 */
#include "park/Data/DataManager.h"

#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/data/AssetReader.h"
#include "engine/io/PersistentData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Data/ParkJsonTables.h"
#include "park/Data/ParkSaveFile.h"

using AddOns::Debugger;
using AddOns::Prefs;

Ref<DataManager> DataManager::Instance;
DataManager::DataUpdated DataManager::onDataUpdated;
bool DataManager::Updated = false;
float DataManager::TimeSinceDataFetched = 0.0f;
int DataManager::UserCash = 0;

namespace {
// Seconds of TimeSinceDataFetched already taken off the countdown.
int secondsCounted = 0;

StaticReset resetDataManager([] {
    // Must go back to zero together with TimeSinceDataFetched. If 100 stayed here while the clock
    // restarted, the next 100 seconds would not be taken off the countdown.
    secondsCounted = 0;
    DataManager::Instance.Reset();
    DataManager::onDataUpdated.Clear();
    DataManager::Updated = false;
    DataManager::TimeSinceDataFetched = 0.0f;
    DataManager::UserCash = 0;
});

ThemeParkData* Data() {
    DataManager* m = DataManager::Instance.Get();
    return m && m->themeParkDataSo ? &m->themeParkDataSo->themeParkData : nullptr;
}
}  // namespace

std::string DataManager::dataFileName() const {
    return (themeParkDataSo ? themeParkDataSo->FileName() : std::string("ThemeParkData")) + ".dat";
}

void DataManager::Awake() {
    Instance = this;
    Updated = false;
    _dataFilePath = PersistentData::folder() + "/" + dataFileName();
}

void DataManager::Start() {
    // The import comes before the load, because LoadData fits the saved park to the tables that
    // are in memory by then.
    if (AddOns::Extensions::EditorBuild()) ImportJson();
    LoadData();
}

void DataManager::Update() {
    TimeSinceDataFetched += Time::deltaTime();
}

void DataManager::OnDisable() {
    SaveData();
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void DataManager::LoadData() {
    if (!themeParkDataSo) {
        Debugger::LogError("DataManager has no park data asset: the park has no data");
        return;
    }
    ThemeParkData& data = themeParkDataSo->themeParkData;
    data.themePark = ParkSaveFile::Load(dataFileName()).park;
    // The order matters: the record is matched to the tables and the totals are worked out for its
    // levels before the spent amounts are clamped to the prices.
    data.CompareAndApplyPricingsToThemeParkAttributes();
    data.UpdateTotalAmountsAccToLevel();
    data.ClampSpentToPrices();
    data.ValidateData(themeParkDataSo->name);
    // Read before the event is raised, so that listeners find the loaded wallet.
    UserCash = Prefs::HI_UserCash();
    onDataUpdated.Invoke();
    // Both flags are set after the listeners have run. A SaveData call from inside a listener
    // during the first load therefore returns without writing, and Updated still reads false
    // there.
    _dataUpdated = true;
    Updated = true;
}

void DataManager::SaveData() {
    // Nothing of this scene has been loaded yet, or the data was just deleted.
    if (!_dataUpdated || !themeParkDataSo) return;
    // Skips exactly one save after a deletion; the one after it writes again.
    if (_suppressNextSave) {
        _suppressNextSave = false;
        return;
    }
    Prefs::SetHI_UserCash(UserCash);
    // The countdown loses the seconds played since the last save, never twice the same ones.
    const int played = static_cast<int>(std::nearbyint(TimeSinceDataFetched));
    // With the clock at 10.6 the first save takes off 11; at 25.2 the next takes off 25 - 11 = 14.
    // The rounded total is what is remembered, so rounding errors do not add up over many saves.
    if (played > secondsCounted) {
        Prefs::SetRemainingTimeToShow_SwitchToHyperCasualTutorial(
            Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial() - (played - secondsCounted));
        secondsCounted = played;
    }
    // The wallet and the piles are kept together: a kill after this save finds both.
    PlayerPrefs::Save();
    ParkSaveFile::Save(dataFileName(), themeParkDataSo->themeParkData.themePark);
}

ThemePark DataManager::ThemePark() {
    ThemeParkData* d = Data();
    // The leading :: is needed because inside this class the plain name means the static function,
    // not the type.
    return d ? d->themePark : ::ThemePark{};
}

Pricings DataManager::Pricings() {
    ThemeParkData* d = Data();
    return d ? d->pricings : ::Pricings{};
}

Stats DataManager::Stats() {
    ThemeParkData* d = Data();
    return d ? d->stats : ::Stats{};
}

void DataManager::UpdatePricesAccToLevel() {
    if (ThemeParkData* d = Data()) d->UpdateTotalAmountsAccToLevel();
}

bool DataManager::DeleteAllData() {
    DataManager* m = Instance.Get();
    if (!m || !m->themeParkDataSo) {
        Debugger::LogError("No park data to clear: there is no DataManager with a park data asset");
        return false;
    }
    // The file goes first: when that fails, the record, the wallet and the stored preference are
    // all still unchanged.
    if (!ParkSaveFile::Delete(m->dataFileName())) {
        Debugger::LogError("The park data could not be cleared");
        return false;
    }
    // Only the progress goes; the authored tables stay.
    m->themeParkDataSo->themeParkData.themePark = ::ThemePark{};
    UserCash = 0;
    Prefs::SetHI_UserCash(0);
    PlayerPrefs::Save();
    m->_suppressNextSave = true;
    Debugger::LogError("Data & Prefs are cleared successfully :) ...");
    return true;
}

void DataManager::ReadJsonForBuild() {
    Debugger::LogInfo("Reading Json Values For Build ...");
    if (DataManager* m = Instance.Get()) m->ImportJson();
}

void DataManager::ImportJson() {
    _dataFilePath = PersistentData::folder() + "/" + dataFileName();
    if (!themeParkDataSo) return;
    const std::string path = projectFolder + JsonFolderPath + jsonFilePath;
    // An unreadable or malformed table is only logged, and the start continues with the tables the
    // asset already holds.
    try {
        ThemeParkData& data = themeParkDataSo->themeParkData;
        ParkJsonTables::Import(JsonTable::LoadFile(path), data.pricings, data.stats);
    } catch (const AssetError& e) {
        Debugger::LogError(std::string("The park table was not imported: ") + e.what());
    }
}

/*
 * Parses a JSON document of named sheets, each a list of row objects, and builds the price and
 * stats tables from it. The cell readers check presence, type and range, and report a problem by
 * throwing through Fail with the place in the document. The record readers and Import are written
 * on top of them, so they need no error handling of their own. Import fills local tables first and
 * assigns them to the caller's at the end.
 */
#include "park/Data/ParkJsonTables.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/StringFormat.h"
#include "engine/data/AssetReader.h"
#include "foundation/AddOns/Debugger.h"

// [SECTION] document

JsonTable JsonTable::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    // Messages carry only the last path part: "data/park.json" is labelled "park.json", and a path
    // without a slash is used whole.
    const size_t slash = path.find_last_of('/');
    return Parse(ss.str(), slash == std::string::npos ? path : path.substr(slash + 1));
}

JsonTable JsonTable::Parse(const std::string& text, const std::string& fileLabel) {
    JsonTable t;
    t._file = fileLabel;
    try {
        // The ordered type keeps keys in document order, which ReadSheet depends on for its
        // levels. Copies of the table share this one parsed document.
        t._doc = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(fileLabel + ": not valid JSON (" + e.what() + ")");
    }
    if (!t._doc->is_object()) throw AssetError(fileLabel + ": expected an object of sheets");
    return t;
}

// Puts together a message such as "park.json: EntryGates[2].Unlock: missing cell". A row of npos
// leaves out the index and an empty column leaves out the name. It throws on every path, so
// callers need no return after it.
void JsonTable::Fail(std::string_view sheet, size_t row, std::string_view column, std::string_view why) const {
    std::string where = _file + ": " + std::string(sheet);
    if (row != std::string::npos) where += text::Format("[{0}]", row);
    if (!column.empty()) where += "." + std::string(column);
    throw AssetError(where + ": " + std::string(why));
}

const nlohmann::ordered_json& JsonTable::Sheet(std::string_view sheet) const {
    auto it = _doc->find(std::string(sheet));
    if (it == _doc->end()) Fail(sheet, std::string::npos, {}, "missing sheet");
    if (!it->is_array()) Fail(sheet, std::string::npos, {}, "expected a list of rows");
    // Every row is checked on each call, so the cell readers can look up keys without testing the
    // row's type.
    for (size_t i = 0; i < it->size(); ++i)
        if (!(*it)[i].is_object()) Fail(sheet, i, {}, "expected a row object");
    return *it;
}

// A row past the end gives false, not an error. A cell holding null counts as present and is
// refused later, by its type.
bool JsonTable::HasCell(std::string_view sheet, size_t row, std::string_view column) const {
    const auto& rows = Sheet(sheet);
    return row < rows.size() && rows[row].contains(std::string(column));
}

int32_t JsonTable::IntCell(std::string_view sheet, size_t row, std::string_view column) const {
    // This test must come first: indexing a const JSON object with a key it lacks is undefined
    // behaviour.
    if (!HasCell(sheet, row, column)) Fail(sheet, row, column, "missing cell");
    const auto& cell = Sheet(sheet)[row][std::string(column)];
    // The number must be written as an integer; 3.0 is parsed as a floating value and refused.
    if (!cell.is_number_integer()) Fail(sheet, row, column, "expected a whole number, got " + cell.dump());
    // Read as 64 bits so the range can be tested before narrowing: 3000000000 is reported instead
    // of wrapping to a negative price.
    const int64_t v = cell.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Fail(sheet, row, column, text::Format("number {0} is out of range", v));
    return static_cast<int32_t>(v);
}

float JsonTable::DecimalCell(std::string_view sheet, size_t row, std::string_view column) const {
    if (!HasCell(sheet, row, column)) Fail(sheet, row, column, "missing cell");
    const auto& cell = Sheet(sheet)[row][std::string(column)];
    double v = 0.0;
    if (cell.is_number()) {
        v = cell.get<double>();
    } else if (cell.is_string()) {
        // Decimal text in the C locale, whatever the machine's.
        const std::string s = cell.get<std::string>();
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole text must be consumed. "1.5s" stops at the s and "1,5" at the comma, so both
        // are refused, as are empty text and a leading space.
        if (ec != std::errc() || end != s.data() + s.size() || s.empty())
            Fail(sheet, row, column, "expected a decimal number, got \"" + s + "\"");
    } else {
        Fail(sheet, row, column, "expected a decimal number, got " + cell.dump());
    }
    // Needed after the parse as well, because from_chars accepts "inf" and "nan"; it also catches
    // values too large for a float, such as 1e39.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        Fail(sheet, row, column, "expected a finite number");
    return static_cast<float>(v);
}

// [SECTION] generic readers

void PricingRecords::ReadSheet(const JsonTable& doc, std::string_view sheetKey) {
    // One row becomes one record, and its cells become the levels in column order: {"A": 10, "B":
    // 25} gives 10, 25. The key names are not interpreted, so any cell that is not a whole number
    // fails the read.
    const auto& rows = doc.Sheet(sheetKey);
    priceRecords = MakeArray<PriceRecord>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        auto levels = MakeArray<int32_t>();
        for (auto it = rows[r].begin(); it != rows[r].end(); ++it)
            levels->push_back(doc.IntCell(sheetKey, r, it.key()));
        (*priceRecords)[r].pricingLevels = levels;
    }
}

// Reads down one column. Rows without the cell are skipped and the levels close up: 10, no cell,
// 30 gives 10, 30. A level's position can therefore be lower than its row number.
void PriceRecord::ReadColumn(const JsonTable& doc, std::string_view sheetKey, std::string_view columnKey) {
    const auto& rows = doc.Sheet(sheetKey);
    pricingLevels = MakeArray<int32_t>();
    for (size_t r = 0; r < rows.size(); ++r)
        if (doc.HasCell(sheetKey, r, columnKey)) pricingLevels->push_back(doc.IntCell(sheetKey, r, columnKey));
}

// Skips rows without the cell in the same way, so the result may be shorter than the sheet.
void StatsRecord_int::ReadColumn(const JsonTable& doc, std::string_view sheetKey, std::string_view columnKey) {
    const auto& rows = doc.Sheet(sheetKey);
    statsLevels = MakeArray<int32_t>();
    for (size_t r = 0; r < rows.size(); ++r)
        if (doc.HasCell(sheetKey, r, columnKey)) statsLevels->push_back(doc.IntCell(sheetKey, r, columnKey));
}

void StatsRecord_float::ReadColumn(const JsonTable& doc, std::string_view sheetKey, std::string_view columnKey) {
    const auto& rows = doc.Sheet(sheetKey);
    // Unlike the whole-number readers, this one has an entry for each row, so a missing cell fails
    // the read and positions match row numbers.
    statsLevels = MakeArray<float>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        (*statsLevels)[r] = doc.DecimalCell(sheetKey, r, columnKey);
}

// [SECTION] the import

void ParkJsonTables::Import(const JsonTable& doc, Pricings& pricings, Stats& stats) {
    // Built aside, so a bad document leaves the tables as they were.
    Pricings p;
    Stats s;
    const char* gates = "EntryGates";
    // One row count sizes all three gate arrays, so the same index means the same gate in its
    // price, its keeper's price and its stats.
    const size_t gateRows = doc.Sheet(gates).size();
    p.entryGatePricings.priceRecords = MakeArray<PriceRecord>(gateRows);
    p.entryGateKeeperPricing.priceRecords = MakeArray<PriceRecord>(gateRows);
    s.entryGateStats = MakeArray<EntryGateStatsRecord>(gateRows);
    for (size_t r = 0; r < gateRows; ++r) {
        (*p.entryGatePricings.priceRecords)[r].pricingLevels = MakeArray({doc.IntCell(gates, r, "Unlock")});
        (*p.entryGateKeeperPricing.priceRecords)[r].pricingLevels = MakeArray({doc.IntCell(gates, r, "AI_Unlock")});
        (*s.entryGateStats)[r] = {doc.DecimalCell(gates, r, "ProcessingTime"),
                                  doc.IntCell(gates, r, "IncomePerCustomer")};
    }

    const char* zones = "RideZonesPricings";
    const size_t zoneRows = doc.Sheet(zones).size();
    p.rideZonePricings = MakeArray<RideZonePricing>(zoneRows);
    for (size_t r = 0; r < zoneRows; ++r) {
        RideZonePricing& z = (*p.rideZonePricings)[r];
        const int32_t index = doc.IntCell(zones, r, "Enum_Index");
        // The number is checked before it is stored as a vehicle type. The type comes from this
        // cell, so the position of a row in this sheet does not decide it.
        if (!IsValid(static_cast<VehicleType>(index)))
            doc.Fail(zones, r, "Enum_Index", text::Format("{0} is no vehicle type", index));
        z.vehicleType = static_cast<VehicleType>(index);
        // Puts the unlock price at level 0 and the upgrade price at level 1; swapping the
        // arguments would swap the levels.
        auto pair = [&](const char* unlock, const char* upgrade) {
            return PriceRecord{MakeArray({doc.IntCell(zones, r, unlock), doc.IntCell(zones, r, upgrade)})};
        };
        z.decorPricingRecord = pair("Decor_Unlock", "Decor_Upgrade");
        z.shopPricingRecord = pair("Shop_Unlock", "Shop_Upgrade");
        z.ridePricingRecord = pair("Ride_Unlock", "Ride_Upgrade");
        // The ride boy has a unlock price only, so this record holds a single level.
        z.rideBoyPriceRecord = PriceRecord{MakeArray({doc.IntCell(zones, r, "Rideboy_Unlock")})};
    }

    const char* workers = "WorkerAI";
    const size_t workerRows = doc.Sheet(workers).size();
    p.workerAIPricings.priceRecords = MakeArray<PriceRecord>(workerRows);
    for (size_t r = 0; r < workerRows; ++r)
        (*p.workerAIPricings.priceRecords)[r].pricingLevels = MakeArray({doc.IntCell(workers, r, "Unlock")});

    const char* zoneStats = "RideZonesStats";
    const size_t statRows = doc.Sheet(zoneStats).size();
    s.rideZoneStats = MakeArray<RideZoneStats>(statRows);
    for (size_t r = 0; r < statRows; ++r) {
        RideZoneStats& z = (*s.rideZoneStats)[r];
        // Here the row number itself is the vehicle type: row 2 describes the type with value 2.
        // The rows must follow the order of the enum, and inserting one shifts the types of those
        // below it.
        if (!IsValid(static_cast<VehicleType>(r)))
            doc.Fail(zoneStats, r, {}, text::Format("row {0} is past the last vehicle type", r));
        z.vehicleType = static_cast<VehicleType>(r);
        // Both helpers store the L1 cell at index 0 and the L2 cell at index 1. Times go through
        // the decimal reader, which also takes numbers written as text, while incomes must be
        // whole numbers.
        auto decimals = [&](const char* l1, const char* l2) {
            return StatsRecord_float{MakeArray({doc.DecimalCell(zoneStats, r, l1), doc.DecimalCell(zoneStats, r, l2)})};
        };
        auto wholes = [&](const char* l1, const char* l2) {
            return StatsRecord_int{MakeArray({doc.IntCell(zoneStats, r, l1), doc.IntCell(zoneStats, r, l2)})};
        };
        z.rideTimeRecord = decimals("Ride_Time_L1", "Ride_Time_L2");
        z.decorWatchTimeRecord = decimals("DecorWatch_Time_L1", "DecorWatch_Time_L2");
        z.rideIncomeRecord = wholes("Ride_Income_L1", "Ride_Income_L2");
        z.shopIncomeRecord = wholes("Shop_Income_L1", "Shop_Income_L2");
    }
    pricings = p;
    stats = s;
    if (pricings.entryGatePricings.RecordsCount() != pricings.entryGateKeeperPricing.RecordsCount())
        AddOns::Debugger::LogError("Entry Gates don't have complete records w.r.t AIs");
}

#pragma once
// The park's price and stats table as a JSON document (editor runs only): top-level members
// are sheets, each a list of row objects whose cells keep the order they are written in.
// Cells that hold numbers are read as int32; time cells are text holding a decimal number.
// A cell of the wrong kind, or a missing one, is an AssetError naming the file, the sheet,
// the row and the column.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "park/Data/Pricings.h"
#include "park/Data/Stats.h"

class JsonTable {
public:
    static JsonTable LoadFile(const std::string& path);
    static JsonTable Parse(const std::string& text, const std::string& fileLabel);

    // The rows of a sheet (an AssetError when the sheet is missing or not a list of rows).
    const nlohmann::ordered_json& Sheet(std::string_view sheet) const;
    int32_t IntCell(std::string_view sheet, size_t row, std::string_view column) const;
    float DecimalCell(std::string_view sheet, size_t row, std::string_view column) const;
    bool HasCell(std::string_view sheet, size_t row, std::string_view column) const;
    [[noreturn]] void Fail(std::string_view sheet, size_t row, std::string_view column, std::string_view why) const;

    const std::string& file() const { return _file; }

private:
    std::shared_ptr<const nlohmann::ordered_json> _doc;
    std::string _file;
};

class ParkJsonTables {
public:
    // Replaces the price and stats tables with those of the document (sheets "EntryGates",
    // "RideZonesPricings", "WorkerAI" and "RideZonesStats"), then logs "Entry Gates don't
    // have complete records w.r.t AIs" when the gate and keeper counts differ. The tables
    // are left alone when the document is bad (an AssetError).
    static void Import(const JsonTable& doc, Pricings& pricings, Stats& stats);
};

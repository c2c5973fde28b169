#pragma once
// The park's whole record tree: the saved progress and the two authored tables that
// measure it, with the steps that fit a loaded progress to the tables.

#include <string>

#include "park/Data/Pricings.h"
#include "park/Data/Stats.h"
#include "park/Data/ThemePark.h"

struct ThemeParkData {
    ThemePark themePark;
    Pricings pricings;
    Stats stats;

    // Sizes the saved arrays to the tables (entries beyond them dropped, new ones empty),
    // opens the first gate and takes the maximum levels from the first record of each kind.
    void CompareAndApplyPricingsToThemeParkAttributes();
    // Every item's next-level price from its own record, at its level.
    void UpdateTotalAmountsAccToLevel();
    // Nothing paid in beyond an item's price, as a damaged or hostile file might claim.
    void ClampSpentToPrices();
    // Logs "Data Validation Failed!" when the ride zone prices and stats differ in length,
    // and an error naming the table and entry for each authoring limit the tables break
    // (no gate, keeper or ride zone record, fewer keepers than gates, an empty level list,
    // stats shorter than the gates or zones). Returns whether the tables are whole.
    bool ValidateData(const std::string& assetName = "ThemeParkData") const;
};

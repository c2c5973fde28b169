#pragma once
// The shipped data assets the race cannot run without, all read from one content folder:
// the vehicles with their speed tables, the level sets and the progression tables.
// Without them nobody moves, or no track is built, so the app checks them before the
// first level instead of playing on with empty data.

#include <string>
#include <vector>

namespace RequiredAssets {

// The file names, in the order they are checked.
std::vector<std::string> Files();

// One line per asset that is missing or invalid, naming the file, the entry and the
// field (as the asset reader words it); empty when every one reads.
std::vector<std::string> Problems(const std::string& contentDir);

}  // namespace RequiredAssets

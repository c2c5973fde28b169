/*
 * Checks levels at two strengths that share ShapesPassing. CheckLevel applies all the authoring
 * rules and CheckSet runs it over a whole set, changing nothing. CheckPlayable keeps to what stops
 * a level from being played or won, and LeaveOutUnplayable acts on its answer by emptying slots.
 * The checks collect their problems as text, so one run can show several.
 */
#include "race/Level/LevelValidation.h"

#include <algorithm>

#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace LevelValidation {

// None counts as a place to stand, beside the plain roads.
bool CanStartOn(ObstacleType kind) {
    return IsPlainRoad(kind) || kind == ObstacleType::None;
}

// Only the first stats entry of a vehicle is read. A vehicle that the asset lacks, or that has no
// stats, counts as unable to pass.
std::vector<VehicleType> ShapesPassing(const Level& level, ObstacleType section, const VehicleData& vehicles) {
    std::vector<VehicleType> out;
    for (VehicleType v : level.vehicles) {
        const Vehicle* vehicle = vehicles.Find(v);
        if (vehicle && !vehicle->vehicleStats.empty() && vehicle->vehicleStats.front().SpeedOn(section) > 0.0f)
            out.push_back(v);
    }
    return out;
}

std::vector<std::string> CheckLevel(const Level& level, int index, const VehicleData& vehicles) {
    std::vector<std::string> problems;
    auto fail = [&](const std::string& what) { problems.push_back(text::Format("level {0}: {1}", index, what)); };
    const size_t offered = level.vehicles.size();
    if (offered < 2 || offered > 3) fail(text::Format("offers {0} vehicles, expected 2 or 3", offered));
    for (size_t i = 0; i < offered; ++i) {
        if (!IsValid(level.vehicles[i]) || !vehicles.Find(level.vehicles[i])) fail("offers an unknown vehicle");
        // Runs for each position, so Car, Car, Human gives the line for Car two times.
        if (std::count(level.vehicles.begin(), level.vehicles.end(), level.vehicles[i]) > 1)
            fail(text::Format("offers {0} twice", ToString(level.vehicles[i])));
    }
    // Returns early because front() and back() below need a section to read.
    if (level.platforms.size() < 2) {
        fail("needs a start section and the finish");
        return problems;
    }
    if (!CanStartOn(level.platforms.front()))
        fail(text::Format("starts on {0}, where racers cannot stand", ToString(level.platforms.front())));
    if (level.platforms.back() != ObstacleType::FinishPoint) fail("does not end with FinishPoint");
    for (size_t i = 0; i < level.platforms.size(); ++i) {
        ObstacleType kind = level.platforms[i];
        if (!IsValid(kind)) {
            fail(text::Format("section {0} is not a section kind", i));
            // An unknown kind is not looked up in the speed tables; it has its own line already.
            continue;
        }
        // In a level of five sections a finish at index 2 is reported (3 is not 5), while one at
        // index 4 is accepted.
        if (kind == ObstacleType::FinishPoint && i + 1 != level.platforms.size())
            fail(text::Format("section {0} is a finish before the end", i));
        // The finish is tested like the other sections, so an offered vehicle needs a speed above
        // 0 on it too.
        if (ShapesPassing(level, kind, vehicles).empty())
            fail(text::Format("section {0} ({1}) cannot be passed by any offered vehicle", i, ToString(kind)));
    }
    return problems;
}

// Leaves out the rules on the number of vehicles, repeats, the start section and an early finish.
// A level with one known vehicle that passes every section is therefore kept.
std::vector<std::string> CheckPlayable(const Level& level, int index, const VehicleData& vehicles) {
    std::vector<std::string> problems;
    auto fail = [&](const std::string& what) { problems.push_back(text::Format("level {0}: {1}", index, what)); };
    if (level.vehicles.empty()) fail("offers no vehicle");
    for (VehicleType v : level.vehicles)
        if (!IsValid(v) || !vehicles.Find(v)) fail("offers an unknown vehicle");
    // The empty test comes first, since back() needs an element.
    if (level.platforms.empty() || level.platforms.back() != ObstacleType::FinishPoint)
        fail("does not end with FinishPoint");
    for (size_t i = 0; i < level.platforms.size(); ++i) {
        ObstacleType kind = level.platforms[i];
        if (!IsValid(kind))
            fail(text::Format("section {0} is not a section kind", i));
        else if (ShapesPassing(level, kind, vehicles).empty())
            fail(text::Format("section {0} ({1}) cannot be passed by any offered vehicle", i, ToString(kind)));
    }
    return problems;
}

int LeaveOutUnplayable(LevelSet& set, const std::string& setName, const VehicleData& vehicles) {
    int leftOut = 0;
    for (size_t i = 0; i < set.size(); ++i) {
        // A slot already empty is neither checked nor counted.
        if (!set[i]) continue;
        std::vector<std::string> problems = CheckPlayable(set[i]->level, static_cast<int>(i), vehicles);
        if (problems.empty()) continue;
        for (const std::string& p : problems)
            Debug::LogError(text::Format("The {0} level set: {1}; the level is left out", setName, p));
        // If level 4 goes, level 5 is still found at index 5. Users of the set must expect null
        // slots.
        set[i] = nullptr;
        ++leftOut;
    }
    return leftOut;
}

std::vector<std::string> CheckSet(const LevelSet& set, const VehicleData& vehicles) {
    std::vector<std::string> problems;
    if (set.empty()) problems.push_back("the set holds no levels");
    for (size_t i = 0; i < set.size(); ++i) {
        if (!set[i]) {
            // A slot emptied by LeaveOutUnplayable shows up here as missing.
            problems.push_back(text::Format("level {0}: missing", i));
            continue;
        }
        auto more = CheckLevel(set[i]->level, static_cast<int>(i), vehicles);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    return problems;
}

std::vector<std::string> CheckProgressionMatches(const LevelSet& set,
                                                 const std::vector<VehicleProgressionStat>& table) {
    std::vector<std::string> problems;
    // The sizes are unsigned, so an empty set is caught before 1 is subtracted; otherwise the
    // result would wrap to a huge number.
    if (set.size() < 1 || table.size() != set.size() - 1)
        problems.push_back(text::Format("the table has {0} records for {1} levels after index 0", table.size(),
                                        set.empty() ? 0 : set.size() - 1));
    // Level i is compared with row i - 1. After a size mismatch the shared part is still compared:
    // four levels and two rows check levels 1 and 2.
    for (size_t i = 1; i < set.size() && i - 1 < table.size(); ++i) {
        const VehicleProgressionStat& own = *set[i]->level.vehicleProgressionStat;
        const VehicleProgressionStat& row = table[i - 1];
        if (own.vehicleType != row.vehicleType || own.vehicleProgression.x != row.vehicleProgression.x ||
            own.vehicleProgression.y != row.vehicleProgression.y)
            problems.push_back(text::Format("level {0}: the table's record differs from the level's own", i));
    }
    return problems;
}

}  // namespace LevelValidation

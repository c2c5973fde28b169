#pragma once
// Checks of authored level sets against the vehicle asset: each level offers two or
// three different shapes, starts on a section where racers can stand, ends with the
// finish (and holds no other), and every section can be passed by at least one offered
// shape (a table speed above 0). Each problem is one readable line.

#include <string>
#include <vector>

#include "race/Level/LevelSets.h"
#include "race/SO/VehicleData.h"

namespace LevelValidation {

// Sections a level may begin with: those where the racers stand at the start.
bool CanStartOn(ObstacleType kind);
// The offered shapes with a speed above 0 on the section.
std::vector<VehicleType> ShapesPassing(const Level& level, ObstacleType section, const VehicleData& vehicles);

std::vector<std::string> CheckLevel(const Level& level, int index, const VehicleData& vehicles);
// What makes a level impossible to play or to win: no finish at its end, a section of no
// known kind, no offered vehicle or one the vehicle asset lacks, a section no offered
// vehicle can pass. The game checks this at load in every build.
std::vector<std::string> CheckPlayable(const Level& level, int index, const VehicleData& vehicles);
// Checks every level of a set as it is loaded: each problem goes to the engine's log,
// and an unplayable level is left out by emptying its slot, so that the other levels keep
// their numbers (saved indices point into the set). Returns how many were left out.
int LeaveOutUnplayable(LevelSet& set, const std::string& setName, const VehicleData& vehicles);
std::vector<std::string> CheckSet(const LevelSet& set, const VehicleData& vehicles);
// The table holds one record per level from index 1 on, each equal to that level's own.
std::vector<std::string> CheckProgressionMatches(const LevelSet& set, const std::vector<VehicleProgressionStat>& table);

}  // namespace LevelValidation

/*
 * Gives each section kind a number and a name, with checks and conversions between them. The
 * values run from 0 without gaps, so a kind can be cast straight to an index into the name table
 * here and into a vehicle's speed table. The asset loader holds its rows to the same names and
 * order, so a kind added, removed or moved here also changes what vehicles.json must contain.
 */
#pragma once
// The 28 kinds of track section. A kind's value indexes every vehicle's speed table and
// its name is the name of the section's template.

#include <array>
#include <optional>
#include <string_view>

enum class ObstacleType : int {
    Road = 0,
    SlopeRoad = 1,
    Stairs = 2,
    Escalators = 3,
    RockClimbingWall = 4,
    StoneWall = 5,
    // A kind like the others, with its own name and speed row, not a marker for a missing value; a
    // failed name lookup gives nullopt instead.
    None = 6,
    WoodBox = 7,
    Train = 8,
    WaterPond = 9,
    WoodPlank = 10,
    Containers = 11,
    GliderRoad = 12,
    FinishPoint = 13,
    VerticalWall = 14,
    VerticalDrop = 15,
    Road2 = 16,
    Road3 = 17,
    BridgeStoneWall = 18,
    BridgeWoodBox = 19,
    Boulder = 20,
    Balloon = 21,
    Snow = 22,
    RollerRoad = 23,
    Canoe = 24,
    FireRoad = 25,
    SmashedVehiclesRoad = 26,
    SubmarineDeepPool = 27,
};

// Must match the number of enumerators, as IsValid, the name search and the loader's row count all
// rest on it. Left at 28 after adding a kind of value 28, it would make that kind invalid and
// print it as "28".
inline constexpr int kObstacleTypeCount = 28;

// Entry i must name the enumerator of value i, because ToString indexes this table and
// ObstacleTypeFromName returns the position it finds. Swapped entries still compile and misname
// both kinds; too few names compile as well and leave empty ones at the end.
inline constexpr std::array<std::string_view, kObstacleTypeCount> kObstacleTypeNames = {"Road",
                                                                                        "SlopeRoad",
                                                                                        "Stairs",
                                                                                        "Escalators",
                                                                                        "RockClimbingWall",
                                                                                        "StoneWall",
                                                                                        "None",
                                                                                        "WoodBox",
                                                                                        "Train",
                                                                                        "WaterPond",
                                                                                        "WoodPlank",
                                                                                        "Containers",
                                                                                        "GliderRoad",
                                                                                        "FinishPoint",
                                                                                        "VerticalWall",
                                                                                        "VerticalDrop",
                                                                                        "Road2",
                                                                                        "Road3",
                                                                                        "BridgeStoneWall",
                                                                                        "BridgeWoodBox",
                                                                                        "Boulder",
                                                                                        "Balloon",
                                                                                        "Snow",
                                                                                        "RollerRoad",
                                                                                        "Canoe",
                                                                                        "FireRoad",
                                                                                        "SmashedVehiclesRoad",
                                                                                        "SubmarineDeepPool"};

// The enum can hold any int after a cast, so this check comes before indexing: 0 and 27 pass, -1
// and 28 do not.
inline constexpr bool IsValid(ObstacleType o) {
    return static_cast<int>(o) >= 0 && static_cast<int>(o) < kObstacleTypeCount;
}

// Road, Road2 and Road3.
inline constexpr bool IsPlainRoad(ObstacleType o) {
    return o == ObstacleType::Road || o == ObstacleType::Road2 || o == ObstacleType::Road3;
}
// The plain roads and the finish.
inline constexpr bool IsRoadLike(ObstacleType o) {
    return IsPlainRoad(o) || o == ObstacleType::FinishPoint;
}

// A valid kind gives a view of static text. Any other value gives its number as text, which lasts
// only until the same thread's next such call, so copy it to keep it.
std::string_view ToString(ObstacleType o);
// The match is exact and case-sensitive: "Stairs" gives value 2, "stairs" gives nullopt.
std::optional<ObstacleType> ObstacleTypeFromName(std::string_view name);

#pragma once
// Where the race level stands.
enum class LevelState : int { ToBeStart = 0, InPlay = 1, Failed = 2, Passed = 3 };

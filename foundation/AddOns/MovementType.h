#pragma once
// The flight shape and the pace that the park's transfer points choose among.

// Which of the three flights a transfer point starts.
enum class MovementType { Linear = 0, Bezier = 1, LandedBezier = 2 };

// How a transfer point hands its items over: one by one, all at once, or on a timer.
enum class MovementCategory { OneByOne = 0, Whole = 1, TimerBased = 2 };

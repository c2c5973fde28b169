#pragma once
// An authored direction (the push direction of the park's pads).
enum class Vector3Type : int { None = 0, Forward = 1, Back = 2, Right = 3, Left = 4 };

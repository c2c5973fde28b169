#pragma once
// Whose stack a StackHandler is: the character's (with the "MAX" sign, the hands'
// inverse kinematics and the wobble) or a customer's.

enum class PlayerType { Player = 0, AI = 1 };

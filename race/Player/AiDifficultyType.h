#pragma once
// The computer racers' difficulty grades; the three racers always hold three different ones.
enum class AiDifficultyType : int { Perfect = 0, Modular = 1, Dumb = 2 };

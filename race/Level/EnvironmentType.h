#pragma once
// The three dressings of the track, in the order of each section's backdrops.
enum class EnvironmentType : int { Green = 0, Snow = 1, Desert = 2 };

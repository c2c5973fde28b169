#pragma once
// The vibration strengths the game asks for.
enum class HapticsType : int { Short = 0, Medium = 1, Heavy = 2 };

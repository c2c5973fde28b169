#pragma once
// The racers' colours; the four racers wear the four colours, one each.

#include <cstdint>
#include <string>

enum class MaterialType : int32_t { Yellow = 0, Red = 1, Green = 2, Blue = 3 };

inline constexpr int kMaterialTypeCount = 4;

inline bool IsValid(MaterialType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < kMaterialTypeCount;
}

// The member name; a value outside the four gives its number.
inline std::string ToString(MaterialType type) {
    switch (type) {
        case MaterialType::Yellow:
            return "Yellow";
        case MaterialType::Red:
            return "Red";
        case MaterialType::Green:
            return "Green";
        case MaterialType::Blue:
            return "Blue";
    }
    return std::to_string(static_cast<int>(type));
}

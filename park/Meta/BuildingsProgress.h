#pragma once
// The meta view's progress as the saved preference "Buildings" keeps it: five decimal
// integers joined by "," with no spaces,
//   code of building 0, code of building 1, code of building 2, structure index, purchases
// A code is 0 while nothing is built, else 3 x stage + variant (stage 0-2, variant 1-3), so
// 1-3 is the first stage, 4-6 the second and 7-9 the third and last. The structure index
// names the building on offer in turn (0-2); purchases counts the stages bought (0-9).

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct BuildingsProgress {
    static constexpr int kBuildings = 3;
    static constexpr int kStages = 3;
    static constexpr int kVariants = 3;
    static constexpr int kLastCode = kStages * kVariants;
    static constexpr const char* kFresh = "0,0,0,0,0";

    std::array<int, kBuildings> codes{};
    int structureIndex = 0;
    int purchases = 0;

    // The value as stored; what Parse reads back the same.
    std::string ToString() const;
    // Refuses anything but five in-range decimal fields; why says what is wrong.
    static std::optional<BuildingsProgress> Parse(std::string_view text, std::string* why = nullptr);

    // The stage a building of this code is offered next (0-2); a building at its last
    // stage has none (Finished).
    static int NextStage(int code);
    static bool Finished(int code) { return code > (kStages - 1) * kVariants; }
    // The code after buying variant (1-3) of the next stage.
    static int NewCode(int code, int variant) { return variant + kVariants * NextStage(code); }
    // Stage and zero-based variant of what is built; -1 for both while nothing is.
    static int BuiltStage(int code) { return code > 0 ? (code - 1) / kVariants : -1; }
    static int BuiltVariant(int code) { return code > 0 ? (code - 1) % kVariants : -1; }

    bool operator==(const BuildingsProgress&) const = default;
};

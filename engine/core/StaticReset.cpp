#include "engine/core/StaticReset.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> v;
    return v;
}
}  // namespace

StaticReset::StaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void StaticReset::RunAll() {
    // A reset may register another (a lazily built system); run until the list is stable.
    for (size_t i = 0; i < Resets().size(); ++i) {
        auto fn = Resets()[i];
        fn();
    }
}

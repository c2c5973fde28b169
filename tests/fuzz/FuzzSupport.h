#pragma once
// What every fuzz target shares: the input as text, a quiet log, and the way a target
// reports a finding (a message, then abort, which both libFuzzer and the corpus replay
// count as a failure).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/log/Debug.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Loaders log every input they refuse; a run of millions keeps the console quiet.
inline void Quiet() {
    static const bool once = [] {
        Debug::SetConsoleOutput(false);
        return true;
    }();
    (void)once;
}

[[noreturn]] inline void Finding(const std::string& what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

inline void Check(bool holds, const std::string& what) {
    if (!holds) Finding(what);
}

// Floats from a data file are never NaN; the same value must come back bit for bit.
inline bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace fuzz

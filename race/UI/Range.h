#pragma once
// A float range of the coin flight's timings.

struct Range {
    float min = 0.0f;
    float max = 0.0f;

    // Uniform between min and max, both included.
    float RandomInRange() const;
};

#pragma once
// Authored ranges with a random pick.

// A float range; the pick includes both ends.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    float Random() const;
    // min + t * (max - min), t clamped to 0..1.
    float Lerped(float lerpValue) const;
    // max + t * (min - max), t clamped to 0..1.
    float ReverseLerped(float lerpValue) const;
};

// An integer range; the pick includes both ends. The draw is made in 64 bits, so a
// range ending at the int maximum works, and a reversed range draws between its two ends.
struct MinMaxInt {
    int min = 0;
    int max = 0;

    int Random() const;
};

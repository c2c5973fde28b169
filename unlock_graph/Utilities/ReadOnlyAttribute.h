#pragma once
// Marks a field that an inspector shows but does not let anyone edit. It has no run-time
// effect: the marker expands to nothing, so a marked field is an ordinary field.
//
//   READ_ONLY int currentLevel = 0;

struct ReadOnlyAttribute final {};

#define READ_ONLY

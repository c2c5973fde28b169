#pragma once
// The diagnostics overlay of a development build: the frame rate, the play time and the
// memory figures in a corner of the screen. A shipped build leaves it out.

class GameObject;

namespace DiagnosticsDisplays {

#ifdef VELKARO_RELEASE_BUILD
inline constexpr bool kInThisBuild = false;
#else
inline constexpr bool kInThisBuild = true;
#endif

// The "Diagnostics" canvas with its three texts (inside the caller's build scope).
GameObject* Build();

}  // namespace DiagnosticsDisplays

#pragma once
// The meta view's virtual cameras, by index into MetaCameraManager.cameras.

enum class MetaCameras { Main = 0, RollerCoaster = 1, Shop = 2, Statue = 3 };

inline constexpr int kMetaCameraCount = 4;

#pragma once
// Width of the AdMob adaptive banner: the screen's width, or 320.
enum class BannerWidth : int { Full = 0, Half = 1 };

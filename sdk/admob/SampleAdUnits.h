#pragma once
// The mobile-ads SDK's published sample ad units, which always serve test ads. The
// local stand-in serves its own test ads for them like for any other unit.

namespace sdk::admob::SampleAdUnits {
inline constexpr const char* Banner = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* Interstitial = "ca-app-pub-3940256099942544/1033173712";
inline constexpr const char* Rewarded = "ca-app-pub-3940256099942544/5224354917";
inline constexpr const char* AppOpen = "ca-app-pub-3940256099942544/3419835294";
inline constexpr const char* NativeAd = "ca-app-pub-3940256099942544/2247696110";
}  // namespace sdk::admob::SampleAdUnits

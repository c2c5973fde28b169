#pragma once
// The mobile-ads SDK's published sample ad units, which always serve test ads. These
// are the local stand-in's own; they reach no network.

namespace sdk::admob::SampleAdUnits {
inline constexpr const char* Banner = "velkaro-sample-admob-banner";
inline constexpr const char* Interstitial = "velkaro-sample-admob-interstitial";
inline constexpr const char* Rewarded = "velkaro-sample-admob-rewarded";
inline constexpr const char* AppOpen = "velkaro-sample-admob-app-open";
inline constexpr const char* NativeAd = "velkaro-sample-admob-native";
}  // namespace sdk::admob::SampleAdUnits

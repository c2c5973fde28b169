#pragma once
// The vehicle-upgrade panel of the race menu: three entries, each with the vehicle's
// picture, five stars (two levels each), the price of the next level and two buttons, buy
// with cash and buy for a rewarded ad, of which one shows.

class GameObject;
class Transform;
class UIManager;

namespace UpgradePanel {

inline constexpr int kEntries = 3;
inline constexpr int kStars = 5;

// Builds the panel under parent (closed: the race controller opens it from the end of
// level 2 on), hands its entries and object to the controller and binds each entry's
// buttons to its index.
GameObject* Build(UIManager& ui, Transform* parent);

}  // namespace UpgradePanel

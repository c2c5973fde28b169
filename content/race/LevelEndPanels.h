#pragma once
// The level end's two panels on the race canvas, handed to the race controller:
// - the vehicle-progression panel: the next vehicle's picture (a faint copy behind one that
//   fills with the progress), the percentage, and its buttons: unlock now (for an ad, below
//   100 %), unlock (at 100 %), no thanks and OK;
// - the level-complete panel: the trophy of the finishing position, the race cash, the
//   multiplier meter with its swinging needle, the multiplied claim (for an ad) and the
//   plain claim.
// Both start closed.

class Transform;
class UIManager;

namespace LevelEndPanels {

// The trophies by finishing position, first to fourth.
inline constexpr const char* kTrophies[4] = {"TrophyGold", "TrophySilver", "TrophyBronze", "TrophyFourth"};

void Build(UIManager& ui, Transform* canvas);

}  // namespace LevelEndPanels

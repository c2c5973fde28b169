#pragma once
// The park tutorial as the scene holds it: the manager with its own cash pile beside the
// character's start, the five indication points (the start, that pile, the first ride,
// the first gate's serving spot, the first ride's serving spot), the arrow that floats
// over the current one, the hand hint over the joystick, the screen-edge pointer and the
// way-back prompt on the HUD's canvas.

class HI_UIManager;
class PlayerController;
class Transform;
class TutorialManager;
namespace ParkLayout {
struct Layout;
}

namespace ParkTutorial {

// The manager alone. It is made before the park data so that its first frame (which
// clears the point markers) comes before the data arrives and shows the step.
TutorialManager* Create();
// Its pile, points, arrow, hand, pointer and prompt, once the grounds and the HUD stand.
void Fit(TutorialManager& tutorial, const ParkLayout::Layout& layout, const PlayerController& player, Transform* canvas,
         HI_UIManager& hud);

// The HUD's Race button: on the first visit its first tap opens the way-back prompt
// instead; the prompt's own Race button then goes.
void RaceButtonTapped(TutorialManager* tutorial, HI_UIManager& hud);

}  // namespace ParkTutorial

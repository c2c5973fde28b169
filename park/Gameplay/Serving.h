#pragma once
// The serving rule shared by the entry gates and the rides: the customer first in line is
// served over a processing time while a worker is there or the character stands on the
// processing spot; a service the character walks away from starts again from the
// beginning.

class GameObject;
class Image;

namespace Serving {

// One frame of a place's service. True when the serving step is due now (the caller
// runs it); otherwise the timer, the progress sign and its fill move on.
bool Step(bool hasWaitingCustomer, bool serverPresent, GameObject* processingMark, Image* processingFill,
          float& processingTimer, float processTime, float dt);

}  // namespace Serving

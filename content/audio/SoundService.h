#pragma once
// The race scene's sound service: a music source, the two vehicle sources, one source
// per effect, the vehicle table from the synthesised clips, all routed through the
// game mixer (music to "Music", the rest to "Effects").

class SoundManager;
class GameObject;
class Transform;

namespace content {

// Builds the "SoundManager" object with its settings in place before it wakes; the
// music starts playing.
SoundManager* BuildSoundManager(Transform* parent = nullptr);

// A train section's ambient sound: a looping source with the train clip and a
// TrainSoundHandler, under parent.
GameObject* BuildTrainSound(Transform* parent);

}  // namespace content

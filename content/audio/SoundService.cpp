/*
 * Assembles the race scene's sound objects. The manager gets its mixer first, then child sources
 * bound to that mixer's groups, then two lists that pair each enum value with its source or its
 * clips. Clips come from a cache, so a repeated build shares them, while the mixer is new each
 * time. The train sound is a separate object, outside the manager.
 */
#include "content/audio/SoundService.h"

#include "content/audio/SynthesizedSounds.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "foundation/SoundEffects/TrainSoundHandler.h"

namespace content {

namespace {
constexpr float kMusicVolume = 0.45f;
constexpr float kShiftingVolume = 0.8f;
constexpr float kRunningVolume = 0.35f;
constexpr float kTrainVolume = 0.6f;

AudioSource* Source(const char* name, Transform* parent, const std::shared_ptr<AudioMixerGroup>& group) {
    auto* source = GameObject::Create(name, parent)->AddComponent<AudioSource>();
    source->outputAudioMixerGroup = group;
    return source;
}
}  // namespace

SoundManager* BuildSoundManager(Transform* parent) {
    // The scope holds back waking, so the clip and playOnAwake are already set when the music
    // source wakes.
    BuildScope scope;
    GameObject* root = GameObject::Create("SoundManager", parent);
    auto* sounds = root->AddComponent<SoundManager>();
    sounds->audioMixer = MakeGameMixer();
    auto music = sounds->audioMixer->FindGroup("Music");
    auto effects = sounds->audioMixer->FindGroup("Effects");

    AudioSource* musicSource = Source("Music", root->transform(), music);
    musicSource->clip = MusicClip();
    musicSource->volume = kMusicVolume;
    musicSource->playOnAwake = true;
    sounds->musicAudioSource = musicSource;

    // These two sources get no clip here; the clips for each vehicle go into vehicleSoundDatas
    // below.
    AudioSource* shifting = Source("ShiftingToVehicle", root->transform(), effects);
    shifting->volume = kShiftingVolume;
    sounds->shiftingToVehicleAudioSource = shifting;
    AudioSource* running = Source("VehicleRunning", root->transform(), effects);
    running->volume = kRunningVolume;
    sounds->vehicleRunningAudioSource = running;

    // Casting the counter needs SoundType to run from 0 to kSoundTypeCount - 1 without gaps; the
    // next loop needs the same of VehicleType.
    for (int t = 0; t < kSoundTypeCount; ++t) {
        auto type = static_cast<SoundType>(t);
        AudioSource* source = Source(ToString(type), root->transform(), effects);
        source->clip = EffectClip(type);
        sounds->soundDatas.push_back({type, source});
    }
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        auto type = static_cast<VehicleType>(v);
        sounds->vehicleSoundDatas.push_back(
            {type, ShiftingClip(type), RunningClip(type), kShiftingVolume, kRunningVolume});
    }
    return sounds;
}

GameObject* BuildTrainSound(Transform* parent) {
    BuildScope scope;
    GameObject* go = GameObject::Create("TrainSound", parent);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = TrainClip();
    source->volume = kTrainVolume;
    go->AddComponent<TrainSoundHandler>();
    return go;
}

}  // namespace content

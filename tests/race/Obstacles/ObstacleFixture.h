#pragma once
// A race sandbox on real track sections and real physics, for the obstacles: the racers
// run the sections as they would in a level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/race/RaceSandbox.h"
#include "content/race/RacerTemplate.h"
#include "content/race/TrackSections.h"
#include "engine/Engine.h"
#include "foundation/GameManager.h"
#include "foundation/HapticsManager.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleAnimationController.h"
#include "race/Player/VehicleController.h"
#include "race/SO/VehicleData.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

class ObstacleFixture : public SceneFixture {
protected:
    // The sandbox on a road, the section under test and the finish. Every shape is
    // unlocked; the racers not listed in `racing` are put away after the first frame.
    void Race(ObstacleType section, int racing = 1) {
        racers.clear();
        RaceSandbox::Options o;
        o.sections = {ObstacleType::Road, section, ObstacleType::Road, ObstacleType::FinishPoint};
        scene = RaceSandbox::Build(o);
        for (int v = 0; v < kVehicleTypeCount; ++v)
            if (!VehicleData::Live().IsVehicleUnlocked(static_cast<VehicleType>(v)))
                VehicleData::Live().UpgradeVehicle(static_cast<VehicleType>(v));
        StepFrames(1);
        std::vector<VehicleController*> all = scene.all();
        for (size_t i = 0; i < all.size(); ++i) {
            if (static_cast<int>(i) < racing) {
                all[i]->InitializeVehicle(VehicleType::Human);
                all[i]->aiChangeCallDelay = 1e6f;  // computer racers keep the shape a test gives them
                racers.push_back(all[i]);
            } else {
                all[i]->gameObject()->SetActive(false);
            }
        }
        sectionRoot = scene.track->GetChild(1);
    }

    // Changes the racer's shape; `deployed` skips the shape's deploy time.
    static void Shape(VehicleController* r, VehicleType v, bool deployed = true) {
        r->UpdateVehicle(v);
        if (!deployed) return;
        r->isDrillInitialized = r->isBulldozerInitialized = r->isSpikeyCarInitialized = r->isMonsterTruckInitialized =
            r->isGliderInitialized = true;
    }

    // Places the racer (its origin) at a z from the section's start, on the track.
    void PlaceAt(VehicleController* r, float z, float y = 0.05f) {
        Vector3 p = r->transform()->position();
        Vector3 s = sectionRoot->position();
        r->transform()->SetPosition({p.x, s.y + y, s.z + z});
        if (r->rigidbody) r->rigidbody->SetVelocity({});
    }

    // The racers enter the section and take its speeds; then a test holds or drives them.
    void Settle() {
        for (VehicleController* r : racers)
            PlaceAt(r, 0.5f);
        StepFrames(3);
    }

    // Stops the racer where it is: no speed and none to ramp up to.
    static void Hold(VehicleController* r) { r->_currentSpeed = r->_targetSpeed = r->_previousSpeed = 0.0f; }

    // How often the sound service has started the effect, and whether it plays now.
    static AudioSource* EffectSource(SoundType type) {
        for (const SoundData& row : SoundManager::Instance->soundDatas)
            if (row.soundType == type) return row.audioSource.Get();
        return nullptr;
    }
    static int Plays(SoundType type) { return EffectSource(type)->playCount(); }
    static bool Playing(SoundType type) { return EffectSource(type)->isPlaying(); }

    // The vibration pause after a short vibration: true while none has played lately.
    static bool CanVibrate() { return HapticsManager::inst->hapticsDelayed(); }

    float LocalZ(VehicleController* r) const { return r->transform()->position().z - sectionRoot->position().z; }

    template <class T>
    std::vector<T*> InSection() const {
        return sectionRoot->gameObject()->GetComponentsInChildren<T>(true);
    }

    RaceSandbox::Scene scene;
    std::vector<VehicleController*> racers;
    Transform* sectionRoot = nullptr;
};

#pragma once
// The race scene's app service: holds the vehicle asset every racer reaches, reads the
// saved vehicle levels at creation, and answers whether ads are blocked at low levels.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/IVehicleAsset.h"

class GameManager : public Behaviour {
public:
    static Ref<GameManager> Instance;

    std::shared_ptr<IVehicleAsset> vehicleData;
    Ref<Transform> playerTargetPoint;  // scene setting; nothing reads it

    // False in the park; in the race, true while the saved level is at most the A/B
    // block level + 1.
    static bool BlockAd();
    // True while the saved level is at most the A/B block level.
    static bool BlockAdsForBanner();

protected:
    void Awake() override;
};

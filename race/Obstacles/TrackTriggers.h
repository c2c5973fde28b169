#pragma once
// The catch zone under the track and the finish's trigger.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VehicleController;

// A racer that falls off the track lands here and is put back on its start point as
// the walking human.
class FallbackHelper : public Behaviour {
protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
};

// Past the finish line: the racer walks again, stops racing and loses its name plate.
class FinishTrigger : public Behaviour {
public:
    bool HasFinished(const VehicleController* racer) const;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<VehicleController>> _finished;
};

#pragma once
// Beside the follow task in a customer's tree: plays the walk while the follow task moves
// the figure, and once it has stopped snaps the figure onto the target point.

#include "engine/ai/Task.h"
#include "engine/core/Ref.h"
#include "park/Customer/Snapper.h"

class AnimationController;
class Follow;

class GoToTarget : public Conditional {
public:
    Follow* followControl = nullptr;  // the tree's follow task
    Snapper snapper;

    bool hasReached() const { return _hasReached; }

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    Ref<AnimationController> _animationController;
    bool _hasReached = true;
};

#pragma once
// The store's in-app review, on the race controller's object: a review is asked for in two
// steps, the request of a review flow and its launch, each awaited. An error at either step
// ends the review without a word to the player.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace sdk::review {
class ReviewManager;
}

class StoreReviewManager : public Behaviour {
public:
    StoreReviewManager();
    ~StoreReviewManager() override;

    // The review manager, made when a review starts.
    std::unique_ptr<sdk::review::ReviewManager> _reviewManager;

    Coroutine StartTheReview();
    // Starts the review routine (no code calls it; the scene may bind it).
    void PopUpReview();
};

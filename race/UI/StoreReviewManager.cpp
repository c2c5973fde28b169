#include "race/UI/StoreReviewManager.h"

#include "sdk/review/ReviewManager.h"

using sdk::review::ReviewErrorCode;

StoreReviewManager::StoreReviewManager() = default;
StoreReviewManager::~StoreReviewManager() = default;

Coroutine StoreReviewManager::StartTheReview() {
    _reviewManager = std::make_unique<sdk::review::ReviewManager>();
    // Each step is awaited a frame at a time (a predicate wait's lambda would be a
    // temporary of the suspended expression).
    const std::shared_ptr<sdk::review::RequestFlowOperation> request = _reviewManager->RequestReviewFlow();
    while (!request->IsDone())
        co_yield nullptr;
    if (request->Error() != ReviewErrorCode::NoError) co_return;
    const std::shared_ptr<sdk::review::ReviewOperation> launch = _reviewManager->LaunchReviewFlow(request->GetResult());
    while (!launch->IsDone())
        co_yield nullptr;
}

void StoreReviewManager::PopUpReview() {
    StartCoroutine(StartTheReview());
}

#include "race/UI/StoreReviewManager.h"

#include "sdk/review/ReviewManager.h"

using sdk::review::ReviewErrorCode;

StoreReviewManager::StoreReviewManager() = default;
StoreReviewManager::~StoreReviewManager() = default;

Coroutine StoreReviewManager::StartTheReview() {
    _reviewManager = std::make_unique<sdk::review::ReviewManager>();
    auto request = _reviewManager->RequestReviewFlow();
    co_await WaitUntil([request] { return request->IsDone(); });
    if (request->Error() != ReviewErrorCode::NoError) co_return;
    auto launch = _reviewManager->LaunchReviewFlow(request->GetResult());
    co_await WaitUntil([launch] { return launch->IsDone(); });
}

void StoreReviewManager::PopUpReview() {
    StartCoroutine(StartTheReview());
}

#pragma once
// Stand-in for the store's in-app review service. Asking for a review takes two
// asynchronous steps, each returning an operation to wait on:
//
//   ReviewManager manager;
//   auto request = manager.RequestReviewFlow();          // asks the store for a review info
//   co_await WaitUntil([&] { return request->IsDone(); });
//   if (request->Error() != ReviewErrorCode::NoError) co_return;
//   auto launch = manager.LaunchReviewFlow(request->GetResult());   // shows the review card
//   co_await WaitUntil([&] { return launch->IsDone(); });
//
// Operations complete on the main thread, on real time (the store's card is outside the
// game's time scale), never inside the call that starts them. As on the store, a launch
// that ends without an error says only that the flow is over, not whether the player
// rated; a review info serves one launch.
//
// How the steps end is scripted by "test_review.json" in the persistent data folder, read
// each time a manager is made (fields absent keep their values; see ReviewTesting):
//   { "requestLatency": 0.5, "requestError": "NoError",
//     "launchLatency": 1.0, "launchError": "NoError" }
// Each request and launch is written to "play_review.jsonl" there.

#include <cstdint>
#include <memory>
#include <string_view>

namespace sdk::review {

enum class ReviewErrorCode {
    NoError,
    // The store app is missing or too old.
    PlayStoreNotFound,
    // The device is offline.
    NoNetwork,
    ErrorRequestingFlow,
    ErrorLaunchingFlow,
    // A launch with a review info that no request gave or that was launched already.
    InvalidReviewInfo,
};
const char* ToString(ReviewErrorCode code);
// False (code untouched) for a name that is not one of the codes.
bool ReviewErrorCodeFromName(std::string_view name, ReviewErrorCode& code);

// What a successful request gives; only good for one launch.
struct ReviewInfo {
    uint64_t id = 0;  // 0: none
};

// One step under way.
class ReviewOperation {
public:
    bool IsDone() const { return _done; }
    // NoError until done.
    ReviewErrorCode Error() const { return _error; }

private:
    friend class ReviewManager;
    bool _done = false;
    ReviewErrorCode _error = ReviewErrorCode::NoError;
};

class RequestFlowOperation : public ReviewOperation {
public:
    // The review info of a request done without error; none otherwise.
    ReviewInfo GetResult() const { return _result; }

private:
    friend class ReviewManager;
    ReviewInfo _result;
};

class ReviewManager {
public:
    // Reads "test_review.json" when present.
    ReviewManager();

    std::shared_ptr<RequestFlowOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace sdk::review

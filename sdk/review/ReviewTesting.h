#pragma once
// Test API of the in-app review stand-in: the script of how the two steps end, and what
// was asked of it.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/review/ReviewManager.h"

namespace sdk::review {

struct ReviewScript {
    double requestLatency = 0.5;  // real seconds from the request to its result
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    double launchLatency = 1.0;  // real seconds the review card stays up
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
};

struct ReviewCall {
    std::string call;  // "requestReviewFlow" or "launchReviewFlow"
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

class ReviewTesting {
public:
    // What every later step follows.
    static ReviewScript& Script();
    // Merges a script file of the persistent data folder: false when it is absent or not a
    // JSON object (logged); a field of the wrong kind, an unknown error name or a negative
    // latency is logged with the file and the field and leaves that value as it was.
    static bool LoadFile(std::string_view fileName);
    // Each step when it ended, in order.
    static const std::vector<ReviewCall>& calls();
    static int Count(std::string_view call);
    static void Reset();
};

}  // namespace sdk::review

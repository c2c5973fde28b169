/*
 * Plays a scripted in-app review in two steps, a request and then a launch, with no store behind
 * it. Each step copies the script when it is called, schedules its end on the real-time timer and
 * returns an operation that the timer's callback fills in. A successful request puts an id in the
 * set of open infos, and a launch has to take that id out again to be valid. Managers and the test
 * API work on one shared state, so a script set through either side governs every manager.
 */
#include "sdk/review/ReviewManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "engine/core/RealtimeTimer.h"
#include "engine/core/StaticReset.h"
#include "engine/io/PersistentData.h"
#include "engine/log/Debug.h"
#include "sdk/common/RecordFile.h"
#include "sdk/review/ReviewTesting.h"

namespace sdk::review {

namespace {
constexpr const char* kScriptFile = "test_review.json";
constexpr const char* kRecordFile = "play_review.jsonl";

constexpr std::array<std::pair<ReviewErrorCode, const char*>, 6> kNames{{
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::PlayStoreNotFound, "PlayStoreNotFound"},
    {ReviewErrorCode::NoNetwork, "NoNetwork"},
    {ReviewErrorCode::ErrorRequestingFlow, "ErrorRequestingFlow"},
    {ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
    {ReviewErrorCode::InvalidReviewInfo, "InvalidReviewInfo"},
}};

struct ReviewState {
    ReviewScript script;
    std::vector<ReviewCall> calls;
    // Review infos given and not launched yet.
    std::set<uint64_t> openInfos;
    // Starts at 1 because id 0 means no info, so a default ReviewInfo never matches an open one.
    uint64_t nextInfo = 1;
};
ReviewState& S() {
    static ReviewState s;
    return s;
}
StaticReset resetReview([] { S() = ReviewState{}; });

// Called from the timer callbacks, so the order is that of ending, not of starting. With the
// default latencies, a launch with an invalid info made right after a request is recorded first: 0
// s against 0.5 s.
void Record(const char* call, ReviewErrorCode error) {
    S().calls.push_back({call, error});
    RecordFile::Append(kRecordFile, {{"call", call}, {"error", ToString(error)}});
}

void Warn(std::string_view file, const std::string& field, const std::string& why) {
    Debug::LogWarning(std::string(file) + ": \"" + field + "\" " + why + "; the review keeps its value");
}
}  // namespace

const char* ToString(ReviewErrorCode code) {
    for (const auto& [c, name] : kNames)
        if (c == code) return name;
    return "Unknown";
}

bool ReviewErrorCodeFromName(std::string_view name, ReviewErrorCode& code) {
    for (const auto& [c, n] : kNames)
        if (name == n) {
            code = c;
            return true;
        }
    return false;
}

// The file is merged into the shared script, so making another manager also changes what existing
// ones do next.
ReviewManager::ReviewManager() {
    if (PersistentData::Exists(kScriptFile)) ReviewTesting::LoadFile(kScriptFile);
}

std::shared_ptr<RequestFlowOperation> ReviewManager::RequestReviewFlow() {
    auto op = std::make_shared<RequestFlowOperation>();
    const ReviewScript script = S().script;
    // The callback shares ownership of the operation, so the caller may drop its pointer before
    // the step ends.
    RealtimeTimer::Schedule(script.requestLatency, [op, error = script.requestError] {
        // A failed request opens no info: its result keeps id 0, which a launch turns down.
        if (error == ReviewErrorCode::NoError) {
            op->_result.id = S().nextInfo++;
            S().openInfos.insert(op->_result.id);
        }
        op->_error = error;
        op->_done = true;
        Record("requestReviewFlow", error);
    });
    return op;
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    auto op = std::make_shared<ReviewOperation>();
    const ReviewScript script = S().script;
    // The info is spent by the launch, whatever the launch's outcome.
    const bool valid = S().openInfos.erase(info.id) > 0;
    // An invalid info skips the card's latency but still goes through the timer, so the operation
    // is not done on return. Launching one info twice gives the scripted error first and
    // InvalidReviewInfo the second time, as the id is already erased.
    RealtimeTimer::Schedule(valid ? script.launchLatency : 0.0, [op, error = script.launchError, valid] {
        op->_error = valid ? error : ReviewErrorCode::InvalidReviewInfo;
        op->_done = true;
        Record("launchReviewFlow", op->_error);
    });
    return op;
}

ReviewScript& ReviewTesting::Script() {
    return S().script;
}

bool ReviewTesting::LoadFile(std::string_view fileName) {
    auto text = PersistentData::Read(fileName);
    if (!text) return false;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested below.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogWarning(std::string(fileName) + ": not a JSON object; the review keeps its script");
        return false;
    }
    ReviewScript& s = S().script;
    auto latency = [&](const char* field, double& out) {
        if (!j.contains(field)) return;
        const auto& v = j[field];
        if (!v.is_number()) return Warn(fileName, field, "is not a number");
        double seconds = v.get<double>();
        if (!std::isfinite(seconds) || seconds < 0.0) return Warn(fileName, field, "is not a time of 0 or more");
        out = seconds;
    };
    // The string check comes first because get<std::string> throws on another kind. An unknown
    // name leaves the target untouched.
    auto error = [&](const char* field, ReviewErrorCode& out) {
        if (!j.contains(field)) return;
        const auto& v = j[field];
        if (!v.is_string() || !ReviewErrorCodeFromName(v.get<std::string>(), out))
            Warn(fileName, field, "is not one of the review's error names");
    };
    latency("requestLatency", s.requestLatency);
    error("requestError", s.requestError);
    latency("launchLatency", s.launchLatency);
    error("launchError", s.launchError);
    // True even if fields were refused, since the others still apply: {"requestLatency": -1,
    // "launchLatency": 2} logs the first and sets the second.
    return true;
}

const std::vector<ReviewCall>& ReviewTesting::calls() {
    return S().calls;
}

int ReviewTesting::Count(std::string_view call) {
    return static_cast<int>(
        std::count_if(S().calls.begin(), S().calls.end(), [call](const ReviewCall& c) { return c.call == call; }));
}

void ReviewTesting::Reset() {
    S() = ReviewState{};
}

}  // namespace sdk::review

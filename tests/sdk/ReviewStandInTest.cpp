// The in-app review stand-in: two asynchronous steps on real time, results from its
// script or its file, one launch per review info, and the record of what was asked.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "sdk/common/RecordFile.h"
#include "sdk/review/ReviewManager.h"
#include "sdk/review/ReviewTesting.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace sdk::review;

class ReviewStandIn : public SceneFixture {};

TEST_F(ReviewStandIn, ARequestThenALaunchEachEndLaterOnRealTime) {
    ReviewTesting::Script().requestLatency = 0.5;
    ReviewTesting::Script().launchLatency = 1.0;
    Time::SetTimeScale(0.0f);  // a paused game does not hold the store back
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone()) << "never inside the call";
    // The counts bracket the latency with frames of about 0.02 s: 24 frames come to 0.48 s, short
    // of 0.5, and two more reach 0.52 s.
    StepFrames(24);
    EXPECT_FALSE(request->IsDone());
    StepFrames(2);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);
    ASSERT_NE(request->GetResult().id, 0u);

    // The launch latency runs from this call, not from the request: 48 frames are 0.96 s, 51 are
    // 1.02 s, either side of 1.0.
    auto launch = manager.LaunchReviewFlow(request->GetResult());
    StepFrames(48);
    EXPECT_FALSE(launch->IsDone());
    StepFrames(3);
    ASSERT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);

    ASSERT_EQ(ReviewTesting::calls().size(), 2u);
    EXPECT_EQ(ReviewTesting::Count("requestReviewFlow"), 1);
    EXPECT_EQ(ReviewTesting::Count("launchReviewFlow"), 1);
    // Every call is recorded twice, in memory and in this file, so both are checked; the file
    // keeps the order of the calls.
    auto records = sdk::RecordFile::ReadAll("play_review.jsonl");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["call"], "requestReviewFlow");
    EXPECT_EQ(records[1]["call"], "launchReviewFlow");
    EXPECT_EQ(records[1]["error"], "NoError");
}

TEST_F(ReviewStandIn, ScriptedErrorsEndTheirStep) {
    struct Case {
        ReviewErrorCode requestError;
        ReviewErrorCode launchError;
    };
    // Both errors are set in every case, so none carries over. The first two cases stop after the
    // request; only the third gets as far as a launch.
    for (Case c : {Case{ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError},
                   Case{ReviewErrorCode::NoNetwork, ReviewErrorCode::NoError},
                   Case{ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow}}) {
        SCOPED_TRACE(testing::Message() << ToString(c.requestError) << " / " << ToString(c.launchError));
        ResetEngine();
        ReviewTesting::Script().requestError = c.requestError;
        ReviewTesting::Script().launchError = c.launchError;
        ReviewManager manager;
        auto request = manager.RequestReviewFlow();
        StepSeconds(1.0f);
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), c.requestError);
        if (c.requestError != ReviewErrorCode::NoError) {
            EXPECT_EQ(request->GetResult().id, 0u) << "a failed request gives no review info";
            continue;
        }
        auto launch = manager.LaunchReviewFlow(request->GetResult());
        // Longer than the 1.0 s a launch takes when no latency is scripted.
        StepSeconds(1.5f);
        ASSERT_TRUE(launch->IsDone());
        EXPECT_EQ(launch->Error(), c.launchError);
    }
}

TEST_F(ReviewStandIn, AReviewInfoServesOneLaunch) {
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    StepSeconds(1.0f);
    ReviewInfo info = request->GetResult();
    auto first = manager.LaunchReviewFlow(info);
    // Asked for before any time passes, with the same info: the first call gets it and this one is
    // refused, though the first has not ended yet.
    auto again = manager.LaunchReviewFlow(info);
    auto none = manager.LaunchReviewFlow(ReviewInfo{});
    StepSeconds(1.5f);
    EXPECT_EQ(first->Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(again->Error(), ReviewErrorCode::InvalidReviewInfo);
    EXPECT_EQ(none->Error(), ReviewErrorCode::InvalidReviewInfo);
}

TEST_F(ReviewStandIn, TheScriptFileIsReadWhenAManagerIsMade) {
    // Written before the manager is made, as making one reads the file. Fields are judged one by
    // one: the two good ones apply, while each bad one keeps its default and logs a warning naming
    // its key.
    PersistentData::AtomicWrite("test_review.json",
                                R"({"requestLatency": 0.1, "requestError": "ErrorRequestingFlow",
                                    "launchLatency": -2, "launchError": "Maybe"})");
    ReviewManager manager;
    const ReviewScript& s = ReviewTesting::Script();
    EXPECT_DOUBLE_EQ(s.requestLatency, 0.1);
    EXPECT_EQ(s.requestError, ReviewErrorCode::ErrorRequestingFlow);
    EXPECT_DOUBLE_EQ(s.launchLatency, 1.0) << "a negative time is refused";
    EXPECT_EQ(s.launchError, ReviewErrorCode::NoError) << "an unknown name is refused";
    EXPECT_TRUE(log.Contains(LogType::Warning, "test_review.json: \"launchLatency\""));
    EXPECT_TRUE(log.Contains(LogType::Warning, "test_review.json: \"launchError\""));
    auto request = manager.RequestReviewFlow();
    StepSeconds(0.15f);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::ErrorRequestingFlow);

    // Valid JSON but an array, so the file is refused as a whole and the script keeps what the
    // earlier file set.
    PersistentData::AtomicWrite("test_review.json", "[1, 2]");
    log.Clear();
    ReviewManager another;
    EXPECT_TRUE(log.Contains(LogType::Warning, "test_review.json: not a JSON object"));
    EXPECT_EQ(ReviewTesting::Script().requestError, ReviewErrorCode::ErrorRequestingFlow) << "kept";
}

}  // namespace

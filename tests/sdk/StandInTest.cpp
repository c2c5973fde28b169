// The SDK stand-ins behave as the services they stand for: scripted test ads, callbacks
// on their own thread, records that can be read back, remote values from a file, and a
// real HTTP client with a time-out.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/admob/MobileAdsTesting.h"
#include "sdk/applovin/MaxSdkTesting.h"
#include "sdk/audioads/AudioAdsPlugin.h"
#include "sdk/bytebrew/ByteBrew.h"
#include "sdk/common/RecordFile.h"
#include "sdk/common/SdkThread.h"
#include "sdk/common/TestAdScript.h"
#include "sdk/http/HttpRequest.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SceneFixture.h"

namespace {

class StandIns : public SceneFixture {};

TEST_F(StandIns, TheTestAdScriptLayersDefaultsFormatsUnitsAndQueuedFills) {
    sdk::testads::TestAdScript script;
    // The narrower layer wins field by field: loadLatency is 1 by default, 2 for the rewarded
    // format and 3 for u1. A field a layer leaves out falls through, so u1 still gets valueMicros
    // 10 from the default.
    script.SetDefault({{"loadLatency", 1.0}, {"valueMicros", 10}});
    script.SetFormat("rewarded", {{"reward", "afterClose"}, {"loadLatency", 2.0}});
    script.SetUnit("u1", {{"fill", false}, {"loadLatency", 3.0}});
    script.QueueFills("u2", {false, true, false});
    EXPECT_EQ(script.Peek("banner", "x").loadLatency, 1.0);
    EXPECT_EQ(script.Peek("rewarded", "x").loadLatency, 2.0);
    EXPECT_EQ(script.Peek("rewarded", "x").reward, sdk::testads::RewardTiming::AfterClose);
    EXPECT_EQ(script.Peek("rewarded", "u1").loadLatency, 3.0);
    EXPECT_FALSE(script.Peek("rewarded", "u1").fill);
    EXPECT_EQ(script.Peek("rewarded", "u1").valueMicros, 10);
    // Next uses up one queued fill per call. Three are queued, so the fourth call falls back to
    // the layered setting, which is to fill.
    std::vector<bool> fills;
    for (int i = 0; i < 4; ++i)
        fills.push_back(script.Next("banner", "u2").fill);
    EXPECT_EQ(fills, (std::vector<bool>{false, true, false, true}));
}

TEST_F(StandIns, TheAdNetworksReadTheirSettingsFile) {
    // Both files must exist before the networks start, since starting reads them. The first
    // switches off a whole format and queues one missing fill for unit u; the second cannot be
    // parsed, so that network keeps its defaults and logs a warning with the file's name.
    PersistentData::AtomicWrite("test_ads_admob.json",
                                R"({"formats": {"interstitial": {"fill": false}}, "fillSequence": {"u": [false]}})");
    PersistentData::AtomicWrite("test_ads_max.json", "not json");
    sdk::admob::MobileAds::Initialize(nullptr);
    sdk::applovin::MaxSdk::InitializeSdk();
    EXPECT_FALSE(sdk::admob::MobileAdsTesting::Script().Peek("interstitial", "any").fill);
    EXPECT_FALSE(sdk::admob::MobileAdsTesting::Script().Peek("banner", "u").fill);
    EXPECT_TRUE(sdk::applovin::MaxSdkTesting::Script().Peek("interstitial", "any").fill);
    EXPECT_TRUE(log.Contains(LogType::Warning, "test_ads_max.json"));
}

TEST_F(StandIns, TheSdkThreadRunsWorkOffTheMainThreadAndWaitsForIt) {
    bool off = false;
    int order = 0;
    // Plain locals are enough here because RunAndWait returns only after the work has run, so the
    // two threads never touch them at the same time.
    sdk::SdkThread::RunAndWait([&] {
        off = !MainThread::IsMainThread() && sdk::SdkThread::IsSdkThread();
        order = 1;
    });
    EXPECT_TRUE(off);
    EXPECT_EQ(order, 1) << "done before RunAndWait returns";
    // The exception has to be caught on the SDK thread: one that left a thread's function would
    // end the whole program. The next RunAndWait shows that the thread still takes work.
    sdk::SdkThread::RunAndWait([] { throw std::runtime_error("a handler that throws"); });
    int after = 0;
    sdk::SdkThread::RunAndWait([&] { after = 1; });
    EXPECT_EQ(after, 1) << "the thread survives a throwing handler";
}

TEST_F(StandIns, AnAdmobAdLoadsAfterItsLatencyAndIsUsedUpByItsShow) {
    sdk::admob::MobileAdsTesting::Script().SetDefault({{"loadLatency", 0.5}, {"showSeconds", 1.0}});
    std::shared_ptr<sdk::admob::InterstitialAd> held;
    bool offMain = false;
    // The handler runs off the main thread and keeps the ad in held, which the test reads only
    // after stepping.
    sdk::admob::InterstitialAd::Load("u", {}, [&](auto ad, const auto& error) {
        offMain = !MainThread::IsMainThread();
        if (!error) held = ad;
    });
    // 0.48 s falls short of the 0.5 s latency; the next 0.04 s brings it to 0.52 s.
    StepSeconds(0.48f);
    EXPECT_FALSE(held);
    StepSeconds(0.04f);
    ASSERT_TRUE(held);
    EXPECT_TRUE(offMain);
    EXPECT_TRUE(held->CanShowAd());
    int closed = 0, failed = 0;
    held->OnAdFullScreenContentClosed.Add("t", [&] { ++closed; });
    held->OnAdFullScreenContentFailed.Add("t", [&](const sdk::admob::AdError&) { ++failed; });
    // Show spends the ad at once, before it is on screen, so CanShowAd is false right after the
    // call. The pause is looked for a frame later and lifts once showSeconds has passed.
    held->Show();
    EXPECT_FALSE(held->CanShowAd());
    StepFrames(1);
    EXPECT_TRUE(Application::isPaused());
    StepSeconds(1.0f);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(closed, 1);
    // No frame is stepped after this second Show: its failure handler has already run when the
    // call returns.
    held->Show();
    EXPECT_EQ(failed, 1) << "an ad shows once";
}

TEST_F(StandIns, ABannerEarnsItsImpressionOnlyIfStillOnScreenAfterTheLoad) {
    sdk::admob::MobileAdsTesting::Script().SetDefault({{"loadLatency", 0.5}, {"valueMicros", 1000}});
    for (bool hideAtLoad : {false, true}) {
        SCOPED_TRACE(hideAtLoad ? "hidden when loaded" : "left on screen");
        auto view = std::make_shared<sdk::admob::BannerView>("b", sdk::admob::AdSize::MediumRectangle(),
                                                             sdk::admob::AdPosition::Bottom);
        bool loaded = false;
        int paid = 0;
        view->OnBannerAdLoaded.Add("t", [&] { loaded = true; });
        view->OnAdPaid.Add("t", [&](const sdk::admob::AdValue&) { ++paid; });
        view->LoadAd({});
        // Stops at the first frame after which the load is seen, so that Hide comes before the
        // impression is counted. A fixed, longer step could let the banner be paid first.
        while (!loaded)
            StepFrames(1);
        if (hideAtLoad) view->Hide();  // the game handles the load on the main thread
        // The impression follows the load within these three frames; a banner hidden by then earns
        // nothing.
        StepFrames(3);
        EXPECT_EQ(paid, hideAtLoad ? 0 : 1);
        view->Destroy();
    }
}

TEST_F(StandIns, MaxKeepsOneAdPerUnitAndFailsAShowWithoutOne) {
    sdk::applovin::MaxSdk::SetSdkKey("key");
    sdk::applovin::MaxSdk::InitializeSdk();
    // Initialization ends later, not inside the call, so time has to pass before IsInitialized is
    // true.
    StepSeconds(0.5f);
    ASSERT_TRUE(sdk::applovin::MaxSdk::IsInitialized());
    int displayFailed = 0;
    // These handlers belong to the format as a whole and receive the unit id, unlike the AdMob
    // ones above, which sit on a single ad object.
    sdk::applovin::MaxSdkCallbacks::Interstitial.OnAdDisplayFailedEvent.Add(
        "t",
        [&](const std::string&, const sdk::applovin::ErrorInfo&, const sdk::applovin::AdInfo&) { ++displayFailed; });
    sdk::applovin::MaxSdk::ShowInterstitial("u");
    StepFrames(1);
    EXPECT_EQ(displayFailed, 1);
    sdk::applovin::MaxSdk::LoadInterstitial("u");
    // The second call comes before the first load can end, so it is absorbed and the count stays
    // at 1.
    sdk::applovin::MaxSdk::LoadInterstitial("u");
    EXPECT_EQ(sdk::applovin::MaxSdkTesting::LoadCount("interstitial"), 1) << "a load under way is not repeated";
    StepSeconds(0.6f);
    EXPECT_TRUE(sdk::applovin::MaxSdk::IsInterstitialReady("u"));
}

TEST_F(StandIns, RecordsAreJsonLinesInTheDataFolder) {
    sdk::RecordFile::Append("probe.jsonl", {{"a", 1}});
    sdk::RecordFile::Append("probe.jsonl", {{"b", "x"}});
    auto records = sdk::RecordFile::ReadAll("probe.jsonl");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["b"], "x");
    // The name climbs out of the data folder, so nothing can be read back under it.
    sdk::RecordFile::Append("../escape.jsonl", {{"a", 1}});
    EXPECT_TRUE(sdk::RecordFile::ReadAll("../escape.jsonl").empty()) << "no file outside the data folder";
}

TEST_F(StandIns, ByteBrewDropsEventsUntilItHasStartedAndReadsRemoteValuesFromAFile) {
    using sdk::bytebrew::ByteBrew;
    // Sent before initialization, this event is dropped rather than kept for later, which is why
    // the only record below is "later".
    ByteBrew::NewCustomEvent("early");
    ByteBrew::InitializeByteBrew();
    StepSeconds(0.4f);
    ASSERT_TRUE(ByteBrew::IsByteBrewInitialized());
    ByteBrew::NewCustomEvent("later", {{"n", 3LL}});
    auto records = sdk::RecordFile::ReadAll(ByteBrew::RecordFileName());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["name"], "later");

    int calls = 0;
    // The handler stays registered: the later call with nullptr adds none, yet its refresh raises
    // calls to 2.
    ByteBrew::RemoteConfigsUpdated([&] { ++calls; });
    StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ByteBrew::GetRemoteConfigForKey("adsGap", "20"), "20") << "no file: the caller's default";
    // Read on the next refresh. The number 35 comes back as the text "35", and a value in the file
    // wins over the caller's default.
    PersistentData::AtomicWrite(ByteBrew::RemoteConfigFileName(), R"({"adsGap": 35, "metaGame": "enabled"})");
    ByteBrew::RemoteConfigsUpdated(nullptr);
    StepSeconds(0.3f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ByteBrew::GetRemoteConfigForKey("adsGap", "20"), "35");
    EXPECT_EQ(ByteBrew::GetRemoteConfigForKey("metaGame", "disabled"), "enabled");
}

TEST_F(StandIns, TheAudioPluginPlaysOnlyWhileActive) {
    auto* plugin = sdk::audioads::AudioAdsPlugin::Instance();
    // While the plugin is inactive the call is ignored outright and does not even count as a
    // request.
    plugin->RequestAndPlayAdIfDeviceVolumeIsAudible();
    EXPECT_EQ(sdk::audioads::AudioAdsTesting::requests(), 0);
    plugin->SetActive(true);
    std::vector<std::string> seen;
    plugin->OnAdRequestCompleted.Add(
        "t", [&](sdk::audioads::AdRequestResult, const sdk::audioads::AudioAd*) { seen.push_back("request"); });
    plugin->OnAdPlaybackStarted.Add("t", [&](const sdk::audioads::AudioAd&) { seen.push_back("started"); });
    plugin->OnAdPlaybackCompleted.Add("t", [&](sdk::audioads::AdPlaybackResult) { seen.push_back("completed"); });
    plugin->RequestAndPlayAdIfDeviceVolumeIsAudible();
    // Long enough for the ad to play to its end, so that the completed event is seen too.
    StepSeconds(16.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"request", "started", "completed"}));
}

class Http : public SceneFixture {
protected:
    // Polls on real time, as a request proceeds without frames being stepped. It returns silently
    // when the time is up, so callers check isDone or the result afterwards. The default of 3 s
    // outlasts the 2 s time-out most requests here are given, so the request's own limit strikes
    // first.
    static void Wait(sdk::http::HttpRequest& r, double seconds = 3.0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!r.isDone() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

TEST_F(Http, AnswersErrorsAndTheTimeOut) {
    struct Case {
        int status;
        const char* body;
        sdk::http::Result result;
        const char* text;
    };
    // A body is handed over unchanged, line break included, but only on success: the 404 sends
    // "missing" and text() is still empty.
    for (Case c : {Case{200, "DE\n", sdk::http::Result::Success, "DE\n"},
                   Case{404, "missing", sdk::http::Result::ProtocolError, ""},
                   Case{503, "", sdk::http::Result::ProtocolError, ""}}) {
        SCOPED_TRACE(c.status);
        LoopbackHttpServer server(c.status, c.body);
        auto request = sdk::http::HttpRequest::Get(server.Url(), 2.0);
        request->Send();
        Wait(*request);
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->text(), c.text);
    }
    // Nothing listens on this port, so there is no status at all and the result is
    // ConnectionError, not ProtocolError.
    auto refused = sdk::http::HttpRequest::Get("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/", 2.0);
    refused->Send();
    Wait(*refused);
    EXPECT_EQ(refused->result(), sdk::http::Result::ConnectionError);

    // A time-out also counts as ConnectionError. The bound of 2 s shows that the request's own 0.3
    // s ended it, not the 3 s limit of Wait.
    LoopbackHttpServer silent(200, "DE", LoopbackHttpServer::Mode::NeverAnswer);
    auto slow = sdk::http::HttpRequest::Get(silent.Url(), 0.3);
    auto start = std::chrono::steady_clock::now();
    slow->Send();
    Wait(*slow, 3.0);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(slow->isDone());
    EXPECT_EQ(slow->result(), sdk::http::Result::ConnectionError);
    EXPECT_LT(took, 2.0);
    EXPECT_EQ(slow->text(), "");
}

// Where a redirect leads, over http and https only and a few hops at most; only a final
// 2xx body is an answer.
TEST_F(Http, RedirectsAreFollowedAndOnlyAFinal2xxIsAnAnswer) {
    using R = sdk::http::Result;
    using Reply = LoopbackHttpServer::Reply;
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Reply>> routes;  // "{url}" is the server's address
        R result;
        long code;
        const char* text;
        int requests;
    };
    // The code is the last status received, and requests counts what reached the server. Three
    // hops make 4 requests: /start, /a, /b and /answer. The loop stops at 6, the first request
    // plus five redirects followed, and is left with the 302. A 204 is a success with an empty
    // body.
    const Case cases[] = {
        {"found, then the answer",
         {{"/start", {302, "US", {"Location: {url}/answer"}}}, {"/answer", {200, "DE\n", {}}}},
         R::Success,
         200,
         "DE\n",
         2},
        {"three hops",
         {{"/start", {301, "", {"Location: {url}/a"}}},
          {"/a", {307, "", {"Location: /b"}}},
          {"/b", {302, "", {"Location: {url}/answer"}}},
          {"/answer", {200, "FR", {}}}},
         R::Success,
         200,
         "FR",
         4},
        {"a redirect without a place to go", {{"/start", {302, "US", {}}}}, R::ProtocolError, 302, "", 1},
        {"a redirect to an error",
         {{"/start", {302, "US", {"Location: /gone"}}}, {"/gone", {404, "DE", {}}}},
         R::ProtocolError,
         404,
         "",
         2},
        {"a loop", {{"/start", {302, "US", {"Location: /start"}}}}, R::ProtocolError, 302, "", 6},
        {"no content", {{"/start", {204, "", {}}}}, R::Success, 204, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A path without a route answers 500, so a redirect followed to the wrong place shows up
        // as a wrong code.
        LoopbackHttpServer server(500, "not routed");
        // Each route is copied, because the cases are const and the address is only known once
        // this pass's server runs. "{url}/a" becomes that address followed by /a; "/b" has no
        // placeholder and stays relative.
        for (auto [path, reply] : c.routes) {
            for (std::string& h : reply.headers)
                if (size_t at = h.find("{url}"); at != std::string::npos) h.replace(at, 5, server.Url(""));
            server.Route(path, reply);
        }
        auto request = sdk::http::HttpRequest::Get(server.Url("/start"), 2.0);
        request->Send();
        Wait(*request);
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->text(), c.text);
        EXPECT_EQ(server.requests(), c.requests);
    }
    // A redirect may not leave http and https: a file on this machine is never read.
    LoopbackHttpServer server(302, "US");
    server.Route("/start", {302, "US", {"Location: file:///etc/hostname"}});
    auto request = sdk::http::HttpRequest::Get(server.Url("/start"), 2.0);
    request->Send();
    Wait(*request);
    ASSERT_TRUE(request->isDone());
    EXPECT_NE(request->result(), sdk::http::Result::Success);
    EXPECT_EQ(request->text(), "");
}

TEST_F(Http, DroppingARequestUnderWayAbortsIt) {
    // Declared outside the block so that the server outlives the request.
    LoopbackHttpServer silent(200, "DE", LoopbackHttpServer::Mode::NeverAnswer);
    auto start = std::chrono::steady_clock::now();
    {
        auto request = sdk::http::HttpRequest::Get(silent.Url(), 10.0);
        request->Send();
        // Gives the request time to get under way, so that leaving the block drops it while it
        // waits for an answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(took, 5.0) << "the ten-second time-out was not waited out";
}

}  // namespace

// The consent and region gate before the AdMob start, against a local HTTP server on
// loopback: its entry, the country replies and the consent branches.

#include "tests/monetization/MonetizationFixture.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "sdk/ump/ConsentInformation.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using sdk::admob::MobileAdsTesting;
using sdk::ump::ConsentTesting;

// The gate's HTTP request runs in real time on its own thread while the engine runs on stepped
// frames. The helpers here tie the two clocks together, and results are read from SDK call counts,
// stored markers and the log.
class ConsentGate : public MonetizationFixture {
protected:
    void BuildWithGate(const std::string& url, double timeout = 0.3) {
        // The address and time-out, in seconds, are set inside the build callback so that they are
        // in place before the manager starts and sends its request.
        Build([&](AdsSetting& s, MonetizationObjects& o) {
            s.showConsentMsg = true;
            o.admob->apiUrl = url;
            o.admob->countryRequestTimeout = timeout;
        });
    }
    // Steps frames, giving the request's thread real time, until the gate has settled.
    void StepUntilSettled(const std::function<bool()>& settled, double realSeconds = 3.0) {
        // The limit is wall-clock time, not engine time. Reaching it is no failure in itself: the
        // loop just ends, so each caller has to check the outcome afterwards.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!settled() && std::chrono::steady_clock::now() < end) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        StepSeconds(2.0f);  // let a started SDK finish its start-up
    }
    bool AdmobStarted() { return MobileAdsTesting::initializeCalls() > 0; }
};

TEST_F(ConsentGate, WhoIsAskedForTheirCountry) {
    struct Case {
        bool showConsentMsg;
        int alwaysInitialize;
        int notEurope;
        bool asks;
    };
    // Any one of three things skips the country request: consent messages switched off, an earlier
    // successful start, or a stored marker for being outside the region. The last row has none of
    // them, so the server is asked, and its "US" leads to the start as well.
    for (Case c :
         {Case{false, 0, 0, false}, Case{true, 1, 0, false}, Case{true, 0, 1, false}, Case{true, 0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.showConsentMsg << c.alwaysInitialize << c.notEurope);
        ResetEngine();
        LoopbackHttpServer server(200, "US");
        // The markers are stored after the reset and before the build, because the gate reads them
        // when it decides whether to ask.
        PlayerPrefs::SetInt("AlwaysInitializeAdmob", c.alwaysInitialize);
        PlayerPrefs::SetInt("IsNotEuorup", c.notEurope);
        Build([&](AdsSetting& s, MonetizationObjects& o) {
            s.showConsentMsg = c.showConsentMsg;
            o.admob->apiUrl = server.Url();
        });
        StepUntilSettled([&] { return server.requests() > 0 || AdmobStarted(); });
        EXPECT_EQ(server.requests(), c.asks ? 1 : 0);
        EXPECT_TRUE(AdmobStarted()) << "every path here ends in the AdMob start";
        EXPECT_EQ(PlayerPrefs::GetInt("AlwaysInitializeAdmob"), 1) << "and the gate is skipped from now on";
    }
}

TEST_F(ConsentGate, CountryReplies) {
    struct Case {
        int status;
        const char* body;
        const char* outcome;  // "consent", "outside" or "error"
    };
    // Whitespace around the code is dropped and the rest must be two capital letters, so "de" and
    // "DEU" are errors and not countries. The status matters too: 404 with "DE" and 500 with "US"
    // are errors although their bodies are valid codes.
    const Case cases[] = {
        {200, "DE\n", "consent"},     {200, "HR", "consent"},
        {200, " FR \r\n", "consent"}, {200, "TR", "outside"},
        {200, "US\n", "outside"},     {200, "de", "error"},
        {200, "", "error"},           {200, "<html>busy</html>", "error"},
        {200, "DEU", "error"},        {404, "DE", "error"},
        {500, "US", "error"},         {302, "US", "error"},
        {301, "DE", "error"},         {204, "", "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " \"" << c.body << "\"");
        ResetEngine();
        log.Clear();  // the last case's reply must not settle this one
        LoopbackHttpServer server(c.status, c.body);
        BuildWithGate(server.Url());
        StepUntilSettled(
            [&] {
                // Each outcome has its own signal: a start for "outside", a consent update for
                // "consent", and one of the two log lines for "error". Dropping one would make its
                // rows wait out the full real second.
                return AdmobStarted() || ConsentTesting::updateCalls() > 0 ||
                       log.Contains(LogType::Log, "Admob: Country request failed") ||
                       log.Contains(LogType::Log, "Admob: Country reply is not a country code");
            },
            1.0);
        // Stops the test when no request arrived, since at(0) on an empty list would throw.
        ASSERT_EQ(server.requests(), 1);
        EXPECT_EQ(server.requestLines().at(0), "GET /country HTTP/1.1");
        std::string outcome = c.outcome;
        EXPECT_EQ(ConsentTesting::updateCalls(), outcome == "consent" ? 1 : 0);
        // The marker is stored for a valid country outside the list and for nothing else; an unset
        // marker reads as 0.
        EXPECT_EQ(PlayerPrefs::GetInt("IsNotEuorup"), outcome == "outside" ? 1 : 0);
        if (outcome == "error") {
            EXPECT_FALSE(AdmobStarted()) << "AdMob stays off for this run";
            // HasKey tells a marker that was not written from one stored as 0. Writing it here
            // would make the next launch skip the gate.
            EXPECT_FALSE(PlayerPrefs::HasKey("AlwaysInitializeAdmob"));
        }
        if (outcome == "outside") {
            EXPECT_TRUE(admob().isInitialized);
        }
    }
}

// A service that moved answers through a redirect: its final answer is the country; a
// redirect that leads nowhere, or to an error, is the error path.
TEST_F(ConsentGate, ARedirectIsFollowedToTheFinalAnswer) {
    struct Case {
        const char* location;  // of the 302 at /country, whose own body reads "US"
        int finalStatus;
        const char* finalBody;
        const char* outcome;
    };
    // The 302's own body reads "US", which would count as "outside". The first row expects
    // "consent", so it passes only if the final "DE" is used. The third row does the reverse: a
    // valid code behind a 503 is still an error.
    for (Case c : {Case{"/moved", 200, "DE", "consent"}, Case{"/moved", 200, "TR", "outside"},
                   Case{"/moved", 503, "US", "error"}, Case{nullptr, 0, "", "error"}}) {
        SCOPED_TRACE(testing::Message() << (c.location ? c.location : "no Location") << " " << c.finalStatus);
        ResetEngine();
        log.Clear();
        // Any path without a route answers 500, so a request sent to a wrong address ends as an
        // error and not as a country.
        LoopbackHttpServer server(500, "not routed");
        server.Route("/country", {302, "US",
                                  c.location ? std::vector<std::string>{std::string("Location: ") + c.location}
                                             : std::vector<std::string>{}});
        server.Route("/moved", {c.finalStatus, c.finalBody, {}});
        BuildWithGate(server.Url());
        StepUntilSettled(
            [&] {
                return AdmobStarted() || ConsentTesting::updateCalls() > 0 ||
                       log.Contains(LogType::Log, "Admob: Country request failed") ||
                       log.Contains(LogType::Log, "Admob: Country reply is not a country code");
            },
            1.0);
        std::string outcome = c.outcome;
        EXPECT_EQ(ConsentTesting::updateCalls(), outcome == "consent" ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("IsNotEuorup"), outcome == "outside" ? 1 : 0);
        EXPECT_EQ(AdmobStarted(), outcome != "error");
        if (outcome == "error") {
            EXPECT_TRUE(log.Contains(LogType::Log, "Admob: Country request failed"));
            EXPECT_FALSE(PlayerPrefs::HasKey("AlwaysInitializeAdmob"));
        }
    }
}

TEST_F(ConsentGate, AnErrorIsAskedAgainAtTheNextLaunch) {
    {
        // The inner block closes the first server before the restart, so the second launch can
        // reach only the new one and its request count starts at zero.
        LoopbackHttpServer server(200, "<html>maintenance</html>");
        BuildWithGate(server.Url());
        StepUntilSettled([&] { return server.requests() > 0; }, 1.0);
        EXPECT_FALSE(AdmobStarted());
    }
    Restart();
    LoopbackHttpServer server(200, "NO");
    BuildWithGate(server.Url());
    StepUntilSettled([&] { return ConsentTesting::updateCalls() > 0; });
    EXPECT_EQ(server.requests(), 1) << "no marker was stored, so the next launch asks again";
    // "NO" is a listed country, and the default consent script shows a form that ends in consent,
    // so this launch goes all the way to the start.
    EXPECT_TRUE(AdmobStarted());
}

TEST_F(ConsentGate, AServerThatNeverAnswersTimesOutAsAnError) {
    LoopbackHttpServer server(200, "DE", LoopbackHttpServer::Mode::NeverAnswer);
    BuildWithGate(server.Url(), 0.3);
    // The server never answers, so only the time-out can end the wait with this failure.
    StepUntilSettled([&] { return log.Contains(LogType::Log, "Admob: Country request failed"); }, 10.0);
    EXPECT_TRUE(log.Contains(LogType::Log, "Admob: Country request failed"));
    // The request did arrive, which separates this case from a refused connection; both end in the
    // same log line.
    EXPECT_EQ(server.requests(), 1);
    EXPECT_FALSE(AdmobStarted());
    EXPECT_FALSE(PlayerPrefs::HasKey("IsNotEuorup"));
}

TEST_F(ConsentGate, NoServerIsAConnectionError) {
    // Nothing listens on this port, so the connection itself fails. The gate treats that like a
    // time-out: no start and no region marker.
    BuildWithGate("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/country");
    StepUntilSettled([&] { return log.Contains(LogType::Log, "Admob: Country request failed"); });
    EXPECT_FALSE(AdmobStarted());
    EXPECT_FALSE(PlayerPrefs::HasKey("IsNotEuorup"));
}

TEST_F(ConsentGate, ConsentBranches) {
    struct Case {
        const char* name;
        std::function<void(sdk::ump::ConsentScript&)> script;
        bool started;
        int formsShown;
        const char* logged;
        LogType logType;
    };
    // The server replies "IT" in each case, so all of them reach the consent step and differ only
    // in the script. They stop at successive stages: the update, the requirement check, loading
    // the form, and its dismissal. An empty script means consent is required and the form is
    // completed.
    std::vector<Case> cases = {
        {"update error",
         [](auto& s) {
             s.updateError = sdk::ump::FormError{1, "no network"};
         },
         false, 0, "consentError=>no network", LogType::Log},
        {"consent not required", [](auto& s) { s.regionRequiresConsent = false; }, true, 0, "Admob: Initialized",
         LogType::Log},
        {"form load error",
         [](auto& s) {
             s.loadError = sdk::ump::FormError{2, "form missing"};
         },
         false, 0, "formError=>form missing", LogType::Log},
        {"form shown and dismissed", [](auto&) {}, true, 1, "Debug Consent=>Obtained", LogType::Log},
        {"dismissal error",
         [](auto& s) {
             s.showError = sdk::ump::FormError{3, "form crashed"};
         },
         false, 1, "form crashed", LogType::Error},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        // The script is filled in after the reset and before the build, so it is ready when the
        // country reply triggers the consent update.
        c.script(ConsentTesting::Script());
        LoopbackHttpServer server(200, "IT");
        BuildWithGate(server.Url());
        // Waits for the consent update alone. Loading, showing and dismissing the form take place
        // in the two engine seconds that StepUntilSettled adds afterwards.
        StepUntilSettled([&] { return ConsentTesting::updateCalls() > 0; });
        EXPECT_EQ(AdmobStarted(), c.started);
        EXPECT_EQ(ConsentTesting::formsShown(), c.formsShown);
        // This loop does not clear the log, so a new case needs a text that no earlier case
        // writes.
        EXPECT_TRUE(log.Contains(c.logType, c.logged));
    }
}

TEST_F(ConsentGate, AnEarlierChoiceNeedsNoForm) {
    // Stored before the build, as if an earlier run had obtained consent. The update is still
    // requested, but its result calls for no form and the start follows directly.
    PlayerPrefs::SetInt("UMP_ConsentStatus", static_cast<int>(sdk::ump::ConsentStatus::Obtained));
    LoopbackHttpServer server(200, "PL");
    BuildWithGate(server.Url());
    StepUntilSettled([&] { return ConsentTesting::updateCalls() > 0; });
    EXPECT_EQ(ConsentTesting::formsShown(), 0);
    EXPECT_TRUE(AdmobStarted());
}

TEST_F(ConsentGate, TheRequestCarriesTheSettings) {
    LoopbackHttpServer server(200, "AT");
    Build([&](AdsSetting& s, MonetizationObjects& o) {
        s.showConsentMsg = true;
        s.testAds = true;
        s.tagForUnderAgeOfConsent = true;
        s.debugGeography = sdk::ump::DebugGeography::EEA;
        o.admob->apiUrl = server.Url();
        o.admob->consentTestDeviceHashedId = "00112233445566778899AABBCCDDEEFF";
    });
    StepUntilSettled([&] { return ConsentTesting::updateCalls() > 0; });
    const auto& request = ConsentTesting::lastRequest();
    // Without a recorded request there is nothing to dereference below, so the test has to stop
    // here.
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->TagForUnderAgeOfConsent);
    EXPECT_EQ(request->debugSettings.debugGeography, sdk::ump::DebugGeography::EEA);
    EXPECT_EQ(request->debugSettings.TestDeviceHashedIds, std::vector<std::string>{"00112233445566778899AABBCCDDEEFF"});
    EXPECT_FALSE(log.Contains(LogType::Log, "00112233445566778899AABBCCDDEEFF")) << "the device id is never logged";
}

TEST_F(ConsentGate, WithoutItsSettingsFileTheGateNeverStartsAdmob) {
    TempDir content;
    // Only the ad settings are copied, which leaves the content folder without consent_gate.json
    // while the rest of the setup loads normally.
    std::filesystem::copy_file(std::string(VELKARO_CONTENT_DIR) + "/ad_settings.json",
                               content.path() + "/ad_settings.json");
    {
        BuildScope scope;
        objs = BuildMonetizationObjects(content.path());
        objs.adsManager->adsSettings->showConsentMsg = true;
        // The shipped asset keeps the package log off, and the wait below looks for one of its
        // lines, so the log has to be switched on here.
        objs.adsManager->adsSettings->debugLogs = true;
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "consent_gate.json"));
    // The two gate settings fall back differently: the address stays empty, so the request fails
    // and AdMob is not started, while the country list takes its built-in default.
    EXPECT_TRUE(admob().apiUrl.empty());
    EXPECT_EQ(admob().consentCountryCodes, AdNetworkAdmob::DefaultConsentCountries());
    StepUntilSettled([&] { return log.Contains(LogType::Log, "Admob: Country request failed"); });
    EXPECT_FALSE(AdmobStarted());
    EXPECT_FALSE(PlayerPrefs::HasKey("IsNotEuorup"));
}

TEST_F(ConsentGate, TheCountryListIsTheAuthoredSetting) {
    Build();
    auto& codes = admob().consentCountryCodes;
    EXPECT_EQ(codes.size(), 47u);
    EXPECT_NE(std::find(codes.begin(), codes.end(), "HR"), codes.end());
    // The authored list and the built-in default must stay equal, so a country added to one has to
    // be added to the other and counted in the size above.
    EXPECT_EQ(codes, AdNetworkAdmob::DefaultConsentCountries());
    struct Case {
        const char* reply;
        std::optional<std::string> code;
    };
    // CountryCodeFrom judges the form of a reply, not whether the country is listed. It trims the
    // ends only, so "\tGB \r\n" gives "GB" while the inner space in "D E" is rejected. Lower case,
    // digits and an empty reply give no code.
    for (Case c : {Case{"DE", "DE"}, Case{"DE\n", "DE"}, Case{"\tGB \r\n", "GB"}, Case{"de", std::nullopt},
                   Case{"D E", std::nullopt}, Case{"", std::nullopt}, Case{"D1", std::nullopt}}) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(AdNetworkAdmob::CountryCodeFrom(c.reply), c.code);
    }
}

}  // namespace

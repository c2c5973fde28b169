/*
 * Runs Firebase's dependency check and, if it succeeds, creates the default app and turns
 * analytics collection on, in one task on the main thread. The revenue reports read the flag it
 * sets and leave Firebase out until it is true.
 */
#include "monetization/AdsManagement/FirebaseManager.h"

#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "sdk/firebase/Firebase.h"

namespace VantrelMonetization::AdsManagement {

bool FirebaseManager::hasInitialized = false;

namespace {
StaticReset resetFirebaseManager([] { FirebaseManager::hasInitialized = false; });
}

void FirebaseManager::InitFirebase() {
    using namespace sdk::firebase;
    FirebaseApp::CheckAndFixDependenciesAsync([](DependencyStatus status) {
        // The answer comes on the SDK's thread; the flag is only ever touched on the main thread.
        MainThread::Post([status] {
            if (status == DependencyStatus::Available) {
                FirebaseApp::DefaultInstance();
                // Set after the default app is created, since readers take true as leave to log
                // events. A failed check leaves it false, and nothing here retries.
                hasInitialized = true;
                Debug::Log("Enabling Firebase Analytics");
                FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
            } else {
                Debug::LogError(text::Format("Could not resolve all Firebase dependencies: {0}", ToString(status)));
            }
        });
    });
}

}  // namespace VantrelMonetization::AdsManagement

#include "monetization/AdsManagement/SplashScreenManager.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

namespace VantrelMonetization::AdsManagement {

Ref<SplashScreenManager> SplashScreenManager::_instance;
bool SplashScreenManager::isLoading = false;

namespace {
StaticReset resetSplash([] { SplashScreenManager::isLoading = false; });
}

void SplashScreenManager::FillImmediately() {
    if (!_instance) {
        Debug::LogError("Splash Screen Instance was not found");
        return;
    }
    _instance->_fillImmediately = true;
}

}  // namespace VantrelMonetization::AdsManagement

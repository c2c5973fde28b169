#pragma once
// The package's first-launch splash with its loading bar. The ad controller reads
// whether it is still loading and asks it to fill fast when it shows the first
// app-open ad; the screen itself belongs to the loading screens.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VantrelMonetization::AdsManagement {

class SplashScreenManager : public Behaviour {
public:
    static Ref<SplashScreenManager> _instance;
    static bool isLoading;

    // Makes the running splash fill fast; logs "Splash Screen Instance was not found" without one.
    static void FillImmediately();

    bool _fillImmediately = false;
};

}  // namespace VantrelMonetization::AdsManagement

#pragma once
// Checks Firebase's dependencies once and publishes whether Firebase is ready.

namespace VantrelMonetization::AdsManagement {

class FirebaseManager {
public:
    static bool hasInitialized;
    static void InitFirebase();
    static void Initialize() { InitFirebase(); }
};

}  // namespace VantrelMonetization::AdsManagement

#pragma once
// Stand-in for the user-messaging-platform consent SDK: the consent information update,
// the consent form and the consent status. The player's choice is kept in the saved
// preferences, as the real SDK keeps it on the device. Completions arrive on the main
// thread at the next frame. ConsentTesting scripts the answers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk::ump {

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

struct ConsentDebugSettings {
    sdk::ump::DebugGeography debugGeography = sdk::ump::DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    sdk::ump::ConsentDebugSettings debugSettings;
};

class ConsentInformation {
public:
    static void Update(const ConsentRequestParameters& request,
                       std::function<void(const std::optional<FormError>&)> onUpdated);
    static bool IsConsentFormAvailable();
    static ConsentStatus consentStatus();
    static void Reset();
};

class ConsentForm {
public:
    static void Load(std::function<void(std::shared_ptr<ConsentForm>, const std::optional<FormError>&)> onLoaded);
    // The form is dismissed by the player (at the next frame here, with the scripted choice).
    void Show(std::function<void(const std::optional<FormError>&)> onDismissed);
};

struct ConsentScript {
    // The device's region asks for consent (with DebugGeography Disabled).
    bool regionRequiresConsent = true;
    std::optional<FormError> updateError;
    std::optional<FormError> loadError;
    std::optional<FormError> showError;
};

class ConsentTesting {
public:
    static ConsentScript& Script();
    static int updateCalls();
    static const std::optional<ConsentRequestParameters>& lastRequest();
    static int formsShown();
    static void Reset();
};

}  // namespace sdk::ump

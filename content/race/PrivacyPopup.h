#pragma once
// The first-run privacy-policy popup of the race scene: a dimmed screen over everything,
// the notice with the policy's link, and its "Continue" button.

#include <string>

class PrivacyPolicyManager;

namespace PrivacyPopup {

struct Settings {
    // The policy page the link opens.
    std::string privacyPolicyLink = "https://velkaro.example/privacy-policy";
};

// Builds the popup into the active scene (inside the caller's build scope).
PrivacyPolicyManager* Build(const Settings& settings = {});

}  // namespace PrivacyPopup

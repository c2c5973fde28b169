/*
 * Runs the icon of a rewarded-ad button as a small two-state display driven by a timer. Start
 * saves the icon's original look and makes a first check; Update then counts down and repeats the
 * check, turning the icon on each frame in which the last answer was no. CheckAdAvailability
 * stores that answer in _adAvailable and hands over to AfterCheck, while LoadingIconAllowed,
 * supplied by the subclass, gates both the check and the turning.
 */
#include "monetization/AdsManagement/AdButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/VT_Extensions.h"

namespace VantrelMonetization::AdsManagement {

namespace {
constexpr float kPressedAlpha = 0.8f;
constexpr float kTintFade = 0.1f;
}  // namespace

void AdButtonBase::Start() {
    _myButton = GetComponent<Button>();
    if (_myButton) _myButton->onClick.Add(this, &AdButtonBase::OnClick);
    if (Image* icon = adIconImage.Get()) {
        // Saved before the first check, because ShowLoading overwrites the sprite and colour and
        // CheckAdAvailability restores them from these copies.
        _myDefaultAdIconSprite = icon->sprite;
        _myDefaultAdIconColor = icon->color;
        _adIconRT = icon->rectTransform();
        if (_adIconRT) _adIconDefaultRotation = _adIconRT->localRotation();
        icon->preserveAspect = true;
    }
    if (AdsManager* ads = AdsManager::Instance.Get(); ads && ads->adsSettings)
        _loadingAdIconSprite = ads->adsSettings->adLoadingIcon;
    _recheckingTimer = recheckingTime;
    CheckAdAvailability();
    if (useSameColor) loadingIconColor = _myDefaultAdIconColor;
    // A positive z angle turns counter-clockwise, so 10 degrees a frame becomes -10.
    if (clockWiseLoadingIconRotation) loadingAdRotationAngle = -loadingAdRotationAngle;

    // One colour in every state but pressed, which dims a little.
    if (Button* button = _myButton.Get()) {
        ColorBlock block = button->colors;
        Color normal = block.normalColor;
        Color pressed = normal;
        // Scales the existing alpha: 1.0 gives 0.8, and 0.5 gives 0.4.
        pressed.a *= kPressedAlpha;
        block.highlightedColor = normal;
        block.selectedColor = normal;
        block.disabledColor = normal;
        block.pressedColor = pressed;
        block.colorMultiplier = 1.0f;
        block.fadeDuration = kTintFade;
        button->colors = block;
    }
}

void AdButtonBase::Update() {
    if (!LoadingIconAllowed()) return;
    _recheckingTimer -= Time::deltaTime();
    if (_recheckingTimer <= 0.0f) {
        _recheckingTimer = recheckingTime;
        CheckAdAvailability();
    }
    if (!_adAvailable) {
        ShowLoading();
        if (_adIconRT) _adIconRT->Rotate({0.0f, 0.0f, loadingAdRotationAngle});
    }
}

void AdButtonBase::CheckAdAvailability() {
    // A skipped check keeps the previous _adAvailable and does not reach AfterCheck.
    if (!LoadingIconAllowed() || !AdsManager::CanCheckAdButtonAdAvailability) return;
    AdsManager* ads = AdsManager::Instance.Get();
    _adAvailable = VT_Extensions::InternetAvailable() && ads && ads->RewardedAdAvailable();
    if (_adAvailable) {
        if (Image* icon = adIconImage.Get()) {
            icon->sprite = _myDefaultAdIconSprite;
            icon->color = _myDefaultAdIconColor;
        }
        if (_adIconRT) _adIconRT->SetLocalRotation(_adIconDefaultRotation);
    } else {
        ShowLoading();
    }
    AfterCheck();
}

void AdButtonBase::ShowLoading() {
    if (Image* icon = adIconImage.Get()) {
        icon->sprite = _loadingAdIconSprite;
        icon->color = loadingIconColor;
    }
}

}  // namespace VantrelMonetization::AdsManagement

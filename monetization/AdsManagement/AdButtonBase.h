#pragma once
// What the two rewarded-ad button decorations share: the icon shows the "ad ready"
// picture while a rewarded ad is available and a turning loading picture otherwise, and
// the availability is checked again every few seconds once the icon may show loading.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace VantrelMonetization::AdsManagement {

class AdButtonBase : public Behaviour {
public:
    Ref<Image> adIconImage;
    // The loading picture keeps the icon's own colour.
    bool useSameColor = false;
    Color loadingIconColor = Color::white();
    bool clockWiseLoadingIconRotation = false;
    // Seconds between availability checks.
    float recheckingTime = 3.0f;
    // Degrees the loading picture turns each frame.
    float loadingAdRotationAngle = 10.0f;

    bool adAvailable() const { return _adAvailable; }

protected:
    void Start() override;
    void Update() override;
    // Only while the icon may show loading and the ad controller allows it.
    void CheckAdAvailability();

    virtual bool LoadingIconAllowed() const = 0;
    virtual void OnClick() = 0;
    // After each check that ran.
    virtual void AfterCheck() {}

    Ref<Button> _myButton;
    std::string _myDefaultAdIconSprite;
    std::string _loadingAdIconSprite;
    Color _myDefaultAdIconColor = Color::white();
    float _recheckingTimer = 3.0f;
    Quaternion _adIconDefaultRotation;
    Ref<RectTransform> _adIconRT;
    bool _adAvailable = false;

private:
    void ShowLoading();
};

}  // namespace VantrelMonetization::AdsManagement

/*
 * Builds the menu's main layer and its three panels, and hands each piece on in two ways: into the
 * UI manager's fields, which its own methods work with, and into the MenuObjects returned to the
 * caller. Presses run UI manager methods, apart from opening the settings, which goes straight to
 * that panel's manager. A panel is first described as a layout, built by PanelParts, and then
 * filled through the frame and children it returns. The steps build on one another, so the order
 * in Build matters.
 */
#include "content/race/RaceMenu.h"

#include <string>

#include "content/race/PanelParts.h"
#include "content/race/RaceParts.h"
#include "content/race/UiPieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "race/UI/SimplePanelManager.h"
#include "race/UI/UIManager.h"

using RaceParts::UiChild;
using UiPieces::Label;
using UiPieces::LabelledButton;
using UiPieces::Picture;

namespace RaceMenu {

namespace {
constexpr Color kPlayGreen{0.35f, 0.8f, 0.4f, 1.0f};
constexpr Color kButtonBlue{0.45f, 0.65f, 0.95f, 1.0f};
constexpr Color kHintGrey{0.5f, 0.5f, 0.55f, 1.0f};
// The seconds of real time between two internet checks.
constexpr float kInternetCheckTime = 3.0f;
constexpr const char* kSupportMail = "support@velkaro.example";

// A press of any menu button clicks and buzzes.
void Tap(Button* button, UIManager& ui) {
    button->onClick.Add(&ui, "PlayTapSoundAndHaptics", [] { UIManager::PlayTapSoundAndHaptics(); });
}

// The panel's close button, marked as one.
void MarkClose(Button* close, UIManager& ui) {
    // A panel laid out with closeButton false has a null close pointer.
    if (!close) return;
    Label("Label", close->transform(), "X", {}, {100, 100}, 56.0f);
    Tap(close, ui);
}

// Must run before BuildSettings, which adds a listener to the settings button made here. The level
// and version texts start empty.
void BuildMainLayer(UIManager& ui, Transform* canvas, RaceScene::MenuObjects& m) {
    GameObject* main = UiPieces::FullScreen("MainPanel", canvas);
    ui.mainPanel = main;
    Transform* t = main->transform();

    ui.mainLevelText = Label("LevelText", t, "", {0, 640}, {640, 130}, 96.0f);

    m.settingsButton =
        LabelledButton("SettingsButton", t, "SettingsButton", "Settings", {-380, 860}, {260, 100}, kButtonBlue);
    Tap(m.settingsButton, ui);

    m.playButton = LabelledButton("PlayButton", t, "PlayButton", "PLAY", {0, -420}, {540, 210}, kPlayGreen);
    m.playButton->onClick.Add(&ui, "PlayLevel", [u = &ui] { u->PlayLevel(); });
    Tap(m.playButton, ui);

    // The park button, once the park has been played; before that, the prompt that
    // introduces it leads into the park's first visit.
    Button* park = LabelledButton("ArcadeIdleButton", t, "ParkButton", "Theme park", {0, -660}, {440, 140},
                                  {0.95f, 0.6f, 0.3f, 1.0f});
    park->onClick.Add(&ui, "SwitchToArcadeIdle", [u = &ui] { u->SwitchToArcadeIdle(); });
    Tap(park, ui);
    // The park button and the prompt share the place {0, -660} and lead to the same
    // SwitchToArcadeIdle. Both start hidden, and the UI manager gets both objects, so that one or
    // the other can be shown.
    park->gameObject()->SetActive(false);
    ui.arcadeIdleButton = park->gameObject();
    GameObject* prompt = UiChild("ArcadeIdleTutorial", t, {0, -660}, {760, 140});
    prompt->AddComponent<Image>()->color = {1.0f, 0.95f, 0.8f, 0.9f};
    // The text covers nearly the whole prompt, so it is taken out of the raycast and leaves the
    // taps to the prompt's own button.
    Label("Text", prompt->transform(), "A theme park has opened: tap to visit it!", {}, {740, 120}, 40.0f)
        ->raycastTarget = false;
    auto* visit = prompt->AddComponent<Button>();
    visit->onClick.Add(&ui, "SwitchToArcadeIdle", [u = &ui] { u->SwitchToArcadeIdle(); });
    Tap(visit, ui);
    prompt->SetActive(false);
    ui.arcadeIdleTutorial = prompt;

    ui.versionText = Label("VersionText", t, "", {0, -900}, {600, 60}, 32.0f);
}

// A settings row: its name and its switch, bound to the switch's operation with its picture.
Button* FillSwitchRow(UIManager& ui, RectTransform* row, const std::string& name, int index) {
    // The index chooses the operation and must follow the order of the rows in BuildSettings: 0 is
    // sound, 1 is music, and any other value falls to haptics.
    Label("Label", row, name, {-200, 0}, {320, 100}, 52.0f)->alignment = Text::Alignment::Left;
    // The switch starts with the "off" picture whatever the stored setting is; the real state
    // isn't read here.
    Image* image = Picture("Switch", row, ui.toggleOffSprite, {230, 0}, {200, 96});
    auto* button = image->gameObject()->AddComponent<Button>();
    // The listeners keep a Ref and ask it for the picture at the time of the press, instead of
    // holding the raw pointer.
    Ref<Image> shown = image;
    switch (index) {
        case 0:
            button->onClick.Add(&ui, "SoundToggle", [u = &ui, shown] { u->SoundToggle(shown.Get()); });
            break;
        case 1:
            button->onClick.Add(&ui, "MusicToggle", [u = &ui, shown] { u->MusicToggle(shown.Get()); });
            break;
        default:
            button->onClick.Add(&ui, "HapticsToggle", [u = &ui, shown] { u->HapticsToggle(shown.Get()); });
            break;
    }
    Tap(button, ui);
    // Appended in call order, so toggleButtons has sound at 0, music at 1 and haptics at 2.
    ui.toggleButtons.push_back(button);
    return button;
}

void BuildSettings(UIManager& ui, Transform* canvas, RaceScene::MenuObjects& m) {
    PanelParts::PanelLayout layout;
    layout.name = "SettingsPanel";
    layout.category = PanelType::Settings;
    layout.frameSize = {860, 1120};
    const char* rows[] = {"Sound", "Music", "Haptics"};
    // The rows go down in steps of 160, to y 300, 140 and -20. With a height of 130 that leaves 30
    // between them.
    for (int i = 0; i < 3; ++i)
        layout.children.push_back(
            {std::string(rows[i]) + "Row", {0, 300.0f - 160.0f * static_cast<float>(i)}, {760, 130}});
    layout.children.push_back({"NameRow", {0, -190}, {760, 130}});
    layout.children.push_back({"FeedbackRow", {0, -350}, {760, 110}});
    PanelParts::Panel panel = PanelParts::BuildSimplePanel(canvas, layout);
    m.settingsPanel = panel.manager;
    m.closeSettingsButton = panel.close;
    MarkClose(panel.close, ui);
    Label("Title", panel.frame, "Settings", {0, 470}, {600, 110}, 72.0f);
    for (int i = 0; i < 3; ++i)
        m.switches.push_back(FillSwitchRow(ui, panel.children[static_cast<size_t>(i)], rows[i], i));

    // The children come back in the layout's order: 0 to 2 are the switches, 3 is the name and 4
    // the feedback. A row inserted earlier in the layout would shift these indices.
    RectTransform* nameRow = panel.children[3];
    Label("Label", nameRow, "Name", {-270, 0}, {200, 100}, 52.0f)->alignment = Text::Alignment::Left;
    Image* fieldBack = Picture("NameField", nameRow, "", {110, 0}, {500, 100});
    auto* field = fieldBack->gameObject()->AddComponent<InputField>();
    // The limit is the UI manager's own constant, so the field and the manager can't disagree on
    // the longest name.
    field->characterLimit = static_cast<int>(UIManager::kPlayerNameLength);
    Text* hint = Label("Placeholder", fieldBack->transform(), "", {}, {470, 90}, 46.0f);
    hint->color = kHintGrey;
    // Without rich text, markup characters in the placeholder are shown as they are instead of
    // being interpreted.
    hint->richText = false;
    Text* typed = Label("Text", fieldBack->transform(), "", {}, {470, 90}, 46.0f);
    // The field and the UI manager share the same two text objects: the field edits through them,
    // and the manager reaches them by its own pointers.
    field->placeholder = hint;
    field->textComponent = typed;
    ui.playerNamePlaceHolderText = hint;
    ui.playerNameText = typed;
    m.nameField = field;

    m.feedbackButton = LabelledButton("FeedbackButton", panel.children[4], "LinkButton", "Send us feedback", {},
                                      {560, 96}, {0.88f, 0.92f, 1.0f, 1.0f});
    m.feedbackButton->onClick.Add(&ui, "Feedback", [u = &ui] { u->Feedback(); });
    Tap(m.feedbackButton, ui);

    SimplePanelManager* settings = panel.manager;
    // Bound here because the panel doesn't exist yet when BuildMainLayer makes the button. This
    // comes in addition to the tap feedback the button already has.
    m.settingsButton->onClick.Add(settings, &SimplePanelManager::OpenPanel);
}

void BuildReview(UIManager& ui, Transform* canvas, RaceScene::MenuObjects& m) {
    PanelParts::PanelLayout layout;
    layout.name = "UserReviewPanel";
    layout.category = PanelType::ReviewPanel;
    layout.frameSize = {860, 720};
    layout.children.push_back({"StarHolder", {0, 10}, {720, 150}});
    PanelParts::Panel panel = PanelParts::BuildSimplePanel(canvas, layout);
    m.reviewPanel = panel.manager;
    ui.userReviewPanel = panel.manager;
    MarkClose(panel.close, ui);
    Label("Title", panel.frame, "Enjoying Velkaro?", {0, 220}, {700, 110}, 64.0f);
    RectTransform* stars = panel.children[0];
    ui.reviewStarHolder = stars->gameObject();
    // The stars stand 140 apart at x -280, -140, 0, 140 and 280. At 130 wide they leave gaps of 10
    // and end at 345 on either side, inside the holder's half width of 360.
    for (int i = 0; i < 5; ++i) {
        Image* star = Picture("Star" + std::to_string(i + 1), stars, "StarUnlit",
                              {-280.0f + 140.0f * static_cast<float>(i), 0}, {130, 130});
        auto* button = star->gameObject()->AddComponent<Button>();
        // The count is captured by value as i + 1, so the third star, with i at 2, calls
        // RateUs(3).
        button->onClick.Add(&ui, "RateUs", [u = &ui, count = i + 1] { u->RateUs(count); });
        Tap(button, ui);
        // Both lists grow together, so index i means star i + 1 in the pictures as well as in the
        // buttons.
        ui.rateUsStarImages.push_back(star);
        m.reviewStars.push_back(button);
    }
    ui.yellowStarSprite = "StarLit";
    // The thanks take the star holder's place, {0, 10} in the frame, and start hidden. The UI
    // manager holds both objects, so the one can replace the other.
    Text* thanks = Label("FeedbackThanks", panel.frame, "Thank you for your feedback!", {0, 10}, {760, 120}, 52.0f);
    thanks->gameObject()->SetActive(false);
    ui.feedbackThanks = thanks->gameObject();
    Label("Hint", panel.frame, "Tap a star to rate us", {0, -200}, {700, 90}, 44.0f);
}

// The layout has no children, so the two texts go directly into the frame.
void BuildNoInternet(UIManager& ui, Transform* canvas, RaceScene::MenuObjects& m) {
    PanelParts::PanelLayout layout;
    layout.name = "NoInternetPanel";
    layout.category = PanelType::NoInternetPanel;
    layout.frameSize = {820, 480};
    // It closes by itself once the connection is back.
    layout.closeButton = false;
    PanelParts::Panel panel = PanelParts::BuildSimplePanel(canvas, layout);
    m.noInternetPanel = panel.manager;
    ui.noInternetPanel = panel.manager;
    ui.internetCheckTime = kInternetCheckTime;
    Label("Title", panel.frame, "No internet", {0, 110}, {700, 110}, 68.0f);
    Label("Text", panel.frame, "Please check your connection.", {0, -40}, {740, 100}, 46.0f);
}
}  // namespace

RaceScene::MenuObjects Build(UIManager& ui, Transform* canvas) {
    RaceScene::MenuObjects m;
    // The sprite names must be set before BuildSettings, since FillSwitchRow draws the switches
    // with toggleOffSprite.
    ui.toggleOnSprite = "ToggleOn";
    ui.toggleOffSprite = "ToggleOff";
    ui.supportMailAddress = kSupportMail;
    BuildMainLayer(ui, canvas, m);
    BuildSettings(ui, canvas, m);
    BuildReview(ui, canvas, m);
    BuildNoInternet(ui, canvas, m);
    return m;
}

}  // namespace RaceMenu

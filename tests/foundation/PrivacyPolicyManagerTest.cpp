// The first-run privacy-policy popup: it pauses the game until "Continue", shows the
// policy's link, opens the page on a tap on the link, and never shows again once accepted.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "foundation/PrivacyPolicyManager.h"
#include "tests/support/SceneFixture.h"

namespace {

constexpr const char* kLink = "https://velkaro.example/privacy";

class PrivacyPolicyManagerTest : public SceneFixture {
protected:
    // A popup as a scene lays it out: a canvas, the popup's panel with the manager, its
    // wrapped text and the "Continue" button.
    void Build() {
        // The objects are put together inside one build scope, which closes when Build() returns.
        // The tests then step a frame before they look at the popup, because the pause and the
        // text are checked from that frame on.
        BuildScope scope;
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        popup = GameObject::CreateUI("PrivacyPopup", canvas->transform());
        static_cast<RectTransform*>(popup->transform())->SetSizeDelta({900, 700});
        popup->AddComponent<Image>();
        manager = popup->AddComponent<PrivacyPolicyManager>();
        manager->privacyPolicyLink = kLink;
        GameObject* textObject = GameObject::CreateUI("Text", popup->transform());
        static_cast<RectTransform*>(textObject->transform())->SetSizeDelta({800, 400});
        text = textObject->AddComponent<Text>();
        text->wordWrap = true;
        text->fontSize = 40;
        manager->prePopText = text;
        GameObject* button = GameObject::CreateUI("Continue", popup->transform());
        auto* rect = static_cast<RectTransform*>(button->transform());
        rect->SetSizeDelta({300, 100});
        rect->SetAnchoredPosition({0, -300});
        button->AddComponent<Image>();
        continueButton = button->AddComponent<Button>();
        // The lambda holds its own copy of the manager pointer, so a tap on the button reaches
        // AcceptPrivacyPolicy() without going through the fixture.
        continueButton->onClick.Add(manager, "AcceptPrivacyPolicy", [m = manager] { m->AcceptPrivacyPolicy(); });
    }

    // The screen point over the visible character at a byte offset of the text.
    Vector2 ScreenPointOfCharacter(int at) const {
        for (const Text::Line& line : text->Layout()) {
            if (at < line.first || at >= line.first + line.count) continue;
            const std::string& visible = text->visibleText();
            const float before =
                Text::Measure(std::string_view(visible).substr(line.first, at - line.first), text->fontSize);
            // Aims inside the glyph rather than at its edge: with font size 40 the point lies 10
            // units right of the character's start and 20 below the top of the line.
            const Vector2 local{line.topLeft.x + before + text->fontSize * 0.25f,
                                line.topLeft.y - text->fontSize * 0.5f};
            Vector3 corners[4];
            text->rectTransform()->GetWorldCorners(corners);
            const Rect r = text->rectTransform()->rect();
            // Line positions are relative to the rect's own origin, so xMin and yMin are
            // subtracted to measure from corner 0. With an xMin of -400, a local x of -380 lies 20
            // to the right of that corner.
            return EventSystem::CanvasToScreen({corners[0].x + local.x - r.xMin(), corners[0].y + local.y - r.yMin()});
        }
        // An offset past the last line ends up here. The failure marks the test, and the default
        // point returned only lets it run on.
        ADD_FAILURE() << "no line holds character " << at;
        return {};
    }

    GameObject* popup = nullptr;
    PrivacyPolicyManager* manager = nullptr;
    Text* text = nullptr;
    Button* continueButton = nullptr;
};

TEST_F(PrivacyPolicyManagerTest, TheFirstRunPausesTheGameAndShowsThePolicyLink) {
    Build();
    StepFrames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(text->richText);
    EXPECT_EQ(text->text(),
              "To use <b>Velkaro</b> you must affirm that you have reviewed and acknowledged our "
              "<link=\"https://velkaro.example/privacy\"><b><u><color=#000000>Privacy Policy</color></u></b></link>."
              "\n\nPlease press \"Continue\" if you choose to start using our app.");
    ASSERT_EQ(text->links().size(), 1u);
    EXPECT_EQ(text->links()[0].id, kLink);
    EXPECT_EQ(text->links()[0].label, "Privacy Policy");
    StepFrames(10);
    EXPECT_NE(GameObject::Find("PrivacyPopup"), nullptr) << "it waits for the player";
}

TEST_F(PrivacyPolicyManagerTest, ATapOnTheLinkOpensThePageAndATapBesideItDoesNothing) {
    Build();
    StepFrames(1);
    const Text::Link& link = text->links()[0];
    EXPECT_TRUE(EventSystem::Tap(ScreenPointOfCharacter(link.firstCharacter + 3)));
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], kLink);

    EXPECT_TRUE(EventSystem::Tap(ScreenPointOfCharacter(1))) << "the popup takes the tap";
    // The link's range is half-open, so this offset is the first character after it, the full stop
    // that follows the label. It checks the exact end of the area that reacts.
    EXPECT_TRUE(EventSystem::Tap(ScreenPointOfCharacter(link.firstCharacter + link.characterCount)));
    EXPECT_EQ(Application::openedURLs().size(), 1u) << "only the link opens the page";
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(PrivacyPolicyManagerTest, ContinueResumesStoresTheAcceptanceAtOnceAndRemovesThePopup) {
    Build();
    StepFrames(1);
    // The button sits 300 below the middle of the canvas, whose centre is (540, 960), so the tap
    // lands on its middle at height 660. The button is 100 high and covers 610 to 710.
    ASSERT_TRUE(EventSystem::Tap(EventSystem::CanvasToScreen({540, 960 - 300})));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("PrivacyPolicyAccepted", 0), 1);
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("PrivacyPopup"), nullptr);

    // Written to disk at once: a run killed now (its store in memory lost) still has it.
    EXPECT_FALSE(PlayerPrefs::dirty());
    // Dropping the values in memory and loading again leaves only what was really saved, so the
    // key found next must have come from storage.
    PlayerPrefs::ResetInMemory();
    PlayerPrefs::Load();
    EXPECT_TRUE(PlayerPrefs::HasKey("PrivacyPolicyAccepted"));
    ResetEngine();
    // A second run with the acceptance stored: the popup is built again, but it does not pause the
    // game and is gone after its second frame.
    Build();
    StepFrames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("PrivacyPopup"), nullptr);
}

// What counts is that the key exists, not its value. A check for a value of 1 would show the popup
// again here.
TEST_F(PrivacyPolicyManagerTest, AStoredZeroStillCountsAsAccepted) {
    PlayerPrefs::SetInt("PrivacyPolicyAccepted", 0);
    Build();
    StepFrames(2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(GameObject::Find("PrivacyPopup"), nullptr);
}

}  // namespace

/*
 * Checks the UI model without drawing anything: rectangle layout, component state and the way taps
 * and typed text find their receiver. Tests build a small tree under a canvas, then either call
 * components directly or send input through the EventSystem. Layout is in canvas units on a 1080 x
 * 1920 reference screen, and CanvasToScreen converts a point before it is tapped. Focus is shared
 * input state, so the order of taps and keys decides which field, if any, receives text.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

class UiModel : public SceneFixture {
protected:
    GameObject* MakeCanvas() {
        GameObject* c = GameObject::CreateUI("Canvas");
        c->AddComponent<Canvas>();
        return c;
    }
};

TEST_F(UiModel, AnchorsPlaceRectanglesInTheirParent) {
    GameObject* canvas = MakeCanvas();
    auto* root = dynamic_cast<RectTransform*>(canvas->transform());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->size(), (Vector2{1080, 1920}));
    // The canvas's position is its centre, half of 1080 x 1920.
    EXPECT_EQ(root->position(), (Vector3{540, 960, 0}));

    auto* panel = dynamic_cast<RectTransform*>(GameObject::CreateUI("Panel", root)->transform());
    panel->SetAnchors({0, 0}, {1, 1});
    // With anchors stretched to the parent's corners, the size delta is added to the parent's
    // size: 1080 - 80 = 1000 and 1920 - 80 = 1840, a margin of 40 on each side.
    panel->SetSizeDelta({-80, -80});
    panel->SetAnchoredPosition({0, 0});
    EXPECT_EQ(panel->size(), (Vector2{1000, 1840}));

    auto* corner = dynamic_cast<RectTransform*>(GameObject::CreateUI("Corner", panel)->transform());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({100, 50});
    // The anchored position is the offset from the anchor to the pivot, both at the top right
    // here, so negative values move the corner inwards.
    corner->SetAnchoredPosition({-10, -20});
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -20}));
    Vector3 c[4];
    corner->GetWorldCorners(c);
    EXPECT_EQ(c[2], (Vector3{1080 - 40 - 10, 1920 - 40 - 20, 0})) << "top-right corner in canvas units";
    // The rectangle spans x 930 to 1030 and y 1810 to 1860, which is why this point lies inside.
    EXPECT_TRUE(corner->Contains({1000, 1850}));
    EXPECT_FALSE(corner->Contains({10, 10}));
}

// A rect measures its anchors against its parent's rectangle, and against the reference
// screen when the parent is a plain transform.
TEST_F(UiModel, ARectMeasuresAgainstItsParentRectOrTheReferenceScreen) {
    GameObject* plain = GameObject::Create("Plain");
    auto* outer = static_cast<RectTransform*>(GameObject::CreateUI("Outer", plain->transform())->transform());
    auto* inner = static_cast<RectTransform*>(GameObject::CreateUI("Inner", outer)->transform());
    EXPECT_FALSE(plain->transform()->isRectTransform());
    EXPECT_TRUE(outer->isRectTransform());
    outer->SetAnchors({0, 0}, {1, 1});
    outer->SetSizeDelta({-80, -80});
    inner->SetAnchors({0, 0}, {0.5f, 1});
    inner->SetSizeDelta({0, 0});
    EXPECT_EQ(outer->size(), (Vector2{1000, 1840}));
    // Half of the outer rectangle's 1000, not half of the screen's 1080, which would be 540.
    EXPECT_EQ(inner->size(), (Vector2{500, 1840}));
}

TEST_F(UiModel, ButtonsPressOnlyWhenInteractable) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = GameObject::CreateUI("Play", canvas->transform());
    auto* button = go->AddComponent<Button>();
    int presses = 0;
    int bound = 0;
    button->onClick.Add("count", [&] { ++presses; });
    button->onClick.Add("bound", [&bound, value = 7] { bound = value; });
    // Click reports whether the press was accepted, and both named listeners run on the one click.
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(bound, 7);
    button->interactable = false;
    EXPECT_FALSE(button->Click());
    button->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(button->Click()) << "an enclosing canvas group can lock it";
    // Unlocked again so that the refusal below can only come from the inactive object.
    canvas->GetComponent<CanvasGroup>()->interactable = true;
    go->SetActive(false);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(presses, 1);
}

TEST_F(UiModel, TogglesInputsImagesAndTexts) {
    GameObject* canvas = MakeCanvas();
    auto* toggle = GameObject::CreateUI("Sound", canvas->transform())->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.Add("seen", [&](bool v) { seen.push_back(v); });
    // The toggle starts switched on, so the click turns it off and notifies. Setting false again
    // changes nothing and stays silent, and the last call switches it on without telling
    // listeners; one false is therefore all that is seen.
    toggle->Click();
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_TRUE(toggle->isOn());

    auto* input = GameObject::CreateUI("Name", canvas->transform())->AddComponent<InputField>();
    input->characterLimit = 4;
    std::string submitted;
    input->onEndEdit.Add("end", [&](const std::string& s) { submitted = s; });
    // The limit is applied before the listeners run, so they receive the shortened text.
    input->Submit("Velkaro");
    EXPECT_EQ(submitted, "Velk");

    auto* image = GameObject::CreateUI("Fill", canvas->transform())->AddComponent<Image>();
    // Fill amounts are clamped to 0 to 1 when set, not when read by a renderer.
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-2.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);

    GameObject* tgo = GameObject::CreateUI("Policy", canvas->transform());
    auto* rt = dynamic_cast<RectTransform*>(tgo->transform());
    rt->SetSizeDelta({200, 40});
    auto* t = tgo->AddComponent<Text>();
    t->SetText(R"(Read <color=blue><link="policy">our policy</link></color>.)");
    // Tags are removed from the visible text, and the link keeps its id and its label separately,
    // even when nested in a colour tag.
    EXPECT_EQ(t->visibleText(), "Read our policy.");
    ASSERT_EQ(t->links().size(), 1u);
    EXPECT_EQ(t->links()[0].id, "policy");
    EXPECT_EQ(t->links()[0].label, "our policy");
}

TEST_F(UiModel, AnInputFieldCountsCharactersTakesTheFocusAndEndsItsEdit) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = GameObject::CreateUI("Name", canvas->transform());
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({400, 100});
    go->AddComponent<Image>();
    auto* shown = GameObject::CreateUI("Text", go->transform())->AddComponent<Text>();
    auto* hint = GameObject::CreateUI("Placeholder", go->transform())->AddComponent<Text>();
    InputField* field = nullptr;
    {
        BuildScope scope;  // the field shows its text when it wakes, with its settings in place
        field = go->AddComponent<InputField>();
        field->textComponent = shown;
        field->placeholder = hint;
        field->characterLimit = 4;
    }
    std::vector<std::string> ended;
    field->onEndEdit.Add("end", [&](const std::string& s) { ended.push_back(s); });
    EXPECT_EQ(shown->text(), InputField::kEmptyText) << "an empty field holds a zero-width space";
    EXPECT_TRUE(hint->enabled());

    struct Case {
        const char* set;
        const char* kept;
    };
    // In UTF-8 the accented letters take two bytes and the Chinese characters three, so four kept
    // characters may fill 6 or 12 bytes. A limit counted in bytes would cut too early or split
    // one.
    for (Case c : {Case{"Velkaro", "Velk"}, Case{"Zoëÿ€", "Zoëÿ"}, Case{"李小龍王五", "李小龍王"}, Case{"ab", "ab"}}) {
        field->SetText(c.set);
        EXPECT_EQ(field->text(), c.kept) << "characters, never a part of one";
        EXPECT_EQ(shown->text(), c.kept);
        EXPECT_FALSE(hint->enabled());
    }
    // Emptied so that the typing below starts from nothing instead of adding to "ab".
    field->SetText("");

    // A tap on the field focuses it; typing goes to it; a tap elsewhere ends the edit.
    Screen::SetSize(1080, 1920);
    EXPECT_FALSE(EventSystem::TypeText("x")) << "nothing has the focus yet";
    // The field is 400 x 100 around the canvas centre, so this point hits it and (20, 20) further
    // down misses it.
    ASSERT_TRUE(EventSystem::Tap(EventSystem::CanvasToScreen({540, 960})));
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(EventSystem::Typing());
    EventSystem::TypeText("Zo\n\t");
    EventSystem::TypeText("é");
    EXPECT_EQ(field->text(), "Zoé") << "control characters are left out";
    EventSystem::EditKey('\b');
    EXPECT_EQ(field->text(), "Zo") << "backspace takes a whole character";
    // Neither SetText nor typing counts as the end of an edit; only losing the focus does.
    EXPECT_TRUE(ended.empty());
    EventSystem::Tap(EventSystem::CanvasToScreen({20, 20}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo"}));
    // Without a focused field the typed text is dropped, not sent to the last one.
    EventSystem::TypeText("x");
    EXPECT_EQ(field->text(), "Zo");

    ASSERT_TRUE(EventSystem::Tap(EventSystem::CanvasToScreen({540, 960})));
    EventSystem::EditKey('\r');
    EXPECT_FALSE(field->isFocused());
    // The listener is called again although the text did not change during this second focus.
    EXPECT_EQ(ended.size(), 2u) << "Enter ends the edit too";
    field->interactable = false;
    // A field that is not interactable refuses the focus, and the tap reports that nothing took
    // it.
    EXPECT_FALSE(EventSystem::Tap(EventSystem::CanvasToScreen({540, 960})));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(UiModel, ARectangleScaledToNothingTakesNoTap) {
    GameObject* canvas = MakeCanvas();
    Screen::SetSize(1080, 1920);
    auto* below = GameObject::CreateUI("Below", canvas->transform());
    // Centred on the canvas like the cover, so the same tap at (540, 960) lies within both when
    // the panel is open.
    static_cast<RectTransform*>(below->transform())->SetSizeDelta({300, 300});
    below->AddComponent<Image>();
    int belowPresses = 0;
    below->AddComponent<Button>()->onClick.Add("below", [&] { ++belowPresses; });
    // A closed panel on top: scaled to zero, it neither takes the tap nor blocks it.
    GameObject* panel = GameObject::CreateUI("Panel", canvas->transform());
    auto* panelRect = static_cast<RectTransform*>(panel->transform());
    panelRect->SetSizeDelta({1080, 1920});
    GameObject* cover = GameObject::CreateUI("Cover", panel->transform());
    static_cast<RectTransform*>(cover->transform())->SetSizeDelta({1080, 1920});
    cover->AddComponent<Image>();
    int coverPresses = 0;
    cover->AddComponent<Button>()->onClick.Add("cover", [&] { ++coverPresses; });
    // Only the parent is scaled; the cover keeps its own scale and size, so the hit test has to
    // take inherited scale into account.
    panel->transform()->SetLocalScale(Vector3::zero());
    EXPECT_FALSE(static_cast<RectTransform*>(cover->transform())->Contains({540, 960}));
    ASSERT_TRUE(EventSystem::Tap(EventSystem::CanvasToScreen({540, 960})));
    EXPECT_EQ(belowPresses, 1);
    EXPECT_EQ(coverPresses, 0);
    panel->transform()->SetLocalScale(Vector3::one());
    ASSERT_TRUE(EventSystem::Tap(EventSystem::CanvasToScreen({540, 960})));
    EXPECT_EQ(coverPresses, 1) << "open, it covers what lies below";
    // Still one press: the topmost button takes the tap alone and does not pass it down.
    EXPECT_EQ(belowPresses, 1);
}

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
    EXPECT_EQ(root->position(), (Vector3{540, 960, 0}));

    auto* panel = dynamic_cast<RectTransform*>(GameObject::CreateUI("Panel", root)->transform());
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({-80, -80});
    panel->SetAnchoredPosition({0, 0});
    EXPECT_EQ(panel->size(), (Vector2{1000, 1840}));

    auto* corner = dynamic_cast<RectTransform*>(GameObject::CreateUI("Corner", panel)->transform());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({100, 50});
    corner->SetAnchoredPosition({-10, -20});
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, -20}));
    Vector3 c[4];
    corner->GetWorldCorners(c);
    EXPECT_EQ(c[2], (Vector3{1080 - 40 - 10, 1920 - 40 - 20, 0})) << "top-right corner in canvas units";
    EXPECT_TRUE(corner->Contains({1000, 1850}));
    EXPECT_FALSE(corner->Contains({10, 10}));
}

TEST_F(UiModel, ButtonsPressOnlyWhenInteractable) {
    GameObject* canvas = MakeCanvas();
    GameObject* go = GameObject::CreateUI("Play", canvas->transform());
    auto* button = go->AddComponent<Button>();
    int presses = 0;
    int bound = 0;
    button->onClick.Add("count", [&] { ++presses; });
    button->onClick.Add("bound", [&bound, value = 7] { bound = value; });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(bound, 7);
    button->interactable = false;
    EXPECT_FALSE(button->Click());
    button->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(button->Click()) << "an enclosing canvas group can lock it";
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
    toggle->Click();
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_TRUE(toggle->isOn());

    auto* input = GameObject::CreateUI("Name", canvas->transform())->AddComponent<InputField>();
    input->characterLimit = 4;
    std::string submitted;
    input->onEndEdit.Add("end", [&](const std::string& s) { submitted = s; });
    input->Submit("Velkaro");
    EXPECT_EQ(submitted, "Velk");

    auto* image = GameObject::CreateUI("Fill", canvas->transform())->AddComponent<Image>();
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-2.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);

    GameObject* tgo = GameObject::CreateUI("Policy", canvas->transform());
    auto* rt = dynamic_cast<RectTransform*>(tgo->transform());
    rt->SetSizeDelta({200, 40});
    auto* t = tgo->AddComponent<Text>();
    t->SetText(R"(Read <color=blue><link="policy">our policy</link></color>.)");
    EXPECT_EQ(t->visibleText(), "Read our policy.");
    ASSERT_EQ(t->links().size(), 1u);
    EXPECT_EQ(t->links()[0].id, "policy");
    EXPECT_EQ(t->links()[0].label, "our policy");
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SceneFixture.h"

// Texts on a screen of the reference size; headless, every character is half the font size
// wide, so a 20-unit font gives 10-unit characters.
class TextLayout : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    }

    Text* MakeText(const std::string& content, Vector2 size, Text::Alignment alignment, bool wrap = false) {
        GameObject* go = GameObject::CreateUI("Text", canvas->transform());
        auto* rect = static_cast<RectTransform*>(go->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({0, 0});
        auto* t = go->AddComponent<Text>();
        t->fontSize = 20.0f;
        t->alignment = alignment;
        t->wordWrap = wrap;
        t->SetText(content);
        return t;
    }

    static std::vector<std::string> LineTexts(const Text& t) {
        std::vector<std::string> out;
        for (const Text::Line& l : t.Layout())
            out.push_back(t.visibleText().substr(static_cast<size_t>(l.first), static_cast<size_t>(l.count)));
        return out;
    }

    GameObject* canvas = nullptr;
};

TEST_F(TextLayout, LinesBreakAtLineBreaksAndWrapAtSpacesToFitTheWidth) {
    struct Case {
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"one line", 100, false, {"one line"}},
        {"a\n\nb", 100, false, {"a", "", "b"}},
        {"far too long for the box", 100, false, {"far too long for the box"}},
        {"far too long for the box", 100, true, {"far too", "long for", "the box"}},
        {"exactly ten", 110, true, {"exactly ten"}},
        {"unbreakablewordhere ok", 100, true, {"unbreakablewordhere", "ok"}},
        {"wrap me\nand me too", 70, true, {"wrap me", "and me", "too"}},
        {"", 100, true, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = MakeText(c.text, {c.width, 200}, Text::Alignment::Left, c.wrap);
        EXPECT_EQ(LineTexts(*t), c.lines);
    }
}

TEST_F(TextLayout, TheBlockIsCentredAndEachLinePlacedByTheAlignment) {
    // Two lines of 20 units in a 200 x 100 rectangle centred on its pivot: the block runs
    // from y 20 down to -20.
    struct Case {
        Text::Alignment alignment;
        float firstX, secondX;
    };
    for (const Case c : {Case{Text::Alignment::Left, -100, -100}, Case{Text::Alignment::Center, -20, -15},
                         Case{Text::Alignment::Right, 60, 70}}) {
        Text* t = MakeText("four\nsix", {200, 100}, c.alignment);
        const auto& lines = t->Layout();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].topLeft, (Vector2{c.firstX, 20}));
        EXPECT_EQ(lines[1].topLeft, (Vector2{c.secondX, 0}));
        EXPECT_EQ(lines[0].width, 40.0f);
        EXPECT_EQ(lines[1].width, 30.0f);
    }
}

TEST_F(TextLayout, TheLinkUnderAPointIsFoundOnItsLine) {
    // Wrapped at ten characters into three left-aligned lines from x -50; the block of 60
    // units is centred, so the lines run down from y 30, 10 and -10.
    Text* t = MakeText(R"(See the <b><link="https://example.com/p">Policy</link></b>. Then go)", {100, 100},
                       Text::Alignment::Left, true);
    ASSERT_EQ(LineTexts(*t), (std::vector<std::string>{"See the", "Policy.", "Then go"}));
    struct Case {
        Vector2 point;
        bool hit;
    };
    for (const Case c : {
             Case{{-45, 0}, true},     // "P" on the second line
             Case{{9, -9}, true},      // "y", the link's last character
             Case{{11, 0}, false},     // the full stop after it
             Case{{-45, 20}, false},   // "S" on the first line, straight above
             Case{{-45, 35}, false},   // above the text block
             Case{{-55, 0}, false},    // left of the line
             Case{{45, 0}, false},     // right of the line's end
             Case{{-45, -15}, false},  // the third line
         }) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        const Text::Link* link = t->LinkAt(c.point);
        EXPECT_EQ(link != nullptr, c.hit);
        if (link && c.hit) {
            EXPECT_EQ(link->id, "https://example.com/p");
        }
    }
}

TEST_F(TextLayout, ScreenPointsMapThroughTheCanvasOntoTheText) {
    Screen::SetSize(540, 960);  // canvas units are two pixels
    Text* t = MakeText(R"(<link="a">aa</link>bb)", {80, 20}, Text::Alignment::Left);
    // The text sits at the canvas centre (540, 960): characters at x 500..540 are the link.
    const Vector2 onLink = EventSystem::CanvasToScreen({505, 960});
    const Vector2 offLink = EventSystem::CanvasToScreen({535, 960});
    ASSERT_NE(t->LinkAtScreenPoint(onLink), nullptr);
    EXPECT_EQ(t->LinkAtScreenPoint(onLink)->id, "a");
    EXPECT_EQ(t->LinkAtScreenPoint(offLink), nullptr);
}

TEST_F(TextLayout, WithoutRichTextTagsStayTextAndNoLinkIsMade) {
    GameObject* go = GameObject::CreateUI("Plain", canvas->transform());
    auto* t = go->AddComponent<Text>();
    t->richText = false;
    t->SetText(R"(<link="x">name</link>)");
    EXPECT_EQ(t->visibleText(), R"(<link="x">name</link>)");
    EXPECT_TRUE(t->links().empty());
    EXPECT_EQ(t->LinkAt({0, 0}), nullptr);
}

namespace {
class ClickCounter : public Behaviour, public IPointerClickHandler {
public:
    std::vector<Vector2> clicks;
    void OnPointerClick(const PointerEventData& e) override { clicks.push_back(e.position); }
};
}  // namespace

TEST_F(TextLayout, ATapOnAGraphicReachesItsClickHandlerWithTheScreenPosition) {
    Text* t = MakeText("tap me", {200, 100}, Text::Alignment::Center);
    auto* counter = t->gameObject()->AddComponent<ClickCounter>();
    const Vector2 at = EventSystem::CanvasToScreen({560, 970});
    EXPECT_TRUE(EventSystem::Tap(at));
    ASSERT_EQ(counter->clicks.size(), 1u);
    EXPECT_EQ(counter->clicks[0], at);

    EXPECT_FALSE(EventSystem::Tap(EventSystem::CanvasToScreen({100, 100}))) << "nothing there";
    counter->SetEnabled(false);
    EXPECT_FALSE(EventSystem::Tap(at)) << "a disabled handler takes no clicks";
    EXPECT_EQ(counter->clicks.size(), 1u);
}

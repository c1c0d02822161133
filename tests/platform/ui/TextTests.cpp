/*
 * Checks how rich text is split into styled runs and how a text component wraps and sizes those
 * runs inside its rectangle. The parsing tests call the parser directly, while the layout test
 * builds a canvas, a rectangle and a text on it, with a fixed measurer plugged in so that widths
 * and heights can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiTestScene.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"

namespace text_tests_file {

using namespace ui;
using namespace ui_test;
class TextTest : public testing_support::EngineTest {};

// Each character is as wide as its font size; lines are exactly the font size.
class SquareMeasurer : public ITextMeasurer {
public:
    // Counts code points, not bytes, and ignores bold and italic, so five letters at size 10 are
    // 50 wide in any style.
    float Width(std::string_view s, const TextStyle& style) override { return CountCodePoints(s) * style.fontSize; }
    float LineHeight(const TextStyle& style) override { return style.fontSize; }
};

TEST_F(TextTest, RichTextTagsMakeStyledRunsAndUnknownTagsStayVisible) {
    Color white{1, 1, 1, 1};
    auto runs = RichText::Parse("<b>Big</b> <size=50%>small</size> <color=#FF000080>red</color><u>!</u>", 20, white);
    // The unknown tag pair and the text in it make one run, not three, because all of it has the
    // base style.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], (TextRun{"Big", 20, true, false, white}));
    EXPECT_EQ(runs[1], (TextRun{" ", 20, false, false, white}));
    // A percentage is taken of the size in force: 50% of 20 is 10.
    EXPECT_EQ(runs[2], (TextRun{"small", 10, false, false, white}));
    EXPECT_EQ(runs[3], (TextRun{" ", 20, false, false, white}));
    EXPECT_EQ(runs[4].text, "red");
    EXPECT_NEAR(runs[4].color.a, 128 / 255.f, 1e-4);
    EXPECT_EQ(runs[4].color.r, 1);
    EXPECT_EQ(runs[5], (TextRun{"<u>!</u>", 20, false, false, white}));

    // Nested sizes unwind in order; a stray closing tag changes nothing; bad values are text.
    auto nested = RichText::Parse("<size=40>a<size=+10>b</size>c</size></i><size=x>d", 20, white);
    // The sizes go 40, then 40 + 10 = 50, back to 40, and end at the base 20.
    ASSERT_EQ(nested.size(), 4u);
    EXPECT_EQ(nested[0].fontSize, 40);
    EXPECT_EQ(nested[1].fontSize, 50);
    EXPECT_EQ(nested[2].fontSize, 40);
    EXPECT_EQ(nested[3].text, "<size=x>d");
    EXPECT_EQ(nested[3].fontSize, 20);

    EXPECT_EQ(RichText::Strip("<color=red>12</color> <i>gold</i>"), "12 gold");
    EXPECT_FALSE(RichText::ParseColor("#12345").has_value());
    EXPECT_EQ(*RichText::ParseColor("#0F0"), (Color{0, 1, 0, 1}));
}

TEST_F(TextTest, PreferredSizeWrapsAtTheRectangleWidthThroughThePluggedMeasurer) {
    // The measurer is set for all texts, not for this one, so the test unplugs it again at its
    // end.
    TextMeasurer::Set(std::make_shared<SquareMeasurer>());
    auto* canvas = MakeCanvas();
    auto* rt = MakeRect("t", canvas, {100, 10});
    auto* text = rt->GetGameObject()->AddComponent<Text>();
    text->fontSize = 10;
    text->SetText("aaaa bbbbb cc");
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), 130);
    auto layout = text->LayoutInRect();
    // The first ten characters take 10 * 10 = 100 and just fit; the space at the break belongs to
    // neither line.
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "aaaa bbbbb");
    EXPECT_FLOAT_EQ(layout.lines[0].width, 100);
    EXPECT_EQ(layout.lines[1].runs[0].text, "cc");
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 20);

    // A word longer than the line is cut; without wrapping only line feeds break.
    text->SetText("abcdefghijkl");
    // Twelve letters need 120, so ten stay on the first line and two move to the second.
    EXPECT_EQ(text->LayoutInRect().lines.size(), 2u);
    text->enableWordWrapping = false;
    EXPECT_EQ(text->LayoutInRect().lines.size(), 1u);

    // Bigger text on a line makes the line taller.
    text->SetText("a<size=30>B</size>\nc");
    // Each line is as tall as its largest run: 30 for the first, 10 for the second.
    EXPECT_FLOAT_EQ(text->GetPreferredHeight(), 30 + 10);
    EXPECT_EQ(text->GetParsedText(), "aB\nc");
    TextMeasurer::Set(nullptr);
}

}  // namespace

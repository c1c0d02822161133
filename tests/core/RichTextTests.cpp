/*
 * Pins the exact markup and plain-text results of the text helpers, letter by letter.
 */
#include <gtest/gtest.h>

#include "core/RichText.h"
#include "core/TextFormatter.h"
#include "core/TextUtility.h"

TEST(RichTextTest, Tags) {
    EXPECT_EQ(RichText::Bold("a"), "<b>a</b>");
    EXPECT_EQ(RichText::Italic("a"), "<i>a</i>");
    EXPECT_EQ(RichText::Size("a", 20), "<size=20>a</size>");
    EXPECT_EQ(RichText::Color("a", "FF0000"), "<color=#FF0000>a</color>");
    // The half channel becomes 0.5 × 255 = 127.5, rounded to 128, hex 80. Alpha is dropped here,
    // while HighlightText writes it.
    EXPECT_EQ(RichText::Color("a", engine::Color{0, 0.5f, 1, 0.2f}), "<color=#0080FF>a</color>");
}

TEST(RichTextTest, HighlightFillsTheFormatWithColouredTexts) {
    Utility::TextFormatter formatter;
    const engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(formatter.HighlightText("Get {0} now", "gold", red), "Get <color=#FF0000FF>gold</color> now");
    EXPECT_EQ(formatter.HighlightText("{1} or {0}", "a", "b", engine::Color{0, 0, 0, 0.5f}),
              "<color=#00000080>b</color> or <color=#00000080>a</color>");
}

TEST(RichTextTest, FindAndRemove) {
    EXPECT_EQ(TextUtility::FindAndRemove("abcabc", "b"), "acac");
    EXPECT_EQ(TextUtility::FindAndRemove("abc", "x"), "abc");
    EXPECT_EQ(TextUtility::FindAndRemove("abc", ""), "abc");
    // Matches do not overlap: the first "aa" goes and one "a" stays.
    EXPECT_EQ(TextUtility::FindAndRemove("aaa", "aa"), "a");
}

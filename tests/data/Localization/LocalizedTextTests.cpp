/*
 * Checks the components that put table texts on screen: LocalizedText, which draws its own text,
 * and the smaller ones that write into a text element on the same object. Each test starts with a
 * three-key table in English and German, builds objects, and runs a frame so that the components
 * do their work before the shown text is read. Later parts cover language changes, preferred sizes
 * and when they are dropped, and font settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LocalizationFixture.h"
#include "UiDriver.h"
#include "data/Localization/FontData.h"
#include "data/Localization/FormatedUITextLocalize.h"
#include "data/Localization/LocalizedFontUpdateTracker.h"
#include "data/Localization/LocalizedText.h"
#include "data/Localization/UITextLocalizationIncrStar.h"
#include "data/Localization/UITextLocalize.h"
#include "data/Localization/VellumLocalize.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/TextMesh.h"

namespace localized_text_tests_file {

using Localization::LocalizedFontUpdateTracker;
using Localization::LocalizedText;
using Localization::LocalizeMain;
using testing_support::UiDriver;

class LocalizedTextTest : public testing_support::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        UseTable(testing_support::Table("ID,en,de", "Coins,Coins,Münzen\nGems,Gems,Edelsteine\nTotal,Total,Summe\n"));
    }
    // The key is set before the first frame runs, so the first text shown is already the right
    // one. The font is optional because a text without one knows its content but draws nothing.
    LocalizedText* MakeText(const char* name, const char* key, bool withFont = true) {
        auto* text = engine::GameObject::Create(name)->AddComponent<LocalizedText>();
        text->m_Text = LocalizeMain::String(key);
        if (withFont) text->AssignDefaultFont();
        return text;
    }
};

// Every character one font size wide.
class WideMeasurer : public ui::ITextMeasurer {
public:
    float Width(std::string_view utf8, const ui::TextStyle& style) override { return static_cast<float>(ui::CountCodePoints(utf8)) * style.fontSize; }
    float LineHeight(const ui::TextStyle& style) override { return style.fontSize * 1.5f; }
};

TEST_F(LocalizedTextTest, ShowsItsKeysTextBetweenPrefixAndSuffixAndIgnoresTextSetFromOutside) {
    auto* income = MakeText("Income", "Coins");
    income->m_Prefix = "+";
    auto* missing = MakeText("Missing", "No_Such_Key");
    auto* fontless = MakeText("Fontless", "Coins", false);
    Frames(1);
    EXPECT_EQ(income->GetText(), "+Coins");
    EXPECT_EQ(UiDriver::TextOf(income->GetGameObject()), "+Coins");
    EXPECT_EQ(UiDriver::TextOf(missing->GetGameObject()), "#No_Such_Key#");
    // Without a font nothing is drawn, though the text is known.
    EXPECT_EQ(fontless->GetText(), "Coins");
    EXPECT_EQ(UiDriver::TextOf(fontless->GetGameObject()), "");

    income->SetText("999");
    income->SetPureText("");
    // Goes through the base class, as code that knows just ui::Text would. The text from the key
    // has to survive that way in as well.
    static_cast<ui::Text*>(income)->SetText("set through the base");
    Frames(1);
    EXPECT_EQ(UiDriver::TextOf(income->GetGameObject()), "+Coins");

    income->SetPrefix("");
    income->SetSuffix(" per second");
    Frames(1);
    // The pure text is the key's text alone, without prefix or suffix.
    EXPECT_EQ(income->GetPureText(), "Coins");
    EXPECT_EQ(UiDriver::TextOf(income->GetGameObject()), "Coins per second");
}

TEST_F(LocalizedTextTest, LocalizedTextsRefreshAfterALanguageChange) {
    auto* income = MakeText("Income", "Coins");
    income->m_Suffix = ":";
    auto* label = engine::GameObject::Create("Label");
    label->AddComponent<ui::Text>();
    // The localizing component writes into the text element of its own object, so that element is
    // added along with it.
    label->AddComponent<UITextLocalize>()->textS = LocalizeMain::String("Gems");
    auto* sign = engine::GameObject::Create("Sign");
    sign->AddComponent<ui::TextMesh>();
    sign->AddComponent<VellumLocalize>()->textS = LocalizeMain::String("Total");
    auto* hidden = MakeText("Hidden", "Gems");
    // Switched off before the first frame, so it takes no part in the language change and has to
    // pick up German when it is shown.
    hidden->GetGameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(UiDriver::TextOf(income->GetGameObject()), "Coins:");
    EXPECT_EQ(UiDriver::TextOf(label), "Gems");
    EXPECT_EQ(UiDriver::TextOf(sign), "Total");

    EXPECT_TRUE(LocalizeMain::SetLanguage("de"));
    Frames(1);
    EXPECT_EQ(UiDriver::TextOf(income->GetGameObject()), "Münzen:");
    EXPECT_EQ(UiDriver::TextOf(label), "Edelsteine");
    EXPECT_EQ(UiDriver::TextOf(sign), "Summe");
    // A text shown later shows the language of that moment.
    hidden->GetGameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(UiDriver::TextOf(hidden->GetGameObject()), "Edelsteine");

    // The table has only en and de. The call answers false and the language stays what it was.
    EXPECT_FALSE(LocalizeMain::SetLanguage("fr"));
    EXPECT_EQ(LocalizeMain::GetDeviceLang(), "de");
}

TEST_F(LocalizedTextTest, EnabledTextsOfAFontDropTheirSizesWhenTheFontsAreMeasuredAnew) {
    auto* income = MakeText("Income", "Coins");
    income->m_FontData.m_FontSize = 20;
    auto* idle = MakeText("Idle", "Gems");
    // A disabled text is not tracked, which is why the count below is 1 although both texts have
    // the built-in font.
    idle->SetEnabled(false);
    Frames(1);
    EXPECT_FLOAT_EQ(income->PreferredSize(0), 50);  // five characters of half the size
    EXPECT_FLOAT_EQ(income->PreferredSize(1), 24);
    EXPECT_EQ(LocalizedFontUpdateTracker::TrackedCount(LocalizedText::kBuiltInFont), 1u);

    // The tracked text had already measured itself as 50. The new measurer makes it drop that
    // size, so the next question gives 5 × 20 = 100.
    ui::TextMeasurer::Set(std::make_shared<WideMeasurer>());
    EXPECT_FLOAT_EQ(income->PreferredSize(0), 100);
    EXPECT_FLOAT_EQ(income->PreferredSize(1), 30);

    // Changes show in the size at once, before the frame's rebuild.
    income->SetFontSize(10);
    EXPECT_FLOAT_EQ(income->PreferredSize(0), 50);
    income->SetSuffix("!!");
    // The suffix counts in the width: "Coins!!" has seven characters of size 10.
    EXPECT_FLOAT_EQ(income->PreferredSize(0), 70);

    // The text moves from one font's list to the other's. The built-in font is left with none,
    // since the other text is disabled.
    income->SetFont("Title.ttf");
    EXPECT_EQ(LocalizedFontUpdateTracker::TrackedCount(LocalizedText::kBuiltInFont), 0u);
    EXPECT_EQ(LocalizedFontUpdateTracker::TrackedCount("Title.ttf"), 1u);
    income->GetGameObject()->SetActive(false);
    EXPECT_EQ(LocalizedFontUpdateTracker::TrackedCount("Title.ttf"), 0u);
    // The measurer changes while the text is inactive and on no list, so nothing tells it. It must
    // still measure anew when it is shown again: seven characters at half of size 10 give 35, not
    // the 70 from before.
    ui::TextMeasurer::Set(nullptr);
    income->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(income->PreferredSize(0), 35);
}

TEST_F(LocalizedTextTest, FontSettingsAreClampedOnceReadAndApplied) {
    Localization::FontData data;
    data.m_FontSize = 500;
    data.m_MaxSize = 20;
    data.m_MinSize = 400;
    // Sizes end up between 0 and 300, and the maximum is not left below the minimum: 400 becomes
    // 300, and the maximum of 20 is raised to meet it.
    data.OnAfterDeserialize();
    EXPECT_EQ(data.m_FontSize, 300);
    EXPECT_EQ(data.m_MaxSize, 300);
    EXPECT_EQ(data.m_MinSize, 300);

    auto* title = MakeText("Title", "Gems");
    title->m_FontData.m_FontSize = -4;
    title->m_FontData.m_FontStyle = Localization::FontStyle::BoldAndItalic;
    title->m_FontData.m_Alignment = ui::TextAlignment::BottomRight;
    title->m_FontData.m_HorizontalOverflow = Localization::HorizontalWrapMode::Overflow;
    // The component clamps its own settings and copies them to the text's style fields during this
    // frame, so they are read only after it.
    Frames(1);
    EXPECT_EQ(title->m_FontData.m_FontSize, 0);
    EXPECT_TRUE(title->bold && title->italic);
    EXPECT_EQ(title->alignment, ui::TextAlignment::BottomRight);
    EXPECT_FALSE(title->enableWordWrapping);

    // Without a canvas above it the text uses a scale of 1. Under the canvas added below it takes
    // that canvas's factor of 2.
    EXPECT_FLOAT_EQ(title->GetPixelsPerUnit(), 1);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    canvas->scaleMode = ui::CanvasScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2;
    title->GetGameObject()->SetParent(canvas->GetGameObject());
    EXPECT_FLOAT_EQ(title->GetPixelsPerUnit(), 2);
    // The pivot runs from 0 to 1 with y pointing up, so the top is 1. An anchor that names only
    // one side is centred on the other axis.
    EXPECT_EQ(LocalizedText::GetTextAnchorPivot(ui::TextAlignment::Top), (ui::Vector2{0.5f, 1}));
    EXPECT_EQ(LocalizedText::GetTextAnchorPivot(ui::TextAlignment::BottomLeft), (ui::Vector2{0, 0}));
    EXPECT_EQ(LocalizedText::GetTextAnchorPivot(ui::TextAlignment::Right), (ui::Vector2{1, 0.5f}));
}

TEST_F(LocalizedTextTest, LocalizingComponentsWriteTheirTextIntoTheTextElementOfTheirObject) {
    auto* plain = engine::GameObject::Create("Plain");
    plain->AddComponent<ui::Text>();
    plain->AddComponent<UITextLocalize>()->textS = LocalizeMain::String("Coins");
    auto* world = engine::GameObject::Create("World");
    world->AddComponent<ui::TextMesh>();
    world->AddComponent<UITextLocalize>()->textS = LocalizeMain::String("Gems");
    auto* stars = engine::GameObject::Create("Stars");
    stars->AddComponent<ui::Text>();
    stars->AddComponent<UITextLocalizationIncrStar>()->textS = LocalizeMain::String("Gems");
    auto* total = engine::GameObject::Create("Total");
    total->AddComponent<ui::Text>();
    auto* formatted = total->AddComponent<FormatedUITextLocalize>();
    formatted->textS = LocalizeMain::String("Coins");
    // Holds a backslash and an n, as typed into a data field, which become a line break. {0} takes
    // the key's text, and doubled braces come out as single ones.
    formatted->formatS = "Total:\\n{0} ({{x2}})";
    // A localized text composes its own content.
    auto* own = MakeText("Own", "Total");
    own->GetGameObject()->AddComponent<UITextLocalize>()->textS = LocalizeMain::String("Gems");

    // With no text element here, each of the four components logs one error and the frame goes on.
    auto* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<UITextLocalize>();
    bare->AddComponent<FormatedUITextLocalize>();
    bare->AddComponent<UITextLocalizationIncrStar>();
    bare->AddComponent<VellumLocalize>();
    Frames(1);

    EXPECT_EQ(UiDriver::TextOf(plain), "Coins");
    EXPECT_EQ(world->GetComponent<ui::TextMesh>()->text, "Gems");
    EXPECT_EQ(UiDriver::TextOf(stars), "Gems");
    EXPECT_EQ(total->GetComponent<ui::Text>()->GetText(), "Total:\nCoins ({x2})");
    // Running it again starts from the pattern and not from the shown text, so the "Total:" line
    // is not added twice.
    formatted->Localize();
    EXPECT_EQ(total->GetComponent<ui::Text>()->GetText(), "Total:\nCoins ({x2})");
    EXPECT_EQ(UiDriver::TextOf(own->GetGameObject()), "Total");
    EXPECT_EQ(m_Log.Count("Can't find Text component in Bare"), 4);
    // The component named no key: the key object's own default.
    EXPECT_EQ(bare->GetComponent<UITextLocalize>()->textS.Key(), "Leng");
}

}  // namespace

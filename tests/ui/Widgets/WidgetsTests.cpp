// The shared buttons and small widgets, tapped through the event system where a player taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestScene.h"
#include "platform/ui/Text.h"
#include "ui/Widgets/BuyButton.h"
#include "ui/Widgets/BuyHCButton.h"
#include "ui/Widgets/ButtonScaler.h"
#include "production/Widgets/ProgressSlider.h"
#include "ui/Widgets/SliderToogle.h"
#include "ui/Widgets/SmartButton.h"
#include "ui/Widgets/SmartEventTrigger.h"
#include "ui/Widgets/UpgradeCoefButton.h"

namespace ui_widgets_tests_file {

using testing_support::UiDriver;
using windows_test::WindowsTest;

// A visible element of `size` at `pos` of the canvas's middle.
engine::GameObject* Element(const std::string& name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos = {}) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(pos);
    // The image gives the element something for a tap to hit, and several tests use it as the
    // button's graphic.
    object->AddComponent<ui::Image>();
    return object;
}

class PlainBuyButton final : public BuyButton {
public:
    std::vector<bool> looks;
    void SetEnoughMoney(bool enough) override { looks.push_back(enough); }
};

class WidgetsTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The scene is started while still empty. Tests add their elements afterwards and run a
        // frame before tapping them.
        StartUp();
    }
    static float Scale(const engine::Component* c) { return c->GetGameObject()->localScale.x; }
    // Calls the handler directly, past the event system and its hit test, so a test can hold a
    // button down for as long as it wants.
    static void Press(SmartButton* b) {
        ui::PointerEventData data;
        b->OnPointerDown(data);
    }
    static void Release(SmartButton* b) {
        ui::PointerEventData data;
        b->OnPointerUp(data);
    }
};

TEST_F(WidgetsTest, TappedWidgetsChangeWhatTheyShow) {
    // One row per widget a player taps: the widget, the tap, and what the tap changed.
    struct Case {
        const char* widget;
        // Builds the widget under the given parent and hooks its events to append to `seen`. The
        // returned object is the one that gets tapped.
        std::function<engine::GameObject*(engine::GameObject* parent, std::vector<std::string>& seen)> build;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"SmartButton: press, release, click in that order after the button's own click",
         [](engine::GameObject* parent, std::vector<std::string>& seen) {
             auto* object = Element("Smart", parent, {200, 100});
             auto* button = object->AddComponent<SmartButton>();
             // OnClick is the button's own click callback, while the three events below belong to
             // SmartButton. The expected list fixes their order, with the button's own click
             // before OnMouseClick.
             button->OnClick([&seen] { seen.push_back("onClick"); });
             button->OnMouseDown().AddListener([&seen](SmartButton*) { seen.push_back("down"); });
             button->OnMouseUp().AddListener([&seen](SmartButton*) { seen.push_back("up"); });
             button->OnMouseClick().AddListener([&seen](SmartButton*) { seen.push_back("click"); });
             return object;
         },
         {"down", "up", "onClick", "click"}},
        {"SmartEventTrigger: press, release, click with the trigger",
         [](engine::GameObject* parent, std::vector<std::string>& seen) {
             auto* object = Element("Trigger", parent, {200, 100});
             auto* trigger = object->AddComponent<SmartEventTrigger>();
             // SubscribeForever leaves no handle to keep, unlike the Subscribe call in the
             // BuyButton row.
             trigger->AddEntry(ui::EventTriggerType::PointerClick).callback.SubscribeForever([&seen](ui::BaseEventData&) { seen.push_back("entry"); });
             trigger->OnMouseDown().AddListener([&seen](SmartEventTrigger*) { seen.push_back("down"); });
             trigger->OnMouseUp().AddListener([&seen](SmartEventTrigger*) { seen.push_back("up"); });
             trigger->OnMouseClick().AddListener([&seen](SmartEventTrigger*) { seen.push_back("click"); });
             return object;
         },
         {"down", "up", "entry", "click"}},
        {"UpgradeCoefButton: the stored action gets the button's step",
         [](engine::GameObject* parent, std::vector<std::string>& seen) {
             auto* object = Element("X5", parent, {200, 100});
             auto* coef = object->AddComponent<UpgradeCoefButton>();
             coef->upgradeCoefType = UpgradeCoefType::X5;
             coef->actionButton = object->AddComponent<ui::Button>();
             // SetButton only stores the action. The tap on actionButton calls it with
             // upgradeCoefType, and X5 has the value 2, hence "step 2".
             coef->SetButton([&seen](UpgradeCoefType type) { seen.push_back("step " + std::to_string(static_cast<int>(type))); });
             return object;
         },
         {"step 2"}},
        {"BuyButton: a tap raises OnClick",
         [](engine::GameObject* parent, std::vector<std::string>& seen) {
             auto* object = Element("Buy", parent, {200, 100});
             auto* buy = object->AddComponent<PlainBuyButton>();
             buy->btn = object->AddComponent<ui::Button>();
             // Subscribe returns a handle that must outlive this function, because the tap comes
             // only after it has returned. The static vector holds it.
             static std::vector<engine::Subscription> kept;
             kept.push_back(buy->OnClick.Subscribe([&seen] { seen.push_back("OnClick"); }));
             return object;
         },
         {"OnClick"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        // The callbacks keep a reference to this vector, so the widget is destroyed at the end of
        // the same pass, before the vector goes out of scope.
        std::vector<std::string> seen;
        engine::GameObject* object = c.build(Root(), seen);
        Frames(1);
        ASSERT_TRUE(UiDriver::Click(object));
        EXPECT_EQ(seen, c.expected);
        // Each row's element takes the middle of the canvas, so the old one is removed and a frame
        // is run before the next is built there.
        engine::Object::Destroy(object);
        Frames(1);
    }
}

TEST_F(WidgetsTest, AButtonThatCannotBeTappedStillReportsPressAndRelease) {
    auto* object = Element("Smart", Root(), {200, 100});
    auto* button = object->AddComponent<SmartButton>();
    // This blocks the button's own onClick, but SmartButton's press and click events are still
    // raised. Code that listens to those must check `interactable` itself if it matters.
    button->interactable = false;
    std::vector<std::string> seen;
    button->OnClick([&seen] { seen.push_back("onClick"); });
    button->OnMouseDown().AddListener([&seen](SmartButton*) { seen.push_back("down"); });
    button->OnMouseClick().AddListener([&seen](SmartButton*) { seen.push_back("click"); });
    Frames(1);
    // The result is not checked, since the point is which events arrive and not whether the driver
    // counts this as a click.
    UiDriver::Click(object);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click"}));
}

TEST_F(WidgetsTest, AShortScaleTimeJumpsAndALongOneTweensFromTheOtherEnd) {
    auto* object = Element("Scaled", Root(), {200, 100});
    auto* button = object->AddComponent<SmartButton>();
    auto* scaler = object->AddComponent<ButtonScaler>();
    scaler->button = button;
    // A time this short is applied within the call, so the scale is checked with no frame in
    // between: 1.1 when pressed and 1.0 when released.
    scaler->time = 0.02f;
    Frames(1);
    Press(button);
    EXPECT_FLOAT_EQ(Scale(scaler), 1.1f);
    Release(button);
    EXPECT_FLOAT_EQ(Scale(scaler), 1.0f);

    scaler->time = 0.2f;
    Press(button);
    // The longer time starts a tween from the opposite end. The press puts the scale at 1.0 and
    // grows it towards 1.1 over the following frames.
    EXPECT_FLOAT_EQ(Scale(scaler), 1.0f);
    // Half of the 0.2 seconds, so the scale must lie strictly between its two ends.
    Seconds(0.1);
    const float grown = Scale(scaler);
    EXPECT_GT(grown, 1.0f);
    EXPECT_LT(grown, 1.1f);
    // The release stops the growing tween and shrinks from the full scale.
    Release(button);
    // The scale jumps from its halfway value up to 1.1 before it shrinks, so a release does not
    // continue from where the growth stopped.
    EXPECT_FLOAT_EQ(Scale(scaler), 1.1f);
    Seconds(0.05);
    EXPECT_LT(Scale(scaler), 1.1f);
    // With the 0.05 seconds above this makes 0.35, well past the tween's 0.2, so the scale has
    // settled.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Scale(scaler), 1.0f);
}

TEST_F(WidgetsTest, ProgressSliderFillsAtOnceOrOverTimeAndFadesTheBar) {
    auto* object = Element("Bar", Root(), {300, 40});
    auto* slider = object->AddComponent<ProgressSlider>();
    // Without a fill image nothing happens.
    slider->SetPercent(0.5f);
    EXPECT_FLOAT_EQ(slider->Percent(), 0.0f);
    auto* fill = Element("Fill", object, {300, 40})->GetComponent<ui::Image>();
    // The fill amount belongs to the Filled image type, so the type is set before the slider gets
    // the image.
    fill->type = ui::ImageType::Filled;
    slider->m_Fill = fill;
    slider->m_CanvasGroup = object->AddComponent<ui::CanvasGroup>();
    // SetEmpty, SetFull and SetPercent write the fill amount at once, so no frame is needed before
    // each check.
    slider->SetEmpty();
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.0f);
    slider->SetFull();
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1.0f);
    slider->SetPercent(0.25f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.25f);

    // The first argument is the target and the second the duration in seconds. After 0.5 of 1
    // second the fill has left 0.25 and not yet reached 1.
    slider->DoPercent(1.0f, 1.0f);
    Seconds(0.5);
    const float halfway = fill->GetFillAmount();
    EXPECT_GT(halfway, 0.25f);
    EXPECT_LT(halfway, 1.0f);
    // A new fill stops the running one.
    slider->DoPercent(0.0f, 0.2f);
    // Long enough for the new fill of 0.2 seconds, but the first one would still have 0.2 seconds
    // to run. Had it not been stopped, the bar could not rest at 0.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.0f);

    // The bar is faded through the group's alpha, which switches between 0 and 1 at once, and its
    // object stays active. SetActive below turns off the object itself.
    slider->SetEnableCanvasGroup(false);
    EXPECT_FLOAT_EQ(slider->m_CanvasGroup->alpha, 0.0f);
    slider->SetEnableCanvasGroup(true);
    EXPECT_FLOAT_EQ(slider->m_CanvasGroup->alpha, 1.0f);
    slider->SetActive(false);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(WidgetsTest, UpgradeCoefButtonTakesTheChosenLook) {
    auto* object = Element("X25", Root(), {200, 100});
    auto* coef = object->AddComponent<UpgradeCoefButton>();
    auto* button = object->AddComponent<ui::Button>();
    // SetSprite has to show on the element's own image, so that image is made the button's graphic
    // before the look is changed.
    button->targetGraphic = object->GetComponent<ui::Image>();
    coef->actionButton = button;
    coef->coefText = Element("Text", object, {200, 100})->AddComponent<ui::Text>();
    coef->upgradeCoefType = UpgradeCoefType::X25;
    EXPECT_EQ(coef->GetUpgradeCoefType(), UpgradeCoefType::X25);
    coef->SetSprite("upgrade_toggle_active");
    coef->SetTextColor({1, 0, 0, 1});
    EXPECT_EQ(object->GetComponent<ui::Image>()->sprite, "upgrade_toggle_active");
    EXPECT_FLOAT_EQ(coef->coefText->color.g, 0.0f);
    // Without an action a tap does nothing.
    Frames(1);
    // The tap still lands, which is what the true result says. SetButton was never called here, so
    // the widget must cope with having no stored action.
    EXPECT_TRUE(UiDriver::Click(object));
}

TEST_F(WidgetsTest, PriceButtonsShowTheirPrice) {
    auto* object = Element("Buy", Root(), {200, 100});
    auto* buy = object->AddComponent<PlainBuyButton>();
    buy->btn = object->AddComponent<ui::Button>();
    buy->m_Price = Element("Price", object, {200, 100})->AddComponent<ui::Text>();
    // The price is given as finished text. The button shows it as it is and hands the same string
    // back.
    buy->SetPriceText("1,5k");
    buy->SetPriceColor({1, 0, 0, 1});
    EXPECT_EQ(buy->PriceText(), "1,5k");
    EXPECT_FLOAT_EQ(buy->PriceColor().g, 0.0f);
    // The flag is passed on to the inner button, which is the one that takes the taps.
    buy->SetInteractable(false);
    EXPECT_FALSE(buy->btn->interactable);

    // Placed 200 units above the first button, so the two elements, each 100 high, do not overlap.
    auto* gems = Element("Gems", Root(), {200, 100}, {0, 200})->AddComponent<BuyHCButton>();
    gems->price_label = Element("Label", gems->GetGameObject(), {200, 100})->AddComponent<ui::Text>();
    // Whole prices must show no decimals and fractions no trailing zeros: 25 gives "25" and 2.5
    // gives "2.5". Zero is shown as "0" and not left blank.
    for (auto [price, text] : std::vector<std::pair<float, std::string>>{{25, "25"}, {2.5f, "2.5"}, {0, "0"}}) {
        gems->Init(price);
        EXPECT_EQ(gems->price_label->GetText(), text);
        EXPECT_FLOAT_EQ(gems->Price(), price);
    }
}

class SliderToogleTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        auto* object = Element("Switch", Root(), {200, 80});
        slider = object->AddComponent<SliderToogle>();
        slider->swithbutton = object->AddComponent<ui::Button>();
        slider->background = object->GetComponent<ui::Image>();
        // The knob's size is zero because its anchors give it its width. Spanning 0.5 to 1 of the
        // 200 wide switch, it covers the right half, 100 units.
        slider->toogle = Element("Knob", object, {0, 0})->GetComponent<ui::Image>();
        // The knob lies over the switch, so it must let taps through to the button underneath.
        slider->toogle->raycastTarget = false;
        slider->activeSprite = "on";
        slider->disactiveSprite = "off";
        // Init comes after the parts and sprites are assigned. The listener is added after it, so
        // `changes` holds only what the tests cause.
        slider->Init();
        slider->onValueChange.AddListener([this](bool on) { changes.push_back(on); });
        Frames(1);
    }
    ui::RectTransform* Knob() const { return slider->toogle->GetGameObject()->GetComponent<ui::RectTransform>(); }

    SliderToogle* slider = nullptr;
    // The values onValueChange has reported, oldest first.
    std::vector<bool> changes;
};

TEST_F(SliderToogleTest, SetToogleMovesTheKnobAtOnceWithoutTheEvent) {
    // The knob's anchors, its sprite and the background colour change within the call. The
    // listener is not told, so code that sets the switch itself must not wait for the event.
    slider->SetToogle(true);
    EXPECT_TRUE(slider->IsOn());
    EXPECT_FLOAT_EQ(Knob()->GetAnchorMin().x, 0.5f);
    EXPECT_FLOAT_EQ(Knob()->GetAnchorMax().x, 1.0f);
    EXPECT_EQ(slider->toogle->sprite, "on");
    EXPECT_FLOAT_EQ(slider->background->color.r, slider->activeColor.r);
    slider->SetToogle(false);
    EXPECT_FLOAT_EQ(Knob()->GetAnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(Knob()->GetAnchorMax().x, 0.5f);
    EXPECT_EQ(slider->toogle->sprite, "off");
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderToogleTest, ATapFromOnSlidesForAWhileThenEndsOffAndTellsSo) {
    slider->SetToogle(true);
    ASSERT_TRUE(UiDriver::Click(slider));
    // Partway through the slide the knob has left the right half but not reached the left. IsOn
    // still gives the old value, because the state and the event change only at the end.
    Seconds(0.2);
    EXPECT_TRUE(slider->IsOn());
    EXPECT_TRUE(changes.empty());
    EXPECT_LT(Knob()->GetAnchorMin().x, 0.5f);
    EXPECT_GT(Knob()->GetAnchorMin().x, 0.0f);
    // 0.45 seconds after the tap the slide is over. The event has been raised once, with the new
    // value.
    Seconds(0.25);
    EXPECT_FALSE(slider->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(Knob()->GetAnchorMax().x, 0.5f);
    EXPECT_EQ(slider->toogle->sprite, "off");
}

TEST_F(SliderToogleTest, ASecondTapLandsTheFirstSlideBeforeStartingBack) {
    // The switch starts off, so this first tap slides it towards on.
    ASSERT_TRUE(UiDriver::Click(slider));
    Seconds(0.1);
    // Comes 0.1 seconds into a slide that lasts more than 0.2. The running slide is completed
    // first, event included, so listeners see both changes in order and none is lost.
    ASSERT_TRUE(UiDriver::Click(slider));
    // The first slide finished at once: on, and told.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    // Time for the whole slide back, counted from the second tap.
    Seconds(0.45);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(slider->IsOn());
}

}  // namespace ui_widgets_tests_file

// The elemental offer's slide-in button on the HUD: out of sight until its offer comes, a
// three-second bouncing slide in, and a tap that opens the offer and slides it out.
#include <gtest/gtest.h>

#include "UiDriver.h"
#include "WindowTestScene.h"
#include "platform/ui/RectTransform.h"
#include "screens/Offers/LimitedOffersScreensPrefab.h"
#include "screens/Offers/SuperOfferButton.h"

namespace super_offer_button_tests_file {

using namespace windows_test;

class SuperOfferButtonTest : public WindowsTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the button is built under the Root() that it
        // supplies.
        WindowsTest::SetUp();
        button = LimitedOffersScreensPrefab::BuildSuperOfferButton(Root());
        StartUp();
    }
    float X() const { return button->rect_to_hide->GetAnchoredPosition().x; }

    SuperOfferButton* button = nullptr;
};

TEST_F(SuperOfferButtonTest, ItSlidesInOverThreeSecondsAndATapOpensItsOfferAndSlidesItOut) {
    ASSERT_NE(button, nullptr);
    const float hidden = button->HiddenPosition().x;
    // The shown x equals the width of right_rect, so the target is read from the built button and
    // follows its layout.
    const float shown = button->right_rect->GetSizeDelta().x;
    ASSERT_LT(hidden, -100) << "its own width left of the edge";
    EXPECT_FLOAT_EQ(X(), hidden) << "out of sight before the offer";
    int opened = 0;
    button->Init([&] { ++opened; });
    EXPECT_FLOAT_EQ(X(), hidden);
    Seconds(1.5);
    EXPECT_GT(X(), hidden);
    // 1.5 and 1.6 make 3.1 seconds, just past the end of the slide, so the position is compared at
    // rest.
    Seconds(1.6);
    EXPECT_FLOAT_EQ(X(), shown) << "in place after three seconds";
    ASSERT_TRUE(testing_support::UiDriver::Click(button->superOfferButton.Get()));
    EXPECT_EQ(opened, 1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(X(), hidden) << "half a second to slide out";
    // Raising onClick directly bypasses the hit test of a real tap, so being off screen is not
    // what keeps the count at 1.
    button->superOfferButton->onClick.Invoke();
    EXPECT_EQ(opened, 1) << "out of sight it opens nothing";
}

TEST_F(SuperOfferButtonTest, TheOffersEndSlidesItOutMidwayThroughItsSlideIn) {
    button->Init([] {});
    Seconds(1);
    // The hide cuts in at second 1 and the wait runs to second 4, past the moment the slide in
    // would have landed at the shown position.
    button->HideSuperOffer();
    Seconds(3);
    EXPECT_FLOAT_EQ(X(), button->HiddenPosition().x) << "the slide in does not come back";
}

}  // namespace super_offer_button_tests_file

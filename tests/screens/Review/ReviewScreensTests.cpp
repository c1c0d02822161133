// The mine review's groups on their own, built from the window's template.
#include <gtest/gtest.h>

#include "UiDriver.h"
#include "WindowTestScene.h"
#include "core/TextLocalizer.h"
#include "screens/Review/ReviewScreensPrefab.h"
#include "screens/Review/ReviewWindow.h"

namespace review_screens_tests_file {

class ReviewScreensTest : public windows_test::WindowsTest {};

// The marker on the weakest kind: a tap shows the hint bubble at it for six seconds of real
// time; a tap while it shows changes nothing; a refill of the group puts it away.
TEST_F(ReviewScreensTest, TheWeakestMarkersHintShowsAtItForSixSeconds) {
    TextLocalizer::Set([](const std::string& key) { return "<" + key + ">"; });
    engine::GameObject* root = ReviewScreensPrefab::BuildWindow(Root());
    root->SetActive(true);
    auto* review = root->GetComponent<ReviewWindow>();
    ASSERT_TRUE(review && review->contentsPlacedManagers.size() == 3u);
    MainPartReviewWindow& group = *review->contentsPlacedManagers[1].Get();
    Frames(1);
    engine::GameObject* marker = group.NotifyButton();
    engine::GameObject* hint = group.messObject.Get();
    ASSERT_TRUE(marker && hint);
    EXPECT_FALSE(hint->ActiveSelf());
    auto* text = hint->GetComponentInChildren<ui::Text>(true);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), "<Upgrade_Imbalance>");

    ASSERT_TRUE(testing_support::UiDriver::Click(marker->GetComponent<ui::Button>()));
    ASSERT_TRUE(hint->ActiveSelf());
    EXPECT_EQ(hint->GetPosition().x, marker->GetPosition().x);
    EXPECT_EQ(hint->GetPosition().y, marker->GetPosition().y);
    Seconds(3.5);
    ASSERT_TRUE(testing_support::UiDriver::Click(marker->GetComponent<ui::Button>()));
    Seconds(2);
    EXPECT_TRUE(hint->ActiveSelf()) << "the first tap's six seconds are not over";
    Seconds(0.6);
    EXPECT_FALSE(hint->ActiveSelf());

    ASSERT_TRUE(testing_support::UiDriver::Click(marker->GetComponent<ui::Button>()));
    ASSERT_TRUE(hint->ActiveSelf());
    group.SetLines({}, 0, "");
    EXPECT_FALSE(hint->ActiveSelf());
    Seconds(7);
    EXPECT_FALSE(hint->ActiveSelf());
    TextLocalizer::Set({});
}

}  // namespace

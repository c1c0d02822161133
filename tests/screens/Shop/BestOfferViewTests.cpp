// The HUD's best-offer button.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "screens/Shop/BestOfferView.h"

namespace best_offer_view_tests_file {

// The plain engine fixture is enough, since the view sits on a bare object and is not clicked
// through a window.
class BestOfferViewTest : public testing_support::EngineTest {};

TEST_F(BestOfferViewTest, ItShowsTheOffersSmallIconAndATapRaisesOnClickOnce) {
    auto* object = engine::GameObject::Create("BestOffer");
    auto* view = object->AddComponent<BestOfferView>();
    view->icon = object->AddComponent<ui::Image>();
    view->btn = object->AddComponent<ui::Button>();
    // Until an offer is set there is no config, so callers must check for null before reading it.
    EXPECT_EQ(view->Config(), nullptr);
    OfferConfig offer;
    offer.type = ShopPackType::SuperOffer1;
    offer.mini_icon = "offer_mini_super";
    view->SetConfig(offer);
    ASSERT_NE(view->Config(), nullptr);
    EXPECT_EQ(view->Config()->type, ShopPackType::SuperOffer1);
    EXPECT_EQ(view->icon->sprite, "offer_mini_super");

    int clicks = 0;
    auto listen = view->OnClick.Subscribe([&] { ++clicks; });
    view->Bind();  // a second wiring adds no second listener
    // The frame lets the component's own startup run as well, so a listener added twice would show
    // up as two clicks.
    Frames(1);
    // Raised directly, so no layout or hit test is involved.
    view->btn->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

}  // namespace best_offer_view_tests_file

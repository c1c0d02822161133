// The weekend's shop cards and the elemental offer's HUD button in a real window (SDL's
// offscreen driver), with real clicks. On a Saturday afternoon the developer panel's offers
// button puts a card for every found offer and the composite offer's card in the shop; each
// opens its window. The elemental offer's button slides in at the HUD's left edge and opens
// its offer. The shots are kept in the folder OFFERS_SHOT_DIR names, when it is set.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "events/Weekend/WeekendMineController.h"
#include "platform/ui/RectTransform.h"
#include "screens/BattlePass/BattlePassOffer.h"
#include "screens/Offers/LimitedOfferWindows.h"
#include "screens/Offers/SuperOfferButton.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Weekend/WeekendOfferWindows.h"
#include "screens/Weekend/WeekendShopCards.h"
#include "services/Testing/DebugPanel.h"
#include "shop/LimitedOffers/SuperManagersElementalsOfferController.h"
#include "ui/Windows/WindowController.h"

namespace weekend_offers_front_end_tests_file {

using game_screen_test::FrontEndTest;

std::chrono::system_clock::time_point SaturdayAfternoon() {
    std::tm local{};
    local.tm_year = 127;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 15;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

bool Shown(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }

engine::GameObject* Child(const engine::GameObject* root, const std::string& name) {
    for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>()) {
        engine::GameObject* go = rect->GetGameObject();
        if (go->GetName() != name || !go->ActiveInHierarchy()) continue;
        for (const engine::GameObject* up = go; up; up = up->GetParent())
            if (up == root) return go;
    }
    return nullptr;
}

class WeekendOffersFrontEndTest : public FrontEndTest {
protected:
    // The developer panel's "Open all offers", pressed.
    void OpenAllOffers() {
        auto panels = engine::Engine::Get().FindObjectsOfType<DebugPanel>(true);
        ASSERT_FALSE(panels.empty());
        tasks::Task<> task = panels.front()->OpenAllOffer();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        Run(0.5);
        WindowController::Instance()->CloseAll();
        Run(0.5);
    }
};

TEST_F(WeekendOffersFrontEndTest, TheShopsWeekendSectionHoldsACardPerFoundOfferAndTheCompositeOffersCardEachOpeningItsWindow) {
    m_Clock->SetNow(SaturdayAfternoon());
    ASSERT_TRUE(ReachGame());
    OpenAllOffers();
    auto* shop = engine::Engine::Get().FindObjectOfType<ShopWindow>(true);
    ASSERT_NE(shop, nullptr);
    shop->ShowAt(ShopTab::Offers);
    Run(1);
    engine::GameObject* section = nullptr;
    for (auto& [tab, rect] : shop->m_Sections)
        if (tab == ShopTabs::BattlePassOffer && rect) section = rect->GetGameObject();
    ASSERT_TRUE(section && section->ActiveInHierarchy()) << "the weekend's section shows while it has cards";
    std::vector<FoundOfferShopPack*> found;
    for (auto* card : engine::Engine::Get().FindObjectsOfType<FoundOfferShopPack>()) found.push_back(card);
    const auto* weekend = WeekendMineController::Instance();
    ASSERT_NE(weekend->Config(), nullptr);
    EXPECT_EQ(found.size(), weekend->Config()->FoundOfferInfos().size()) << "a card for every found offer";
    auto* composite = engine::Engine::Get().FindObjectOfType<WeekendMineShopPack>();
    ASSERT_TRUE(Shown(composite));
    EXPECT_FALSE(composite->m_TimerText->GetText().empty()) << "the event's countdown";
    shop->scroll_module->Content()->SetAnchoredPosition({0, -section->GetComponent<ui::RectTransform>()->GetAnchoredPosition().y - 20});
    Run(1);
    const Picture picture = ShotPicture("weekend-shop-cards.png", "OFFERS_SHOT_DIR");
    // The found offer's two lines of text are drawn whole: both have tall letters and none
    // that hang below the line, so each shows as many rows of ink as the other.
    ui::Text* description = found.front()->GetGameObject()->Find("Description")->GetComponent<ui::Text>();
    ASSERT_EQ(description->LayoutInRect().lines.size(), 2u) << description->GetText();
    const SDL_Rect box = WindowBox(description->GetGameObject());
    auto inkRows = [&](int from, int to) {
        int rows = 0;
        for (int y = from; y < to; ++y) rows += picture.Count({box.x, y, box.w, 1}, [](SDL_Color c) { return c.r < 150; }) > 0 ? 1 : 0;
        return rows;
    };
    const int middle = box.y + box.h / 2;
    EXPECT_GT(inkRows(box.y, middle), 5);
    EXPECT_EQ(inkRows(middle, box.y + box.h), inkRows(box.y, middle)) << "the second line is cut";
    // The passes' cards the panel opens without a running pass have no countdown: no plate.
    int withoutTime = 0;
    for (auto* card : engine::Engine::Get().FindObjectsOfType<BattlePassOffer>()) {
        const bool plate = card->m_Time->GetGameObject()->GetParent()->ActiveSelf();
        EXPECT_EQ(plate, !card->m_Time->GetText().empty()) << card->GetGameObject()->GetName() << " \"" << card->m_Time->GetText() << "\"";
        withoutTime += card->m_Time->GetText().empty() ? 1 : 0;
    }
    EXPECT_GT(withoutTime, 0);

    ASSERT_FALSE(found.empty());
    Click(found.front()->m_Button->GetGameObject());
    Run(1);
    auto* foundWindow = WindowController::Instance()->GetWindow<FoundOfferWindow>();
    ASSERT_TRUE(foundWindow && foundWindow->IsOpen()) << "the found offer's card opens its window";
    EXPECT_FALSE(foundWindow->m_PriceText->GetText().empty()) << "with the store's price";
    Shot("weekend-found-offer.png", "OFFERS_SHOT_DIR");
    foundWindow->Close();
    Run(1);
    ASSERT_TRUE(shop->IsOpen());
    // The section holds the passes' test cards too: the composite card is brought to its top.
    float top = 0;
    for (engine::GameObject* at = composite->GetGameObject(); at && at != section->GetParent(); at = at->GetParent())
        if (auto* rect = at->GetComponent<ui::RectTransform>()) top += rect->GetAnchoredPosition().y;
    shop->scroll_module->Content()->SetAnchoredPosition({0, -top - 20});
    Run(1);
    Click(composite->m_InfoButton->GetGameObject());
    Run(1);
    auto* compositeWindow = WindowController::Instance()->GetWindow<CompositeOfferWindow>();
    ASSERT_TRUE(compositeWindow && compositeWindow->IsOpen()) << "the composite offer's card opens its window";
}

TEST_F(WeekendOffersFrontEndTest, TheElementalOffersButtonSlidesInAtTheHudsEdgeAndOpensTheOffer) {
    ASSERT_TRUE(ReachGame());
    auto* button = engine::Engine::Get().FindObjectOfType<SuperOfferButton>(true);
    ASSERT_NE(button, nullptr);
    const float hidden = button->HiddenPosition().x;
    EXPECT_FLOAT_EQ(button->rect_to_hide->GetAnchoredPosition().x, hidden) << "out of sight without the offer";
    OpenAllOffers();
    Run(3);
    EXPECT_FLOAT_EQ(button->rect_to_hide->GetAnchoredPosition().x, button->right_rect->GetSizeDelta().x) << "slid in";
    Shot("elemental-offer-hud-button.png", "OFFERS_SHOT_DIR");
    Click(button->superOfferButton->GetGameObject());
    Run(1);
    auto* window = engine::Engine::Get().FindObjectOfType<ElementalOfferWindow>(true);
    ASSERT_TRUE(Shown(window)) << "a tap opens the elemental offer";
    EXPECT_FLOAT_EQ(button->rect_to_hide->GetAnchoredPosition().x, hidden) << "and the button slid out";
}

}  // namespace weekend_offers_front_end_tests_file

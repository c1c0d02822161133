// The HUD's no-connection toast in the whole game: a purchase tapped offline shows it just
// above the window it was tapped in, and it goes again by itself; with no window open it
// stays where the HUD keeps it.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "Scenes.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "shop/ShopController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Hud/NoInternetPopup.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/IInternetChecker.h"

namespace hud_toast_tests_file {

using testing_support::UiDriver;

// Stands in for the game's connection checker and reports no network on each query, so a test can
// go offline without touching a real connection.
class Offline final : public IInternetChecker {
public:
    bool IsInternetReachable() const override { return false; }
};

class HudToastTest : public testing_support::EngineTest {
protected:
    // Goes in by the start scene, as a player would, and gives it 20 seconds to arrive; the game
    // scene must be the active one by then.
    void StartTheGame() {
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        Seconds(20);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().GetName(), game::kGameScene);
    }
    static NoInternetPopup* Toast() { return GUIController::Instance()->InternetPopup(); }
    // Finds an object by exact name among those active in the hierarchy. With a root given, the
    // walk up the parents must meet it, and the root itself counts as inside; a null root searches
    // everything.
    static engine::GameObject* Named(const std::string& name, const engine::GameObject* root = nullptr) {
        for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>()) {
            engine::GameObject* go = rect->GetGameObject();
            bool inside = !root;
            for (const engine::GameObject* up = go; up && !inside; up = up->GetParent()) inside = up == root;
            if (go->GetName() == name && go->ActiveInHierarchy() && inside) return go;
        }
        return nullptr;
    }
};

TEST_F(HudToastTest, WithNoWindowOpenTheToastKeepsItsPlaceAndGoesByItself) {
    StartTheGame();
    NoInternetPopup* toast = Toast();
    ASSERT_NE(toast, nullptr);
    ASSERT_FALSE(WindowController::Instance()->HasActiveWindow());
    // Parent and sibling index are read before the toast is shown, so the checks after ShowPopup
    // compare against its resting place.
    engine::GameObject* parent = toast->GetGameObject()->GetParent();
    const int place = toast->GetGameObject()->GetSiblingIndex();
    EXPECT_FALSE(toast->IsShowing());
    NoInternetPopup::ShowPopup();
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(toast->GetGameObject()->GetParent(), parent);
    EXPECT_EQ(toast->GetGameObject()->GetSiblingIndex(), place);
    // The plate fades in over show_time and ends half opaque, hence the alpha of 0.5.
    Seconds(toast->show_time);
    EXPECT_NEAR(toast->back->color.a, 0.5f, 0.01f);
    // Shown again while it shows: it starts over from a clear plate.
    NoInternetPopup::ShowPopup();
    EXPECT_FLOAT_EQ(toast->back->color.a, 0.0f);
    // Counted from the second ShowPopup: the fade in and the wait have passed, so the toast is
    // still up. Had the first call's time still counted, it would be well into its fade out here.
    Seconds(toast->show_time + toast->wait_time);
    EXPECT_TRUE(toast->IsShowing());
    // The fade out takes another show_time; the extra 0.1 s steps past its end.
    Seconds(toast->show_time + 0.1);
    EXPECT_FALSE(toast->IsShowing());
}

TEST_F(HudToastTest, AnOfferTappedOfflineShowsTheToastJustAboveTheShopAndBuysNothing) {
    StartTheGame();
    ShopController& shop = *ShopController::Instance();
    ASSERT_TRUE(HudWindows::ShopAt(ShopTab::Offers));
    Seconds(1);
    Window* window = WindowController::Instance()->ActiveWindow();
    ASSERT_NE(window, nullptr);
    // The search is narrowed to one pack's card, since the name BuyButton alone does not say which
    // offer it belongs to.
    engine::GameObject* buy = Named("BuyButton", Named("ShopPack_x2Passive"));
    ASSERT_NE(buy, nullptr);
    // Declared before the registration that points to it, so it is destroyed after it. The shop is
    // already open by now; only the tap happens offline.
    Offline offline;
    auto provided = Hollin::Beans::Provide<IInternetChecker>(&offline);
    EXPECT_TRUE(UiDriver::Click(buy));
    NoInternetPopup* toast = Toast();
    EXPECT_TRUE(toast->IsShowing());
    engine::GameObject* object = toast->GetGameObject();
    EXPECT_EQ(object->GetParent(), window->GetGameObject()->GetParent());
    // Sharing the window's parent and coming right after it among the siblings is what places the
    // toast just above that window.
    EXPECT_EQ(object->GetSiblingIndex(), window->GetGameObject()->GetSiblingIndex() + 1);
    EXPECT_EQ(shop.GetPackData(ShopPackType::x2Passive)->buy_count, 0);
    // The toast's whole life: fade in, wait and fade out, with 0.1 s to spare.
    Seconds(toast->show_time * 2 + toast->wait_time + 0.1);
    EXPECT_FALSE(toast->IsShowing());
}

}  // namespace hud_toast_tests_file

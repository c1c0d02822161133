#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/Weekend/WeekendMineController.h"
#include "events/Weekend/WeekendTasks.h"
#include "EngineFixture.h"
#include "Scenes.h"
#include "LocationsInternetChecker.h"
#include "content/bundles/AssetBundleController.h"
#include "content/bundles/BundlesDataLoadRequester.h"
#include "production/Managers/IManagersReviewWindow.h"
#include "screens/Review/ReviewWindow.h"
#include "content/startup/CoreSceneLoadBundleViewer.h"
#include "core/Hollin/Beans.h"
#include "continents/ContinentCurrencyOfferController.h"
#include "screens/Continents/ContinentCurrencyOfferViews.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"
#include "platform/services/IRewardedAds.h"
#include "platform/services/IAdsMediation.h"
#include "ads/NoAds/NoAdsController.h"
#include "events/DailyBonus/IDailyBonusOffer.h"
#include "events/DailyBonus/IDailyBonusWindow.h"
#include "screens/DailyBonus/DailyBonusOffer.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "ads/AdsBonus/AdsBonusController.h"
#include "events/Jackpot/JackpotController.h"
#include "platform/services/IStorePurchases.h"
#include "production/ProductionMaster.h"
#include "production/Effects/ProductionEffectTemp.h"
#include "production/Managers/InstantCashEffectHandler.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"
#include "production/Interfaces/IShopDoublers.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/OfferWindows.h"
#include "shop/ShopController.h"
#include "progression/Cards/CardsController.h"
#include "progression/Cards/ICardsWindow.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/Preset/ControllerPreset.h"
#include "equipment/Effects/EquipmentEffectController.h"
#include "supermanagers/Effects/EffectSuperManagersController.h"
#include "supermanagers/SuperManagersController.h"
#include "screens/SuperManagers/SuperManagerFigureLooks.h"
#include "world/Locations/LocationsController.h"
#include "screens/Offers/SuperOfferButton.h"
#include "screens/Weekend/WeekendShopCards.h"

namespace game_scene_wiring_tests_file {

class GameSceneWiringTest : public testing_support::EngineTest {
protected:
    // The start scene, every one of its stages, and the game scene's start-up to its end.
    void StartTheGame() {
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        Seconds(20);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().GetName(), game::kGameScene);
    }
};

// An instant-cash ability pays every five seconds in the game as the scene wires it: the
// handler finds the location's income and the rewards to grant it through.
TEST_F(GameSceneWiringTest, AnInstantCashAbilityPaysItsFirstPeriod) {
    StartTheGame();
    auto* handler = Hollin::Beans::Find<InstantCashEffectHandler>();
    ASSERT_TRUE(handler);
    const LocationKey here = LocationsController::Instance()->CurrentKey();
    m_Log.Clear();
    handler->AddEffect(ProductionEffectTemp(EffectSource::Manager, ProdParamType::InstantCash, EffectInfluence::Big, 1, RefTimer(30)),
                       LineKey::Mine(0), here);
    Seconds(5.2, 0.1);
    ASSERT_EQ(handler->HandlerData().Lines().size(), 1u);
    EXPECT_EQ(handler->HandlerData().Lines()[0]->CountGotRewards(), 1);
    EXPECT_FALSE(m_Log.Contains("no income or reward service"));
    EXPECT_TRUE(m_Log.Contains("InstantCashEffectHandler >> add reward ["));
}

TEST_F(GameSceneWiringTest, EveryServiceAskedForIsOfferedAndTheStandinsAreNamed) {
    StartTheGame();
    ASSERT_TRUE(ProductionMaster::Instance());
    ASSERT_TRUE(LocationsController::Instance());
    // The hard price of a shaft follows the income of the location.
    auto* hardPrices = Hollin::Beans::Find<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>();
    ASSERT_TRUE(hardPrices);
    EXPECT_EQ(hardPrices->IncomeSource(), static_cast<const IProductionIncome*>(ProductionMaster::Instance()));

    // A lookup may miss while the start-up is still under way (a controller asking before
    // the one it needs has preloaded); once the game runs, every type asked for is offered,
    // but for these services of subsystems that are not built yet, whose callers go on with
    // their neutral value (no equipment on managers), the
    // push-messaging service, which a desktop does not have, and the workers' looks, which
    // the game scene does not hold yet (its callers, Instance() ones included, go on with
    // bare workers).
    std::vector<std::string> unresolved;
    for (std::type_index type : Hollin::Beans::Missed())
        if (Hollin::Beans::AnsweredBy(type) == std::type_index(typeid(void))) unresolved.push_back(engine::FullTypeName(type));
    std::sort(unresolved.begin(), unresolved.end());
    EXPECT_EQ(unresolved, (std::vector<std::string>{"CharacterController", "Server::Push::IPushMessaging"}));
    // The game scene's downloads show in its own loading strip, and the locations ask the
    // bundle system whether they may go online.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(Common::AssetBundles::ILoadBundleViewer)),
              std::type_index(typeid(Common::AssetBundles::CoreSceneLoadBundleViewer)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(::IInternetChecker)), std::type_index(typeid(game::LocationsInternetChecker)));

    // The interfaces that a stand-in still serves in the full game, named so that a real
    // class taking one over shows here.
    std::vector<std::string> standins;
    for (auto& info : Hollin::ClassTable::All()) {
        if (!info->qualifiedName.ends_with("Standin")) continue;
        for (auto& cast : info->casts)
            if (Hollin::Beans::AnsweredBy(cast.type) == info->type)
                standins.push_back(engine::FullTypeName(cast.type) + " <- " + info->qualifiedName);
    }
    std::sort(standins.begin(), standins.end());
    const std::vector<std::string> expected = {
    };
    EXPECT_EQ(standins, expected);
    // The weekend pass follows the weekend mine and earns the weekend tasks' points.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IWeekendMineState)), std::type_index(typeid(WeekendMineController)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IWeekendTasks)), std::type_index(typeid(WeekendTasks)));
    // Production's income doublers and the reward master's chests come from the shop.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IShopDoublers)), std::type_index(typeid(ShopController)));
    // The offer modules reach the offer screens, and the shop's best offer the HUD carousel.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IOfferWindows)), std::type_index(typeid(OfferWindows)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IOfferPopupGate)), std::type_index(typeid(OfferWindows)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IButtonSlider)), std::type_index(typeid(ButtonSlider)));
    // The weekend's offers reach their shop cards, the elemental offer its HUD button.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IWeekendShopCards)), std::type_index(typeid(WeekendShopGroup)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(ISuperOfferButton)), std::type_index(typeid(SuperOfferButton)));
    // Production's equipment bonuses come from the equipment effects, which the managers feed.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IEquipmentEffectController)), std::type_index(typeid(EquipmentEffectController)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IManagerEquipmentEffects)), std::type_index(typeid(EquipmentEffectController)));
    // Production's super-manager bonuses come from the effect engine.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IEffectSuperManagersController)), std::type_index(typeid(EffectSuperManagersController)));
    // Particular super managers' figures carry their effects from the screens.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(ISuperManagerFigureLooks)), std::type_index(typeid(SuperManagerFigureLooks)));
    // It starts with the super managers and reads its value table.
    auto* effects = Hollin::Beans::Find<EffectSuperManagersController>();
    auto* superManagers = SuperManagersController::Instance();
    ASSERT_TRUE(effects && superManagers);
    EXPECT_EQ(effects->IsInit(), superManagers->IsEnableModule());
    // The game knows how to read the table, from its bundle or the copy shipped with the game.
    auto* configs = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_TRUE(configs);
    EXPECT_TRUE(configs->TryGetConfig<SuperManagersEffectsConfig>().Success);
    if (superManagers->IsEnableModule()) {
        EXPECT_TRUE(effects->GetSuperManagersEffectsConfig());
    }
    // The template controller stands in the game scene like any saved controller, its record loaded.
    ASSERT_TRUE(ControllerPreset::Instance());
    EXPECT_TRUE(ControllerPreset::Instance()->Record());
    // The bundle loader feeds its one-at-a-time downloads from the plain load queue.
    auto* bundles = engine::Engine::Get().FindObjectOfType<Common::AssetBundles::AssetBundleController>(true);
    ASSERT_TRUE(bundles && bundles->GetAssetBundleLoader());
    EXPECT_TRUE(dynamic_cast<Common::AssetBundles::QueueHolder*>(bundles->GetAssetBundleLoader()->GetQueue()));
    // The managers window's super-manager rows come from their configurator; the mine review
    // takes the manager controller's refills.
    EXPECT_TRUE(superManagers->ViewConfigurator());
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IManagersReviewWindow)), std::type_index(typeid(ReviewWindow)));
    // The game's content comes through the bundle requester.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IDataLoadRequester)), std::type_index(typeid(Common::AssetBundles::BundlesDataLoadRequester)));
    // The gem offers draw into the super-manager shop's cards.
    EXPECT_TRUE(ContinentCurrencyOfferController::Instance());
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IContinentCurrencyOfferViews)), std::type_index(typeid(ContinentCurrencyOfferViewManager)));
    // A tap on a line's upgrade button reaches the window of the game screens.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IUpgradeProductionWindow)), std::type_index(typeid(UpgradeProductionWindow)));
    // Production's card services come from the cards controller, which takes the player's
    // choice from the cards window.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(ICardsController)), std::type_index(typeid(CardsController)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(ICardsCollection)), std::type_index(typeid(CardsController)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(ICardsWindow)), std::type_index(typeid(CardsWindow)));

    // The platform services that run on the frame loop are offered by objects of the scenes
    // rather than registered as beans: they answer too.
    for (std::type_index type : {std::type_index(typeid(services::IAdsMediation)), std::type_index(typeid(services::IStorePurchases))})
        EXPECT_NE(Hollin::Beans::AnsweredBy(type), std::type_index(typeid(void))) << engine::FullTypeName(type);
    // Every rewarded video of the game goes through the no-ads router; the income bonus of
    // videos is the advertising subsystem's own.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(services::IRewardedAds)), std::type_index(typeid(NoAdsController)));
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IAdsBonusController)), std::type_index(typeid(AdsBonusController)));
    // The super managers' party effect starts the jackpot's rob party.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IRobPartyStarter)), std::type_index(typeid(Jackpot::JackpotController)));
    // The daily bonus lays its day cards out in the window of the game screens.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IDailyBonusWindow)), std::type_index(typeid(DailyBonusWindow)));
    // and shows its card in the shop's daily-bonus section.
    EXPECT_EQ(Hollin::Beans::AnsweredBy(typeid(IDailyBonusOffer)), std::type_index(typeid(DailyBonusOffer)));
}

}  // namespace

/*
 * Turns reward configurations into views through the real configurators and checks the icon,
 * amount and description that RewardViewItem shows. SetUp registers the classes, starts an
 * application context around hand-made components, then builds one item for each of three rewards
 * in a row on a canvas. The tests read those items by position, so the order of the configurations
 * matters. An optional test draws the same row in a real window and saves a screenshot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "FolderDataLoadRequester.h"  // the localization of the shipped bundle sources
#include "core/Hollin/ApplicationContext.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/Rewards/RewardViewItem.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Locations/ICurrencySprites.h"
#include "world/Rewards/RewardsWiring.h"
#ifdef REWARD_VIEWS_ON_SCREEN
#include "platform/render/FrontEnd.h"
#endif

namespace {

// Supplies the island coin sprites in place of the game's own provider. The name is built from the
// enum value plus one, so Island1, with value 0, gives "icon_soft_island1".
class IslandCoins final : public engine::Component, public ICurrencySprites {
public:
    std::string GetSpriteCurrency(Island island) const override {
        return "icon_soft_island" + std::to_string(static_cast<int>(island) + 1);
    }
};

class RewardViewItemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* object = engine::GameObject::Create("Rewards");
        auto* coins = object->AddComponent<IslandCoins>();
        auto* gems = object->AddComponent<ContinentCurrencyController>();
        views = object->AddComponent<RewardViewConfiguratorsContainer>();
        auto* currencyViews = object->AddComponent<CurrencyRewardViewConfigurator>();
        auto* gemsViews = object->AddComponent<GemsRewardViewConfigurator>();
        auto* softViews = object->AddComponent<SoftCurrencyRewardViewReceiver>();
        auto* hardViews = object->AddComponent<HardCurrencyRewardViewReceiver>();
        // The classes are registered before the context is created. The components made above are
        // then handed to InitContext as ready instances.
        Hollin::Register<ContinentCurrencyController, RewardViewConfiguratorsContainer, CurrencyRewardViewConfigurator,
                         GemsRewardViewConfigurator, SoftCurrencyRewardViewReceiver, HardCurrencyRewardViewReceiver,
                         RewardConfiguratorsController, AdvertisingTicketConfigurator, BattlePassPointConfigurator,
                         BattlePassRewardConfigurator, BoosterRewardConfigurator, ChestRewardsConfigurator,
                         ContinentTaskBoosterRewardConfigurator, CurrencyRewardsConfigurator, EquipmentConfigurator,
                         FragmentsBriefcaseRewardConfigurator, GemsRewardsConfigurator, ManagerRewardsConfigurator,
                         ReagentsConfigurator, ShopOfferRewardConfigurator, SuperManagerFragmentRewardConfigurator,
                         DailyBonusBalance::DailyBonusParser, FolderDataLoadRequester>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({coins, gems, views, currencyViews, gemsViews, softViews, hardViews});
        // The order matters: the gem controller and the currency views are prepared before the
        // container, and the container before the first Configure call below.
        gems->PreInit();
        gems->Load(nullptr);
        currencyViews->Initing();
        views->PreInit();
        views->Initing();

        auto* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<ui::Canvas>()->FitToScreen();
        auto* row = engine::GameObject::Create("Row", canvasObject);
        auto* rect = row->AddComponent<ui::RectTransform>();
        rect->SetSizeDelta({520, 240});
        auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
        layout->spacing = 10;
        layout->childAlignment = ui::TextAnchor::MiddleCenter;
        // Soft coins of the first island, hard currency and gems, in the order the tests index
        // them.
        for (const RewardConfig& config : {RewardConfig("currency", "Island1", "soft", "250000000000000"),
                                           RewardConfig("currency", "None", "hard", "1500"), RewardConfig("gems", "", "1", "40")}) {
            auto reward = RewardConfiguratorsController::Instance()->ConfigureReward(config);
            // A reward that could not be configured gives an empty view instead of a dereferenced
            // null. The failed expectation then names the configuration through Describe.
            auto view = reward ? views->Configure(*reward) : std::nullopt;
            EXPECT_TRUE(view) << config.Describe();
            auto* item = RewardViewItem::Build(row, 160);
            if (view) item->SetRewardView(*view);
            // The item is stored even when it has no view, so the positions of the others do not
            // shift.
            items.push_back(item);
        }
    }

    // Describes IslandCoins to the class table as a provider of ICurrencySprites. As a member
    // initializer it runs before SetUp, so the entry exists when the context receives the
    // component. Being declared before m_Context, it is also destroyed after the fixture's pointer
    // to the context.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<IslandCoins>().MonoController().Implements<ICurrencySprites>()};
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    RewardViewConfiguratorsContainer* views = nullptr;
    std::vector<RewardViewItem*> items;
};

}  // namespace

TEST_F(RewardViewItemTest, SoftHardAndGemRewardsShowTheirIconAndShortAmount) {
    // An assertion and not an expectation, because the lines below index into the vector.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->m_Icon->sprite, "icon_soft_island1");
    // 250000000000000 is 250 times 10^12, shown as "250T". 1500 becomes "1,50k", with a comma and
    // two decimals, while 40 is too small to be shortened.
    EXPECT_EQ(items[0]->m_Amount->GetText(), "250T");
    EXPECT_EQ(items[1]->m_Icon->sprite, "Icons/Currency/Hard/HardCurrencyIcon");
    EXPECT_EQ(items[1]->m_Amount->GetText(), "1,50k");
    EXPECT_EQ(items[1]->m_Description->GetText(), "Cash");
    EXPECT_EQ(items[2]->m_Icon->sprite, "Icons/Currency/Continent/PurpleGems");
    EXPECT_EQ(items[2]->m_Amount->GetText(), "40");
    EXPECT_EQ(items[2]->m_Description->GetText(), "Purple gems");
    for (auto* item : items) EXPECT_TRUE(item->m_Icon->GetGameObject()->ActiveInHierarchy());
    // The message is evaluated only if the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(RewardViewItemTest, AViewWithoutAnIconHidesItAndAMissingViewChangesNothing) {
    // This replaces the view that SetUp gave the item, so the icon has to go from shown to hidden
    // and the amount from "250T" to "3".
    items[0]->SetRewardView(RewardView("", 3, "", "shop", "x2All"));
    EXPECT_FALSE(items[0]->m_Icon->GetGameObject()->ActiveSelf());
    EXPECT_EQ(items[0]->m_Amount->GetText(), "3");
    // A null view is logged and otherwise ignored: the amount from the previous call stays.
    items[0]->SetRewardView(nullptr);
    EXPECT_EQ(items[0]->m_Amount->GetText(), "3");
    EXPECT_TRUE(m_Log.Contains("Rewards >> RewardView is null"));
}

#ifdef REWARD_VIEWS_ON_SCREEN
TEST_F(RewardViewItemTest, TheCardsAreDrawnWithTheirPictures) {
    render::FrontEnd frontEnd;
    // Without a display the test is skipped and not failed, so it can be compiled in on machines
    // that have no screen.
    if (!frontEnd.Open(540, 960)) GTEST_SKIP() << "no window can be opened here";
    // Each pass advances the engine by a frame and then draws it, so the screenshot is taken from
    // the third drawn frame.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        frontEnd.Draw();
    }
    std::string file = (m_DataDir / "reward_views.png").string();
    ASSERT_TRUE(frontEnd.SaveScreenshot(file));
    // The picture lies in the test's data directory. Setting the variable to a path keeps a copy
    // there, replacing one from an earlier run.
    if (const char* keep = std::getenv("REWARD_VIEWS_SHOT")) std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    frontEnd.Close();
}
#endif

// The location view sets and the continent gem counter.
#include <gtest/gtest.h>

#include "WindowTestScene.h"
#include "screens/Views/ContinentCurrencyIndicator.h"
#include "screens/Views/LocationsViewConfig.h"
#include "ui/Hud/IShopWindow.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace small_views_tests_file {

using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

// The two keys share an island and differ in location alone, so a lookup that compared just the
// island would return three entries for kFirst instead of two.
constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kSecond{Island::Island1, Location::Location2};

// Builds a config with a single view object; its name is what the expectations use to tell which
// entry came back.
std::shared_ptr<LocationViewConfig> View(LocationKey key, ProductionGroup group, std::string name) {
    auto config = std::make_shared<LocationViewConfig>();
    config->locationKey = key;
    config->productionGroup = group;
    config->viewObjects = {std::move(name)};
    return config;
}

TEST(LocationsViewConfigTest, LookupsAnswerInOrderAndTheMixedLookupReadsTheFirstEntryOnly) {
    LocationsViewConfig views;
    // The order matters: "a" and "b" share kFirst with the Lift entry ahead of the Mine one, while
    // "b" and "c" share the Mine group across two locations.
    views.locationViewConfigs = {View(kFirst, ProductionGroup::Lift, "a"), View(kFirst, ProductionGroup::Mine, "b"),
                                 View(kSecond, ProductionGroup::Mine, "c")};
    auto first = views.GetConfigsByLocationKey(kFirst);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[1]->ViewObjects().front(), "b");
    auto shafts = views.GetConfigsByProductionGroup(ProductionGroup::Mine);
    ASSERT_TRUE(shafts);
    EXPECT_EQ(shafts->size(), 2u);

    testing_support::LogCapture log;
    // The result is dereferenced without a null check, which holds because "a" is the first entry
    // for kFirst and its group is Lift.
    EXPECT_EQ(views.GetConfigByProductionGroupAndLocationLey(kFirst, ProductionGroup::Lift)->ViewObjects().front(), "a");
    // The location has a shaft entry too, but only its first entry counts.
    EXPECT_EQ(views.GetConfigByProductionGroupAndLocationLey(kFirst, ProductionGroup::Mine), nullptr);
    EXPECT_TRUE(log.Contains("Не найдены конфиги по Production Group"));
    // No entry has this key, so the lookup stops at the location and logs a different message from
    // the group mismatch above.
    EXPECT_EQ(views.GetConfigByProductionGroupAndLocationLey({Island::Island2, Location::Location1}, ProductionGroup::Mine), nullptr);
    EXPECT_TRUE(log.Contains("Не найдены конфиги по location Key"));
    EXPECT_FALSE(views.GetConfigsByProductionGroup(ProductionGroup::Trade));
    EXPECT_TRUE(log.Contains("Не найден нужный конфиг Группе)"));
}

// The shop as the window manager knows it by name.
class ShopWindow final : public Window, public IShopWindow {
public:
    engine::Ref<ui::Button> m_CloseButton;
    // Tabs in the order they were asked for, one entry per ShowAt call, so the size also counts
    // how often the shop was opened.
    std::vector<int> asked;
    void ShowAt(ShopTab tab) override {
        asked.push_back(static_cast<int>(tab));
        Show();
    }
    void ScrollTo(ShopTab) override {}

protected:
    void AtInit() override {}
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }
};

class ContinentCurrencyIndicatorTest : public windows_test::WindowsTest {
protected:
    // The shop window is made before StartUp, and the gem controller is loaded with no saved data.
    // The indicator's fields are wired by hand, and Init is left to the test.
    void SetUp() override {
        WindowsTest::SetUp();
        m_Shop = windows_test::MakeWindow<ShopWindow>("ShopWindow", Root());
        StartUp();
        m_Gems = engine::GameObject::Create("Gems")->AddComponent<ContinentCurrencyController>();
        m_Gems->Load(nullptr);
        m_Gems->PreInit();
        engine::GameObject* object = engine::GameObject::Create("Indicator", m_Layer.canvas);
        m_Indicator = object->AddComponent<Prefabs::UI::Currency::ContinentCurrencyIndicator>();
        m_Indicator->m_CurrencyType = ContinentCurrencyType::PurpleGems;
        m_Indicator->m_AmountText = object->AddComponent<ui::Text>();
        auto* plus = engine::GameObject::Create("Plus", object);
        plus->AddComponent<ui::RectTransform>()->SetSizeDelta({80, 80});
        plus->AddComponent<ui::Image>();
        m_Indicator->m_AddCurrencyButton = plus->AddComponent<ui::Button>();
    }
    std::string Shown() const { return m_Indicator->m_AmountText->GetText(); }

    ShopWindow* m_Shop = nullptr;
    ContinentCurrencyController* m_Gems = nullptr;
    Prefabs::UI::Currency::ContinentCurrencyIndicator* m_Indicator = nullptr;
};

TEST_F(ContinentCurrencyIndicatorTest, ItFollowsItsOwnGemTypeAndOpensTheShopOnceOnItsGems) {
    // The gems are added before Init, so the first text has to come from the balance already held
    // and not from a change event.
    m_Gems->AddValue(BigIntegerWrapper(1500), ContinentCurrencyType::PurpleGems);
    m_Indicator->Init();
    // The second Init is deliberate: if it subscribed to the button again, one tap would put two
    // entries in asked.
    m_Indicator->Init();
    EXPECT_EQ(Shown(), "1,50k");
    m_Gems->AddValue(BigIntegerWrapper(7), ContinentCurrencyType::BlueGems);
    EXPECT_EQ(Shown(), "1,50k");
    // 1500 + 500 = 2000, shown as "2k" without another Init, so the label follows the change
    // itself.
    m_Gems->AddValue(BigIntegerWrapper(500), ContinentCurrencyType::PurpleGems);
    EXPECT_EQ(Shown(), "2k");

    ASSERT_TRUE(UiDriver::Click(m_Indicator->m_AddCurrencyButton.Get()));
    Settle();
    EXPECT_EQ(m_Shop->asked, std::vector<int>{static_cast<int>(ShopTab::Gems)});
    // With the shop already open the tap does nothing more.
    m_Indicator->m_AddCurrencyButton->onClick.Invoke();
    // The handler was invoked directly, not through UiDriver, so it is the handler that must
    // notice the open shop; nothing lying over the button could have stopped this call.
    EXPECT_EQ(m_Shop->asked.size(), 1u);
}

}  // namespace

// Coming back to the game after an hour, as `mine` runs it: the collection window greets the
// player, a tap on collect pays at once, and a game quit while the coins still fly keeps the
// money and offers nothing again when it starts anew.
#include <gtest/gtest.h>

#include <optional>

#include "FakeBeans.h"
#include "GameScreenFixture.h"
#include "RegistrationWithout.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "production/ILocationIncomeForTime.h"
#include "production/ProductionMaster.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "world/Locations/LocationsController.h"

namespace offline_income_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

// A mine that earns ten a second wherever it is, staffed or not.
class TenASecond final : public ILocationIncomeForTime {
public:
    BigIntegerWrapper GetLocationIncomeForTime(const LocationKey&, const DateTime&, float seconds) const override {
        return BigIntegerWrapper(static_cast<long long>(10 * static_cast<double>(seconds)));
    }
    BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey& key, const DateTime& start, float seconds) const override {
        return GetLocationIncomeForTime(key, start, seconds);
    }
};

class OfflineIncomeScreenTest : public GameScreenTest {
protected:
    // Given before the game scene boots, so that it answers in place of the production master;
    // a restart after `EarnAsTheMinesDo` has the master's figure again.
    void EarnTenASecond() {
        m_Without.emplace();
        m_Fakes.Add<ILocationIncomeForTime>(m_TenASecond);
    }
    void EarnAsTheMinesDo() {
        m_Fakes.Clear();
        m_Without.reset();
    }
    static CollectMoneyWindow* Window() {
        auto windows = engine::Engine::Get().FindObjectsOfType<CollectMoneyWindow>(true);
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    long long Balance() { return std::stoll(Soft().GetCurrencyValue(Island::Island1)->ToString()); }
    // The player leaves for `seconds` and comes back.
    void Away(double seconds) {
        engine::Application::SetFocus(false);
        Frames(1);
        m_Clock->Advance(seconds);
        engine::Application::SetFocus(true);
        Seconds(1);
    }
    // The game quits and starts again on the same data folder.

    TenASecond m_TenASecond;
    std::optional<testing_support::RegistrationWithout<ProductionMaster, ILocationIncomeForTime>> m_Without;
    testing_support::FakeBeans m_Fakes;
};

TEST_F(OfflineIncomeScreenTest, ATapOnCollectPaysAtOnceAndAQuitDuringTheCoinsKeepsIt) {
    EarnTenASecond();
    ASSERT_TRUE(ReachGame());
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->IsOpen());
    const long long before = Balance();

    Away(3600);
    CollectMoneyWindow* window = Window();
    ASSERT_TRUE(window->IsOpen());
    ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(window->RewardAmount().ToString(), "36000");

    ASSERT_TRUE(UiDriver::Click(window->collect_button.Get()));
    Frames(1);
    // Paid at the tap, shown on the counter, while the thirty coins are still in the air.
    EXPECT_EQ(Balance(), before + 36000);
    EXPECT_EQ(Text(IndicatorType::Soft), BigIntegerWrapper(before + 36000).ToShortValue());
    ASSERT_TRUE(window->CoinsFlight());
    EXPECT_TRUE(window->CoinsFlight()->IsPlaying());

    EarnAsTheMinesDo();
    Restart();
    ASSERT_TRUE(ReachGame());
    // The unstaffed mine earned nothing in the moments of the restart.
    EXPECT_EQ(Balance(), before + 36000);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->IsOpen());
    EXPECT_NE(LocationsController::Instance()->LastOfflineIncome().outcome, LocationsController::OfflineIncome::Outcome::Offered);
}

}  // namespace

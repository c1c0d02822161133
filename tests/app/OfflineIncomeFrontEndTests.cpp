// The offline-income window in a real window (SDL's offscreen driver): it greets a player
// back after an hour, and a real mouse click on collect raises the soft counter at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "FakeBeans.h"
#include "FrontEndFixture.h"
#include "RegistrationWithout.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "production/ILocationIncomeForTime.h"
#include "production/ProductionMaster.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "screens/CollectMoney/InstantCollectionWindow.h"
#include "world/Locations/LocationsController.h"

namespace offline_income_front_end_tests_file {

using game_screen_test::FrontEndTest;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

// A fixed income that ignores the location and the start time, so the expected amounts can be
// worked out by hand whatever the mine looks like.
class FiveASecond final : public ILocationIncomeForTime {
public:
    BigIntegerWrapper GetLocationIncomeForTime(const LocationKey&, const DateTime&, float seconds) const override {
        // The product is taken in double and cut to whole coins: 3600 seconds give 18000.
        return BigIntegerWrapper(static_cast<long long>(5 * static_cast<double>(seconds)));
    }
    // Forwards to the other method, so the amount is the same whichever of the two the game asks
    // for.
    BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey& key, const DateTime& start, float seconds) const override {
        return GetLocationIncomeForTime(key, start, seconds);
    }
};

class OfflineIncomeFrontEndTest : public FrontEndTest {
protected:
    // A failed save is reported and leaves only this helper; the test that called it goes on.
    void Shot(const char* name) {
        const auto shot = m_DataDir / name;
        ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
        // The extra copy is made only when the variable names a folder. That folder must already
        // exist, as copy_file throws otherwise.
        if (const char* keep = std::getenv("COLLECT_SCREEN_SHOTS"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name, std::filesystem::copy_options::overwrite_existing);
    }

    // Five a second in place of the production master's figure, from the game scene's boot on.
    FiveASecond m_Income;
    // Optional, so that the test decides when the registration is taken away rather than the
    // fixture's construction. Members are destroyed in reverse order, so the fakes go first and
    // the income they were given goes last.
    std::optional<testing_support::RegistrationWithout<ProductionMaster, ILocationIncomeForTime>> m_Without;
    testing_support::FakeBeans m_Fakes;
};

TEST_F(OfflineIncomeFrontEndTest, TheWindowGreetsThePlayerAndAClickOnCollectRaisesTheSoftCounter) {
    // Both steps come before ReachGame, so that the game scene already finds the fixed income when
    // it boots.
    m_Without.emplace();
    m_Fakes.Add<ILocationIncomeForTime>(m_Income);
    ASSERT_TRUE(ReachGame());
    const std::string shown = Text(IndicatorType::Soft);
    // The exact balance is kept beside the shown text, because the text is a shortened form that
    // cannot be added to.
    const long long before = std::stoll(Soft().GetCurrencyValue(Island::Island1)->ToString());
    // Plays the absence: focus is lost, one frame runs at the old time, the clock jumps an hour,
    // and focus returns.
    engine::Application::SetFocus(false);
    Frame();
    m_Clock->Advance(3600);
    engine::Application::SetFocus(true);
    Run(1);
    auto windows = engine::Engine::Get().FindObjectsOfType<CollectMoneyWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    CollectMoneyWindow* window = windows.front();
    ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    // One hour at five a second: 3600 * 5 = 18000.
    EXPECT_EQ(window->center_value_lbl->GetText(), BigIntegerWrapper(18000).ToShortValue());
    Shot("collect-money-window.png");

    Click(window->collect_button->GetGameObject());
    // Checked with no Run after the click, so the counter may not wait for the coins to land.
    EXPECT_EQ(Text(IndicatorType::Soft), BigIntegerWrapper(before + 18000).ToShortValue());
    // Makes sure the rise is large enough to show in the shortened text.
    EXPECT_NE(Text(IndicatorType::Soft), shown);
    Run(0.5);
    Shot("collect-money-coins.png");
    EXPECT_FALSE(window->GetGameObject()->ActiveInHierarchy());
    // Two seconds after the click in all, by which time the flight must be over.
    Run(1.5);
    EXPECT_FALSE(window->CoinsFlight()->IsActive());

    // The map's collection window over every location of the first two islands.
    auto instants = engine::Engine::Get().FindObjectsOfType<InstantCollectionWindow>(true);
    ASSERT_EQ(instants.size(), 1u);
    // Opened before the window is filled, since the ten rows expected below cover both islands in
    // full.
    LocationsController::Instance()->OpenAllLocation();
    instants.front()->SetWindow({Island::Island1, Island::Island2}).Show();
    Run(1);
    ASSERT_TRUE(instants.front()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(instants.front()->Rows().size(), 10u);
    Shot("instant-collection-window.png");
}

}  // namespace

#include <gtest/gtest.h>

#include "SuperManagersTestSupport.h"
#include "data/Localization/LocalizeMain.h"
#include "screens/Managers/ManagersScreensPrefab.h"
#include "production/ILocationsViewSource.h"
#include "screens/Managers/ManagersWindow.h"

namespace super_manager_rows_tests_file {

using namespace supermanagers_tests;
using Windows::Managers::ManagersScreensPrefab;
using Windows::Managers::ManagersWindow;

// The player stands on the second island: its coin is the one the hire price is paid in.
class SecondIslandCoins final : public ILocationsViewSource {
public:
    std::string GetCurrentSpriteCurrency() const override { return "icon_soft_island2"; }
    std::shared_ptr<const ParalaxConfig> GetParalaxConfigAtLocation(const LocationKey&) override { return nullptr; }
};

class SuperManagerRowsTest : public SuperManagersScene {
protected:
    void SetUp() override {
        SuperManagersScene::SetUp();
        Localization::LocalizeMain::Install();
        m_Fakes.Add<ILocationsViewSource>(m_Coins);
        m_Window = ManagersScreensPrefab::BuildWindow(nullptr)->GetComponent<ManagersWindow>();
        Hollin::Register<ManagersWindow>();
        m_Extra = {m_Window};
        Start(nullptr);
        ASSERT_TRUE(m_Supers->AddManager(5));
        ASSERT_TRUE(m_Supers->AddManager(9));
    }
    void TearDown() override {
        // The container goes before the coins it borrowed.
        m_Context.reset();
        SuperManagersScene::TearDown();
    }
    SecondIslandCoins m_Coins;
    ManagersWindow* m_Window = nullptr;
};

TEST_F(SuperManagerRowsTest, TheLiftsSuperTabListsTheOwnedLiftManagersAndItsButtonPlacesOne) {
    m_Managers->OpenManagersWindow(LineKey::Lift(), ManagerType::Super);
    m_Managers->SwitchManagersType(ManagerType::Super);
    EXPECT_EQ(m_Window->m_CurrencyIcon->sprite, "icon_soft_island2");
    // Four kinds of lift manager and the super managers, narrowed to the width of four.
    const auto& shown = m_Window->switcher->Shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.back()->Type(), ManagerType::Super);
    EXPECT_FLOAT_EQ(shown.back()->GetGameObject()->localScale.x, 0.8f);
    EXPECT_EQ(m_Window->switcher->SelectedType, ManagerType::Super);

    // Only the lift's own super manager, under its name.
    const auto& lines = m_Window->lines_block->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->ViewSettings()->Name(), m_Supers->GetSuperManager(5)->ManagerConfig().m_ManagerName);
    EXPECT_EQ(lines[0]->ViewSettings()->ManagerType(), ManagerType::Super);
    EXPECT_EQ(lines[0]->ViewSettings()->Icon(), "SuperManagers/Icons/5");

    ASSERT_TRUE(lines[0]->ButtonHire());
    lines[0]->ButtonHire()->onClick.Invoke();
    EXPECT_EQ(m_Managers->GetManagerData(LineKey::Lift()), Record(5));
    EXPECT_EQ(m_Lift.data, Record(5));
    // On its line it is the line's manager, no longer a choice in the list.
    EXPECT_TRUE(m_Window->lines_block->Lines().empty());
    // A card plays the arrival once, not on every refill; asking which the group has takes none.
    Record(5)->SetIsAnimationNeeded(true);
    m_Supers->ConfigureWindowSettings(ManagerType::Super, LineKey(ProductionGroup::Lift, -1));
    EXPECT_TRUE(m_Supers->ConfigureManagerViewSettings(*Record(5))->IsAnimationNeeded());
    EXPECT_FALSE(m_Supers->ConfigureManagerViewSettings(*Record(5))->IsAnimationNeeded());

    // The review shows it among the managers of the location.
    auto review = m_Managers->ListenManagerReview();
    ASSERT_TRUE(review);
    bool listed = false;
    for (const auto& card : review->GroupViewManagersSettings().Views()) listed |= card->ManagerType() == ManagerType::Super && card->Index() == 5;
    EXPECT_TRUE(listed);
}

}  // namespace

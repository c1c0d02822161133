// The map's sea waves and the piggy bank's pig in a real window (SDL's offscreen driver) on
// the manual clock: what the player sees change from one frame to a later one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "FrontEndFixture.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/ui/TextMesh.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "ui/Camera/Arrows.h"
#include "ui/Camera/CameraController.h"
#include "screens/Map/MapWindow.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "supermanagers/Effects/PiggyBankEffect.h"
#include "supermanagers/Effects/SuperManagerPigController.h"
#include "supermanagers/SuperManagersController.h"
#include "ui/Hud/BottonPanelModul.h"

namespace map_fx_front_end_tests_file {

using game_screen_test::FrontEndTest;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;
const LocationKey kFirstMine(Island::Island1, Location::Location1);

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MapFxFrontEndTest : public FrontEndTest {
protected:
    void Shot(const char* name) { FrontEndTest::Shot(name, "MAP_FX_SHOTS"); }
    std::string ShotPath(const char* name) const { return (m_DataDir / name).string(); }
};

TEST_F(MapFxFrontEndTest, TheMapsWavesRiseAndMoveBetweenTwoFrames) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    auto maps = engine::Engine::Get().FindObjectsOfType<MapWindow>(true);
    ASSERT_EQ(maps.size(), 1u);
    MapWindow& map = *maps[0];
    Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
    Run(0.5);
    ASSERT_TRUE(map.GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(map.rootWave);
    // The clouds stay out of the pictures, so what changes between them is the sea.
    map.cloudRoot->Hide();
    const auto& waves = map.rootWave->Waves();
    ASSERT_EQ(static_cast<int>(waves.size()), map.rootWave->amountWave);
    // Some of them lie on the part of the sea the player sees.
    int seen = 0;
    for (const auto& wave : waves)
        if (auto at = UiDriver::ScreenCenter(wave->Icon()->GetGameObject()); at && at->x > 0 && at->x < kWidth && at->y > 0 && at->y < kHeight) ++seen;
    EXPECT_GT(seen, 0);
    std::vector<std::pair<std::string, engine::Vector3>> before;
    for (const auto& wave : waves) before.emplace_back(wave->Icon()->sprite, wave->GetGameObject()->localPosition);
    Frame();
    const std::string first = ShotPath("map-waves-1.png");
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(first));

    Run(1.5);
    Frame();
    const std::string second = ShotPath("map-waves-2.png");
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(second));
    int changed = 0, moved = 0;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        if (waves[i]->Icon()->sprite != before[i].first) ++changed;
        if (waves[i]->GetGameObject()->localPosition != before[i].second) ++moved;
    }
    // Every wave rose by a frame or more (a life is at most 5 s: a frame at most each second);
    // the short-lived ones already rose elsewhere.
    EXPECT_EQ(changed + moved > 0, true);
    EXPECT_GE(changed, static_cast<int>(waves.size()) / 2);
    EXPECT_NE(Bytes(first), Bytes(second)) << "the two pictures of the map are the same";
    Shot("map-waves.png");

    // Closing the map gives every wave back.
    Click(map.closeButton->GetGameObject());
    Run(1);
    EXPECT_TRUE(map.rootWave->Waves().empty());
    EXPECT_EQ(map.rootWave->Pool()->ActiveCount(), map.rootWave->Pool()->TotalCount());
}

TEST_F(MapFxFrontEndTest, ThePigFillsWhileTheAbilityRunsAndBurstsIntoCoinsThatPay) {
    ASSERT_TRUE(ReachGame());
    // The first shaft, bought through its buy block.
    MinesController* mines = MinesController::Instance();
    if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowDown()->GetGameObject()->ActiveSelf()) {
        Click(arrows->ArrowDown()->GetGameObject());
        Run(2);
    }
    Click(mines->buy_block->soft_button->GetGameObject());
    for (int i = 0; i < 600 && mines->GetMinesCount() == 0; ++i) Frame(false);
    ASSERT_EQ(mines->GetMinesCount(), 1);
    Run(3);
    OpenContentGates();
    auto* supers = SuperManagersController::Instance();
    auto* managers = ManagerController::Instance();
    ASSERT_TRUE(supers && managers);
    auto* provider = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_NE(provider, nullptr);
    auto table = provider->TryGetConfig<SuperManagersConfig>();
    auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
    ASSERT_TRUE(table.Success && passive.Success);
    if (!supers->IsEnableModule()) supers->Init(true, table.Value, passive.Value);
    // Manager 2 of the shipped table carries the piggy bank from level 1 (40 s of ability).
    ASSERT_TRUE(supers->AddManager(2));
    Run(4);
    // The reveal of the new manager, closed.
    auto screens = engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true);
    ASSERT_EQ(screens.size(), 1u);
    if (auto* reveal = screens[0]->m_UnlockSuperManagerAnimation.Get(); reveal && reveal->GetGameObject()->ActiveInHierarchy()) {
        Click(reveal->m_ButtonClose->GetGameObject());
        Run(0.5);
    }
    auto record = supers->GetSuperManager(2)->Data();
    const LineKey shaft = MinesController::Instance()->GetMine(0)->LineKey();
    managers->HireManager(record, shaft);
    Run(0.5);
    auto pigs = engine::Engine::Get().FindObjectsOfType<SuperManagerPigController>(true);
    ASSERT_EQ(pigs.size(), 1u);
    SuperManagerPigController& pig = *pigs[0];
    EXPECT_FALSE(pig.m_Pig->GetGameObject()->ActiveSelf());

    managers->ActivateManager(record, shaft);
    Run(0.5);
    const EffectPiggyBank* bank = Hollin::Beans::Find<PiggyBankStore>()->Attached();
    ASSERT_TRUE(bank);
    ASSERT_TRUE(pig.m_Pig->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(bank->IsCollecting(shaft, kFirstMine));
    // The miners pour their loads into the pig: it counts them and shows the amount.
    Run(15);
    auto amount = bank->GetAmount(shaft, kFirstMine);
    ASSERT_TRUE(amount);
    EXPECT_GT(*amount, BigIntegerWrapper(0));
    EXPECT_GT(pig.WorkPigCount(), 0);
    EXPECT_EQ(pig.m_CoinReward->text, amount->ToShortValue());
    EXPECT_EQ(pig.m_Coin->sprite, "icon_soft_island1");
    Shot("piggy-bank-filling.png");

    // When the ability's time is over the pig bursts, its coins fly to the counter and the
    // bank's content (times the effect's value and the active bonus) is paid.
    // Value[0] of a rare manager at level 1 without stars is 1.71.
    BigIntegerWrapper banked, soft;
    bool paid = false;
    for (int i = 0; i < 60 * 40 && !paid; ++i) {
        banked = *bank->GetAmount(shaft, kFirstMine);
        soft = Soft().CurrentValue();
        Frame(false);
        paid = !bank->GetAmount(shaft, kFirstMine);
    }
    ASSERT_TRUE(paid);
    EXPECT_GE(Soft().CurrentValue() - soft, banked * 1.7);
    EXPECT_EQ(pig.WorkPigCount(), 0);
    Run(2.2);
    EXPECT_EQ(pig.Swarms(), 1);
    Shot("piggy-bank-burst.png");
    Run(3);
    EXPECT_FALSE(pig.m_Pig->GetGameObject()->ActiveSelf());
}

}  // namespace map_fx_front_end_tests_file

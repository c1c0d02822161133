// Makes the mine of a new game earn, the way a player would through the controllers: money
// for the purchases, a manager on every line, a few upgrades. Then the game quits (the quit
// save writes it all) and the program prints the income the location earns away per second.
//   earning_mine <data folder> [--slow]
// prints "hour=<earned away in an hour> income=<soft a second> soft=<balance> cap=<most seconds
// paid for the time away> line=<coins the slowest line makes a second>".
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "HeadlessCollectMoneyWindow.h"
#include "Scenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "production/Lift/LiftController.h"
#include "production/Locations.h"
#include "production/LocationsConfigController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/MinesController.h"
#include "production/ProductionMaster.h"
#include "core/Hollin/Beans.h"
#include "production/Trade/TradeController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"

namespace {

constexpr int kShafts = 3;

int Fail(const std::string& why) {
    std::fprintf(stderr, "earning_mine: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool slow = argc == 3 && std::string(argv[2]) == "--slow";
    if (argc != 2 && !slow) return Fail("usage: earning_mine <data folder> [--slow]");
    const int levels = slow ? 0 : 40;
    engine::Application::SetPersistentDataPath(argv[1]);
    auto clock = std::make_shared<engine::ManualClock>(engine::RealClock().Now());
    engine::Engine::Get().Reset(clock);
    game::HeadlessCollectMoneyWindow collectWindow;
    auto collectEntry = Hollin::Beans::Provide<ICollectMoneyWindow>(&collectWindow);
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);
    auto run = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            clock->Advance(1.0 / 60);
            engine::Engine::Get().RunFrame();
        }
    };
    run(10);
    auto* soft = SoftCurrencyController::Instance();
    auto* managers = ManagerController::Instance();
    auto* mines = MinesController::Instance();
    auto* lift = LiftController::Instance();
    auto* trade = TradeController::Instance();
    auto* master = ProductionMaster::Instance();
    if (engine::SceneManager::GetActiveScene().GetName() != game::kGameScene || !soft || !managers || !mines || !lift || !trade || !master)
        return Fail("the game scene did not start");
    soft->AddValue(Utility::Datas::BigIntegerWrapper(1000000000));
    // A new game owns no shaft yet: shafts are bought like every purchase, then each line gets
    // a manager and some levels.
    for (int shaft = 0; shaft < kShafts; ++shaft) {
        if (mines->GetMinesCount() <= shaft) mines->ListenSoftBuy();
        if (mines->GetMinesCount() <= shaft || !mines->GetMine(shaft)) return Fail("shaft " + std::to_string(shaft) + " could not be bought");
        managers->ListenBuyManager(LineKey::Mine(shaft));
        if (levels > 0) mines->GetMine(shaft)->BuyUpgrade(levels);
    }
    managers->ListenBuyManager(LineKey::Lift());
    managers->ListenBuyManager(LineKey::Trade());
    if (levels > 0) {
        lift->BuyUpgrade(levels);
        trade->BuyUpgrade(levels);
    }
    for (int shaft = 0; shaft < kShafts; ++shaft)
        if (!managers->HasPlacedManager(LineKey::Mine(shaft))) return Fail("no manager on shaft " + std::to_string(shaft));
    if (!managers->HasPlacedManager(LineKey::Lift()) || !managers->HasPlacedManager(LineKey::Trade()))
        return Fail("no manager on the lift or the warehouse");
    run(20);
    // What is left goes, so that status lines show the balance in full, not shortened.
    const Utility::Datas::BigIntegerWrapper ten(10);
    soft->Buy(Utility::Datas::BigIntegerWrapper(*soft->GetCurrencyValue()) - ten);
    const LocationKey key = Locations::Current();
    const auto hour = master->GetLocationIncomeForTimePassive(key, DeviceClock::Now(), 3600.0f);
    const auto income = master->GetLocationIncomePerSecond();
    auto* configs = engine::Engine::Get().FindObjectOfType<LocationsConfigController>();
    if (hour.Sign() <= 0) return Fail("the mine earns nothing: income " + income.ToString());
    if (!configs) return Fail("no locations config");
    auto slowest = master->GetProductionLineProductivity(ProductionGroup::Mine);
    for (ProductionGroup group : {ProductionGroup::Lift, ProductionGroup::Trade})
        slowest = std::min(slowest, master->GetProductionLineProductivity(group));
    std::printf("hour=%s income=%s soft=%s cap=%lld line=%s\n", hour.ToString().c_str(), income.ToString().c_str(),
                soft->GetCurrencyValue()->ToString().c_str(), static_cast<long long>(configs->MaxTimeEarn()), slowest.ToString().c_str());
    engine::Application::Quit();
    engine::PlayerPrefs::Save();
    return 0;
}

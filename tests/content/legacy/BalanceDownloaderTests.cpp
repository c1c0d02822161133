/*
 * Runs the start-up loaders against a local fake backend and checks what reaches the game. The
 * balance downloader asks for a version first and fetches the table only if the stored letter and
 * version call for it; the balance controller then puts the loaded rows in place of the shipped
 * ones. The event loader reads its dates from one reply. In both, a failure must still call back,
 * so that the start goes on with what it has. The addresses are static members, set and cleared
 * around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "BackendFixture.h"
#include "InstanceLookup.h"
#include "content/InternetChecker.h"
#include "content/legacy/BalanceDownloader.h"
#include "content/legacy/LoaderEventDate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "production/BalanceController.h"
#include "production/LoaderBalance.h"

namespace balance_downloader_tests_file {

using backend::Backend;
using backend::FaultMode;
using Content::Legacy::BalanceDownloader;
using Content::Legacy::LoaderEventDate;

// Three Lift rows and one shaft row, against five shipped levels for each line, so the number of
// levels alone tells which balance is in use: 3 or 1 from the table, 5 shipped.
constexpr const char* kTable =
    "Element,Level,Cost,MiningSpeed,WorkerCapacity,WorkersCount,WalkingSpeed\r\n"
    "Lift,1,0,5,40,1,3\r\nLift,2,30,6,50,1,3\r\nLift,3,90,7,60,2,3\r\nShaft1,1,0,1,10,1,2\r\n";

class RemoteBalanceTest : public testing_support::BackendTest {
protected:
    // The base fixture is set up first, because Url and Serve need its running backend.
    void SetUp() override {
        BackendTest::SetUp();
        BalanceDownloader::BalanceURLVersion = Url("/balance/version");
        BalanceDownloader::BalanceURL = Url("/balance/table");
        Serve("a", "2", kTable);
        m_Lines = std::make_shared<AllProductionLineConfig>();
        for (auto key : {LineKey::Lift(), LineKey::Trade(), LineKey::Mine(0)}) {
            std::vector<ProdInfo> shipped;
            // Shipped costs are 7 times the level, 7 to 35, so no shipped row equals a row of the
            // table.
            for (int level = 1; level <= 5; ++level) shipped.emplace_back(level, 7.0 * level, 1, 1, 10, 1, 0);
            auto config = std::make_shared<ProductionLineConfigOld>(shipped);
            config->SetConfig(key, LocationKey());
            m_Lines->configs.push_back(config);
        }
    }
    void TearDown() override {
        BalanceDownloader::BalanceURLVersion.clear();
        BalanceDownloader::BalanceURL.clear();
        BackendTest::TearDown();
    }
    // Helpers that use ASSERT_TRUE must return void, as the macro leaves the function without a
    // value. It ends the helper and not the test that called it.
    void Serve(const std::string& letter, const std::string& version, const std::string& table) {
        ASSERT_TRUE(m_Backend.SetValues(
            nlohmann::json{{"balance_version", {{"VersionLetter", letter}, {"Version", version}}}, {"balance_table", table}}.dump()));
    }
    void Stored(const std::string& letter, int version) {
        engine::PlayerPrefs::SetString("VersionLetter", letter);
        engine::PlayerPrefs::SetInt("Version", version);
    }
    // One start: the loaders, then the balance controller's load of a record holding nothing.
    void Start(bool online = true) {
        // The reset gives each start a fresh engine on the same clock. The stored letter and
        // version have to outlast it, as the tests write them before they call Start.
        engine::Engine::Get().Reset(m_Clock);
        InternetChecker::IsHaveInternetConnection = online;
        auto* object = engine::GameObject::Create("LoaderBalance");
        object->AddComponent<LoaderBalance>();
        auto* downloader = object->AddComponent<BalanceDownloader>();
        int calls = 0;
        downloader->Init([&calls] { ++calls; });
        ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
        // Two more frames after the first callback give a second one the time to show up, so the
        // count of 1 means exactly once.
        Frames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(downloader->ableToContinue);
        auto* controller = engine::GameObject::Create("BalanceController")->AddComponent<BalanceController>();
        // The controller works on the shared m_Lines and changes its tables in place, which is how
        // LiftLevels sees the result. The downloader must have finished by now, or Load would find
        // no remote rows.
        controller->SetAllProductionLineConfig(m_Lines);
        controller->PreInit();
        controller->Load(nullptr);
    }
    std::size_t LiftLevels() const { return m_Lines->LiftLineConfig()->infos.size(); }

    std::shared_ptr<AllProductionLineConfig> m_Lines;
};

TEST_F(RemoteBalanceTest, ANewerBalanceReplacesTheShippedTables) {
    Stored("a", 1);
    Start();
    EXPECT_EQ(LiftLevels(), 3u);
    // The columns change order on the way: the row 2,30,6,50,1,3 has its walking speed last, while
    // ProdInfo takes it third, after level and cost.
    EXPECT_EQ(m_Lines->LiftLineConfig()->infos[1], ProdInfo(2, 30, 3, 6, 50, 1, 0));
    // The table counts shafts from 1 and the configs count mines from 0, so Shaft1 lands in mine
    // 0.
    EXPECT_EQ(m_Lines->MineLineConfigById(0)->infos.size(), 1u);
    EXPECT_EQ(m_Lines->TradeLineConfig()->infos.size(), 5u);  // not in the table: shipped
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Version"), 2);

    // The same version again: nothing is downloaded.
    Start();
    // Both counts cover the two starts together: each asked for the version, and just the first
    // went on to the table.
    EXPECT_EQ(m_Backend.Hits(Backend::Balance), 1);
    EXPECT_EQ(m_Backend.Hits(Backend::BalanceVersion), 2);
}

TEST_F(RemoteBalanceTest, TheVersionCheckFollowsTheStoredLetterAndVersion) {
    struct Case {
        const char* name;
        std::string storedLetter;
        int storedVersion;  // 0: none stored
        std::string letter;
        bool loads;
        int versionAfter;
    };
    // The server's version is 2 throughout. With the same letter any difference loads, even going
    // down from 3 to 2. With a different letter nothing loads, although 1 is not 2, and the stored
    // version stays. The letter -1 loads even when 2 meets 2.
    const Case cases[] = {
        {"first start", "", 0, "a", true, 2},
        {"same letter, other version", "a", 3, "a", true, 2},
        {"same letter and version", "a", 2, "a", false, 2},
        {"another letter", "b", 1, "a", false, 1},
        {"letter -1 always loads", "a", 2, "-1", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        if (!c.storedLetter.empty()) engine::PlayerPrefs::SetString("VersionLetter", c.storedLetter);
        if (c.storedVersion) engine::PlayerPrefs::SetInt("Version", c.storedVersion);
        Serve(c.letter, "2", kTable);
        // The backend counts hits over the whole test, so each case is measured from where the
        // last one ended.
        const int before = m_Backend.Hits(Backend::Balance);
        Start();
        EXPECT_EQ(m_Backend.Hits(Backend::Balance) - before, c.loads ? 1 : 0);
        EXPECT_EQ(LiftLevels(), c.loads ? 3u : 5u);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Version"), c.versionAfter);
        // A case that loads leaves three Lift levels in the shared configs. The shipped five are
        // put back, or the next case that loads nothing would find 3.
        for (auto& config : m_Lines->configs) {
            std::vector<ProdInfo> shipped;
            for (int level = 1; level <= 5; ++level) shipped.emplace_back(level, 7.0 * level, 1, 1, 10, 1, 0);
            config->SetInfos(shipped);
        }
    }
}

// A table that does not arrive whole is refused: the shipped balance stays, and as the stored
// version has not moved on, the next start fetches it again.
TEST_F(RemoteBalanceTest, AMalformedOrMissingTableIsRefusedAndFetchedAgainNextStart) {
    struct Case {
        const char* name;
        std::string table;
        FaultMode fault;
    };
    const Case cases[] = {
        {"too few values", "head\r\nLift,1,0,5\r\n", FaultMode::None},
        {"not a number", "head\r\nLift,1,0,five,40,1,3\r\n", FaultMode::None},
        {"unknown line", "head\r\nCrane,1,0,5,40,1,3\r\n", FaultMode::None},
        {"no rows", "head\r\n", FaultMode::None},
        {"server error", kTable, FaultMode::ServerError},
        {"connection dropped", kTable, FaultMode::Drop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Version 1 is stored again for each case, so the server's 2 calls for a download every
        // time and the refusal is what gets tested.
        Stored("a", 1);
        Serve("a", "2", c.table);
        m_Backend.SetFault(Backend::Balance, {c.fault, 0});
        Start();
        EXPECT_EQ(LiftLevels(), 5u);
        // A refused table must leave nothing in the controller's record either, not even the rows
        // read before the bad one.
        EXPECT_TRUE(BalanceController::Instance()->Data().LiftInfos.empty());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Version"), 1);
    }
    // The last case leaves the connection-drop fault on; it is lifted so that the next start can
    // succeed. The stored version is still 1, which is why the table is asked for again.
    m_Backend.SetFault(Backend::Balance, {});
    Serve("a", "2", kTable);
    Start();
    EXPECT_EQ(LiftLevels(), 3u);
}

TEST_F(RemoteBalanceTest, AnUnreadableVersionOrNoNetworkEndsWithTheShippedBalance) {
    Stored("a", 1);
    m_Backend.SetFault(Backend::BalanceVersion, {FaultMode::Malformed, 0});
    Start();
    EXPECT_TRUE(m_Log.Contains("error in check target version e = "));
    EXPECT_EQ(LiftLevels(), 5u);
    // Without a readable version there is nothing to compare, so the table is not requested.
    EXPECT_EQ(m_Backend.Hits(Backend::Balance), 0);

    m_Backend.SetFault(Backend::BalanceVersion, {});
    Start(false);
    // The flag is static and would leave later tests offline.
    InternetChecker::IsHaveInternetConnection = true;
    // The single hit is from the start before; the offline start sends no version request.
    EXPECT_EQ(m_Backend.Hits(Backend::BalanceVersion), 1);
    EXPECT_EQ(LiftLevels(), 5u);
}

class EventDateTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        LoaderEventDate::UpdateInfoURL = Url("/balance/events");
    }
    void TearDown() override {
        LoaderEventDate::UpdateInfoURL.clear();
        BackendTest::TearDown();
    }
    // Returns the loader once its callback has run. EXPECT_TRUE is used because ASSERT_TRUE cannot
    // stand in a function that returns a value.
    LoaderEventDate* Load() {
        auto* loader = LoaderEventDate::Instance();
        int calls = 0;
        loader->Init([&calls] { ++calls; });
        EXPECT_TRUE(RunUntil([&] { return calls > 0; }));
        return loader;
    }
};

TEST_F(EventDateTest, TheDatesOfTheEventAndTheWheelAreRead) {
    // Event dates have three parts, wheel dates a fourth for the hour: "2026", "3", "1", "18" is 1
    // March at 18:00. Numbers arrive as strings.
    ASSERT_TRUE(m_Backend.SetValues(R"({"event_dates": {"StartEventValue": ["2026", "2", "28"], "EndEventValue": ["2026", "3", "7"],
        "EventCount": "4", "StartWheelValue": ["2026", "3", "1", "18"], "EndWheelValue": ["2026", "3", "2", "6"]}})"));
    auto* loader = Load();
    EXPECT_EQ(loader->GetGameObject()->GetName(), "EventDateLoader");
    using namespace std::chrono;
    EXPECT_EQ(loader->DateTimeStartEvent, sys_days(2026y / February / 28));
    EXPECT_EQ(loader->DateTimeEndEvent, sys_days(2026y / March / 7));
    EXPECT_EQ(loader->Count, 4);
    EXPECT_EQ(loader->DateTimeStartWheel, sys_seconds(sys_days(2026y / March / 1)) + hours(18));
    EXPECT_EQ(loader->DateTimeEndWheel, sys_seconds(sys_days(2026y / March / 2)) + hours(6));
    EXPECT_TRUE(loader->ableToContinue);
}

TEST_F(EventDateTest, AReplyThatCannotBeReadChangesNoDate) {
    // The three replies fail at different points: 30 February has three good numbers but is no
    // date, the second has two good dates before an unreadable count, and the third lacks a day.
    // The second shows that dates already read are not kept when a later value fails.
    for (const char* dates : {R"({"StartEventValue": ["2026", "2", "30"]})",
                              R"({"StartEventValue": ["2026", "2", "1"], "EndEventValue": ["2026", "2", "8"], "EventCount": "x"})",
                              R"({"StartEventValue": ["2026", "2"]})"}) {
        SCOPED_TRACE(dates);
        ASSERT_TRUE(m_Backend.SetValues(std::string(R"({"event_dates": )") + dates + "}"));
        // The replies log the same error, so the log is emptied to make each one log its own.
        m_Log.Clear();
        auto* loader = Load();
        EXPECT_FALSE(loader->DateTimeStartEvent);
        EXPECT_FALSE(loader->DateTimeStartWheel);
        EXPECT_TRUE(m_Log.Contains("error in check target version e = "));
    }
    m_Backend.SetFault(Backend::EventDates, {FaultMode::ServerError, 0});
    // A server error must not hold up the start: the callback comes and the loader lets the game
    // continue.
    EXPECT_TRUE(Load()->ableToContinue);
}

TEST_F(EventDateTest, TheLoadersInstancesAnswerTheFakesGivenToTheContainer) {
    using testing_support::ExpectInstanceAnswersWhatTheContainerOffers;
    // Both loaders are checked the same way: one function asks for the instance, the other makes
    // the fake that the container is to offer.
    ExpectInstanceAnswersWhatTheContainerOffers<LoaderEventDate>(
        &LoaderEventDate::Instance, [] { return engine::GameObject::Create("fake")->AddComponent<LoaderEventDate>(); });
    ExpectInstanceAnswersWhatTheContainerOffers<LoaderBalance>(
        &LoaderBalance::Instance, [] { return engine::GameObject::Create("fake")->AddComponent<LoaderBalance>(); });
}

}  // namespace

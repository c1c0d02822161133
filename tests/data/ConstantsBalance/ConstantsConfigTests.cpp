/*
 * Checks how the constants table is parsed into a typed config, and how that config reaches
 * callers through the provider. Some tests parse small tables held in strings, to pin duplicates,
 * empty cells, missing keys and the version. Others register the provider and parser, create and
 * initialise an application context, and ask its provider for the config, using the shipped table
 * or a temporary resource folder. Many expectations rest on the default passed to a read, which
 * tells a table value from a fallback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "EngineFixture.h"
#include "core/Hollin/ApplicationContext.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "FolderDataLoadRequester.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"

namespace constants_config_tests_file {

using namespace ConstantsBalance;

// Gives null both when parsing fails and when the parsed value is not a ConstantsConfig, so
// callers check the pointer before reading.
std::shared_ptr<ConstantsConfig> ParseTable(const std::string& text) {
    ConstantsParser parser;
    auto parsed = parser.TryParse(text);
    return parsed.Success ? std::dynamic_pointer_cast<ConstantsConfig>(parsed.Value) : nullptr;
}

constexpr const char* kHeader = "##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:7},\nName,Value\n";

class ConstantsTest : public testing_support::EngineTest {};

TEST_F(ConstantsTest, ShippedTableHoldsEveryConstantWithItsDefault) {
    using Value = std::variant<bool, int, float, std::string>;
    // The literal's type selects the getter used later: 0 is read as int, 172800.0f as float. A
    // constant must be listed with the type under which it is read.
    const std::pair<const char*, Value> constants[] = {
        {"AvailableExtensionAdsBoost", false}, {"AvailableNoAdsOfferInShop", false}, {"CanShowSmartInappNoAdsOffer", false},
        {"CooldownShowNoAdsOffer", 0}, {"IsOnNoAdsSystem", true}, {"BattlePassMinDaysRunSoonOver", 2},
        {"DailyBonusMinShaftForEnable", 2}, {"EnableFortuneWheel", true}, {"FortuneWheelEnableTimePeriod", 172800.0f},
        {"FortuneWheelDisableTimePeriod", 86400.0f}, {"FortuneWheelLineOpen", 8}, {"EnableJackpot", true},
        {"JackpotMinShaftForEnable", 3}, {"JackpotWaitingTimeMinToStart", 300}, {"JackpotWaitingTimeMaxToStart", 600},
        {"JackpotWaitingTimeMinWait", 300}, {"JackpotWaitingTimeMaxWait", 300}, {"JackpotTimePassiveIncome", 300},
        {"robparty_start", std::string("25.04.2023 12:00")}, {"robparty_duration", 300.0f}, {"robparty_repeat", true},
        {"robparty_repeat_time", 300.0f}, {"EventToStartDays", 0}, {"EventToEndDays", 0}, {"EventMinShaftForEnable", 4},
        {"IsCasesEnabled", true}, {"ShopOffersMinShaftForEnable", 6}, {"EnableAdsForChests", true}, {"EnableSuperManagers", true},
        {"EnableContinentTasks", true}, {"IsExpeditionCasesEnabled", false}, {"EnableRewardRateUs", false},
        {"RewardRateUsCount", 200}, {"EnableClueImbalance", true},
    };
    // The loop below visits this list and not the table, so a constant present in the table alone
    // would go unnoticed.
    ASSERT_EQ(std::size(constants), 34u);

    // Both copies: the bundle's source and the one built into the game.
    auto bundle = engine::ReadWholeFile(engine::Resources::Root() / "Bundles/common/constants/constants.csv");
    // The resource path is given without its extension, unlike the file path above.
    auto builtIn = engine::Resources::LoadText("Configs/common/constants/constants");
    ASSERT_TRUE(bundle && builtIn);
    EXPECT_EQ(*bundle, *builtIn);

    // Registration comes before the context is created and initialised, and the provider is
    // fetched after both.
    Hollin::Register<Common::ConfigsProviding::ConfigsProvider, ConstantsBalance::ConstantsParser>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({});
    auto* provider = context->GetBean<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_NE(provider, nullptr);
    auto found = provider->TryGetConfig<ConstantsConfig>();
    ASSERT_TRUE(found.Success);
    const ConstantsConfig& config = *found.Value;
    EXPECT_EQ(config.BalanceVersion(), "1");
    // Each read is given a default unlike the table's, so the table's own value shows.
    for (const auto& [key, expected] : constants) {
        // The key is captured by an explicit copy because a structured binding cannot be captured
        // implicitly in older language modes.
        std::visit(
            [&, key = key](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // For RewardRateUsCount the default passed is 200 + 12345 = 12545, so a lookup
                // that fell back would not equal 200.
                if constexpr (std::is_same_v<T, bool>) EXPECT_EQ(config.GetValue<bool>(key, !value), value) << key;
                else if constexpr (std::is_same_v<T, std::string>) EXPECT_EQ(config.GetValue<std::string>(key, "other"), value) << key;
                else EXPECT_EQ(config.GetValue<T>(key, value + 12345), value) << key;
            },
            expected);
    }
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(ConstantsTest, DuplicatesEmptyCellsAndMissingKeys) {
    // Speed appears twice and the first row wins, giving 5. The row without a name adds no error,
    // and x1 is accepted here and matters only when it is read as a number.
    auto config = ParseTable(std::string(kHeader) + "Speed,5\nSpeed,9\nFlag,\nRatio,\nLabel,\nOn,true\nOne,1\nOff,yes\n,3\nBroken,x1\n");
    ASSERT_TRUE(config);
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Duplicate name [Speed]! ConstantsParser.TryParse"}));
    EXPECT_EQ(config->BalanceVersion(), "7");
    // Clearing the log lets the later check show that the reads themselves report nothing.
    m_Log.Clear();

    EXPECT_EQ(config->GetValue<int>("Speed", 0), 5);
    EXPECT_EQ(config->GetValue<bool>("Flag", true), true);
    EXPECT_FLOAT_EQ(config->GetValue<float>("Ratio", 0.5f), 0.5f);
    EXPECT_EQ(config->GetValue<int>("Broken", 8), 8);
    // An empty cell is a valid text value, so the default is not used, unlike for the bool and
    // float above.
    EXPECT_EQ(config->GetValue<std::string>("Label", "none"), "");
    EXPECT_TRUE(config->GetValue<bool>("On", false));
    EXPECT_TRUE(config->GetValue<bool>("One", false));
    // A word that is neither true nor 1 reads as false even with a default of true, whereas an
    // unreadable int gives its default.
    EXPECT_FALSE(config->GetValue<bool>("Off", true));
    EXPECT_TRUE(m_Log.Errors().empty());

    // An absent key also gives the default, but it logs an error, which an empty or unreadable
    // cell does not.
    EXPECT_EQ(config->GetValue<int>("Missing", 4), 4);
    EXPECT_EQ(config->GetValue<int>("", 6), 6);
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Constant config does not contain valueName [Missing]! ConstantsConfig.GetValue",
                                                        "ValueName is null! ConstantsConfig.GetValue"}));
}

TEST_F(ConstantsTest, TableWithoutTitleLineHasVersionZero) {
    auto config = ParseTable("##Header{Columns:2|Start:3}!##,\nName,Value\nA,1\n");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->BalanceVersion(), "0");
    EXPECT_EQ(config->GetValue<int>("A", 0), 1);
    EXPECT_FALSE(ParseTable(""));
}

TEST_F(ConstantsTest, BrokenDownloadedTableFallsBackToTheShippedCopy) {
    // The resource root is shared by the whole process. The destructor restores it even when a
    // failed ASSERT leaves the test early.
    struct RootGuard {
        std::filesystem::path old = engine::Resources::Root();
        ~RootGuard() { engine::Resources::SetRoot(old); }
    } guard;
    auto assets = m_DataDir / "assets";
    // The bundle copy has a row of four cells under a two-column header, which makes it malformed.
    // The built-in copy is well formed, so the value read below can come from it alone.
    ASSERT_TRUE(engine::WriteFileAtomically(assets / "Bundles/common/constants/constants.csv", std::string(kHeader) + "EnableJackpot,TRUE,extra,cells\n"));
    ASSERT_TRUE(engine::WriteFileAtomically(assets / "Configs/common/constants/constants.csv", std::string(kHeader) + "EnableJackpot,TRUE\n"));
    engine::Resources::SetRoot(assets);
    {
        Hollin::Register<Common::ConfigsProviding::ConfigsProvider, ConstantsBalance::ConstantsParser>();
        auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        context->InitContext({});
        auto found = context->GetBean<Common::ConfigsProviding::IConfigsProvider>()->TryGetConfig<ConstantsConfig>();
        ASSERT_TRUE(found.Success);
        // The default is false, so true proves the built-in row was read.
        EXPECT_TRUE(found.Value->GetValue<bool>("EnableJackpot", false));
        EXPECT_TRUE(m_Log.Contains("ParsersContainer >>> config [constants] is malformed"));
    }
}

}  // namespace

/*
 * Runs a real application context over a temporary asset folder and checks how the configs
 * provider finds, builds and keeps configs. Each test registers parser classes with
 * ClassTable::Scoped, calls Build to get a provider that knows them, writes files with Put and
 * then requests configs. Files under Bundles/ stand for downloaded bundles and those under
 * Configs/ for copies shipped with the game. Parsers keep settings and counters in static members,
 * because the container creates the parser objects and the tests reach them only through their
 * class.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "EngineFixture.h"
#include "core/Hollin/ApplicationContext.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/Common/ConfigsProviding/ReadAlong.h"
#include "FolderDataLoadRequester.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"

using namespace Common::ConfigsProviding;
using namespace Hollin;

namespace ProviderTests {

struct TableConfig final : IConfig {
    std::string text;
};
// The tests register no parser for this type, so a request for it has to fail.
struct OtherConfig final : IConfig {};

// A parser whose settings each test sets; "bad" is rejected and "throw" throws, as a
// malformed table does.
struct ParserSettings {
    // With these defaults the bundle copy is Bundles/common/balance/Table.csv and the shipped copy
    // Configs/common/balance/Table.csv.
    std::string name = "Table";
    std::string subPath = "common/balance";
    bool fromBundle = true;
    std::string tag;
    int parses = 0;
};

// Every N yields the same config type, TableConfig, so registering two of them makes a duplicate;
// the number only gives each its own class and its own settings.
template <int N>
class TableParser final : public ConfigParser<TableConfig> {
public:
    static inline ParserSettings settings;
    std::string GetConfigName() const override { return settings.name; }
    std::string GetSubPath() const override { return settings.subPath; }
    bool LoadConfigFromBundle() const override { return settings.fromBundle; }

protected:
    Utility::Datas::Result<std::shared_ptr<TableConfig>> Parse(const std::string& text) override {
        // Counted before the text is looked at, so rejected and throwing parses count too, while a
        // missing file does not.
        ++settings.parses;
        if (text == "throw") throw std::runtime_error("line 3 is wider than the table");
        if (text == "bad") return {};
        auto config = std::make_shared<TableConfig>();
        // The tag shows in the text which of two competing parsers built the config.
        config->text = settings.tag + text;
        return {true, config};
    }
};

// A config of its own type and file ("Side<N>"), its parser marked to be read along with its
// bundle or not.
template <int N>
struct SideConfig final : IConfig {
    std::string text;
};
template <int N>
class SideParser : public ConfigParser<SideConfig<N>> {
public:
    // Static members exist once per N. AlongParser<N> inherits them, so its path and count are set
    // and read through SideParser<N>. The fixture does not reset them; a test using them has to do
    // so.
    static inline std::string subPath;
    static inline int parses = 0;
    std::string GetConfigName() const override { return "Side" + std::to_string(N); }
    std::string GetSubPath() const override { return subPath; }
    bool LoadConfigFromBundle() const override { return true; }

protected:
    Utility::Datas::Result<std::shared_ptr<SideConfig<N>>> Parse(const std::string& text) override {
        ++parses;
        auto config = std::make_shared<SideConfig<N>>();
        config->text = text;
        return {true, config};
    }
};
// Adds nothing but the ReadAlong base, which is the mark itself; SideParser used directly is the
// unmarked case.
template <int N>
class AlongParser final : public SideParser<N>, public ReadAlong {};

}  // namespace ProviderTests

using ProviderTests::TableConfig;
using ProviderTests::TableParser;

namespace {

class ConfigsProviderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The resource root is global to the process, so the old one is kept for TearDown to put
        // back; otherwise later tests would look in this test's folder.
        m_OldRoot = engine::Resources::Root();
        m_Assets = m_DataDir / "assets";
        std::filesystem::create_directories(m_Assets);
        engine::Resources::SetRoot(m_Assets);
        // Static settings outlive a test, so both parsers start again from the defaults with their
        // counts at 0.
        TableParser<1>::settings = {};
        TableParser<2>::settings = {};
        TableParser<2>::settings.tag = "second:";
    }
    void TearDown() override {
        engine::Resources::SetRoot(m_OldRoot);
        EngineTest::TearDown();
    }
    // Parser classes must be registered before this call. Calling it again replaces m_Context and
    // gives a provider with nothing kept; the raw pointer belongs to the context, so stop using an
    // earlier one after a rebuild.
    IConfigsProvider* Build() {
        m_Context = ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({});
        return m_Context->GetBean<IConfigsProvider>();
    }
    // ASSERT_TRUE returns from Put alone: a failed write marks the test as failed, but its
    // remaining steps still run.
    void Put(const std::string& relative, const std::string& text) { ASSERT_TRUE(engine::WriteFileAtomically(m_Assets / relative, text)); }
    // Folds failure into the text "<failed>", so one comparison covers both outcomes and a null
    // Value is not dereferenced.
    std::string Get(IConfigsProvider& provider) {
        auto result = provider.TryGetConfig<TableConfig>();
        return result.Success ? result.Value->text : "<failed>";
    }

    std::filesystem::path m_OldRoot, m_Assets;
    std::shared_ptr<ApplicationContext> m_Context;
};

}  // namespace

TEST_F(ConfigsProviderTest, FirstParserOfAConfigTypeWins) {
    ClassTable::Scoped classes(Describe<TableParser<1>>().Controller().Implements<IParser>(),
                               Describe<TableParser<2>>().Controller().Implements<IParser>());
    Put("Bundles/common/balance/Table.csv", "rows");
    IConfigsProvider* provider = Build();
    ASSERT_NE(provider, nullptr);
    // The first registered parser built this; the second would have given "second:rows".
    EXPECT_EQ(Get(*provider), "rows");
    EXPECT_EQ(TableParser<2>::settings.parses, 0);
    EXPECT_EQ(m_Log.Count("ConfigsProvider >>> Duplicate config type [ProviderTests::TableConfig] at initialize IConfigsProvider"), 1);
}

TEST_F(ConfigsProviderTest, SuccessesAreKeptAndFailuresTriedAgain) {
    ClassTable::Scoped classes(Describe<TableParser<1>>().Controller().Implements<IParser>());
    auto& settings = TableParser<1>::settings;
    settings.subPath = "";
    settings.fromBundle = false;
    IConfigsProvider* provider = Build();

    // A built-in config with no sub-path is "Configs/<name>".
    EXPECT_EQ(Get(*provider), "<failed>");
    EXPECT_TRUE(m_Log.Contains("Не смог загрузить конфиг TableConfig по пути [Table]"));
    EXPECT_TRUE(m_Log.Contains("Не смог загрузить конфиг ProviderTests::TableConfig"));

    Put("Configs/Table.csv", "bad");
    EXPECT_EQ(Get(*provider), "<failed>");
    EXPECT_EQ(Get(*provider), "<failed>");
    // One parse for each of the two "bad" requests. The earlier request found no file and never
    // reached the parser.
    EXPECT_EQ(settings.parses, 2);

    Put("Configs/Table.csv", "rows");
    auto first = provider->TryGetConfig<TableConfig>();
    auto second = provider->TryGetConfig<TableConfig>();
    ASSERT_TRUE(first.Success && second.Success);
    // The same pointer twice, so the second request was served from the kept config. The count of
    // 3 below confirms it: two rejected parses and one good one.
    EXPECT_EQ(first.Value, second.Value);
    EXPECT_EQ(settings.parses, 3);

    EXPECT_FALSE(provider->TryGetConfig<ProviderTests::OtherConfig>().Success);
    EXPECT_TRUE(m_Log.Contains("Не смог загрузить конфиг ProviderTests::OtherConfig"));
}

TEST_F(ConfigsProviderTest, BundleConfigsWaitForTheirBundleAndPreferItsCopy) {
    ClassTable::Scoped classes(Describe<TableParser<1>>().Controller().Implements<IParser>());
    // A shipped copy exists from the start, yet it is not used while the bundle is absent: the
    // fallback applies only once the bundle is there.
    Put("Configs/common/balance/Table.csv", "shipped");
    IConfigsProvider* provider = Build();

    EXPECT_EQ(Get(*provider), "<failed>");  // the bundle is not there yet
    EXPECT_TRUE(m_Log.Contains("BundlesDataLoadRequester >>> bundles map doesn't contain bundlewith path common/balance, you need load it before"));
    EXPECT_TRUE(m_Log.Contains("Не смог загрузить конфиг TableConfig по пути [common/balance/Table]"));

    Put("Bundles/common/balance/Table.csv", "from bundle");
    // The same provider sees the bundle as soon as its folder appears, and the bundle copy wins
    // over the shipped one.
    EXPECT_EQ(Get(*provider), "from bundle");
}

TEST_F(ConfigsProviderTest, BrokenBundleCopyFallsBackToTheShippedOne) {
    ClassTable::Scoped classes(Describe<TableParser<1>>().Controller().Implements<IParser>());
    Put("Bundles/common/balance/Table.csv", "throw");
    IConfigsProvider* provider = Build();

    // No copy shipped: a clean failure, tried again next time.
    EXPECT_EQ(Get(*provider), "<failed>");
    EXPECT_TRUE(m_Log.Contains("ParsersContainer >>> config [Table] is malformed: line 3 is wider than the table"));
    EXPECT_EQ(Get(*provider), "<failed>");
    // The exception from Parse ends as an ordinary failure and is not remembered, so each of the
    // two requests parsed again.
    EXPECT_EQ(TableParser<1>::settings.parses, 2);

    Put("Configs/common/balance/Table.csv", "shipped");
    // Clears the earlier messages, so the "malformed" line found below proves that this request
    // tried the bundle copy first.
    m_Log.Clear();
    EXPECT_EQ(Get(*provider), "shipped");
    EXPECT_TRUE(m_Log.Contains("ParsersContainer >>> config [Table] is malformed"));
    EXPECT_TRUE(m_Log.Contains("is read from the copy shipped with the game"));

    // A loaded bundle without the asset also gives way to the shipped copy.
    ClassTable::Scoped more(Describe<TableParser<2>>().Controller().Implements<IParser>());
    // Only the file goes; its folder stays, so the bundle still counts as loaded and just lacks
    // the asset.
    std::filesystem::remove(m_Assets / "Bundles/common/balance/Table.csv");
    // A fresh provider is needed because the old one keeps the config it has built. The result has
    // no "second:" prefix, so the first parser still wins with both registered.
    IConfigsProvider* fresh = Build();
    EXPECT_EQ(Get(*fresh), "shipped");
}

// A config read ahead is built once, from the text there when the reading started, and is
// what the first request gets, after the provider is initialized again too; a failed reading is tried again by the request after it, as a
// failed request is.
TEST_F(ConfigsProviderTest, AConfigReadAheadIsBuiltOnceFromTheTextThenAndHandedToTheFirstRequest) {
    ClassTable::Scoped classes(Describe<TableParser<1>>().Controller().Implements<IParser>());
    auto& settings = TableParser<1>::settings;
    Put("Bundles/common/balance/Table.csv", "rows");
    IConfigsProvider* provider = Build();
    provider->ReadAhead<TableConfig>();
    provider->ReadAhead<TableConfig>();
    // Overwriting right after ReadAhead is harmless only if the old text was taken before the call
    // returned. The request below must still give "rows".
    Put("Bundles/common/balance/Table.csv", "newer");
    // The game scene's container initializes the provider again with the same parsers.
    ASSERT_NE(dynamic_cast<ConfigsProvider*>(provider), nullptr);
    // Must not drop the pending reading: losing it would give "newer" below.
    dynamic_cast<ConfigsProvider*>(provider)->Initialize();
    auto first = provider->TryGetConfig<TableConfig>();
    ASSERT_TRUE(first.Success);
    EXPECT_EQ(first.Value->text, "rows");
    EXPECT_EQ(settings.parses, 1);
    // Built already: nothing more to read.
    provider->ReadAhead<TableConfig>();
    EXPECT_EQ(provider->TryGetConfig<TableConfig>().Value, first.Value);
    EXPECT_EQ(settings.parses, 1);

    Put("Bundles/common/balance/Table.csv", "bad");
    // The previous provider already holds a good config and would never look at the "bad" text.
    IConfigsProvider* fresh = Build();
    fresh->ReadAhead<TableConfig>();
    EXPECT_EQ(Get(*fresh), "<failed>");
    // One parse more than before: the request received the failed reading's result and did not
    // parse again itself. The next request does, giving 3.
    EXPECT_EQ(settings.parses, 2);
    EXPECT_TRUE(m_Log.Contains("ParsersContainer >>> config [Table] could not be read"));
    Put("Bundles/common/balance/Table.csv", "mended");
    EXPECT_EQ(Get(*fresh), "mended");
    EXPECT_EQ(settings.parses, 3);
}

// Reading one config of a bundle ahead brings along the configs of that bundle whose parsers
// are marked so, built from the text there then; an unmarked one and a marked one of another
// bundle are read only when asked for.
TEST_F(ConfigsProviderTest, AReadingAheadBringsAlongTheMarkedConfigsOfItsBundle) {
    using ProviderTests::AlongParser;
    using ProviderTests::SideConfig;
    using ProviderTests::SideParser;
    // Parser 1 is the one read ahead. Parsers 2 and 3 are marked, but only 2 shares its bundle; 4
    // shares the bundle but is not marked.
    ClassTable::Scoped classes(Describe<TableParser<1>>().Controller().Implements<IParser>(),
                               Describe<AlongParser<2>>().Controller().Implements<IParser>(),
                               Describe<AlongParser<3>>().Controller().Implements<IParser>(),
                               Describe<SideParser<4>>().Controller().Implements<IParser>());
    SideParser<2>::subPath = "common/balance";
    SideParser<3>::subPath = "common/other";
    SideParser<4>::subPath = "common/balance";
    SideParser<2>::parses = 0;
    for (const char* file : {"balance/Table", "balance/Side2", "other/Side3", "balance/Side4"})
        Put(std::string("Bundles/common/") + file + ".csv", "then");
    IConfigsProvider* provider = Build();
    provider->ReadAhead<TableConfig>();
    // Every file changes after the reading started, so "then" in a result means read ahead and
    // "later" means read on request.
    for (const char* file : {"balance/Table", "balance/Side2", "other/Side3", "balance/Side4"})
        Put(std::string("Bundles/common/") + file + ".csv", "later");

    // The argument is a null pointer used only for its type: element_type names the config to
    // request.
    auto text = [provider](auto config) {
        using Config = typename decltype(config)::element_type;
        auto result = provider->TryGetConfig<Config>();
        return result.Success ? result.Value->text : std::string("<failed>");
    };
    struct Case {
        const char* what;
        std::string got;
        const char* expected;
    };
    const Case cases[] = {
        {"the config read ahead", text(std::shared_ptr<TableConfig>()), "then"},
        {"marked, of its bundle", text(std::shared_ptr<SideConfig<2>>()), "then"},
        {"marked, of another bundle", text(std::shared_ptr<SideConfig<3>>()), "later"},
        {"of its bundle, unmarked", text(std::shared_ptr<SideConfig<4>>()), "later"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // The request took the config read along, without a second parse.
    EXPECT_EQ(SideParser<2>::parses, 1);
}

/*
 * Follows live ops from the JSON body of a request to the value a feature receives. The earlier
 * tests take one piece at a time: the three document shapes, the factories that fill them, the
 * status check, the URL and the age of a cached reply. The last one joins them through the
 * presenter and a local backend. Server settings and the presenter are static, so the fixtures
 * clear the settings and the last test unregisters its feature.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "content/liveops/ApplicationInfoHandlers.h"
#include "content/liveops/JsonFactory.h"
#include "content/liveops/KorvaneLiveOpsModel.h"
#include "content/liveops/LiveOpsPresenter.h"
#include "content/liveops/LiveOpsUrlBuilder.h"
#include "content/liveops/LiveOpsValidators.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/Application.h"

namespace live_ops_request_forms_tests_file {

using backend::Backend;
using Content::Settings::ServerSettings;
using nlohmann::json;
using namespace VexPlugins::LiveOps;

// Each document after the same properties: "a" twice, then "b".
TEST(LiveOpsRequestDocuments, EachDocumentWritesEveryFieldAndKeepsItsPropertiesItsOwnWay) {
    KorvaneLiveOpsRequestJson korvane;
    LiveOpsRequestJson current;
    LiveOpsRequestJsonLegacy legacy;
    // Before any property: null lists, an empty map, and the ids as null.
    EXPECT_EQ(korvane.ToJson(), (json{{"m_PlayerId", nullptr}, {"m_ApsFlyerId", nullptr}, {"m_Parameters", nullptr}}));
    EXPECT_EQ(current.ToJson(), (json{{"m_PlayerId", nullptr}, {"m_ApsFlyerId", nullptr}, {"m_Parameters", json::object()}}));
    EXPECT_EQ(legacy.ToJson(), (json{{"m_PlayerId", nullptr}, {"m_ApsFlyerId", nullptr}, {"m_Parameters", nullptr}}));
    // Driven through the common interface, so all three get identical calls and differ in how they
    // store them. The second "a" is the telling one: korvane appends it and ends with three
    // entries, current overwrites the map value, and legacy replaces the value in its list,
    // leaving two entries.
    for (IRequestJson* document : std::vector<IRequestJson*>{&korvane, &current, &legacy}) {
        document->SetJsonProperty("a", "1");
        document->SetJsonProperty("a", "2");
        document->SetJsonProperty("b", "3");
    }
    korvane.m_PlayerId = "player";
    EXPECT_EQ(korvane.ToJson()["m_Parameters"], json::parse(R"([{"key":"a","value":"1"},{"key":"a","value":"2"},{"key":"b","value":"3"}])"));
    EXPECT_EQ(korvane.ToJson()["m_PlayerId"], "player");
    EXPECT_EQ(current.ToJson()["m_Parameters"], json::parse(R"({"a":"2","b":"3"})"));
    EXPECT_EQ(legacy.ToJson()["m_Parameters"], json::parse(R"([{"key":"a","value":"2"},{"key":"b","value":"3"}])"));
}

// Replaces just the two id hooks, so the document stays the base's own, the one with an object for
// m_Parameters. The missing attribution id has to come out as a JSON null, not as an empty string
// or a dropped member.
class FixedIdsFactory final : public LiveOpsJsonFactoryObject {
protected:
    std::optional<std::string> PlayerId() const override { return "p-7"; }
    std::optional<std::string> AttributionId() const override { return std::nullopt; }
};

class LegacyFactory final : public JsonFactory {
protected:
    std::unique_ptr<IRequestJson> CreateDocument() const override { return std::make_unique<LiveOpsRequestJsonLegacy>(); }
};

TEST(LiveOpsRequestDocuments, AFactoryFillsItsDocumentWithThePropertiesSetSoFar) {
    TestLiveOpsJsonFactory factory;
    EXPECT_EQ(json::parse(factory.Create()), (json{{"m_PlayerId", nullptr}, {"m_ApsFlyerId", nullptr}, {"m_Parameters", nullptr}}));
    factory.SetProperty("language", "en");
    factory.SetProperty("language", "de");
    factory.m_UserId = "u";
    std::string made;
    bool ok = false;
    // The result is read right after the call with no frame run in between, so the callback must
    // fire before CreateAsync returns.
    factory.CreateAsync([&](const std::string& text, bool success) {
        made = text;
        ok = success;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(json::parse(made), json::parse(R"({"m_PlayerId":"u","m_ApsFlyerId":null,"m_Parameters":[{"key":"language","value":"de"}]})"));
    // Compact text, as it goes on the wire.
    EXPECT_EQ(made.find(' '), std::string::npos);
    FixedIdsFactory ids;
    ids.SetProperty("platform", "android");
    EXPECT_EQ(json::parse(ids.Create()), json::parse(R"({"m_PlayerId":"p-7","m_ApsFlyerId":null,"m_Parameters":{"platform":"android"}})"));
}

TEST(LiveOpsStatus, EachServerKindAcceptsItsOwnStatusOnlyAndAnErrorTextRefusesAny) {
    // Text that is no number must not fall back to 0: "20x" is refused by the 0 check, whereas the
    // empty status passes it. The error text is looked at apart from the status, so "200" with
    // "down" fails even though the number fits.
    const struct {
        const char* status;
        const char* error;
        bool by200, by0;
    } cases[] = {{"200", "", true, false}, {"0", "", false, true}, {"", "", false, true},  // an empty status reads as 0
                 {"500", "", false, false}, {"200", "down", false, false}, {"20x", "", false, false}, {"0", "bad", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + "/" + c.error);
        auto reply = LiveOpsResponceJsonContainer::FromJson(json{{"status", c.status}, {"error", c.error}, {"data", json::object()}}, nullptr);
        ASSERT_TRUE(reply);
        EXPECT_EQ(KorvaneLiveOpsModel::Accepts(*reply, Status200Validator()), c.by200);
        EXPECT_EQ(KorvaneLiveOpsModel::Accepts(*reply, Status0Validator()), c.by0);
    }
}

class LiveOpsUrlTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        ServerSettings::Set({});
        EngineTest::TearDown();
    }
};

TEST_F(LiveOpsUrlTest, TheUrlIsTheRegionsBaseThenAppPlatformVersionAndLive) {
    LiveOpsUrlBuilder builder("https://api.example");
    EXPECT_EQ(builder.GetUrl(), "");  // no live-ops server set
    Content::Settings::ServerBases bases;
    bases.liveOps = "https://live.example";
    bases.liveOpsRegional = "https://live-ru.example";
    // Set after the builder was made: GetUrl has to read the settings when called rather than keep
    // what it saw when constructed.
    ServerSettings::Set(bases);
    const std::string tail = "/com.roz.orvalis/android/" + engine::Application::Version() + "/live";
    EXPECT_EQ(builder.GetUrl(), "https://live.example/api" + tail);
    builder.SetUrl("RU");
    EXPECT_EQ(builder.GetUrl(), "https://live-ru.example/api" + tail);
    // Starts from "RU", so the first pass also shows that a later region replaces the earlier one.
    // The match is exact: lower-case "ru" gets the default base.
    for (const char* other : {"DE", "", "ru"}) {
        builder.SetUrl(other);
        EXPECT_EQ(builder.GetUrl(), "https://live.example/api" + tail) << other;
    }
    EXPECT_EQ(builder.Api(), "https://api.example");
    EXPECT_EQ(PlatformInfoHandler().GetInfo(), "android");
    EXPECT_EQ(CustomApplicationIdInfoHandler().GetInfo(), "com.roz.orvalis");
    EXPECT_FALSE(CustomApplicationIdInfoHandler().IsTestBuild());
    CustomInfoHandler custom;
    custom.m_CustomInstaller = "com.store";
    EXPECT_EQ(custom.GetInfo(), "com.store");
    EXPECT_EQ(ApplicationIdInfoHandler().GetInfo(), engine::Application::Identifier());

    KorvaneLiveOpsModel model;
    model.SetRegion("RU");
    EXPECT_EQ(model.RequestUrl(), "https://live-ru.example/api" + tail);
    model.SetUrlBuilder(nullptr);
    EXPECT_EQ(model.RequestUrl(), "");
}

// Reads the time through a pointer, so the test moves the model's clock by changing its own
// variable. That variable has to outlive the model; the test declares it first, and so destroys it
// last.
class ManualDates final : public IDateHandler {
public:
    explicit ManualDates(engine::WallTime* now) : m_Now(now) {}
    engine::WallTime Now() const override { return *m_Now; }

private:
    engine::WallTime* m_Now;
};

TEST_F(LiveOpsUrlTest, TheCachedReplyAgesByTheModelsDateHandler) {
    engine::WallTime now = engine::Clock::Get().Now();
    KorvaneLiveOpsModel model;
    model.SetDateHandler(std::make_unique<ManualDates>(&now));
    EXPECT_TRUE(model.InfoIsOutdated());
    // Storing a reply stamps it with the handler's time. The limit is inclusive: at an age of 1800
    // seconds the reply is still fresh, at 1801 it is outdated.
    model.SetResponseInfoJson(*LiveOpsResponceJsonContainer::FromJson(json{{"status", "200"}, {"error", ""}, {"data", json::object()}}, nullptr));
    EXPECT_EQ(model.LastInfoReceiveDate(), now);
    now += std::chrono::seconds(1800);
    EXPECT_FALSE(model.InfoIsOutdated());
    now += std::chrono::seconds(1);
    EXPECT_TRUE(model.InfoIsOutdated());
}

// A feature that takes {"threshold": n}.
struct Threshold final : ILiveOpsParams {
    int value = 0;
    bool Validate() const override { return value > 0; }
};
// Its value tells which path ran: 0 means nothing reached it, -1 that the defaults were applied,
// and 6 that the backend's parameters arrived.
class Feature final : public ILiveOpsImpl {
public:
    std::string ImplKey() const override { return "EventsInfo"; }
    void UpdateParameters(const ILiveOpsParams& parameters) override { value = static_cast<const Threshold&>(parameters).value; }
    void SetDefaultParameters() override { value = -1; }
    std::unique_ptr<ILiveOpsParams> ReadParameters(const json& value, std::string& error) const override {
        // Indexing a const json needs an object that has the key, so both are checked before the
        // member's type. A refusal returns null and names the cause in error.
        if (!value.is_object() || !value.contains("threshold") || !value["threshold"].is_number_integer()) {
            error = "Threshold";
            return nullptr;
        }
        auto params = std::make_unique<Threshold>();
        params->value = value["threshold"].get<int>();
        return params;
    }
    int value = 0;
};

class LiveOpsFormsTest : public testing_support::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // The base has to be set up first, since the URL comes from its backend. The key
        // "EventsInfo" below equals Feature::ImplKey, which is how the value finds the feature.
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
        ASSERT_TRUE(m_Backend.SetValues(R"({"liveops": {"EventsInfo": {"threshold": 6}}})"));
    }
    void TearDown() override {
        ServerSettings::Set({});
        BackendTest::TearDown();
    }
};

// The local backend answers the request however its body is written, and sees the same
// user properties in each.
TEST_F(LiveOpsFormsTest, TheBackendAnswersEveryRequestFormWithTheValues) {
    struct Form {
        const char* name;
        std::function<std::unique_ptr<IJsonFactory>()> make;
        std::string playerId;
    };
    const std::vector<Form> forms = {{"korvane", [] { return std::make_unique<TestLiveOpsJsonFactory>(); }, ""},
                                     {"current", [] { return std::make_unique<FixedIdsFactory>(); }, "p-7"},
                                     {"legacy", [] { return std::make_unique<LegacyFactory>(); }, ""}};
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        LiveOpsPresenter& presenter = LiveOpsPresenter::Instance();
        presenter.Model().SetJsonFactory(form.make());
        LiveOpsPresenter::SetUserProperty("language", "en");
        LiveOpsPresenter::SetUserProperty("platform", "android");
        auto feature = std::make_shared<Feature>();
        LiveOpsPresenter::RegisterImpl(feature, false);
        const int hits = m_Backend.Hits(Backend::LiveOps);
        LiveOpsPresenter::UpdateRemoteInfo();
        ASSERT_TRUE(RunUntil([] { return !LiveOpsPresenter::Instance().RequestInProgress(); }));
        EXPECT_EQ(m_Backend.Hits(Backend::LiveOps), hits + 1);
        EXPECT_EQ(m_Backend.LastLiveOpsRequest().properties, (std::map<std::string, std::string>{{"language", "en"}, {"platform", "android"}}));
        EXPECT_EQ(m_Backend.LastLiveOpsRequest().playerId, form.playerId);
        EXPECT_EQ(feature->value, 6);
        // The presenter is a singleton that outlives the round; without this the next Feature
        // would register under a key still held by the old one.
        LiveOpsPresenter::UnregisterImpl(feature);
    }
}

}  // namespace live_ops_request_forms_tests_file

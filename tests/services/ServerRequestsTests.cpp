/*
 * Exercises the server side of the player services against a local test backend. Requests go out
 * through ServerPostRequest, whose runner object carries them across frames, so the tests pump
 * frames until a callback arrives and then look at the result, the body the backend received and
 * the log. Further tests cover how a support letter's keys turn into reward descriptions, how
 * identities are kept in the preferences, and how push tokens and messages reach their handlers
 * through a container.
 */
#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "InstanceLookup.h"
#include "ServicesTestScene.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/Server/PlayerIdController.h"
#include "services/Server/PlayerRemoteDataMessage.h"
#include "services/Server/Push/GameUpdatePushObserver.h"
#include "services/Server/Push/MessagingDataController.h"
#include "services/Server/Push/ServerPushController.h"
#include "services/Server/ServerApiConstants.h"
#include "services/Server/ServerPostRequest.h"
#include "services/Server/UserID.h"
#include "services/Server/UserIdController.h"
#include "services/Server/UserNode.h"
#include "services/Server/WebRequest.h"

namespace server_requests_tests_file {

using backend::Backend;
using Meta::SupportMail::PlayerRemoteDataMessage;
using Meta::SupportMail::UserNode;
using Meta::SupportMail::WebRequest;
using Server::ServerPostRequest;

class ServerRequestsTest : public testing_support::BackendTest {
protected:
    // Keeps "called" apart from "success", so a callback that reports failure is not mistaken for
    // one that has not come yet. The value stays empty when the callback gets a null reply.
    struct Result {
        bool called = false;
        bool success = false;
        std::optional<UserNode> value;
        std::string error;
    };
    // Turns the asynchronous request into a plain call. The callback writes to locals by
    // reference, so Ask has to wait for it before returning. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    Result Ask(const std::string& url) {
        Result result;
        const Server::UserID body{"device-1", ""};
        ServerPostRequest::PostRequest<Server::UserID, WebRequest<UserNode>>(&body, url, [&](const WebRequest<UserNode>* reply, bool ok, const std::string& error) {
            result.called = true;
            result.success = ok;
            if (reply) result.value = reply->data;
            result.error = error;
        });
        EXPECT_TRUE(RunUntil([&] { return result.called; }));
        return result;
    }
};

TEST_F(ServerRequestsTest, OnlyAnHttpSuccessThatReadsIsASuccessAndEveryOutcomeCallsBack) {
    Server::ServerApiConstants api(m_Backend.Url());
    EXPECT_EQ(api.GetUserSave(), m_Backend.Url() + "/api/data/get");
    EXPECT_EQ(api.GetUserDataUrl(), m_Backend.Url() + "/api/mail");
    EXPECT_EQ(api.GetWatchUserDataUrl(), m_Backend.Url() + "/api/mail/seen");

    const Result plain = Ask(api.GetUserSave());
    ASSERT_TRUE(plain.success);
    EXPECT_FALSE(plain.value->player_id.empty());
    EXPECT_EQ(nlohmann::json::parse(m_Backend.LastBody(Backend::Identity)), (nlohmann::json{{"user_id", "device-1"}, {"user_name", ""}}));

    // The envelope is the caller's to read: a failing status over HTTP 200 is passed on.
    m_Backend.SetRawReply(Backend::Identity, R"({"status":"1","error":"busy","data":{"user_id":"u","player_id":"p"}})");
    // Success here means that the HTTP exchange worked and the body could be read. The envelope's
    // own status "1" and its error text do not change that, so callers must look at them
    // themselves.
    const Result status = Ask(api.GetUserSave());
    EXPECT_TRUE(status.success);
    EXPECT_EQ(status.value->player_id, "p");
    m_Backend.SetRawReply(Backend::Identity, "");

    // These faults cover an error status, two kinds of damaged body and a lost connection. The log
    // is cleared in every round, so the error found afterwards belongs to that fault and not to an
    // earlier one.
    for (const char* fault : {"500", "truncated", "malformed", "drop"}) {
        m_Backend.SetFault(Backend::Identity, *backend::Fault::Parse(fault));
        m_Log.Clear();
        const Result failed = Ask(api.GetUserSave());
        EXPECT_FALSE(failed.success) << fault;
        EXPECT_FALSE(failed.value) << fault;
        EXPECT_FALSE(failed.error.empty()) << fault;
        EXPECT_FALSE(m_Log.Errors().empty()) << fault;
    }
}

TEST_F(ServerRequestsTest, ARequestOfADestroyedRunnerNeverCallsBack) {
    bool called = false;
    const Server::UserID body{"device-1", ""};
    // The delay keeps the reply away long enough for the runner to be destroyed while its request
    // is still open.
    m_Backend.SetFault(Backend::Identity, *backend::Fault::Parse("delay:200"));
    ServerPostRequest::Post<Server::UserID>(&body, Url("/api/data/get"), [&](bool) { called = true; });
    engine::Object::Destroy(ServerPostRequest::Instance()->GetGameObject());
    Frames(2);
    // The result is not checked, because running out of time without a callback is the expected
    // outcome here.
    RunUntil([&] { return called; }, 60);
    EXPECT_FALSE(called);
    // The next request finds a new runner.
    ServerPostRequest::Post<Server::UserID>(&body, Url("/api/data/get"), [&](bool ok) { called = ok; });
    EXPECT_TRUE(RunUntil([&] { return called; }));
}

TEST_F(ServerRequestsTest, TheRunnerIsTheOneTheContainerOffers) {
    ServerPostRequest::Init();
    testing_support::ExpectInstanceAnswersWhatTheContainerOffers<ServerPostRequest>(
        &ServerPostRequest::Instance, [] { return engine::GameObject::Create("fake runner")->AddComponent<ServerPostRequest>(); });

    // A request sent while a runner is given runs on that runner.
    ServerPostRequest* real = ServerPostRequest::Instance();
    auto* given = engine::GameObject::Create("given runner")->AddComponent<ServerPostRequest>();
    auto entry = Hollin::Beans::Provide<ServerPostRequest>(given);
    bool called = false;
    const Server::UserID body{"device-1", ""};
    ServerPostRequest::Post<Server::UserID>(&body, Url("/api/data/get"), [&](bool) { called = true; });
    // Checked straight after Post, with no frame in between: the request is counted on its runner
    // at once. The wait at the end keeps the local flag alive until the callback has written to
    // it.
    EXPECT_EQ(given->ActiveRequests(), 1u);
    EXPECT_EQ(real->ActiveRequests(), 0u);
    EXPECT_TRUE(RunUntil([&] { return called; }));
}

TEST(SupportLetterRewardsTest, KeysBecomeRewardDescriptionsOfTypeIslandSubTypeAndAmount) {
    PlayerRemoteDataMessage letter;
    letter.m_id = "L";
    // A number after the underscore selects the island: gems_2 gives Island2, and no number gives
    // Island1. It is not copied blindly, as research_10 gives Island7. hard, soft and research
    // become sub-types of "currency". Of several amounts the first counts, so {1000, 4} gives
    // 1000.
    letter.m_RewardsCollection.m_Rewards = {{"gems_2", {30}}, {"hard", {5}}, {"soft_3", {1000, 4}}, {"research_10", {2}}};
    // An item's second field counts from one and its sub-type from zero: 3 becomes "2" and 1
    // becomes "0". The third field is the amount. Items follow the rewards in the result.
    letter.m_Items = {{"booster", 3, 2}, {"chest_6", 1, 1}};
    const auto configs = letter.GetRewardConfigs();
    const std::vector<std::array<std::string, 4>> expected = {{"gems", "Island2", "1", "30"},   {"currency", "Island1", "hard", "5"},
                                                              {"currency", "Island3", "soft", "1000"}, {"currency", "Island7", "research", "2"},
                                                              {"booster", "Island1", "2", "2"},   {"chest", "Island6", "0", "1"}};
    ASSERT_EQ(configs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(configs[i].RewardType(), expected[i][0]) << i;
        EXPECT_EQ(configs[i].RewardIsland(), expected[i][1]) << i;
        EXPECT_EQ(configs[i].RewardSubType(), expected[i][2]) << i;
        EXPECT_EQ(configs[i].RewardAmount(), expected[i][3]) << i;
    }
}

TEST_F(ServerRequestsTest, IdentitiesAreKeptInThePreferences) {
    PlayerIdController players;
    EXPECT_EQ(players.GetPlayerId(), "");
    // Written past the controller, after it has already answered once. Reading "stored" next shows
    // that it goes back to the preferences instead of keeping its first answer.
    engine::PlayerPrefs::SetString(PlayerIdController::m_PlayerIdKey, "stored");
    EXPECT_EQ(players.GetPlayerId(), "stored");
    players.SetPlayerId("P7");
    EXPECT_EQ(engine::PlayerPrefs::GetString(PlayerIdController::m_PlayerIdKey), "P7");
    EXPECT_EQ(players.GetPlayerId(), "P7");

    UserIdController users;
    // With no identity set by the test, the controller supplies a 32-character one, and asking
    // again must give the same one.
    const std::string device = users.GetUserId();
    EXPECT_EQ(device.size(), 32u);
    EXPECT_EQ(users.GetUserId(), device);
    users.SetUserId("mine");
    EXPECT_EQ(engine::PlayerPrefs::GetString(UserIdController::m_UserIdKey), "mine");
    EXPECT_EQ(users.GetUserId(), "mine");
}

// Stands in for the platform's push service. The events are public members, so a test can raise a
// token or a message itself and reach whoever subscribed through the interface.
class FakePushService final : public Server::Push::IPushMessaging {
public:
    engine::Event<const std::string&>& OnTokenReceived() override { return token; }
    engine::Event<const Server::Push::PushMessage&>& OnMessageReceived() override { return message; }
    engine::Event<const std::string&> token;
    engine::Event<const Server::Push::PushMessage&> message;
};

TEST_F(ServerRequestsTest, TheFirstPushTokenIsKeptUnloggedAndPushesGoToTheObserversOfTheirKey) {
    // Declared before the container, so it is destroyed after it and the subscribers do not
    // outlive the events they listen to. This fixture is not a ServicesTest, so the test provides
    // its own opener and links.
    FakePushService service;
    services_test::RecordingOpener opener;
    LinkSettings::Set({"help@mine.example", "https://mine.example/terms", "https://mine.example/store"});
    auto provided = Hollin::Beans::Provide<Server::Push::IPushMessaging>(&service);
    auto openerProvided = Hollin::Beans::Provide<services::IUrlOpener>(&opener);
    Hollin::Register<PlayerIdController, Server::Push::GameUpdatePushObserver, Server::Push::TestPushObserver,
                     Server::Push::MessagingDataController, Server::Push::PushObserversController,
                     Server::Push::ServerPushController, UserIdController>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({});
    auto* push = context->GetBean<Server::Push::ServerPushController>();
    auto* tokens = context->GetBean<Server::Push::MessagingDataController>();
    ASSERT_TRUE(push && tokens);

    service.token.Invoke("secret-token-1");
    // The first token wins. The second leaves one log line that says a token exists, and neither
    // value may show up in the log.
    service.token.Invoke("secret-token-2");
    EXPECT_EQ(tokens->DataToken(), "secret-token-1");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Server::Push::MessagingDataController::m_TokenPrefsKey), "secret-token-1");
    EXPECT_EQ(m_Log.Count("MessagingDataController >>> Token already exist"), 1);
    EXPECT_FALSE(m_Log.Contains("secret-token"));

    // The GameKey entry picks the observer. A message without that key, or with one that no
    // observer has, must pass without opening anything.
    service.message.Invoke({"server", {{"link", "x"}}});
    service.message.Invoke({"server", {{"GameKey", "Nobody"}}});
    EXPECT_TRUE(opener.opened.empty());
    service.message.Invoke({"server", {{"GameKey", "GameUpdate"}}});
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://mine.example/store"});
    service.message.Invoke({"server", {{"GameKey", "Test"}}});
    EXPECT_EQ(m_Log.Count("Test server push is success"), 1);
}

}  // namespace

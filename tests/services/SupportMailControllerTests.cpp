/*
 * Runs the support mail controller against a local backend, from the first identity request
 * through the mail query, the letter window and the payment to the report that a letter was seen.
 * The fixture builds the scene and the currencies, and its helpers run frames until requests have
 * been answered; tests then compare balances, the server's hit counts and last request bodies, the
 * saved record, the preferences and the log. A mail query leaves only when the game clock has
 * moved far enough since the last one, so tests call NextMinute() before Query(). Letters belong
 * to a player id, so an identity has to exist before they are given to the server. Much of the
 * checking is about paying a letter once, whatever the server or a restart does afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Backend.h"
#include "RewardsTestSupport.h"
#include "ServicesTestScene.h"
#include "UiDriver.h"
#include "content/InternetChecker.h"
#include "content/settings/ServerSettings.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/net/Http.h"
#include "services/Server/PlayerIdController.h"
#include "services/Server/ServerPostRequest.h"
#include "services/Server/UserIdController.h"
#include "services/Settings/SettingsController.h"
#include "services/SupportMail/SupportMailController.h"
#include "services/SupportMail/SupportMailScreensPrefab.h"
#include "world/Rewards/GrantsJournal.h"

namespace support_mail_controller_tests_file {

using Content::Settings::ServerSettings;
using Meta::SupportMail::SupportMailController;
using Meta::SupportMail::SupportMailScreensPrefab;
using backend::Backend;

// A letter in the server's form. The last argument is its seen mark: 0 is unread, 1 is seen and
// not offered to the player.
nlohmann::json Letter(const std::string& id, nlohmann::json rewards, nlohmann::json items = nlohmann::json::array(), int view = 0) {
    return {{"m_id", id},   {"m_Title", "Title " + id}, {"m_Sender", "Support"}, {"m_Body", "Text of " + id}, {"m_View", view},
            {"m_RewardsCollection", {{"m_Rewards", rewards}}}, {"m_Items", items}};
}
// The key joins the currency and the island number, and the count is a list holding the amount:
// Hard(25) is one reward of 25 hard currency for island 1.
nlohmann::json Hard(int amount) { return nlohmann::json::array({{{"m_key", "hard_1"}, {"m_count", {amount}}}}); }

class SupportMailTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ASSERT_TRUE(m_Backend.Start());
        // The backend's address is known only once it has started, so the settings come after
        // Start().
        ServerSettings::Set(ServerSettings::ForServer(m_Backend.Url()));
        InternetChecker::IsHaveInternetConnection = true;
        map = world_tests::Make<rewards_test::FakeMap>("Locations");
        soft = world_tests::Make<SoftCurrencyController>("SoftCurrency");
        hard = world_tests::Make<HardCurrencyController>("HardCurrency");
        auto* object = engine::GameObject::Create("Rewards");
        collectors = object->AddComponent<RewardCollectorsContainer>();
        auto* currencyCollector = object->AddComponent<CurrencyRewardCollector>();
        auto* softReceiver = object->AddComponent<SoftCurrencyReceiver>();
        auto* hardReceiver = object->AddComponent<HardCurrencyReceiver>();
        views = object->AddComponent<RewardViewConfiguratorsContainer>();
        auto* currencyViews = object->AddComponent<CurrencyRewardViewConfigurator>();
        auto* softViews = object->AddComponent<SoftCurrencyRewardViewReceiver>();
        auto* hardViews = object->AddComponent<HardCurrencyRewardViewReceiverDailyBonus>();
        mail = SupportMailScreensPrefab::Build(Root());
        SupportMailScreensPrefab::BuildHudButton(Root());
        // The components refer to each other through the context, so all of them exist and are
        // wired before the first of them is initialized below.
        m_Context = world_tests::Wire({map, soft, hard, collectors, currencyCollector, softReceiver, hardReceiver, views, currencyViews, softViews,
                                       hardViews, mail});
        world_tests::StartNewGame(soft, hard);
        soft->Initing();
        hard->Initing();
        collectors->PreInit();
        views->PreInit();
        currencyCollector->Initing();
        currencyViews->Initing();
        views->Initing();
        collectors->Initing();
        // The mail controller is built and wired but not started here. A test does that with
        // Start() or StartFresh(), so it can set up faults or call the controller directly before
        // any request is sent.
        StartUp();
    }
    void TearDown() override {
        m_Backend.Stop();
        // The server settings are shared by the process; clearing them keeps the stopped backend's
        // address from reaching a later test.
        ServerSettings::Set({});
        ServicesTest::TearDown();
    }
    // Returns whether the condition came true within the frame limit. It is tested before the
    // first frame, so a condition that already holds costs nothing, and it is called several times
    // per round, so it must have no side effects.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1);
            // Waits briefly for the network between frames; otherwise all the frames could be used
            // up before the backend had answered.
            if (!done()) net::Http::Get().WaitForActivity(5);
        }
        return done();
    }
    // Start-up of the controller as the game scene runs it: the record's load, then its stage.
    void Start(SupportMailController* controller, std::unique_ptr<Data> record = nullptr) {
        // A null record stands for a start without a save file.
        controller->Load(std::move(record));
        controller->Initing();
    }
    // The identity and the first mail reply of a fresh player.
    void StartFresh() {
        Start(mail);
        // The hit count alone says that the server got the request. Nothing in flight as well
        // means that the reply has been dealt with, so the record may be read.
        ASSERT_TRUE(RunUntil([&] { return m_Backend.Hits(Backend::Mail) == 1 && !InFlight(); }));
    }
    void GiveLetters(const std::vector<nlohmann::json>& letters) {
        // The letters are stored under the controller's player id, so the identity must have
        // arrived first.
        ASSERT_TRUE(m_Backend.SetLetters(mail->PlayerID(), nlohmann::json(letters).dump()));
    }
    // Past the minute between two mail queries.
    void NextMinute() { Frames(1, SupportMailController::m_QueryCountdown + 1); }
    // The countdown must have run out before this is called, or no request leaves and the wait
    // below fails. A faulty reply counts as a hit too, so this also serves the tests of failed
    // queries. An ASSERT in here ends the helper, not the test that called it.
    void Query(SupportMailController* controller) {
        const int before = m_Backend.Hits(Backend::Mail);
        controller->LoadInfoFromServer();
        ASSERT_TRUE(RunUntil([&] { return m_Backend.Hits(Backend::Mail) > before && !InFlight(); }));
    }
    static std::size_t InFlight() {
        auto* runner = Server::ServerPostRequest::Instance();
        // There may be no request runner yet, which counts as no requests.
        return runner ? runner->ActiveRequests() : 0;
    }
    // The argument includes inactive objects. The button is hidden when there is no mail, and
    // ButtonShown() has to find it in that state too.
    Meta::SupportMail::SupportMailButton* Button() const { return engine::Engine::Get().FindObjectOfType<Meta::SupportMail::SupportMailButton>(true); }
    Meta::SupportMail::SupportMailWindow* Window() const { return engine::Engine::Get().FindObjectOfType<Meta::SupportMail::SupportMailWindow>(true); }
    bool ButtonShown() const { return Button()->GetGameObject()->ActiveSelf(); }
    // Balances are compared as text, because the currencies hold numbers larger than the built-in
    // integers.
    std::string HardBalance() const { return hard->CurrencyValue()->ToString(); }
    std::string SoftBalance() const { return soft->GetCurrencyValue(Island::Island1)->ToString(); }
    // The fault must be a name that Parse() knows, as its result is used without a check; "none"
    // ends an earlier fault.
    void SetFault(const char* endpoint, const char* fault) { ASSERT_TRUE(m_Backend.SetFault(endpoint, *backend::Fault::Parse(fault))); }
    // A new start: the record goes through its saved form into a new controller, which asks
    // for the letters and reports what it owes; `record` may stand for a save of its own.
    void Restart(const nlohmann::json* record = nullptr) {
        nlohmann::json saved;
        // The old controller's record is written out before the controller is destroyed. Going
        // through JSON means that a field left out of the saved form would be lost here, as in a
        // real restart.
        mail->GetSave()->WriteFields(saved);
        auto loaded = DataRecordRegistry::Create("SupportMailData");
        ASSERT_TRUE(loaded);
        loaded->ReadFields(record ? *record : saved);
        engine::Object::Destroy(mail->GetGameObject());
        // Lets the destruction take effect before the new controller is made, so that two
        // controllers do not work on the same mail.
        Frames(1);
        mail = engine::GameObject::Create("Restarted")->AddComponent<SupportMailController>();
        m_Context->ConfigureObject(mail);
        // The new controller is a bare component, not one built by the prefab, so it is given the
        // existing button and window by hand.
        mail->m_SupportMailButton = Button();
        mail->m_SupportMailWindow = Window();
        NextMinute();
        // Counted before Start(), because starting sends the query by itself.
        const int before = m_Backend.Hits(Backend::Mail);
        Start(mail, std::move(loaded));
        // A paid letter that the server lists unread is reported again after the reply, so the
        // wait includes that report.
        ASSERT_TRUE(RunUntil([&] { return m_Backend.Hits(Backend::Mail) > before && !InFlight() && !mail->IsReporting(); }));
    }
    // Opens the mail with the HUD button and collects every waiting letter with OK.
    void CollectAll() {
        ASSERT_TRUE(testing_support::UiDriver::Click(Button()->ButtonEntity()));
        Settle();
        // An OK closes the window or shows the next letter. The limit of ten keeps a window that
        // never closes from hanging the test; use fewer letters than that with this helper.
        for (int i = 0; i < 10 && Visible(Window()); ++i) {
            ASSERT_TRUE(testing_support::UiDriver::Click(Window()->m_OkButton.Get()));
            Settle();
        }
        ASSERT_TRUE(RunUntil([&] { return !mail->IsReporting(); }));
    }

    Backend m_Backend{Backend::Options{}};
    // Tells the container that the fake map provides these two interfaces, so it can be wired
    // where they are asked for. The entry is scoped to the fixture, and as members are destroyed
    // in reverse order, the context below goes first.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<rewards_test::FakeMap>().MonoController().Implements<ICurrentLocation, ICurrencySprites>()};
    // These pointers own nothing: the components belong to their game objects. Restart() destroys
    // the object behind the mail pointer and points it at the new controller, so do not keep a
    // copy of it across a restart.
    rewards_test::FakeMap* map = nullptr;
    SoftCurrencyController* soft = nullptr;
    HardCurrencyController* hard = nullptr;
    RewardCollectorsContainer* collectors = nullptr;
    RewardViewConfiguratorsContainer* views = nullptr;
    SupportMailController* mail = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(SupportMailTest, AFreshPlayerGetsAnIdentityKeepsItAndNeverLogsTheRestoreKey) {
    StartFresh();
    const auto sent = nlohmann::json::parse(m_Backend.LastBody(Backend::Identity));
    EXPECT_EQ(sent, (nlohmann::json{{"user_id", UserIdController().GetUserId()}, {"user_name", ""}}));
    // The backend's own note of the identity it gave out is the reference for all the places
    // checked below.
    const auto given = nlohmann::json::parse(m_Backend.IdentityOf(sent["user_id"]));
    const Meta::SupportMail::SupportMailData& record = mail->Record();
    EXPECT_EQ(record.m_UserId, given["user_id"]);
    EXPECT_EQ(record.m_PlayerId, given["player_id"]);
    EXPECT_EQ(record.m_RestoreKey, given["restore_key"]);
    EXPECT_EQ(engine::PlayerPrefs::GetString(SupportMailController::m_SupportPlayerId), given["player_id"]);
    EXPECT_EQ(engine::PlayerPrefs::GetString(SupportMailController::m_UserId), given["user_id"]);
    EXPECT_EQ(engine::PlayerPrefs::GetString(SupportMailController::m_RestoreKey), given["restore_key"]);
    // The player id is stored twice, under the mail controller's key and under the one of
    // PlayerIdController; both must agree.
    EXPECT_EQ(engine::PlayerPrefs::GetString(PlayerIdController::m_PlayerIdKey), given["player_id"]);
    EXPECT_EQ(Hollin::Beans::Find<ISupportPlayerId>()->PlayerId(), given["player_id"]);
    EXPECT_EQ(nlohmann::json::parse(m_Backend.LastBody(Backend::Mail)), (nlohmann::json{{"player_id", given["player_id"]}}));
    // The restore key is in the record and the preferences by now, but its text must not be in the
    // log.
    EXPECT_FALSE(m_Log.Contains(given["restore_key"].get<std::string>()));
    // The settings' support letter names the player to the support desk.
    auto* settings = engine::GameObject::Create("SettingsController")->AddComponent<SettingsController>();
    m_Context->ConfigureObject(settings);
    // The text is URL-encoded: %3A is the colon and %20 the space of "UserID: ", followed by the
    // player id as the last thing in the letter.
    EXPECT_TRUE(settings->BuildSupportMail().ends_with("UserID%3A%20" + given["player_id"].get<std::string>())) << settings->BuildSupportMail();

    // The next start without a save file takes the identity from the preferences.
    auto* again = engine::GameObject::Create("Again")->AddComponent<SupportMailController>();
    m_Context->ConfigureObject(again);
    NextMinute();
    // Started without a record, so the identity can come only from the preferences. The identity
    // hit count staying at 1 shows that no new one was requested.
    Start(again);
    ASSERT_TRUE(RunUntil([&] { return m_Backend.Hits(Backend::Mail) == 2; }));
    EXPECT_EQ(m_Backend.Hits(Backend::Identity), 1);
    EXPECT_EQ(again->Record().m_RestoreKey, given["restore_key"]);
    EXPECT_FALSE(m_Log.Contains(given["restore_key"].get<std::string>()));
}

TEST_F(SupportMailTest, AFailedIdentityStoresNothingAndAsksForNoLetters) {
    for (const char* fault : {"500", "truncated", "malformed", "drop"}) {
        m_Backend.SetFault(Backend::Identity, *backend::Fault::Parse(fault));
        const int before = m_Backend.Hits(Backend::Identity);
        // The result starts as true, so that the false expected below must come from the callback.
        bool called = false, result = true;
        mail->GetNewUserKeys([&](bool ok) {
            called = true;
            result = ok;
        });
        ASSERT_TRUE(RunUntil([&] { return called; })) << fault;
        EXPECT_FALSE(result) << fault;
        // One request per call: a failure is handed to the caller and not tried again.
        EXPECT_EQ(m_Backend.Hits(Backend::Identity), before + 1) << fault;
        EXPECT_TRUE(mail->Record().m_UserId.empty()) << fault;
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(SupportMailController::m_UserId)) << fault;
    }
    m_Backend.SetFault(Backend::Identity, {});
    // This reply is well formed and reports no error, but its ids are empty. It has to be refused
    // like a failed one, or the player would be saved without an identity.
    m_Backend.SetRawReply(Backend::Identity, R"({"status":"0","error":"","data":{"user_id":"","player_id":"","restore_key":"x"}})");
    bool called = false;
    // The flag is set by a refusal alone; a callback reporting success would leave it false and
    // the wait would fail.
    mail->GetNewUserKeys([&](bool ok) { called = !ok; });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_TRUE(mail->Record().m_UserId.empty());
    EXPECT_EQ(m_Backend.Hits(Backend::Mail), 0);
}

TEST_F(SupportMailTest, ALetterPaysOnceAcrossAFailedSeenReportAndARestart) {
    StartFresh();
    GiveLetters({Letter("L1", Hard(25))});
    NextMinute();
    Query(mail);
    ASSERT_TRUE(ButtonShown());
    const std::string start = HardBalance();
    // The payment is local and the report follows it, so the letter is paid here although the
    // server never learns that it was seen.
    m_Backend.SetFault(Backend::MailSeen, *backend::Fault::Parse("500"));
    CollectAll();
    EXPECT_EQ(HardBalance(), std::to_string(std::stoi(start) + 25));
    EXPECT_EQ(m_Backend.Hits(Backend::MailSeen), 1);
    EXPECT_EQ(nlohmann::json::parse(m_Backend.LastBody(Backend::MailSeen)), (nlohmann::json{{"m_ids", {"L1"}}}));
    EXPECT_FALSE(ButtonShown());
    // The button is hidden but must not stay disabled, or it could not be pressed when the next
    // letter brings it back.
    EXPECT_TRUE(Button()->ButtonEntity()->interactable);

    // The server still counts the letter unread: it comes back, in this run and after a restart.
    NextMinute();
    Query(mail);
    EXPECT_FALSE(ButtonShown());
    // The record is taken before the controller is destroyed, since it is handed to the new one as
    // its save.
    auto saved = mail->GetSave();
    engine::Object::Destroy(mail->GetGameObject());
    Frames(1);
    m_Backend.SetFault(Backend::MailSeen, {});
    auto* restarted = engine::GameObject::Create("Restarted")->AddComponent<SupportMailController>();
    m_Context->ConfigureObject(restarted);
    restarted->m_SupportMailButton = Button();
    NextMinute();
    Start(restarted, std::move(saved));
    // Three reports by now: the one after collecting and the one after the second query, both
    // answered with 500, and the one of the restarted controller, which the server accepts.
    ASSERT_TRUE(RunUntil([&] { return m_Backend.Hits(Backend::MailSeen) == 3 && !restarted->IsReporting(); }));
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(HardBalance(), std::to_string(std::stoi(start) + 25));
    EXPECT_EQ(nlohmann::json::parse(m_Backend.Letters(restarted->PlayerID()))[0]["m_View"], 1);
    // The list of paid letters is what stops a second payment, and it holds the id once although
    // the letter was listed several times.
    EXPECT_EQ(restarted->Record().m_GrantedLetters, std::vector<std::string>{"L1"});
    // The server shows it seen now; the mark stays all the same.
    NextMinute();
    Query(restarted);
    EXPECT_EQ(restarted->Record().m_GrantedLetters, std::vector<std::string>{"L1"});
    EXPECT_EQ(HardBalance(), std::to_string(std::stoi(start) + 25));
}

TEST_F(SupportMailTest, HostileRewardsAreRefusedAndTheRestOfTheLetterPays) {
    StartFresh();
    const nlohmann::json rewards = nlohmann::json::array({
        {{"m_key", "hard_1"}, {"m_count", {-50}}},     // a negative amount
        {{"m_key", "hard_1"}, {"m_count", {0}}},       // nothing
        {{"m_key", "hard_1"}, {"m_count", nlohmann::json::array()}},
        {{"m_key", "diamonds_1"}, {"m_count", {9}}},   // no such currency
        {{"m_key", "hard_0"}, {"m_count", {9}}},       // no island 0
        {{"m_key", "hard_42"}, {"m_count", {9}}},      // nor 42
        {{"m_key", "hard_8"}, {"m_count", {9}}},       // the "current island" placeholder
        {{"m_key", "hard_x"}, {"m_count", {9}}},
        {{"m_key", "hard_1"}, {"m_count", {7}}},       // the one good reward
    });
    // The two large numbers are 2 to the power of 32 plus 1 and plus 50, so they would look
    // harmless after being cut to 32 bits. The last item has a number sent as text, which is not
    // converted.
    const nlohmann::json items = nlohmann::json::array({{{"collection", "nosuchthing"}, {"item_id", 1}, {"amount", 2}},
                                                        {{"collection", "booster"}, {"item_id", 1}, {"amount", -3}},
                                                        // cut to 32 bits, these would be item 1 and 50 of it
                                                        {{"collection", "booster"}, {"item_id", 4294967297}, {"amount", 1}},
                                                        {{"collection", "booster"}, {"item_id", 1}, {"amount", 4294967346}},
                                                        {{"collection", "booster"}, {"item_id", "1"}, {"amount", 1}}});
    // The same letter twice in one reply pays once.
    GiveLetters({Letter("H1", rewards, items), Letter("H1", Hard(1000))});
    NextMinute();
    Query(mail);
    const std::string start = HardBalance();
    // The query is done, so the errors counted below come from opening and collecting the letter.
    m_Log.Clear();
    ASSERT_TRUE(testing_support::UiDriver::Click(Button()->ButtonEntity()));
    Settle();
    ASSERT_TRUE(testing_support::UiDriver::Click(Window()->m_OkButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(Window())) << "the copy of the letter was collected with it";
    EXPECT_EQ(HardBalance(), std::to_string(std::stoi(start) + 7));
    // A lower bound: thirteen entries of the letter are bad, eight rewards and five items. The
    // exact messages are checked one by one below.
    EXPECT_GE(m_Log.Errors().size(), 10u);
    for (const char* refusal : {"has the amount -50", "has the amount 0", "reward \"hard_0\" names no island", "reward \"hard_8\" names no island",
                                "reward \"hard_x\" names no island", "item \"booster\" 1 has the amount -3",
                                "item \"booster\" 4294967297 has the item id 4294967297, which does not fit in 32 bits",
                                "item \"booster\" 1 has the amount 4294967346, which does not fit in 32 bits",
                                "has the item id \"1\", which is text, not a number"})
        EXPECT_TRUE(m_Log.Contains(refusal)) << refusal;
    EXPECT_TRUE(m_Log.Contains("reward \"hard_42\" names no island of the game"));
    EXPECT_TRUE(m_Log.Contains("diamonds"));
    EXPECT_TRUE(m_Log.Contains("nosuchthing"));
    EXPECT_FALSE(ButtonShown());
}

TEST_F(SupportMailTest, UnreadableMailRepliesShowNoButtonAndAreLogged) {
    StartFresh();
    // From the outside in: text that is no JSON, a letter list that is text, a letter whose seen
    // mark is text, and a reply that is a list instead of an object.
    const char* replies[] = {
        "not json at all",
        R"({"status":"0","error":"","data":{"m_Letters":"many"}})",
        R"({"status":"0","error":"","data":{"m_Letters":[{"m_id":"A","m_View":"no"}]}})",
        R"([1, 2, 3])",
    };
    for (const char* reply : replies) {
        m_Backend.SetRawReply(Backend::Mail, reply);
        m_Log.Clear();
        NextMinute();
        Query(mail);
        // The log has to name both the failed download and the unreadable reply, so a broken
        // server can be told from an empty mailbox.
        EXPECT_TRUE(m_Log.Contains("Download complete: False")) << reply;
        EXPECT_TRUE(m_Log.Contains("cannot be read")) << reply;
        EXPECT_FALSE(ButtonShown()) << reply;
    }
    for (const char* fault : {"500", "truncated", "drop"}) {
        m_Backend.SetRawReply(Backend::Mail, "");
        // A letter that could be paid is waiting, so the button staying hidden comes from the
        // failed transfer and not from an empty mailbox.
        GiveLetters({Letter("F1", Hard(5))});
        m_Backend.SetFault(Backend::Mail, *backend::Fault::Parse(fault));
        NextMinute();
        Query(mail);
        EXPECT_FALSE(ButtonShown()) << fault;
    }
}

TEST_F(SupportMailTest, LettersAreAskedForAtMostOnceAMinuteOfTheGameClock) {
    StartFresh();
    NextMinute();
    // Whether a query leaves at once; its reply may come during the frames that follow.
    auto asks = [&] {
        const std::size_t before = InFlight();
        mail->LoadInfoFromServer();
        // Compared with the number before the call, because a request from an earlier step may
        // still be in flight.
        return InFlight() == before + 1;
    };
    ASSERT_TRUE(asks());
    // Seconds since the last query: 30 and exactly 60 are refused, 60.5 asks; then 59.5 is refused
    // and 60.5 asks. Setting the clock back counts by distance: 61 back asks, so a corrected clock
    // does not block the mail for long, and 30 back from there does not.
    const struct {
        double seconds;
        bool asks;
    } steps[] = {{30, false}, {30, false}, {0.5, true}, {59.5, false}, {1, true}, {-61, true}, {-30, false}};
    for (const auto& step : steps) {
        if (step.seconds >= 0) Frames(1, step.seconds);
        else Utils::Timer::TimeMaster::AddOffset(static_cast<float>(step.seconds));  // the device clock set back
        EXPECT_EQ(asks(), step.asks) << step.seconds;
    }
}

TEST_F(SupportMailTest, ThreeLettersAreShownOneAfterAnotherAndEachOkReportsAllCollectedSoFar) {
    StartFresh();
    const nlohmann::json three = nlohmann::json::array(
        {{{"m_key", "hard_1"}, {"m_count", {1}}}, {{"m_key", "hard_1"}, {"m_count", {2}}}, {{"m_key", "hard_1"}, {"m_count", {3}}}});
    // The letter already seen has a reward of 99 that must not be paid, and it gets no window. The
    // last letter has no rewards, but is still shown and needs its own OK.
    GiveLetters({Letter("A", Hard(10)), Letter("B", three), Letter("Seen", Hard(99), {}, 1), Letter("C", nlohmann::json::array())});
    NextMinute();
    Query(mail);
    const std::string start = HardBalance();
    ASSERT_TRUE(testing_support::UiDriver::Click(Button()->ButtonEntity()));
    Settle();
    auto* window = Window();
    // The paid column is a running total: 10 for the first letter, then 1 + 2 + 3 more gives 16,
    // and the empty letter adds nothing. The reports grow the same way and include the letter that
    // was seen from the start.
    const struct {
        const char* title;
        std::size_t cells;
        nlohmann::json reported;
        int paid;
    } expected[] = {{"Title A", 1, {"A", "Seen"}, 10}, {"Title B", 3, {"A", "B", "Seen"}, 16}, {"Title C", 0, {"A", "B", "C", "Seen"}, 16}};
    for (const auto& step : expected) {
        ASSERT_TRUE(Visible(window));
        EXPECT_EQ(testing_support::UiDriver::TextOf(window->m_Title->GetGameObject()), step.title);
        EXPECT_EQ(window->Cells().size(), step.cells);
        // Up to two cells fit without scrolling, so of these letters only the one with three
        // rewards shows the bar.
        EXPECT_EQ(window->IsScrollBarShown(), step.cells > 2);
        ASSERT_TRUE(testing_support::UiDriver::Click(window->m_OkButton.Get()));
        Settle();
        ASSERT_TRUE(RunUntil([&] { return !mail->IsReporting(); }));
        auto sent = nlohmann::json::parse(m_Backend.LastBody(Backend::MailSeen))["m_ids"];
        // The order of the ids in a report is not part of the check; the expected lists are sorted
        // too.
        std::sort(sent.begin(), sent.end());
        EXPECT_EQ(sent, step.reported) << step.title;
        EXPECT_EQ(HardBalance(), std::to_string(std::stoi(start) + step.paid)) << step.title;
    }
    EXPECT_FALSE(Visible(window));
    EXPECT_FALSE(ButtonShown());
}

// What the game paid it remembers for good: a server that lists a paid letter unread again, in
// the same run or after a restart, gets it reported seen again and pays nothing.
TEST_F(SupportMailTest, APaidLetterPaysNothingMoreWhateverTheServerListsLater) {
    StartFresh();
    // Two ways for a paid letter to come back. In the first the report arrives, but the server
    // lists the letter unread anyway. In the others the report is lost; the letter is missing from
    // one reply and then returns unread. That gap matters: a controller that forgot paid letters
    // once they were no longer listed would pay again.
    const struct Step {
        const char* mailFault;  // how the server lists the letters
        bool restart;
    } restored[] = {{"unseen", true}, {"unseen", false}},
      lostReport[] = {{"no_letters", false}, {"none", false}},
      lostReportAcrossStarts[] = {{"no_letters", true}, {"none", true}};
    const struct {
        const char* letter;
        const char* seenFault;  // how the report of the collected letter fares
        std::vector<Step> steps;
    } stories[] = {
        {"Restored", "none", {std::begin(restored), std::end(restored)}},
        {"LostReport", "500", {std::begin(lostReport), std::end(lostReport)}},
        {"LostReportAcrossStarts", "500", {std::begin(lostReportAcrossStarts), std::end(lostReportAcrossStarts)}},
    };
    for (const auto& story : stories) {
        SCOPED_TRACE(story.letter);
        // Ends the mail fault that the last step of the previous story left behind, so that the
        // new letter is listed normally.
        SetFault(Backend::Mail, "none");
        SetFault(Backend::MailSeen, story.seenFault);
        GiveLetters({Letter(story.letter, Hard(40))});
        NextMinute();
        Query(mail);
        const std::string start = HardBalance();
        CollectAll();
        const std::string paid = (Utility::Datas::BigIntegerWrapper::Parse(start) + 40).ToString();
        // Stops the test if the first payment did not happen, since the unchanged balances below
        // would then prove nothing.
        ASSERT_EQ(HardBalance(), paid);
        // The server takes the reports from here on; the letter comes back unread all the same.
        SetFault(Backend::MailSeen, "none");
        for (const Step& step : story.steps) {
            SCOPED_TRACE(step.mailFault);
            SetFault(Backend::Mail, step.mailFault);
            // Taken before the restart or query, as both send the report by themselves.
            const int reports = m_Backend.Hits(Backend::MailSeen);
            if (step.restart) {
                Restart();
            } else {
                NextMinute();
                Query(mail);
                ASSERT_TRUE(RunUntil([&] { return !mail->IsReporting(); }));
            }
            EXPECT_EQ(HardBalance(), paid);
            EXPECT_FALSE(ButtonShown());
            // With no letters listed there is nothing to report, so this is checked for the other
            // replies.
            if (std::string(step.mailFault) != "no_letters") {
                EXPECT_EQ(m_Backend.Hits(Backend::MailSeen), reports + 1) << "a letter listed unread is reported seen again";
                EXPECT_EQ(nlohmann::json::parse(m_Backend.Letters(mail->PlayerID()))[0]["m_View"], 1);
            }
        }
        // Once, after several listings and restarts: a letter met again must not be added a second
        // time.
        EXPECT_EQ(std::count(mail->Record().m_GrantedLetters.begin(), mail->Record().m_GrantedLetters.end(), story.letter), 1);
    }
}

// A save of an earlier version kept a paid letter only until the server showed it seen; the
// journal of grants still names it, so it pays nothing when the server lists it unread again.
TEST_F(SupportMailTest, ALetterAnOlderSaveForgotIsKnownPaidByTheJournal) {
    // The journal exists before the letter is collected, so that the payment is entered in it.
    auto* journal = engine::GameObject::Create("Journal")->AddComponent<GrantsJournal>();
    journal->PreInit();
    StartFresh();
    GiveLetters({Letter("Old", Hard(40))});
    NextMinute();
    Query(mail);
    const std::string start = HardBalance();
    CollectAll();
    const std::string paid = HardBalance();
    // Without a real first payment the equal balance after the restart would say nothing.
    ASSERT_NE(paid, start);
    // A copy, not a reference: Restart() destroys the controller that holds the record, and the
    // player id is compared afterwards.
    const Meta::SupportMail::SupportMailData record = mail->Record();
    // The identity is kept and the list of paid letters is empty, so the saved record alone would
    // let the letter pay again.
    const nlohmann::json older = {{"m_IdCreated", false},      {"m_UserId", record.m_UserId},         {"m_PlayerId", record.m_PlayerId},
                                  {"m_UserName", record.m_UserName}, {"m_RestoreKey", record.m_RestoreKey}, {"m_GrantedLetters", nlohmann::json::array()}};
    SetFault(Backend::Mail, "unseen");
    Restart(&older);
    EXPECT_EQ(HardBalance(), paid);
    EXPECT_FALSE(ButtonShown());
    // The id found in the journal is put back into the record, so the next save knows the letter
    // as paid.
    EXPECT_EQ(mail->Record().m_GrantedLetters, std::vector<std::string>{"Old"});
    EXPECT_EQ(mail->Record().m_PlayerId, record.m_PlayerId);
}

// Amounts are read as the currencies hold them (both are big numbers); one that is not a
// whole number above zero, or cannot be read exactly, is refused with an error naming it as
// sent, and nothing is paid for it.
TEST_F(SupportMailTest, AmountsPayWholeOrAreRefusedNamedAsSent) {
    StartFresh();
    // The large amounts sit just past where narrower types fail: 2147483648 is one above the
    // largest 32-bit int, 4294967346 would be 50 after being cut to 32 bits, 8589935592 would be
    // 1000, and 9223372036854775808 is one above the largest signed 64-bit value. A fraction of
    // zero is fine, so 30.0 pays 30, while 2.5 is refused and not rounded.
    const struct {
        nlohmann::json rewards;
        const char* hardPaid;
        const char* softPaid;
        const char* refusal;  // in the error line; none when it pays
    } cases[] = {
        {{{{"m_key", "hard_1"}, {"m_count", {2147483648ull}}}}, "2147483648", "0", nullptr},
        {{{{"m_key", "hard_1"}, {"m_count", {4294967346ull}}}}, "4294967346", "0", nullptr},
        {{{{"m_key", "soft_1"}, {"m_count", {8589935592ull}}}}, "0", "8589935592", nullptr},
        {{{{"m_key", "soft_1"}, {"m_count", {9223372036854775808ull}}}}, "0", "9223372036854775808", nullptr},
        {{{{"m_key", "hard_1"}, {"m_count", {30.0}}}}, "30", "0", nullptr},
        // the same reward listed twice is two rewards, and two cells in the window
        {{{{"m_key", "hard_1"}, {"m_count", {5}}}, {{"m_key", "hard_1"}, {"m_count", {5}}}}, "10", "0", nullptr},
        {{{{"m_key", "soft_1"}, {"m_count", {1e300}}}}, "0", "0", "has the amount 1e+300, which is too large to be read exactly"},
        {{{{"m_key", "hard_1"}, {"m_count", {2.5}}}}, "0", "0", "has the amount 2.5, which is not a whole number"},
        {{{{"m_key", "hard_1"}, {"m_count", {-1}}}}, "0", "0", "has the amount -1"},
        {{{{"m_key", "hard_1"}, {"m_count", {true}}}}, "0", "0", "has the amount true, which is true or false, not a number"},
        {{{{"m_key", "hard_1"}, {"m_count", {"12"}}}}, "0", "0", "has the amount \"12\", which is text, not a number"},
        {{{{"m_key", "hard_1"}, {"m_count", {nullptr}}}}, "0", "0", "has the amount null, which is missing"},
        {{{{"m_key", "hard_1"}, {"m_count", "12"}}}, "0", "0", "has the count \"12\", which is not a list"},
        {{{{"m_key", "hard_1"}, {"m_count", {{1}}}}}, "0", "0", "has the amount [1], which is a list, not a number"},
    };
    std::vector<nlohmann::json> letters;
    // One letter per case, named N0, N1 and so on, in the order in which the window will show
    // them.
    for (std::size_t i = 0; i < std::size(cases); ++i) letters.push_back(Letter("N" + std::to_string(i), cases[i].rewards));
    GiveLetters(letters);
    NextMinute();
    Query(mail);
    ASSERT_TRUE(testing_support::UiDriver::Click(Button()->ButtonEntity()));
    Settle();
    using Utility::Datas::BigIntegerWrapper;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& each = cases[i];
        SCOPED_TRACE(each.rewards.dump());
        ASSERT_TRUE(Visible(Window()));
        // A refused reward gets no cell, so the player is not shown something that will not be
        // paid.
        EXPECT_EQ(Window()->Cells().size(), each.refusal ? 0u : each.rewards.size());
        const std::string hardBefore = HardBalance(), softBefore = SoftBalance();
        // Cleared before the OK, so a refusal found below was logged while this letter was being
        // collected.
        m_Log.Clear();
        ASSERT_TRUE(testing_support::UiDriver::Click(Window()->m_OkButton.Get()));
        Settle();
        EXPECT_EQ(HardBalance(), (BigIntegerWrapper::Parse(hardBefore) + BigIntegerWrapper::Parse(each.hardPaid)).ToString());
        EXPECT_EQ(SoftBalance(), (BigIntegerWrapper::Parse(softBefore) + BigIntegerWrapper::Parse(each.softPaid)).ToString());
        // The OK shows the next letter too, whose refusal is its own.
        std::vector<std::string> errors = m_Log.Errors();
        // Drops the lines about the next letter. The closing quote belongs to the pattern: in the
        // first round it removes the lines of "N1" but would not touch those of "N10".
        std::erase_if(errors, [&](const std::string& line) { return line.find("letter \"N" + std::to_string(i + 1) + "\"") != std::string::npos; });
        if (each.refusal) EXPECT_TRUE(m_Log.Contains(each.refusal)) << testing::PrintToString(errors);
        else EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
        // This number is what 2147483648 turns into when it is forced into a 32-bit int.
        EXPECT_FALSE(m_Log.Contains("-2147483648")) << "no amount is read through an int";
    }
    EXPECT_FALSE(Visible(Window()));
}

}  // namespace

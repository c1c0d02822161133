/*
 * Runs the backend inside the test process and talks to it over real HTTP on the loopback address,
 * comparing the replies with what the server object recorded. A server test starts its own
 * Backend, points a client at the port it reports, sets faults or values directly or through the
 * control endpoints, and stops the server at the end. Faults, hit counts and mailboxes therefore
 * do not carry over from one test to the next. The parsing of fault texts is tested without a
 * server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Backend.h"

using backend::Backend;
using backend::Fault;
using backend::FaultMode;

// Fault texts must come back from ToString exactly as they were parsed, arguments included, and a
// text outside the grammar must give an empty result instead of a default fault.
TEST(Fault, ParsesEveryModeAndRefusesTheRest) {
    EXPECT_EQ(Fault::Parse("delay:250")->delayMs, 250);
    EXPECT_EQ(Fault::Parse("random:42")->seed, 42u);
    // Zero is a legal argument for delay and quotes, so the parser cannot treat it as a missing
    // number.
    for (const char* text : {"none", "drop", "500", "truncated", "malformed", "huge", "delay:0", "wrong_hash", "bad_entry", "hang", "random:7",
                             "unseen", "no_letters", "endless", "quotes:0", "quotes:3"})
        EXPECT_EQ(Fault::Parse(text)->ToString(), text);
    // The refusals cover a missing number, trailing characters, a negative number, unknown words
    // and a status other than 500. The last quotes count is all digits and still refused, so that
    // argument has an upper bound.
    for (const char* text : {"", "delay:", "delay:-1", "delay:5x", "404", "slow", "random:", "random:x", "random:-3", "quotes:", "quotes:-1",
                             "quotes:99999999"})
        EXPECT_FALSE(Fault::Parse(text)) << text;
}

// The answers one endpoint gives under "random:SEED", as status codes (0: the connection broke).
std::vector<int> RandomAnswers(unsigned seed, int count) {
    Backend server(Backend::Options{});
    EXPECT_TRUE(server.Start());
    // The name "all" must reach more than the endpoint requested below, which is why the mode is
    // read back from Manifest while the requests go to /geoip.
    EXPECT_TRUE(server.SetFault("all", Fault{FaultMode::Random, 0, seed}));
    EXPECT_EQ(server.GetFault(Backend::Manifest).mode, FaultMode::Random);
    httplib::Client client("127.0.0.1", server.Port());
    std::vector<int> answers;
    for (int i = 0; i < count; ++i) {
        auto reply = client.Get("/geoip");
        // Packs the status and the body length into one number, so two replies with the same
        // status but different bodies can be told apart. A 200 with 120 bytes becomes 200120 and a
        // broken connection 0. Only the length modulo 1000 is kept, so 120 and 1120 bytes look the
        // same.
        answers.push_back(reply ? reply->status * 1000 + static_cast<int>(reply->body.size() % 1000) : 0);
    }
    server.Stop();
    return answers;
}

TEST(Backend, ARandomFaultIsDrawnPerRequestAndTheSameSeedGivesTheSameRun) {
    const std::vector<int> first = RandomAnswers(11, 40);
    // Each call starts a fresh server, so the second run draws from the beginning of the sequence
    // again.
    EXPECT_EQ(first, RandomAnswers(11, 40));
    // This holds for these two seeds, not for every pair; a change in how faults are drawn may
    // call for other seeds or a longer run.
    EXPECT_NE(first, RandomAnswers(12, 40));
    // Plain answers and several kinds of fault come up.
    EXPECT_GE(std::set<int>(first.begin(), first.end()).size(), 3u);
}

TEST(Backend, TheControlEndpointSetsFaultsAndTheCountry) {
    Backend server(Backend::Options{});
    ASSERT_TRUE(server.Start());
    EXPECT_GT(server.Port(), 0);
    httplib::Client client("127.0.0.1", server.Port());

    // The control endpoint takes the endpoint's text name, and geoip_regional has to land on
    // GeoIpRegional.
    auto ok = client.Post("/control/fault", R"({"endpoint": "geoip_regional", "fault": "delay:40"})", "application/json");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(server.GetFault(Backend::GeoIpRegional).mode, FaultMode::Delay);
    // An unknown endpoint, an unknown fault and a body that is not JSON are each refused with 400.
    for (const char* body : {R"({"endpoint": "nowhere", "fault": "500"})", R"({"endpoint": "geoip", "fault": "slow"})", "not json"}) {
        auto refused = client.Post("/control/fault", body, "application/json");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }
    // The refused request that named geoip must not have left a fault behind.
    EXPECT_EQ(server.GetFault(Backend::GeoIp).mode, FaultMode::None);

    // Only the country code is overridden; the name in the same reply still comes from the file.
    ASSERT_TRUE(client.Post("/control/country", R"({"country": "RU"})", "application/json"));
    auto geo = client.Get("/geoip");
    ASSERT_TRUE(geo);
    EXPECT_EQ(nlohmann::json::parse(geo->body)["data"]["countryCode"], "RU");
    EXPECT_EQ(nlohmann::json::parse(geo->body)["data"]["countryName"], "Local network");  // from assets/Backend/geoip.json
    // One fetch gives one hit: the posts to the control endpoints are not counted against GeoIp.
    EXPECT_EQ(server.Hits(Backend::GeoIp), 1);

    server.SetFault(Backend::GeoIp, {FaultMode::Truncated, 0});
    auto cut = client.Get("/geoip");
    ASSERT_TRUE(cut);
    // With exceptions switched off, parse returns a discarded value for broken JSON instead of
    // throwing, so the cut body can be checked directly.
    EXPECT_TRUE(nlohmann::json::parse(cut->body, nullptr, false).is_discarded());
    server.Stop();
}

// "quotes" keeps a reply valid JSON while it grows by twice the count; "endless" streams until
// the client lets go; both count what they hand out.
TEST(Backend, QuotesGrowAReplyThatStaysJsonAndAnEndlessBodyGoesOnUntilTheClientLetsGo) {
    Backend server(Backend::Options{});
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.Port());
    const auto plain = client.Get("/geoip");
    ASSERT_TRUE(plain);
    // The counter covers the body alone, without the response headers.
    EXPECT_EQ(server.BytesSent(Backend::GeoIp), plain->body.size());
    ASSERT_TRUE(server.SetFault(Backend::GeoIp, *Fault::Parse("quotes:1000")));
    const auto quoted = client.Get("/geoip");
    ASSERT_TRUE(quoted);
    const auto reply = nlohmann::json::parse(quoted->body);
    // Parsing undoes the escapes, which leaves 1000 plain quote characters.
    EXPECT_EQ(reply["data"]["quotes"], std::string(1000, '"'));
    EXPECT_EQ(reply["data"]["countryCode"], "DE");
    // The new member adds 12 characters around its value, and each of the 1000 quotes takes two
    // bytes as an escaped character, so the body grows by 2012 bytes. The leading comma counts
    // because the object already has other members.
    EXPECT_EQ(quoted->body.size(), plain->body.size() + std::string(R"(,"quotes":"")").size() + 2000);

    ASSERT_TRUE(server.SetFault(Backend::Bundle, *Fault::Parse("endless")));
    // Taken as a baseline so that the checks below measure this one download.
    const std::size_t before = server.BytesSent(Backend::Bundle);
    std::size_t received = 0;
    // Returning false from the receiver makes httplib cancel the download. The limit is 4194304
    // bytes, and the chunk that reaches it is still added to the count.
    const auto endless = client.Get("/bundles/common/balance.bundle", [&](const char*, std::size_t length) {
        received += length;
        return received < (std::size_t{4} << 20);  // stops reading after 4 MiB
    });
    // A cancelled download yields a result without a response, even though the data arrived as
    // intended.
    EXPECT_FALSE(endless);
    EXPECT_GE(received, std::size_t{4} << 20);
    // The server counts a chunk once its write returns, which can be after the client has read
    // it: the count is final only when the server's threads have ended.
    server.Stop();
    EXPECT_GE(server.BytesSent(Backend::Bundle) - before, std::size_t{4} << 20);
    // The upper bound is loose because the server can write data into socket buffers that the
    // client never reads.
    EXPECT_LT(server.BytesSent(Backend::Bundle) - before, std::size_t{64} << 20) << "it stopped when the client let go";
}

TEST(Backend, AHangTakesTheRequestAndSaysNothingUntilTheServerStops) {
    Backend server(Backend::Options{});
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(server.SetFault(Backend::GeoIp, *Fault::Parse("hang")));
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(3600);  // only the server may end this request
    httplib::Result reply{nullptr, httplib::Error::Unknown};
    // Get blocks until the server lets go, so it needs its own thread while this one stops the
    // server.
    std::thread request([&] { reply = client.Get("/geoip"); });
    // Taken: the handler has it. Stopping lets it go without a word, long before the bound.
    while (server.Hits(Backend::GeoIp) == 0) std::this_thread::yield();
    // Stop has to come before join: the request ends only when the server does, and joining first
    // would wait for the read timeout.
    server.Stop();
    request.join();
    EXPECT_FALSE(reply) << (reply ? reply->status : 0);
}

TEST(Backend, TheRemoteValuesComeFromTheirFileAndChangeThroughTheControlEndpoint) {
    Backend server(Backend::Options{});
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.Port());
    // The version is part of the path, and the server records it from there: 1.2.3 is what
    // LastLiveOpsVersion gives below.
    auto live = client.Post("/api/com.roz.orvalis/android/1.2.3/live", R"({"m_PlayerId":null,"m_ApsFlyerId":null,"m_Parameters":null})", "application/json");
    ASSERT_TRUE(live);
    auto reply = nlohmann::json::parse(live->body);
    // This status is a string inside the JSON envelope, separate from the HTTP status.
    EXPECT_EQ(reply["status"], "200");
    EXPECT_EQ(reply["error"], "");
    EXPECT_TRUE(reply["data"]["MinimalVersion"].contains("min_version"));  // from tools/backend/liveops.json
    EXPECT_EQ(server.LastLiveOpsVersion(), "1.2.3");
    EXPECT_FALSE(client.Get("/balance/table")->body.empty());

    // One post can change several sections; a section it leaves out, such as the balance version,
    // keeps its value.
    auto changed = client.Post("/control/values", R"({"liveops": {"TopBanner": {"min_level": 3}}, "balance_table": "h\r\n"})", "application/json");
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
    // The section is replaced, not merged: after this post TopBanner is its only member and
    // MinimalVersion is gone.
    EXPECT_EQ(nlohmann::json::parse(server.LiveOpsData()), (nlohmann::json{{"TopBanner", {{"min_level", 3}}}}));
    EXPECT_EQ(client.Get("/balance/table")->body, "h\r\n");
    EXPECT_TRUE(nlohmann::json::parse(client.Get("/balance/version")->body)["data"].contains("Version"));  // untouched
    // In order: a section that must be an object, one that must be a string, an unknown section
    // name, a top level that is not an object, and text that is not JSON.
    for (const char* body : {R"({"liveops": []})", R"({"balance_table": 3})", R"({"prices": {}})", "[]", "not json"}) {
        auto refused = client.Post("/control/values", body, "application/json");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }
    // The refused posts leave the last accepted values in place.
    EXPECT_EQ(nlohmann::json::parse(server.LiveOpsData()), (nlohmann::json{{"TopBanner", {{"min_level", 3}}}}));
    server.Stop();
}

// Every form of the live-ops request body is answered with the values; anything else with
// the status 400 and the reason.
TEST(Backend, TheLiveOpsEndpointAnswersEachRequestFormAndRefusesOtherBodies) {
    Backend server(Backend::Options{});
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.Port());
    using Properties = std::map<std::string, std::string>;
    // The properties and the player are compared only for accepted bodies. A null player id is
    // expected to be recorded as an empty string.
    const struct {
        const char* body;
        bool accepted;
        Properties properties;
        const char* player;
    } cases[] = {
        // The Korvane body, before and after a user property is set.
        {R"({"m_PlayerId":null,"m_ApsFlyerId":null,"m_Parameters":null})", true, {}, ""},
        {R"({"m_PlayerId":"p1","m_ApsFlyerId":"a1","m_Parameters":[{"key":"platform","value":"android"},{"key":"platform","value":"ios"}]})", true,
         {{"platform", "ios"}}, "p1"},
        // The current body: a map of properties.
        {R"({"m_PlayerId":"p2","m_ApsFlyerId":null,"m_Parameters":{"language":"en","app_version":"1.0"}})", true,
         {{"language", "en"}, {"app_version", "1.0"}}, "p2"},
        // The legacy body: a list of parameters, one per key.
        {R"({"m_PlayerId":null,"m_ApsFlyerId":null,"m_Parameters":[{"key":"language","value":"de"}]})", true, {{"language", "de"}}, ""},
        {"{}", false, {}, ""},
        {"not json", false, {}, ""},
        {R"({"m_PlayerId":3,"m_ApsFlyerId":null,"m_Parameters":null})", false, {}, ""},
        {R"({"m_PlayerId":null,"m_ApsFlyerId":null,"m_Parameters":[{"key":"a"}]})", false, {}, ""},
        {R"({"m_PlayerId":null,"m_ApsFlyerId":null,"m_Parameters":{"a":1}})", false, {}, ""},
        {R"({"m_PlayerId":null,"m_ApsFlyerId":null,"m_Parameters":"a"})", false, {}, ""},
    };
    for (const auto& c : cases) {
        // Adds the request body to any failure message below, since all the cases share the same
        // checks.
        SCOPED_TRACE(c.body);
        auto live = client.Post("/api/com.roz.orvalis/android/1.2.3/live", c.body, "application/json");
        ASSERT_TRUE(live);
        const auto reply = nlohmann::json::parse(live->body);
        // A refusal is read from the JSON envelope: a status of 400, a reason and null data. What
        // the server recorded is not checked for it.
        if (!c.accepted) {
            EXPECT_EQ(reply["status"], "400");
            EXPECT_NE(reply["error"].get<std::string>().find("bad request body"), std::string::npos);
            EXPECT_TRUE(reply["data"].is_null());
            continue;
        }
        EXPECT_EQ(reply["status"], "200");
        EXPECT_TRUE(reply["data"].contains("MinimalVersion"));
        // Null, a list and a map of parameters all end up as one map. When a list repeats a key
        // the later entry wins: platform given as android and then ios is recorded as ios.
        EXPECT_EQ(server.LastLiveOpsRequest().properties, c.properties);
        EXPECT_EQ(server.LastLiveOpsRequest().playerId, c.player);
    }
}

TEST(Backend, TheGameServerGivesEachDeviceOneIdentityAndKeepsTheLettersSeen) {
    Backend server(Backend::Options{});
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.Port());
    // Uses EXPECT because a gtest ASSERT returns without a value and cannot stand in a lambda that
    // returns one. A lost connection gives null JSON.
    auto identity = [&](const std::string& user) {
        auto reply = client.Post("/api/data/get", nlohmann::json{{"user_id", user}, {"user_name", ""}}.dump(), "application/json");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? nlohmann::json::parse(reply->body)["data"] : nlohmann::json();
    };
    const auto first = identity("device-a");
    EXPECT_EQ(first["user_id"], "device-a");
    EXPECT_FALSE(first["player_id"].get<std::string>().empty());
    EXPECT_FALSE(first["restore_key"].get<std::string>().empty());
    // Compares the whole data object, so a repeated request must return the same player id and
    // restore key, not new ones.
    EXPECT_EQ(identity("device-a"), first);
    EXPECT_NE(identity("device-b")["player_id"], first["player_id"]);
    // The user id must be present, not empty and a string.
    for (const char* body : {"not json", R"({"user_name": "x"})", R"({"user_id": ""})", R"({"user_id": 7})"}) {
        auto refused = client.Post("/api/data/get", body, "application/json");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }

    // Mailboxes are addressed by the player id the server handed out, not by the device's user id.
    const std::string player = first["player_id"];
    const nlohmann::json letters = nlohmann::json::array({{{"m_id", "A"}, {"m_View", 0}}, {{"m_id", "B"}, {"m_View", 0}}});
    auto put = client.Post("/control/letters", nlohmann::json{{"player_id", player}, {"letters", letters}}.dump(), "application/json");
    ASSERT_TRUE(put && put->status == 200);
    // The letters are a list here, but its element is not an object, so the whole post is refused.
    auto refusedPut = client.Post("/control/letters", R"({"player_id": "p", "letters": [1]})", "application/json");
    ASSERT_TRUE(refusedPut);
    EXPECT_EQ(refusedPut->status, 400);
    // Collects the m_View marks in mailbox order. A failed fetch gives an empty list, which cannot
    // be mistaken for two unread letters.
    auto views = [&] {
        auto reply = client.Post("/api/mail", nlohmann::json{{"player_id", player}}.dump(), "application/json");
        std::vector<int> out;
        if (!reply || reply->status != 200) return out;
        const auto body = nlohmann::json::parse(reply->body);
        for (const auto& letter : body["data"]["m_Letters"]) out.push_back(letter["m_View"]);
        return out;
    };
    EXPECT_EQ(views(), (std::vector<int>{0, 0}));
    // A report that fails is not kept; one that succeeds marks its letters only.
    server.SetFault(Backend::MailSeen, {FaultMode::ServerError, 0});
    // The report carries letter ids only and names no player.
    auto failed = client.Post("/api/mail/seen", R"({"m_ids": ["B"]})", "application/json");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
    EXPECT_EQ(views(), (std::vector<int>{0, 0}));
    // A default Fault clears the error, so the same report can now succeed.
    server.SetFault(Backend::MailSeen, {});
    ASSERT_TRUE(client.Post("/api/mail/seen", R"({"m_ids": ["B"]})", "application/json"));
    EXPECT_EQ(views(), (std::vector<int>{0, 1}));
    // The report answered with 500 counts as a hit too, which makes two.
    EXPECT_EQ(server.Hits(Backend::MailSeen), 2);
    server.Stop();
}

// A server that forgets: "unseen" lists every letter unread whatever was reported, "no_letters"
// lists none; the mailbox itself keeps its seen marks. A new mailbox starts with the values'
// letters, which a file of letters can give.
TEST(Backend, TheCommonLettersFillNewMailboxesAndTheMailFaultsForget) {
    // The process id keeps test programs running at the same time from writing to the same file.
    const auto file = std::filesystem::temp_directory_path() / ("backend-letters-" + std::to_string(::getpid()) + ".json");
    {
        // The inner scope closes the stream, so the letters are fully written before the server is
        // given the file.
        std::ofstream out(file);
        out << R"([{"m_id": "A", "m_View": 0, "m_RewardsCollection": {"m_Rewards": [{"m_key": "soft_1", "m_count": [9223372036854775808]}]}},
                   {"m_id": "B", "m_View": 0}])";
    }
    Backend::Options options;
    options.letters = file;
    Backend server(options);
    ASSERT_TRUE(server.Start());
    httplib::Client client("127.0.0.1", server.Port());
    // Returns null JSON when the fetch fails; looping over that gives no elements, so views then
    // returns an empty list.
    auto mail = [&](const std::string& player) {
        auto reply = client.Post("/api/mail", nlohmann::json{{"player_id", player}}.dump(), "application/json");
        return reply && reply->status == 200 ? nlohmann::json::parse(reply->body)["data"]["m_Letters"] : nlohmann::json();
    };
    auto views = [&](const std::string& player) {
        std::vector<int> out;
        for (const auto& letter : mail(player)) out.push_back(letter["m_View"]);
        return out;
    };
    const auto first = mail("P1");
    ASSERT_EQ(first.size(), 2u);
    // The count is 2 to the power 63, one more than a signed 64-bit integer holds. Comparing the
    // dumped text shows that every digit survived; a double would print in exponent form.
    EXPECT_EQ(first[0]["m_RewardsCollection"]["m_Rewards"][0]["m_count"][0].dump(), "9223372036854775808");
    ASSERT_TRUE(client.Post("/api/mail/seen", R"({"m_ids": ["A"]})", "application/json"));
    EXPECT_EQ(views("P1"), (std::vector<int>{1, 0}));
    // P2's mailbox is first opened after A was marked for P1, so this also shows that the mark did
    // not reach the common letters.
    EXPECT_EQ(views("P2"), (std::vector<int>{0, 0}));  // a mailbox of its own
    server.SetFault(Backend::Mail, *Fault::Parse("unseen"));
    EXPECT_EQ(views("P1"), (std::vector<int>{0, 0}));
    server.SetFault(Backend::Mail, *Fault::Parse("no_letters"));
    EXPECT_EQ(views("P1"), std::vector<int>{});
    server.SetFault(Backend::Mail, {});
    // With the fault cleared the earlier mark shows again: the faults altered the replies, not the
    // mailbox.
    EXPECT_EQ(views("P1"), (std::vector<int>{1, 0}));
    // The section can be set while it runs; only a list of letter objects is taken.
    ASSERT_TRUE(server.SetValues(R"({"letters": [{"m_id": "C"}]})"));
    // Asks for a player not seen before, because P1 and P2 already have mailboxes filled from the
    // earlier letters.
    EXPECT_EQ(mail("P3")[0]["m_id"], "C");
    for (const char* bad : {R"({"letters": {}})", R"({"letters": [1]})"}) EXPECT_FALSE(server.SetValues(bad)) << bad;
    server.Stop();
    std::filesystem::remove(file);
}

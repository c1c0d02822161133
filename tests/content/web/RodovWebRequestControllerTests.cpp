/*
 * Exercises the request queue from the outside, as a caller of Get and Post sees it. A request
 * waits in the controller until a tick takes it out, either from the HandleRequests coroutine that
 * StartPump launches or from Tick called by hand. Its end is reported through the callback and
 * then through the returned future, while a cancelled request completes its future alone. The
 * backend's faults must be set before the attempt they are meant to hit, and RunUntil or Seconds
 * then moves frames and time forward. Hit counters and the log build up within a test, so loops
 * compare differences or clear the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "BackendFixture.h"
#include "content/liveops/UserCountryDto.h"
#include "content/web/Response.h"
#include "content/web/RodovWebRequestController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimits.h"
#include "platform/net/CurlHttpService.h"
#include "platform/net/Http.h"
#include "platform/tasks/Task.h"

namespace rodov_web_request_controller_tests_file {

using namespace Common::RodovWebRequestSystem;
using Common::Analytics::UserCountryDto;
using backend::Backend;
using backend::Fault;
using backend::FaultMode;

// Holds no behaviour of its own. StartCoroutine is called on a component, and this gives
// HandleRequests one to run on.
class PumpHost final : public engine::Component {};

// Written by the callback that Get installs. A calls value of 0 means the callback never ran,
// which is how the tests tell a cancelled request from a failed one, where calls is 1 and ok is
// false.
struct Outcome {
    int calls = 0;
    bool ok = false;
    RodovResponse<UserCountryDto> response;
};

class RequestQueueTest : public testing_support::BackendTest {
protected:
    // The base set-up comes first so that the controller is initialised with the fixture already
    // in place. No pump is started here, so a test can fill the queue before anything is sent.
    void SetUp() override {
        BackendTest::SetUp();
        controller.Init();
    }
    void StartPump() { engine::GameObject::Create("pump")->AddComponent<PumpHost>()->StartCoroutine(controller.HandleRequests()); }
    // Mind the order: here retries come before the time-out, while RequestParams takes the
    // time-out first. Params("/geoip", 3, 60) therefore means three retries with 60 seconds for an
    // attempt. The null body suits a GET.
    RequestParams Params(const std::string& path, int retries = 0, int timeout = 5) const { return RequestParams(Url(path), nullptr, timeout, retries); }
    // The callback keeps a reference to outcome, so the outcome must stay alive and in place until
    // the request has ended. The token is optional; without one the request cannot be cancelled
    // from the test.
    ResponseFuture<UserCountryDto> Get(const RequestParams& params, Outcome& outcome, TokenPtr token = nullptr) {
        return controller.Get<UserCountryDto>(params, std::move(token), [&outcome](bool ok, const RodovResponse<UserCountryDto>& r) {
            ++outcome.calls;
            outcome.ok = ok;
            outcome.response = r;
        });
    }

    RodovWebRequestController controller;
};

TEST_F(RequestQueueTest, AnAnswerCompletesTheFutureAfterTheCallback) {
    StartPump();
    Outcome outcome;
    auto future = Get(Params("/geoip"), outcome);
    // No frame has been run since the request was queued, so the future must still be open here
    // and its result must not read as a success.
    EXPECT_FALSE(future->IsCompleted());
    EXPECT_FALSE(future->GetResult().Success());  // the placeholder
    bool callbackSeenFirst = false;
    // The order has to be sampled inside the continuation. Once RunUntil returns, both the
    // callback and the completion have happened, and nothing would show which came first.
    future->OnCompleted([&] { callbackSeenFirst = outcome.calls == 1; });
    ASSERT_TRUE(RunUntil([&] { return future->IsCompleted(); }));
    EXPECT_TRUE(callbackSeenFirst);
    EXPECT_TRUE(outcome.ok);
    EXPECT_FALSE(future->IsCanceled());
    ASSERT_TRUE(future->GetResult().Dto() && future->GetResult().Dto()->Data());
    EXPECT_EQ(future->GetResult().Dto()->Data()->CountryCode(), "DE");
    // Tries() counts repeats and not attempts, so an answer to the first attempt leaves it at 0.
    EXPECT_EQ(future->GetResult().Tries(), 0);
}

TEST_F(RequestQueueTest, OneRequestLeavesThePerTickAndAtMostThreeAreInFlight) {
    // The delay outlasts the five-second time-out, so a request leaves its place here by timing
    // out and not by being answered.
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 60000});
    std::vector<Outcome> outcomes(4);
    // The vector gets its full size beforehand because the callbacks hold references to its
    // elements; growing it later could move them.
    for (auto& outcome : outcomes) Get(Params("/geoip", 0, 5), outcome);
    StartPump();
    // Ticks fall every half second, at 0.5, 1.0 and 1.5 s. The checks sit just before the first
    // tick and then about 0.05 s after each of the three, so the count goes 0, 1, 2, 3.
    Seconds(0.45);
    EXPECT_EQ(controller.InFlightCount(), 0);
    Seconds(0.1);  // 0.55 s
    EXPECT_EQ(controller.InFlightCount(), 1);
    Seconds(0.5);
    EXPECT_EQ(controller.InFlightCount(), 2);
    Seconds(0.5);
    EXPECT_EQ(controller.InFlightCount(), 3);
    // Time is now about 3.55 s. The ticks at 2.0, 2.5, 3.0 and 3.5 s found all three places taken
    // and left the fourth request in the queue.
    Seconds(2);
    EXPECT_EQ(controller.InFlightCount(), 3);
    EXPECT_EQ(controller.QueuedCount(), 1u);
    // The first times out at 5.5 s; the next tick after that takes the fourth.
    Seconds(2.6);  // 6.15 s
    EXPECT_EQ(outcomes[0].calls, 1);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_EQ(controller.QueuedCount(), 0u);
}

TEST_F(RequestQueueTest, AFailedAttemptIsRepeatedWhileRetriesRemain) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::ServerError, 0});
    StartPump();
    // With 1 retry the server sees two hits and Tries() is 1. With 0 and with -1 it sees one hit
    // and Tries() is 0, so a negative count acts as no retries and not as an endless loop.
    for (int retries : {1, 0, -1}) {
        const int hitsBefore = m_Backend.Hits(Backend::GeoIp);
        m_Log.Clear();
        Outcome outcome;
        auto future = Get(Params("/geoip", retries), outcome);
        ASSERT_TRUE(RunUntil([&] { return future->IsCompleted(); })) << retries;
        EXPECT_EQ(m_Backend.Hits(Backend::GeoIp) - hitsBefore, retries > 0 ? retries + 1 : 1) << retries;
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.response.Tries(), std::max(retries, 0));
        EXPECT_FALSE(future->IsCanceled());
        // The closing line is logged once for the request, while the result line below is logged
        // once for each attempt.
        EXPECT_EQ(m_Log.Count("end all tries"), 1);
        EXPECT_EQ(m_Log.Count("request result: ProtocolError + error: HTTP/1.1 500"), retries > 0 ? retries + 1 : 1);
        // The error reply still decodes into the reply type.
        EXPECT_TRUE(outcome.response.Dto());
        EXPECT_FALSE(outcome.response.Success());
    }
}

TEST_F(RequestQueueTest, AReplyThatDoesNotDecodeFailsThoughTheTransferSucceeded) {
    StartPump();
    for (FaultMode mode : {FaultMode::Malformed, FaultMode::Truncated}) {
        m_Backend.SetFault(Backend::GeoIp, {mode, 0});
        m_Log.Clear();
        Outcome outcome;
        auto future = Get(Params("/geoip", 1), outcome);
        ASSERT_TRUE(RunUntil([&] { return future->IsCompleted(); }));
        EXPECT_FALSE(outcome.ok);
        // Success() on the response speaks of the transfer alone. The flag given to the callback
        // also needs a decoded reply, which is why the two differ here and why an undecodable
        // reply uses up a retry.
        EXPECT_TRUE(outcome.response.Success());
        EXPECT_FALSE(outcome.response.Dto());
        EXPECT_EQ(outcome.response.Tries(), 1);  // retried
        EXPECT_TRUE(m_Log.Contains("Serialization >>> "));
    }
}

TEST_F(RequestQueueTest, EveryFaultOfTheServerEndsInALoggedFailureNeverAHang) {
    StartPump();
    // The four faults end in different ways: Delay, for one, gives no reply within five seconds,
    // so that request is finished by its time-out. The caller must see the same thing in all four
    // cases: one callback with ok false.
    for (Fault fault : {Fault{FaultMode::Drop, 0}, Fault{FaultMode::Huge, 0}, Fault{FaultMode::ServerError, 0}, Fault{FaultMode::Delay, 60000}}) {
        m_Backend.SetFault(Backend::GeoIp, fault);
        m_Log.Clear();
        Outcome outcome;
        auto future = Get(Params("/geoip", 0), outcome);
        ASSERT_TRUE(RunUntil([&] { return future->IsCompleted(); }, 600)) << fault.ToString();
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(m_Log.Contains("request result: ")) << fault.ToString();
        // The log never carries the reply itself.
        for (const auto& line : m_Log.Texts()) EXPECT_LT(line.size(), 600u) << fault.ToString();
    }
}

TEST_F(RequestQueueTest, ARequestCancelledInTheQueueIsNeverSent) {
    StartPump();
    Outcome outcome;
    auto token = std::make_shared<RodovCancellationToken>();
    auto future = Get(Params("/geoip"), outcome, token);
    Outcome behindOutcome;
    // This request goes to another endpoint with its own hit counter, so a hit on Backend::GeoIp
    // could come from the cancelled request alone.
    auto behind = Get(Params("/regional/geoip"), behindOutcome);
    // Cancelled before any frame has run, so the request is still in the queue and not yet in
    // flight.
    token->Cancel();
    ASSERT_TRUE(RunUntil([&] { return future->IsCompleted(); }));
    EXPECT_TRUE(future->IsCanceled());
    // Cancelling completes the future but skips the callback. Code that must react to a cancel has
    // to watch the future.
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_FALSE(future->GetResult().Success());
    // By the time the request behind it is answered, a cancelled one sent anyway would have
    // reached the server.
    ASSERT_TRUE(RunUntil([&] { return behind->IsCompleted(); }));
    EXPECT_TRUE(behindOutcome.ok);
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 0);
}

TEST_F(RequestQueueTest, RequestsCancelledInFlightFreeTheirPlacesAndTheQueueKeepsMoving) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 60000});
    StartPump();
    auto token = std::make_shared<RodovCancellationToken>();
    std::vector<Outcome> cancelled(3);
    std::vector<ResponseFuture<UserCountryDto>> cancelledFutures;
    // Three retries and a long time-out are left on purpose: neither may keep a cancelled request
    // alive, and no retry may follow the cancel.
    for (auto& outcome : cancelled) cancelledFutures.push_back(Get(Params("/geoip", 3, 60), outcome, token));
    std::vector<Outcome> behind(10);
    std::vector<ResponseFuture<UserCountryDto>> behindFutures;
    for (auto& outcome : behind) behindFutures.push_back(Get(Params("/regional/geoip"), outcome));
    // Once all three places are held by the delayed requests, none of the ten behind them can be
    // sent. They can finish only if the cancel gives the places back.
    ASSERT_TRUE(RunUntil([&] { return controller.InFlightCount() == 3; }));
    token->Cancel();

    ASSERT_TRUE(RunUntil([&] {
        for (auto& f : behindFutures)
            if (!f->IsCompleted()) return false;
        return true;
    }));
    for (auto& f : cancelledFutures) EXPECT_TRUE(f->IsCanceled());
    for (auto& o : cancelled) EXPECT_EQ(o.calls, 0);
    for (auto& o : behind) EXPECT_TRUE(o.ok);
    EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 3);  // no further attempt
}

TEST_F(RequestQueueTest, ARequestWithoutCallbackOrTokenCompletesThroughItsFutureAndCanBeAwaited) {
    StartPump();
    auto future = controller.Get<UserCountryDto>(Params("/geoip"), nullptr);
    std::optional<std::string> country;
    // The future and the output are passed as parameters and not captured. The closure is a
    // temporary that dies at the end of this statement, and captures used after the first
    // suspension would dangle, whereas parameters live in the coroutine frame. country is held by
    // reference and must outlive the task.
    auto waiter = [](ResponseFuture<UserCountryDto> f, std::optional<std::string>& out) -> tasks::Task<> {
        const RodovResponse<UserCountryDto>& response = co_await *f;
        // A reply without data gives an empty string, so the wait below still ends and the
        // comparison with "DE" fails instead of the test running out its wait.
        out = response.Dto() && response.Dto()->Data() ? response.Dto()->Data()->CountryCode().value_or("") : "";
    }(future, country);
    ASSERT_TRUE(RunUntil([&] { return country.has_value(); }));
    EXPECT_EQ(*country, "DE");
    EXPECT_TRUE(waiter.IsCompleted());
}

TEST_F(RequestQueueTest, APostSendsAStringBodyUnchangedAndAnythingElseAsJson) {
    StartPump();
    const std::string probe = "/api/bundles/com.roz.orvalis/android/1.0";
    struct Case {
        nlohmann::json body;
        std::string sent;
    };
    // A JSON string goes out as its bare text, without quotes. An object is written with an indent
    // of two spaces, and null becomes the four letters null rather than an empty body.
    const Case cases[] = {{"aaaaaa", "aaaaaa"}, {nlohmann::json{{"a", 1}}, "{\n  \"a\": 1\n}"}, {nullptr, "null"}};
    for (const Case& c : cases) {
        std::optional<bool> ok;
        auto future = controller.Post<Response<nlohmann::json>>(RequestParams(Url(probe), c.body, 5, 0),
                                                                [&](bool success, const RodovResponse<Response<nlohmann::json>>&) { ok = success; });
        ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }));
        EXPECT_TRUE(*ok);
        EXPECT_EQ(m_Backend.LastBody(Backend::Probe), c.sent);
    }
}

// The HTTP road as the game's, noting each request it is handed.
struct RecordingHttp final : net::IHttpService {
    std::shared_ptr<net::HttpTransfer> Send(net::HttpRequest request, net::HttpTransfer::CompleteCallback onComplete) override {
        // The copy has to be taken before the next line moves the request away.
        sent.push_back(request);
        return road.Send(std::move(request), std::move(onComplete));
    }
    void Poll() override { road.Poll(); }
    void WaitForActivity(int milliseconds) override { road.WaitForActivity(milliseconds); }
    std::size_t ActiveTransfers() const override { return road.ActiveTransfers(); }
    void DropAll() override { road.DropAll(); }
    net::NetworkReachability InternetReachability() const override { return road.InternetReachability(); }

    net::CurlHttpService road;
    std::vector<net::HttpRequest> sent;
};

TEST_F(RequestQueueTest, EachMethodSendsTheCallersAddressAndTimeOutWithTheReplysDepthLimit) {
    auto http = std::make_shared<RecordingHttp>();
    net::Http::Set(http);
    // A failed ASSERT returns from the test at once, so the service is put back by a destructor.
    // Otherwise later tests would go on sending through this recorder.
    struct PutBack {
        ~PutBack() { net::Http::Set(nullptr); }
    } putBack;
    StartPump();
    const std::string probe = "/api/bundles/com.roz.orvalis/android/1.0";
    Outcome got;
    Get(Params("/geoip", 0, 7), got);
    std::optional<bool> posted;
    controller.Post<Response<nlohmann::json>>(RequestParams(Url(probe), "x", 11, 0), [&](bool ok, const auto&) { posted = ok; });
    ASSERT_TRUE(RunUntil([&] { return got.calls == 1 && posted.has_value(); }));
    EXPECT_TRUE(got.ok);
    EXPECT_TRUE(*posted);

    struct Case {
        net::HttpMethod method;
        std::string url;
        double timeout;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string contentType;
    };
    // The time-outs 7 and 11 differ so that a mix-up between the two requests shows. The GET
    // carries an Accept header and no content type; the POST has a content type and no extra
    // headers.
    const Case cases[] = {{net::HttpMethod::Get, Url("/geoip"), 7, {{"Accept", "application/json"}}, ""},
                          {net::HttpMethod::Post, Url(probe), 11, {}, "application/json"}};
    // An assertion and not an expectation, because the loop below indexes the recorded requests by
    // the position of the expected ones.
    ASSERT_EQ(http->sent.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const net::HttpRequest& sent = http->sent[i];
        EXPECT_EQ(sent.method, cases[i].method) << i;
        EXPECT_EQ(sent.url, cases[i].url) << i;
        EXPECT_EQ(sent.timeoutSeconds, cases[i].timeout) << i;
        EXPECT_EQ(sent.maxJsonDepth, engine::MaxJsonDepth) << i;
        EXPECT_EQ(sent.headers, cases[i].headers) << i;
        EXPECT_EQ(sent.contentType, cases[i].contentType) << i;
    }
}

// Ticked by hand: each tick sends one request, and that request's answer comes before the
// next tick, so the order of the answers is the order the queue gives them out.
TEST_F(RequestQueueTest, TheQueueSendsFirstInFirstOutEachWithItsOwnMethod) {
    const std::string probe = "/api/bundles/com.roz.orvalis/android/1.0";
    std::vector<std::string> answered;
    // The futures have different result types, so they are kept through the interface they share.
    std::vector<std::shared_ptr<ICompletable>> futures;
    // name is copied into the returned callback because the parameter refers to a temporary that
    // is gone once note returns. answered outlives the requests and is held by reference. The
    // generic second parameter lets one callback fit both response types.
    auto note = [&](const std::string& name) {
        return [&answered, name](bool ok, const auto&) { answered.push_back(name + (ok ? "" : " failed")); };
    };
    futures.push_back(controller.Get<UserCountryDto>(Params("/geoip"), nullptr, note("geoip")));
    futures.push_back(controller.Post<Response<nlohmann::json>>(RequestParams(Url(probe), "x", 5, 0), nullptr, note("probe")));
    futures.push_back(controller.Get<UserCountryDto>(Params("/regional/geoip"), nullptr, note("regional")));
    for (std::size_t i = 0; i < futures.size(); ++i) {
        controller.Tick();
        ASSERT_TRUE(RunUntil([&] { return answered.size() == i + 1; })) << i;
        EXPECT_TRUE(futures[i]->IsCompleted()) << i;
    }
    EXPECT_EQ(answered, (std::vector<std::string>{"geoip", "probe", "regional"}));
    for (const char* endpoint : {Backend::GeoIp, Backend::Probe, Backend::GeoIpRegional}) EXPECT_EQ(m_Backend.Hits(endpoint), 1) << endpoint;
    // The probe address serves both methods, and a POST sent as a GET would be counted here
    // instead of under Probe.
    EXPECT_EQ(m_Backend.Hits(Backend::Manifest), 0);
    EXPECT_EQ(controller.QueuedCount(), 0u);
}

// The bundle server answers a GET on the same path with the bundle list, so an attempt
// repeated with the wrong method would show up there.
TEST_F(RequestQueueTest, AFailedPostIsRepeatedAsAPostWithTheSameBody) {
    m_Backend.SetFault(Backend::Probe, {FaultMode::ServerError, 0});
    StartPump();
    const std::string probe = "/api/bundles/com.roz.orvalis/android/1.0";
    // Two retries give three hits and Tries() 2; no retries give one hit and Tries() 0.
    for (int retries : {2, 0}) {
        const int probesBefore = m_Backend.Hits(Backend::Probe);
        // The retry count is part of the body, so LastBody cannot pass on what the previous round
        // left behind.
        const nlohmann::json body{{"attempt", retries}};
        std::optional<bool> ok;
        int tries = -1;
        auto future = controller.Post<Response<nlohmann::json>>(RequestParams(Url(probe), body, 5, retries),
                                                                [&](bool success, const RodovResponse<Response<nlohmann::json>>& r) {
                                                                    ok = success;
                                                                    tries = r.Tries();
                                                                });
        ASSERT_TRUE(RunUntil([&] { return future->IsCompleted(); })) << retries;
        // ok is an optional, and an empty one does not equal false, so this also fails if the
        // callback never ran.
        EXPECT_EQ(ok, false) << retries;
        EXPECT_EQ(tries, retries);
        EXPECT_EQ(m_Backend.Hits(Backend::Probe) - probesBefore, retries + 1) << retries;
        EXPECT_EQ(m_Backend.Hits(Backend::Manifest), 0) << retries;
        EXPECT_EQ(m_Backend.LastBody(Backend::Probe), "{\n  \"attempt\": " + std::to_string(retries) + "\n}");
    }
    // A POST that succeeds is sent once though retries remain.
    m_Backend.SetFault(Backend::Probe, {FaultMode::None, 0});
    const int probesBefore = m_Backend.Hits(Backend::Probe);
    std::optional<bool> ok;
    auto future = controller.Post<Response<nlohmann::json>>(RequestParams(Url(probe), "x", 5, 2),
                                                            [&](bool success, const RodovResponse<Response<nlohmann::json>>&) { ok = success; });
    ASSERT_TRUE(RunUntil([&] { return future->IsCompleted(); }));
    EXPECT_EQ(ok, true);
    EXPECT_EQ(future->GetResult().Tries(), 0);
    EXPECT_EQ(m_Backend.Hits(Backend::Probe) - probesBefore, 1);
}

TEST(Future, CompletingTwiceIsLoggedAndChangesNothing) {
    testing_support::LogCapture log;
    int calls = 0;
    Future<int> future(0, false, [&](bool, const int&) { ++calls; });
    // Only this first call counts: the result stays 7 and the callback runs once. Both later calls
    // leave the state alone and log an error, which makes the two errors expected below.
    future.Complete(true, 7);
    future.Complete(true, 8);
    future.Complete();
    EXPECT_EQ(future.GetResult(), 7);
    EXPECT_FALSE(future.IsCanceled());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Errors().size(), 2u);
    bool ran = false;
    future.OnCompleted([&] { ran = true; });  // runs at once when completed
    EXPECT_TRUE(ran);
}

}  // namespace

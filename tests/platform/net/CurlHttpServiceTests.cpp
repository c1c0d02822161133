/*
 * Sends HTTP requests through the service behind net::Http to a local test backend and checks what
 * comes back as the engine's frames are stepped. A test usually sets a fault on a backend route,
 * sends, steps frames or game time, and then compares the response or the backend's hit count.
 * Callbacks run while frames are stepped, so a test that sends without stepping would see nothing.
 * The service and the engine are process-wide, which is why the last test puts back what it
 * replaces.
 */
#include <gtest/gtest.h>

#include <optional>

#include "BackendFixture.h"
#include "platform/net/CurlHttpService.h"
#include "platform/net/Http.h"

namespace curl_http_service_tests_file {

using backend::Backend;
using backend::Fault;
using backend::FaultMode;

class HttpTest : public testing_support::BackendTest {
protected:
    // Sends and steps frames until the callback has run.
    net::HttpResponse Fetch(net::HttpRequest request) {
        // Empty until the callback runs, which tells "no answer yet" apart from an answer that
        // reports a failure.
        std::optional<net::HttpResponse> got;
        int calls = 0;
        net::Http::Get().Send(std::move(request), [&](const net::HttpResponse& r) {
            got = r;
            ++calls;
        });
        EXPECT_TRUE(RunUntil([&] { return got.has_value(); })) << "no answer";
        // A few more frames after the first answer, so that a second callback for the same request
        // would show up in the count.
        Frames(3);
        EXPECT_EQ(calls, 1);
        // Without an answer the caller gets a default response instead of reading an empty
        // optional; the failure is already recorded above.
        return got.value_or(net::HttpResponse{});
    }
    net::HttpRequest Get(const std::string& path, double timeout = 5) {
        net::HttpRequest request;
        request.url = Url(path);
        request.timeoutSeconds = timeout;
        return request;
    }
};

TEST_F(HttpTest, AnAnswerArrivesOnALaterFrameWithItsStatusAndText) {
    bool called = false;
    auto transfer = net::Http::Get().Send(Get("/geoip"), [&](const net::HttpResponse&) { called = true; });
    EXPECT_FALSE(called);  // never inside Send
    // The checks below read the finished transfer, so the test stops here if the callback never
    // ran.
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Response().result, net::TransferResult::Success);
    EXPECT_EQ(transfer->Response().status, 200);
    EXPECT_NE(transfer->Response().text.find("\"countryCode\":\"DE\""), std::string::npos);
    EXPECT_EQ(transfer->DownloadProgress(), 1.0f);
    EXPECT_EQ(net::Http::Get().ActiveTransfers(), 0u);
}

TEST_F(HttpTest, APostCarriesItsBodyAndContentType) {
    net::HttpRequest request;
    request.method = net::HttpMethod::Post;
    request.url = Url("/api/bundles/com.roz.orvalis/android/1.0");
    request.body = "aaaaaa";
    request.contentType = "application/json";
    auto response = Fetch(request);
    EXPECT_TRUE(response.IsSuccess());
    // The hit count shows that the request reached the probe route, which a successful status
    // alone would not.
    EXPECT_EQ(m_Backend.Hits(Backend::Probe), 1);
}

TEST_F(HttpTest, FailuresOfTheServerAreReportedByKind) {
    struct Case {
        Fault fault;
        net::TransferResult result;
    };
    // Each fault maps to a different result: an error status from the server, a lost connection,
    // and a reply too large to accept. The last one trips the request's default limit, as Get sets
    // none.
    const Case cases[] = {
        {{FaultMode::ServerError, 0}, net::TransferResult::ProtocolError},
        {{FaultMode::Drop, 0}, net::TransferResult::ConnectionError},
        {{FaultMode::Huge, 0}, net::TransferResult::DataProcessingError},
    };
    for (const Case& c : cases) {
        m_Backend.SetFault(Backend::GeoIp, c.fault);
        auto response = Fetch(Get("/geoip"));
        EXPECT_EQ(response.result, c.result) << c.fault.ToString();
        EXPECT_FALSE(response.error.empty()) << c.fault.ToString();
    }
    // A huge reply is cut off at the request's limit, not read to its end.
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Huge, 0});
    auto small = Get("/geoip");
    small.maxReplyBytes = 1000;
    const auto cut = Fetch(small);
    EXPECT_EQ(cut.error, "the reply is larger than 1000 bytes");
    // What was read counts, the chunk that went over the limit too, and nothing after it.
    EXPECT_GT(cut.bytesReceived, 1000u);
    // The slack is one chunk of up to 1 MiB: with a limit of 1000 the count may reach 1000 +
    // 1048576 = 1049576 bytes, but not more.
    EXPECT_LE(cut.bytesReceived, 1000u + (1u << 20));
    // An empty fault restores the normal reply; when nothing is cut off, the bytes counted equal
    // the text kept.
    m_Backend.SetFault(Backend::GeoIp, {});
    const auto whole = Fetch(Get("/geoip"));
    EXPECT_EQ(whole.bytesReceived, whole.text.size());
}

TEST_F(HttpTest, TheTimeOutIsMeasuredOnTheGameClock) {
    // The backend holds its answer back, so that only the time out can end this transfer.
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 60000});
    std::optional<net::HttpResponse> got;
    net::Http::Get().Send(Get("/geoip", 5), [&](const net::HttpResponse& r) { got = r; });
    // The limit is 5 seconds: at 4.9 the request is still open, and 0.2 more brings the game clock
    // to 5.1, past it.
    Seconds(4.9);
    EXPECT_FALSE(got);
    Seconds(0.2);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, net::TransferResult::ConnectionError);
    EXPECT_EQ(got->error, "Request timeout");
}

TEST_F(HttpTest, AnAbortedTransferCallsBackOnceAsAborted) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 60000});
    int calls = 0;
    std::string error;
    auto transfer = net::Http::Get().Send(Get("/geoip"), [&](const net::HttpResponse& r) {
        ++calls;
        error = r.error;
    });
    Frames(2);
    transfer->Abort();
    // Frames after the abort give a wrongly repeated callback the chance to run before the calls
    // are counted.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, "Request aborted");
}

TEST_F(HttpTest, OnlyWebAddressesAreFetchedAndAnUnreachableHostFails) {
    // The first address has a scheme that is not for the web, the second a port where no server is
    // expected. Both end as a ConnectionError delivered through the callback, so callers handle
    // them like any lost connection.
    for (const char* url : {"file:///etc/passwd", "http://127.0.0.1:1/geoip"}) {
        net::HttpRequest request;
        request.url = url;
        EXPECT_EQ(Fetch(request).result, net::TransferResult::ConnectionError) << url;
    }
}

TEST_F(HttpTest, AResetDropsTransfersWithoutCallingBack) {
    m_Backend.SetFault(Backend::GeoIp, {FaultMode::Delay, 60000});
    bool called = false;
    net::Http::Get().Send(Get("/geoip"), [&](const net::HttpResponse&) { called = true; });
    Frames(1);
    // The transfer is still waiting on the delayed answer here. The reset must forget its
    // callback, which holds references to locals of whoever sent it.
    engine::Engine::Get().Reset(m_Clock);
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(net::Http::Get().ActiveTransfers(), 0u);
}

TEST_F(HttpTest, ReachabilityCanBePinned) {
    net::Http::SetReachabilityOverride(net::NetworkReachability::NotReachable);
    EXPECT_EQ(net::Http::InternetReachability(), net::NetworkReachability::NotReachable);
    engine::Engine::Get().Reset(m_Clock);  // a reset unpins it
    net::Http::SetReachabilityOverride(net::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(net::Http::InternetReachability(), net::NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(HttpTest, WithoutItsLibraryTheServiceFailsEveryRequestAndSaysWhyOnce) {
    struct Case {
        const char* library;
        const char* logged;
    };
    const Case cases[] = {
        {"libcurl-missing.so.4", "cannot load libcurl-missing.so.4"},
        {"libm.so.6", "libm.so.6 has no curl_"},  // found, but not curl
    };
    // A destructor does this because ASSERT_EQ in the loop returns from the test early; the broken
    // service would otherwise stay in place for the tests that follow.
    struct PutBack {
        ~PutBack() { net::Http::Set(nullptr); }
    } putBack;
    for (const Case& c : cases) {
        // A new service for each case, so that loading is tried again with the other name and the
        // "once" of the log starts over.
        net::Http::Set(std::make_shared<net::CurlHttpService>(c.library));
        // Errors left from the previous case would spoil the count of exactly one below.
        m_Log.Clear();
        Frames(3);  // frames without requests do not need the library
        EXPECT_TRUE(m_Log.Errors().empty()) << c.library;

        // Two requests but one logged error: the second fails with the same response and adds
        // nothing to the log.
        for (int i = 0; i < 2; ++i) {
            auto response = Fetch(Get("/geoip"));
            EXPECT_EQ(response.result, net::TransferResult::ConnectionError) << c.library;
            EXPECT_EQ(response.error, "the HTTP layer is not available") << c.library;
        }
        const auto errors = m_Log.Errors();
        ASSERT_EQ(errors.size(), 1u) << c.library;
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        EXPECT_EQ(m_Backend.Hits(Backend::GeoIp), 0) << c.library;
        EXPECT_EQ(net::Http::Get().ActiveTransfers(), 0u);
        // A service that really waited here would hold up the test, as no transfer exists to end
        // the wait.
        net::Http::Get().WaitForActivity(60000);  // nothing to wait for: returns at once
    }
}

}  // namespace

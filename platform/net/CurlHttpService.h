#pragma once
// HTTP on libcurl's multi interface. Poll() runs the transfers without blocking; a time-out is
// measured on the game clock, so a manual clock decides when a request gives up. curl carries
// a generous real-time limit of its own only as a safety net.
//
// The program does not link libcurl: the first request that needs it has the service open it
// on a thread of its own, and requests wait for it in the service, never on the main thread.
// Without the library every request ends as a connection error, and the reason is logged once.
#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/IHttpService.h"

namespace net {

class CurlLibrary;

class CurlHttpService final : public IHttpService {
public:
    // Real-time limit of every transfer, whatever its own time-out says.
    static constexpr long kSafetyTimeoutSeconds = 900;
    static constexpr long kConnectTimeoutSeconds = 60;

    static constexpr const char* kLibrary = "libcurl.so.4";

    // `library`: the name dlopen looks for.
    explicit CurlHttpService(std::string library = kLibrary);
    ~CurlHttpService() override;
    CurlHttpService(const CurlHttpService&) = delete;
    CurlHttpService& operator=(const CurlHttpService&) = delete;

    std::shared_ptr<HttpTransfer> Send(HttpRequest request, HttpTransfer::CompleteCallback onComplete = {}) override;
    void Poll() override;
    void WaitForActivity(int milliseconds) override;
    std::size_t ActiveTransfers() const override { return m_Active.size() + m_Waiting.size(); }
    void DropAll() override;
    NetworkReachability InternetReachability() const override;

private:
    struct Active;
    // A request sent before the library arrived.
    struct Waiting {
        std::shared_ptr<HttpTransfer> transfer;
        double deadline = 0;  // game-clock seconds; 0: none
    };
    // Starts opening the library on the first call; whether it has arrived (loaded or not),
    // never waiting for it.
    bool LibraryArrived();
    // Hands the request to curl; why it cannot, when it cannot.
    std::optional<std::string> Start(const Waiting& waiting);
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    void Remove(Active& active);
    static NetworkReachability ReadInterfaces();

    // The interfaces' state is read again only after the kernel announced a change of a link
    // or an address on this netlink socket, as a phone's reachability flag is pushed, not polled.
    int m_LinkWatch = -1;
    mutable bool m_ReachabilityKnown = false;
    mutable NetworkReachability m_Reachability = NetworkReachability::NotReachable;

    std::string m_LibraryName;
    // From the first request until the library arrives; then m_Curl holds it. Made by
    // std::async, so its destruction waits for the opening thread to end.
    std::future<std::shared_ptr<const CurlLibrary>> m_Loading;
    std::shared_ptr<const CurlLibrary> m_Curl;
    std::vector<Waiting> m_Waiting;
    // Only transfers that reached curl, so m_Curl is loaded wherever one is handled.
    std::vector<std::unique_ptr<Active>> m_Active;
    // Transfers that ended before they reached curl; handed out on the next poll.
    std::vector<std::pair<std::shared_ptr<HttpTransfer>, HttpResponse>> m_Finished;
};

}  // namespace net

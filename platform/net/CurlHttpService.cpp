/*
 * Runs HTTP requests through a curl multi handle, with one call that queues work and a poll that
 * moves it. Send puts a request in one of three lists: m_Finished when it failed at once,
 * m_Waiting until the library is open, m_Active once curl has it. Poll works through them, turns
 * curl's results, aborts and deadlines into responses, and finishes the transfers last. While
 * m_Active owns an entry, curl holds a raw pointer to it, so Remove must come before its
 * destruction. Reachability stands apart, as a cached answer renewed after netlink announcements.
 */
#include "platform/net/CurlHttpService.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <utility>

#include "platform/engine/Clock.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/Log.h"
#include "platform/net/CurlLibrary.h"

namespace net {

// What curl needs while one transfer runs. It lives on the heap behind a unique_ptr because curl
// keeps its address and that of the body, which must not move when m_Active grows. A null easy
// marks an entry that Remove has dealt with and that the end of Poll erases.
struct CurlHttpService::Active {
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;  // curl reads the POST body from here while the transfer runs
    std::string text;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::size_t received = 0;  // all the body that came, the refused tail of a reply too large too
    double deadline = 0;  // game-clock seconds; 0: none
};

namespace {
std::shared_ptr<const CurlLibrary> Open(const std::string& name) { return std::make_shared<const CurlLibrary>(name); }

std::future<std::shared_ptr<const CurlLibrary>> StartOpening(const std::string& name) {
    try {
        return std::async(std::launch::async, Open, name);
    } catch (const std::system_error&) {
        // No thread to spare: the service opens the library itself when it next asks for it.
        return std::async(std::launch::deferred, Open, name);
    }
}
}  // namespace

CurlHttpService::CurlHttpService(std::string library) : m_LibraryName(std::move(library)) {
    m_LinkWatch = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (m_LinkWatch >= 0) {
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
        if (::bind(m_LinkWatch, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(m_LinkWatch);
            m_LinkWatch = -1;
        }
    }
}

CurlHttpService::~CurlHttpService() {
    DropAll();
    if (m_LinkWatch >= 0) ::close(m_LinkWatch);
}

bool CurlHttpService::LibraryArrived() {
    if (m_Curl) return true;
    if (!m_Loading.valid()) m_Loading = StartOpening(m_LibraryName);
    // A zero wait only asks for the state. A deferred opening reports deferred rather than
    // timeout, so it falls through and get() runs it here, on the calling thread.
    if (m_Loading.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
    m_Curl = m_Loading.get();
    if (!m_Curl->IsLoaded()) engine::Debug::LogError("CurlHttpService >> " + m_Curl->Error());
    return true;
}

// Called by curl with each piece of the body. A piece is taken whole or not at all: with a limit
// of 100 and 90 bytes held, one of 20 makes received 110, leaves text at 90 and ends the transfer,
// while one of 10 still fits.
std::size_t CurlHttpService::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* active = static_cast<Active*>(self);
    const std::size_t bytes = size * count;
    active->received += bytes;
    if (active->text.size() + bytes > active->maxBytes) {
        active->tooLarge = true;
        return 0;  // aborts the transfer
    }
    active->text.append(data, bytes);
    return bytes;
}

// The callback never runs inside this call: a request that fails here is parked in m_Finished and
// ends on the next poll, so the caller has the returned transfer before its callback runs.
std::shared_ptr<HttpTransfer> CurlHttpService::Send(HttpRequest request, HttpTransfer::CompleteCallback onComplete) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(onComplete));
    const HttpRequest& r = transfer->Request();
    // An address that is not for the web fails without the library.
    if (r.url.rfind("http://", 0) != 0 && r.url.rfind("https://", 0) != 0) {
        m_Finished.emplace_back(transfer, HttpResponse{TransferResult::ConnectionError, 0, {}, "Cannot connect to destination host"});
        return transfer;
    }
    // The time-out counts from now, however long the library takes to arrive.
    Waiting waiting{transfer, r.timeoutSeconds > 0 ? engine::Clock::Get().Seconds() + r.timeoutSeconds : 0};
    if (!LibraryArrived()) {
        m_Waiting.push_back(std::move(waiting));
    } else if (auto error = Start(waiting)) {
        m_Finished.emplace_back(transfer, HttpResponse{TransferResult::ConnectionError, 0, {}, std::move(*error)});
    }
    return transfer;
}

// Needs m_Curl to be set, so both callers ask LibraryArrived first. On success m_Active owns the
// new entry; on an error nothing is left behind in curl, and the caller reports the text as a
// connection error.
std::optional<std::string> CurlHttpService::Start(const Waiting& waiting) {
    if (!m_Curl->IsLoaded()) return "the HTTP layer is not available";
    const CurlApi& c = m_Curl->Api();
    const HttpRequest& r = waiting.transfer->Request();

    auto active = std::make_unique<Active>();
    active->transfer = waiting.transfer;
    active->maxBytes = r.maxReplyBytes;
    // Carried over from Send, not counted anew: a request sent at 12 with a time-out of 30 that
    // waited 5 seconds for the library has 25 left.
    active->deadline = waiting.deadline;
    active->easy = c.easy_init();
    if (!active->easy) return "cannot make a request";

    CURL* easy = active->easy;
    c.easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    c.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Send looked only at the first address; this holds the redirects followed from it to the same
    // two schemes.
    c.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    c.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    c.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    c.easy_setopt(easy, CURLOPT_TIMEOUT, kSafetyTimeoutSeconds);
    c.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpService::OnData);
    c.easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
    c.easy_setopt(easy, CURLOPT_PRIVATE, active.get());
    if (r.method == HttpMethod::Post) {
        active->body = r.body;
        c.easy_setopt(easy, CURLOPT_POST, 1L);
        c.easy_setopt(easy, CURLOPT_POSTFIELDS, active->body.c_str());
        // The explicit size lets a body hold zero bytes; without it curl would measure the string
        // with strlen.
        c.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(active->body.size()));
        if (!r.contentType.empty()) active->headers = c.slist_append(active->headers, ("Content-Type: " + r.contentType).c_str());
        // A server that does not know "Expect: 100-continue" would cost a second of waiting.
        active->headers = c.slist_append(active->headers, "Expect:");
    }
    for (const auto& [name, value] : r.headers) active->headers = c.slist_append(active->headers, (name + ": " + value).c_str());
    if (active->headers) c.easy_setopt(easy, CURLOPT_HTTPHEADER, active->headers);

    if (c.multi_add_handle(m_Curl->Multi(), easy) != CURLM_OK) {
        c.slist_free_all(active->headers);
        c.easy_cleanup(easy);
        return "cannot start the request";
    }
    m_Active.push_back(std::move(active));
    return std::nullopt;
}

// The order counts: the easy handle leaves the multi handle before its cleanup, and the header
// list goes last because curl uses it without a copy. The entry stays in m_Active, so this may be
// called while that list is walked.
void CurlHttpService::Remove(Active& active) {
    const CurlApi& c = m_Curl->Api();
    c.multi_remove_handle(m_Curl->Multi(), active.easy);
    c.easy_cleanup(active.easy);
    c.slist_free_all(active.headers);
    active.easy = nullptr;
    active.headers = nullptr;
}

void CurlHttpService::Poll() {
    // Callbacks may send new transfers: work on what is finished, collected first.
    std::vector<std::pair<std::shared_ptr<HttpTransfer>, HttpResponse>> done = std::move(m_Finished);
    m_Finished.clear();

    const double now = engine::Clock::Get().Seconds();
    if (!m_Waiting.empty()) {
        const bool arrived = LibraryArrived();
        // The list is moved out, and requests still waiting are pushed back in their order. One
        // that starts here joins m_Active and is moved by multi_perform in this same poll.
        std::vector<Waiting> waiting = std::move(m_Waiting);
        m_Waiting.clear();
        for (Waiting& w : waiting) {
            if (w.transfer->IsAbortRequested()) {
                done.emplace_back(w.transfer, HttpResponse{TransferResult::ConnectionError, 0, {}, "Request aborted"});
            } else if (w.deadline > 0 && now >= w.deadline) {
                done.emplace_back(w.transfer, HttpResponse{TransferResult::ConnectionError, 0, {}, "Request timeout"});
            } else if (!arrived) {
                m_Waiting.push_back(std::move(w));
            } else if (auto error = Start(w)) {
                done.emplace_back(w.transfer, HttpResponse{TransferResult::ConnectionError, 0, {}, std::move(*error)});
            }
        }
    }

    if (!m_Active.empty()) {
        const CurlApi& c = m_Curl->Api();
        int running = 0;
        c.multi_perform(m_Curl->Multi(), &running);
        int left = 0;
        while (CURLMsg* msg = c.multi_info_read(m_Curl->Multi(), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Active* active = nullptr;
            c.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&active));
            if (!active) continue;
            HttpResponse response;
            // Copied out now, because msg is no longer valid once Remove takes the handle from the
            // multi handle.
            const CURLcode code = msg->data.result;
            c.easy_getinfo(active->easy, CURLINFO_RESPONSE_CODE, &response.status);
            if (code != CURLE_OK) {
                response.result = active->tooLarge ? TransferResult::DataProcessingError : TransferResult::ConnectionError;
                response.error = active->tooLarge ? "the reply is larger than " + std::to_string(active->maxBytes) + " bytes"
                                                  : std::string(c.easy_strerror(code));
            } else if (const std::size_t limit = active->transfer->Request().maxJsonDepth;
                       limit > 0 && engine::JsonNestingDepth(active->text) > limit) {
                // Checked before the status, so a 500 whose body nests too deep ends here too, and
                // its text is not passed on.
                response.result = TransferResult::DataProcessingError;
                response.error = "the reply nests deeper than " + std::to_string(limit) + " levels";
            } else if (response.status >= 400) {
                // curl counts a 404 as a completed transfer, so the status is judged here. The
                // text is kept for the caller, unlike in the failures above.
                response.result = TransferResult::ProtocolError;
                response.error = "HTTP/1.1 " + std::to_string(response.status);
                response.text = std::move(active->text);
            } else {
                response.result = TransferResult::Success;
                response.text = std::move(active->text);
            }
            response.bytesReceived = active->received;
            Remove(*active);
            done.emplace_back(active->transfer, std::move(response));
        }
    }

    for (auto& active : m_Active) {
        // Already finished by the loop above; that result stands even if an abort or the deadline
        // came in the same poll.
        if (!active->easy) continue;
        HttpTransfer& transfer = *active->transfer;
        if (transfer.IsAbortRequested()) {
            Remove(*active);
            done.emplace_back(active->transfer, HttpResponse{TransferResult::ConnectionError, 0, {}, "Request aborted", active->received});
        } else if (active->deadline > 0 && now >= active->deadline) {
            Remove(*active);
            done.emplace_back(active->transfer, HttpResponse{TransferResult::ConnectionError, 0, {}, "Request timeout", active->received});
        } else {
            const CurlApi& c = m_Curl->Api();
            curl_off_t total = -1, got = 0;
            c.easy_getinfo(active->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            c.easy_getinfo(active->easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
            // curl gives -1 for a length it does not know, which shows as 0; 50 of 200 bytes shows
            // as 0.25.
            transfer.SetProgress(total > 0 ? std::min(1.0f, static_cast<float>(got) / static_cast<float>(total)) : 0.0f);
        }
    }
    std::erase_if(m_Active, [](const std::unique_ptr<Active>& a) { return a->easy == nullptr; });

    // By now no loop walks m_Active or m_Waiting, so a callback that calls Send may grow them.
    for (auto& [transfer, response] : done) transfer->Finish(std::move(response));
}

void CurlHttpService::WaitForActivity(int milliseconds) {
    // While requests wait for it, the library's arrival is the activity to wait for.
    if (!m_Waiting.empty() && !m_Curl) {
        // m_Loading is valid here, since an entry joins m_Waiting only after LibraryArrived
        // started the opening. For a deferred opening the wait returns at once and the work is
        // left to the next poll.
        m_Loading.wait_for(std::chrono::milliseconds(milliseconds));
    } else if (!m_Active.empty()) {
        m_Curl->Api().multi_poll(m_Curl->Multi(), nullptr, 0, milliseconds, nullptr);
    }
}

// No callback runs for what is dropped here. An opening under way goes on, and its library serves
// later requests.
void CurlHttpService::DropAll() {
    for (auto& active : m_Active)
        if (active->easy) Remove(*active);
    m_Active.clear();
    m_Waiting.clear();
    m_Finished.clear();
}

NetworkReachability CurlHttpService::InternetReachability() const {
    // Without the watch (no netlink here) every question reads the interfaces.
    bool changed = m_LinkWatch < 0 || !m_ReachabilityKnown;
    if (m_LinkWatch >= 0) {
        char buffer[4096];
        // Empties the socket without looking at the messages, since one is enough to call for a
        // fresh read. This comes before the interfaces are read, so a change during that read
        // stays queued for the next question.
        for (;;) {
            const ssize_t got = ::recv(m_LinkWatch, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) {
                changed = true;
                continue;
            }
            // ENOBUFS: announcements were lost, so the state may have changed.
            if (got < 0 && errno == ENOBUFS) {
                changed = true;
                continue;
            }
            break;
        }
    }
    if (!changed) return m_Reachability;
    m_Reachability = ReadInterfaces();
    m_ReachabilityKnown = true;
    return m_Reachability;
}

NetworkReachability CurlHttpService::ReadInterfaces() {
    // A device is on a network when an interface other than loopback is up with an address.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* it = list; it && !up; it = it->ifa_next)
        up = it->ifa_addr && (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING) && !(it->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace net

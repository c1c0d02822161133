/*
 * Runs web downloads side by side on one shared libcurl multi handle. Send sets up an easy handle
 * and adds it; Poll on an unfinished request then drives the whole multi handle, so it may finish
 * other requests too. Body bytes arrive through OnData, and Pump passes a completed transfer to
 * Finish on the request that owns it. A multi handle must not be used by several threads at once,
 * so requests belong on one thread.
 */
#include "WebGetRequest.h"

#include <curl/curl.h>

namespace Common::MdCsvConfig {

namespace {
CURLM* Multi() {
    static CURLM* multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}
}  // namespace

WebGetRequest::WebGetRequest(std::string url) : m_Url(std::move(url)) {}

WebGetRequest::~WebGetRequest() {
    if (!m_Easy) return;
    // A finished request has already left the multi handle or never joined it; one still in flight
    // must be taken out before its easy handle is freed.
    if (!m_Done) curl_multi_remove_handle(Multi(), m_Easy);
    curl_easy_cleanup(m_Easy);
}

std::size_t WebGetRequest::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebGetRequest*>(self);
    std::size_t bytes = size * count;
    // Checked before appending, so the buffer never grows past 33554432 bytes; a reply of exactly
    // that size is still accepted.
    if (request->m_Text.size() + bytes > kMaxReplyBytes) {
        request->m_TooLarge = true;
        return 0;  // aborts the transfer
    }
    request->m_Text.append(data, bytes);
    return bytes;
}

void WebGetRequest::Send() {
    if (m_Sent) return;
    m_Sent = true;
    m_Easy = curl_easy_init();
    if (!m_Easy) {
        m_Done = m_Failed = true;
        m_Error = "cannot make a request";
        return;
    }
    curl_easy_setopt(m_Easy, CURLOPT_URL, m_Url.c_str());
    curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(m_Easy, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT, 300L);
    curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &WebGetRequest::OnData);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
    // libcurl keeps this raw pointer, as it does for OnData, so the object must stay at its
    // address; Pump reads it back to find the owner.
    curl_easy_setopt(m_Easy, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(Multi(), m_Easy) != CURLM_OK) {
        m_Done = m_Failed = true;
        m_Error = "cannot start the request";
    }
}

void WebGetRequest::Poll() {
    if (m_Sent && !m_Done) Pump();
}

void WebGetRequest::Pump() {
    int running = 0;
    curl_multi_perform(Multi(), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // The message is only valid until the handle is removed, so the handle and result are
        // copied out first.
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        char* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        curl_multi_remove_handle(Multi(), easy);
        if (owner) reinterpret_cast<WebGetRequest*>(owner)->Finish(static_cast<int>(code));
    }
}

void WebGetRequest::Finish(int code) {
    m_Done = true;
    if (code != CURLE_OK) {
        m_Failed = true;
        m_Error = m_TooLarge ? "the reply is larger than " + std::to_string(kMaxReplyBytes) + " bytes"
                             : curl_easy_strerror(static_cast<CURLcode>(code));
        return;
    }
    long status = 0;
    // A completed transfer can still carry an error status: 404 sets the error "HTTP/404",
    // although the page's body stays in m_Text.
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) {
        // An error page is not the table.
        m_Failed = true;
        m_Error = "HTTP/" + std::to_string(status);
    }
}

float WebGetRequest::DownloadProgress() const {
    if (!m_Easy) return m_Done ? 1.0f : 0.0f;
    curl_off_t total = -1, now = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(m_Easy, CURLINFO_SIZE_DOWNLOAD_T, &now);
    // Without a known length there is nothing to divide by, so progress stays at 0 and jumps to 1
    // at the end.
    if (total <= 0) return m_Done ? 1.0f : 0.0f;
    float progress = static_cast<float>(now) / static_cast<float>(total);
    return progress > 1.0f ? 1.0f : progress;
}

void WebGetRequest::WaitForActivity(int milliseconds) { curl_multi_poll(Multi(), nullptr, 0, milliseconds, nullptr); }

}  // namespace Common::MdCsvConfig

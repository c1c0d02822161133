#pragma once
// A web GET request on libcurl's multi interface: sent once, then moved on by Poll() without
// blocking, once a frame. Only http and https are allowed; the reply is buffered in memory.
#include <cstddef>
#include <string>

namespace Common::MdCsvConfig {

class WebGetRequest {
public:
    static constexpr std::size_t kMaxReplyBytes = 32u << 20;

    explicit WebGetRequest(std::string url);
    ~WebGetRequest();
    WebGetRequest(const WebGetRequest&) = delete;
    WebGetRequest& operator=(const WebGetRequest&) = delete;

    void Send();
    void Poll();
    bool IsDone() const { return m_Done; }
    // 0..1 while the size of the reply is known, else 0.
    float DownloadProgress() const;
    // A failed transfer or an HTTP error status: the reply is then not the table.
    bool IsNetworkError() const { return m_Failed; }
    const std::string& Error() const { return m_Error; }
    const std::string& Text() const { return m_Text; }

    // Waits up to `milliseconds` for activity on any request in flight (for loops that
    // would otherwise spin while nothing arrives).
    static void WaitForActivity(int milliseconds);

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    // Runs every transfer in flight and hands the finished ones to their requests.
    static void Pump();
    void Finish(int code);

    std::string m_Url;
    void* m_Easy = nullptr;
    bool m_Sent = false;
    bool m_Done = false;
    bool m_Failed = false;
    bool m_TooLarge = false;
    std::string m_Error;
    std::string m_Text;
};

}  // namespace Common::MdCsvConfig

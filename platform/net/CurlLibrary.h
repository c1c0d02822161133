#pragma once
// libcurl, opened at run time rather than linked. Linked, every start of the program would map,
// relocate and initialise it and the thirty libraries it pulls in (TLS, Kerberos, LDAP, SSH...)
// before main, although many runs never send a request. The HTTP service opens it on a thread
// of its own when the first request needs it, and is the only includer of this header.
#include <curl/curl.h>

#include <string>

namespace net {

// The libcurl functions the HTTP service calls, each under its name without "curl_".
#define NET_CURL_FUNCTIONS(X)                                                                                          \
    X(global_init)                                                                                                     \
    X(easy_init)                                                                                                       \
    X(easy_setopt)                                                                                                     \
    X(easy_getinfo)                                                                                                    \
    X(easy_cleanup)                                                                                                    \
    X(easy_strerror)                                                                                                   \
    X(slist_append)                                                                                                    \
    X(slist_free_all)                                                                                                  \
    X(multi_init)                                                                                                      \
    X(multi_add_handle)                                                                                                \
    X(multi_remove_handle)                                                                                             \
    X(multi_perform)                                                                                                   \
    X(multi_info_read)                                                                                                 \
    X(multi_poll)                                                                                                      \
    X(multi_cleanup)

// Typed from the header's own declarations, so a call through the table is checked as a
// direct call would be.
struct CurlApi {
#define NET_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    NET_CURL_FUNCTIONS(NET_CURL_MEMBER)
#undef NET_CURL_MEMBER
};

// The opened library with the multi handle of one service, or why there is none.
class CurlLibrary {
public:
    // Opens `name` (as dlopen finds it, e.g. "libcurl.so.4"), resolves every function,
    // initialises curl and makes a multi handle. Blocks for the few milliseconds that takes;
    // any thread may call it. The library stays loaded for the rest of the process.
    explicit CurlLibrary(const std::string& name);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    bool IsLoaded() const { return m_Multi != nullptr; }
    // Why the library cannot be used; empty when it can.
    const std::string& Error() const { return m_Error; }
    const CurlApi& Api() const { return m_Api; }
    CURLM* Multi() const { return m_Multi; }

private:
    CurlApi m_Api;
    CURLM* m_Multi = nullptr;
    std::string m_Error;
};

}  // namespace net

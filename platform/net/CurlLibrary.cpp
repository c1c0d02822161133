#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace net {

namespace {
// dlerror() is kept per thread, so this reads the failure of this thread's last call.
std::string LastDlError() {
    const char* error = ::dlerror();
    return error ? error : "no reason given";
}

template <class Function>
bool Resolve(void* library, const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, symbol));
    return function != nullptr;
}
}  // namespace

CurlLibrary::CurlLibrary(const std::string& name) {
    const std::string cause = "; every HTTP request fails: ";
    void* library = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        m_Error = "cannot load " + name + cause + LastDlError();
        return;
    }
    CurlApi api;
#define NET_CURL_RESOLVE(name_)                                                                          \
    if (!Resolve(library, "curl_" #name_, api.name_)) {                                                  \
        m_Error = name + " has no curl_" #name_ + cause + LastDlError();                                 \
        ::dlclose(library);                                                                              \
        return;                                                                                          \
    }
    NET_CURL_FUNCTIONS(NET_CURL_RESOLVE)
#undef NET_CURL_RESOLVE

    // curl_global_init is not safe to run on two threads at once, and every service opens the
    // library on a thread of its own. It counts its calls, so each service may make one.
    static std::mutex initLock;
    CURLcode init;
    {
        std::lock_guard lock(initLock);
        init = api.global_init(CURL_GLOBAL_DEFAULT);
    }
    if (init != CURLE_OK) {
        m_Error = "curl_global_init of " + name + " failed" + cause + api.easy_strerror(init);
        return;
    }
    m_Multi = api.multi_init();
    if (!m_Multi) {
        m_Error = "curl_multi_init of " + name + " failed" + cause + "out of memory";
        return;
    }
    m_Api = api;
}

CurlLibrary::~CurlLibrary() {
    if (m_Multi) m_Api.multi_cleanup(m_Multi);
}

}  // namespace net

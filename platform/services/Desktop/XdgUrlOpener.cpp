#include "platform/services/Desktop/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

extern char** environ;

namespace services {

namespace {

bool HasScheme(const std::string& url) {
    for (std::string_view scheme : {"mailto:", "http://", "https://"})
        if (url.compare(0, scheme.size(), scheme) == 0) return true;
    return false;
}

// The program by name on PATH, or as given when it holds a slash.
bool FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        std::filesystem::path folder(std::string(rest.substr(0, colon)));
        if (!folder.empty() && access((folder / program).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace

bool XdgUrlOpener::OpenURL(const std::string& url) {
    // What the address says after its scheme may be a whole letter; the log names the kind only.
    const std::string kind = url.substr(0, url.find(':'));
    if (!HasScheme(url)) {
        engine::Debug::LogError("XdgUrlOpener >> refused an address of scheme \"" + kind + "\"");
        return false;
    }
    if (!FindProgram(m_Program)) {
        engine::Debug::LogWarning("XdgUrlOpener >> no " + m_Program + " on this system; a " + kind + " address was not opened");
        return false;
    }
    // Reap earlier openers that have finished; they exit as soon as they handed the address on.
    std::erase_if(m_Running, [](pid_t running) { return waitpid(running, nullptr, WNOHANG) != 0; });
    std::vector<char*> argv{const_cast<char*>(m_Program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, m_Program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (result != 0) {
        engine::Debug::LogError("XdgUrlOpener >> " + m_Program + " could not be started");
        return false;
    }
    m_Running.push_back(pid);
    return true;
}

}  // namespace services

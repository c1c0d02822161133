/*
 * Appends JSON records, one per line, to a journal in the persistent data folder. Append strips
 * secrets from its own copy of the record, turns it into text, lets RotateIfFull move a full file
 * aside, then opens, writes and closes the file. Only the name and the limit are kept between
 * calls, so each append goes by the file's size on disk at that moment.
 */
#include "platform/services/AnalyticsLogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace services {

namespace {

// Matches any part of the key in any letter case, so "userPassword" counts as well as "password".
bool NamesSecret(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<const char*, 6> words{"password", "secret", "restore", "token", "apikey", "api_key"};
    return std::any_of(words.begin(), words.end(), [&](const char* word) { return key.find(word) != std::string::npos; });
}

}  // namespace

AnalyticsLogFile::AnalyticsLogFile(std::string name, std::uintmax_t sizeLimit) : m_Name(std::move(name)), m_SizeLimit(sizeLimit) {}

std::filesystem::path AnalyticsLogFile::Path() const { return engine::Application::PersistentDataPath() / (m_Name + ".jsonl"); }

std::filesystem::path AnalyticsLogFile::RotatedPath() const { return engine::Application::PersistentDataPath() / (m_Name + ".1.jsonl"); }

void AnalyticsLogFile::StripSecrets(nlohmann::json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (NamesSecret(it.key())) {
                // The member goes with everything nested in it; erase returns the next position,
                // so only the other branch advances.
                it = value.erase(it);
            } else {
                StripSecrets(*it);
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) StripSecrets(item);
    }
}

void AnalyticsLogFile::RotateIfFull(std::size_t nextLine) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(Path(), ec);
    // A missing file gives an error and has nothing to rotate. With a limit of 100 and 90 bytes on
    // disk, a line of 10 still fits and one of 11 rotates. An empty file stays, even for a line
    // longer than the limit.
    if (ec || size == 0 || size + nextLine <= m_SizeLimit) return;
    // A rename keeps every line of the full file; only the older rotated copy is replaced.
    std::filesystem::rename(Path(), RotatedPath(), ec);
    // After a failed rename the append carries on in the same file, past its limit.
    if (ec) engine::Debug::LogError("AnalyticsLogFile >> cannot rotate " + Path().string() + ": " + ec.message());
}

bool AnalyticsLogFile::Append(nlohmann::json record) {
    StripSecrets(record);
    // Indent -1 keeps the record on one line, and the replace handler substitutes invalid UTF-8
    // where the default would throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    std::filesystem::create_directories(engine::Application::PersistentDataPath(), ec);
    RotateIfFull(line.size());
    const int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Debug::LogError("AnalyticsLogFile >> cannot open " + Path().string() + ": " + std::strerror(errno));
        return false;
    }
    // One append of the whole line, so readers never see half of one event glued to the next.
    std::size_t written = 0;
    bool ok = true;
    while (written < line.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from the first unwritten
        // one.
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a write error only at close, so that counts as a failure too.
    if (::close(fd) != 0) ok = false;
    if (!ok) engine::Debug::LogError("AnalyticsLogFile >> cannot write " + Path().string());
    return ok;
}

}  // namespace services

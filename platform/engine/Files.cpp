/*
 * Saves and loads whole files, with the save built so that a reader or a crash sees either the old
 * content or the new. WriteFileAtomically first asks Holds, which goes through ReadWholeFile,
 * whether there is anything to change, and reports the first failing step through Fail.
 * IsSafeRelativePath works on the text of a path alone.
 */
#include "platform/engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}
}  // namespace

namespace {
// Whether `path` already holds exactly `data`. Every flush costs a device cache flush, and
// the first one of a run commits whatever the whole disk has pending: writing the same
// preferences or schedule again at every start is the slowest thing a start does.
bool Holds(const std::filesystem::path& path, std::string_view data) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file sets ec and counts as different; a different length settles the answer
    // without reading the content.
    if (ec || size != data.size()) return false;
    auto text = ReadWholeFile(path, data.size());
    return text && *text == data;
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data, std::string* error) {
    if (Holds(path, data)) return true;
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    // The temporary file sits beside the target because rename replaces a file in one step only
    // within a single file system.
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot open " + tmp.string() + ": " + std::strerror(errno));
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // write may take only part of the data: if it takes 10 of 25 bytes, the loop goes on with
        // the other 15. A signal that interrupts it before any byte is written just repeats the
        // call.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The reason is read before close and unlink, which may overwrite errno.
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return Fail(error, "cannot write " + tmp.string() + ": " + why);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return Fail(error, "cannot flush " + tmp.string() + ": " + why);
    }
    // The rename comes after the flush; the other way round, a crash could leave the final name on
    // data that never reached the disk.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return Fail(error, "cannot rename " + tmp.string() + ": " + why);
    }
    if (path.has_parent_path()) {
        // The new name is an entry in the folder, so the folder is flushed too. A failure here
        // isn't reported, as the content is already in place.
        int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken gives nothing, not a string padded with zero
    // bytes.
    if (static_cast<std::size_t>(in.gcount()) != size) return std::nullopt;
    return data;
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        auto part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Whole segments are compared, so "a/..b" passes and "a/../b" doesn't.
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

}  // namespace engine

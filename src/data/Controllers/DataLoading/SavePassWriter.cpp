#include "data/Controllers/DataLoading/SavePassWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Controllers::DataLoading {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// A file of the new pass, open until it is flushed.
struct PendingFile {
    PendingFile(int descriptor, fs::path where, bool mustFlush) : fd(descriptor), path(std::move(where)), required(mustFlush) {}
    PendingFile(PendingFile&& other) noexcept : fd(std::exchange(other.fd, -1)), path(std::move(other.path)), required(other.required) {}
    PendingFile& operator=(PendingFile&&) = delete;
    ~PendingFile() {
        if (fd >= 0) ::close(fd);
    }
    int fd = -1;
    fs::path path;
    bool required = true;  // a folder's own flush may be refused by some file systems
};

// Written into a folder no reader looks at yet, so no temporary name is needed; flushed
// later, with the rest of the pass. Always a new file: the pass folder may be a recycled one
// whose files are the save folder's too, and one of those written over would change the live
// pass.
bool WriteUnflushed(const fs::path& path, std::string_view bytes, std::vector<PendingFile>* files, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot open " + path.string() + ": " + std::strerror(errno));
    files->emplace_back(fd, path, true);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(error, "cannot write " + path.string() + ": " + std::strerror(errno));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes the files all at once and closes them. The writing out of every file is started
// first, so the disk takes them in one stream and each flush then mostly waits for the
// journal's commit and the disk's cache flush, which flushes waiting together share. A pass
// of a few files is flushed by this thread alone (a thread each would cost more than it
// spares); the whole game's first pass is shared out.
bool FlushTogether(std::vector<PendingFile>& files, std::string* error) {
#ifdef __linux__
    for (const PendingFile& file : files) ::sync_file_range(file.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    constexpr std::size_t kMostFlushers = 8;
    constexpr std::size_t kFilesPerFlusher = 8;
    const std::size_t workers = std::min((files.size() + kFilesPerFlusher - 1) / kFilesPerFlusher, kMostFlushers);
    std::vector<int> failures(files.size(), 0);
    auto flush = [&files, &failures, workers](std::size_t first) {
        for (std::size_t i = first; i < files.size(); i += workers)
            if (::fsync(files[i].fd) != 0) failures[i] = errno;
    };
    std::vector<std::thread> flushers;
    std::size_t started = 1;
    for (; started < workers; ++started) {
        try {
            flushers.emplace_back(flush, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    // The shares no thread could be started for are flushed here, one after the other.
    for (std::size_t k = started; k < workers; ++k) flush(k);
    if (workers > 0) flush(0);
    for (auto& flusher : flushers) flusher.join();
    bool ok = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int closed = ::close(std::exchange(files[i].fd, -1)) == 0 ? 0 : errno;
        if (!files[i].required || !ok) continue;
        if (failures[i] != 0) ok = Fail(error, "cannot flush " + files[i].path.string() + ": " + std::strerror(failures[i]));
        else if (closed != 0) ok = Fail(error, "cannot close " + files[i].path.string() + ": " + std::strerror(closed));
    }
    files.clear();
    return ok;
}

void FlushFolder(const fs::path& folder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// The marker goes first: a kill in the middle leaves a folder that no longer names a pass.
void RemoveFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) return;
    fs::remove(folder / SavePassWriter::kMarker, ec);
    fs::remove_all(folder, ec);
    if (ec) engine::Debug::LogError("SavePassWriter >>> cannot remove " + folder.string() + ": " + ec.message());
}

bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A folder's file names with their kinds as the listing gives them. Every pass walks the save
// folder and the folder it builds on; a path object made for each file (split into its parts)
// was most of what a pass asked of the heap after the records themselves.
struct FolderEntry {
    std::string name;
    unsigned char type = DT_UNKNOWN;
};
bool ListFolder(const fs::path& folder, std::vector<FolderEntry>* entries, int* error) {
    entries->clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        *error = errno;
        return false;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        entries->push_back({entry->d_name, entry->d_type});
    }
    *error = errno;
    ::closedir(dir);
    return *error == 0;
}

// A folder's path with a slash, to which each file's name is put in turn.
class PathIn {
public:
    explicit PathIn(const fs::path& folder) : m_Path(folder.string() + '/'), m_Base(m_Path.size()) {}
    const std::string& operator()(std::string_view name) {
        m_Path.resize(m_Base);
        m_Path += name;
        return m_Path;
    }

private:
    std::string m_Path;
    std::size_t m_Base;
};

// Whether a listed entry is a regular file, a symbolic link followed (as `is_regular_file`).
bool IsRegularFile(const FolderEntry& entry, const std::string& path) {
    if (entry.type == DT_REG) return true;
    if (entry.type != DT_UNKNOWN && entry.type != DT_LNK) return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void AppendFingerprint(std::string* out, std::string_view bytes) {
    // FNV-1a: enough to tell one pass's record from another's, not a guard against tampering.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[48];
    const int n = std::snprintf(text, sizeof text, "%zu %016llx", bytes.size(), static_cast<unsigned long long>(hash));
    out->append(text, static_cast<std::size_t>(n));
}

}  // namespace

std::string SavePassWriter::Fingerprint(std::string_view bytes) {
    std::string text;
    AppendFingerprint(&text, bytes);
    return text;
}

SavePassWriter::SavePassWriter(fs::path saveFolder) : m_Folder(std::move(saveFolder)) {}

fs::path SavePassWriter::Sibling(const char* suffix) const {
    fs::path sibling = m_Folder;
    sibling += suffix;
    return sibling;
}

bool SavePassWriter::ReadSerial(const fs::path& folder, std::uint64_t* serial, bool* hasMarker) {
    *serial = 0;
    *hasMarker = false;
    std::error_code ec;
    const fs::path marker = folder / kMarker;
    if (!fs::exists(marker, ec)) return true;
    auto text = engine::ReadWholeFile(marker, 1u << 20);
    if (!text) return false;
    const std::size_t lineEnd = std::min(text->find('\n'), text->size());
    auto [end, result] = std::from_chars(text->data(), text->data() + lineEnd, *serial);
    if (result != std::errc() || end != text->data() + lineEnd || *serial == 0) return false;
    *hasMarker = true;
    return true;
}

std::uint64_t SavePassWriter::Recover() {
    struct Candidate {
        fs::path folder;
        std::uint64_t serial = 0;
        int preference = 0;  // among equal serials: the save folder, then the new pass, then the old
    };
    std::vector<Candidate> complete;
    const fs::path fresh = Sibling(".new");
    const fs::path old = Sibling(".old");
    std::error_code ec;
    const std::pair<fs::path, int> folders[] = {{m_Folder, 3}, {fresh, 2}, {old, 1}};
    for (const auto& [folder, preference] : folders) {
        if (!fs::is_directory(folder, ec)) continue;
        std::uint64_t serial = 0;
        bool hasMarker = false;
        if (!ReadSerial(folder, &serial, &hasMarker)) {
            engine::Debug::LogError("SavePassWriter >>> unreadable pass marker in " + folder.string() + ", that folder is ignored");
            // The current folder still holds records: it is kept as the oldest choice.
            if (folder == m_Folder) complete.push_back({folder, 0, 0});
            continue;
        }
        // A new pass without its marker was never finished.
        if (folder == fresh && !hasMarker) continue;
        complete.push_back({folder, serial, hasMarker || folder == m_Folder ? preference : 0});
    }
    if (complete.empty()) {
        RemoveFolder(fresh);
        RemoveFolder(old);
        RemoveFolder(Sibling(".spare"));
        m_LastSerial = 0;
        return 0;
    }
    const Candidate* best = &complete.front();
    for (const Candidate& c : complete)
        if (c.serial > best->serial || (c.serial == best->serial && c.preference > best->preference)) best = &c;
    const Candidate chosen = *best;
    if (chosen.folder != m_Folder) {
        engine::Debug::Log("SavePassWriter >>> finishing the save pass " + std::to_string(chosen.serial) + " left in " +
                           chosen.folder.string());
        if (fs::exists(m_Folder, ec)) {
            if (chosen.folder != old) RemoveFolder(old);
            else RemoveFolder(fresh);
            fs::rename(m_Folder, chosen.folder == old ? fresh : old, ec);
        }
        fs::rename(chosen.folder, m_Folder, ec);
        if (ec) engine::Debug::LogError("SavePassWriter >>> cannot make " + chosen.folder.string() + " the save folder: " + ec.message());
        FlushFolder(m_Folder.parent_path());
    }
    RemoveFolder(fresh);
    RemoveFolder(old);
    // Leftovers of writes made one file at a time.
    for (const auto& entry : fs::directory_iterator(m_Folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (EndsWith(name, ".tmp")) {
            std::error_code removed;
            fs::remove(entry.path(), removed);
            engine::Debug::Log("SavePassWriter >>> removed the leftover " + entry.path().string());
        }
    }
    m_LastSerial = chosen.serial;
    m_Written.clear();
    return chosen.serial;
}

bool SavePassWriter::Write(std::uint64_t serial, const std::vector<Record>& records, std::string* error, bool* dropped) {
    if (dropped) *dropped = false;
    if (serial <= m_LastSerial) {
        if (dropped) *dropped = true;
        return true;
    }
    std::error_code ec;
    if (!fs::is_directory(m_Folder, ec)) {
        // A missing folder means the saves were deleted on purpose: do not bring them back.
        m_Written.clear();
        return Fail(error, "save folder " + m_Folder.string() + " does not exist");
    }
    // A pass that would write the very bytes of the pass before it would change nothing on
    // the disk but its marker's serial: it is skipped and counts as written, which spares a
    // game that stands still its folder of links and flushes every minute and at every exit.
    if (HoldsAlready(records)) {
        m_LastSerial = serial;
        return true;
    }
    const fs::path fresh = Sibling(".new");
    RemoveFolder(fresh);
    // The folder of the pass before the current one holds most of this pass's files already
    // (the ones both share with the current folder): it becomes the new pass's folder, so
    // only what changed is linked, written and removed, not every record of the game.
    std::error_code noSpare;
    fs::rename(Sibling(".spare"), fresh, noSpare);
    const bool recycled = !noSpare;
    if (!recycled && !fs::create_directory(fresh, ec)) return Fail(error, "cannot create " + fresh.string() + ": " + ec.message());
    auto abandon = [&](std::string why) {
        RemoveFolder(fresh);
        return Fail(error, std::move(why));
    };
    // By file name: the size of a record that holds the current file's bytes, nothing for one
    // that changed.
    std::map<std::string, std::optional<std::size_t>> unchanged;
    for (const Record& record : records)
        if (!record.bytes.empty() && !record.fileName.empty())
            unchanged.emplace(record.fileName, Unchanged(record) ? std::optional(record.bytes.size()) : std::nullopt);
    std::set<std::string> kept;
    if (recycled) {
        std::string why;
        if (!KeepShared(fresh, unchanged, &kept, &why)) return abandon(why);
    }
    std::set<std::string_view> written;  // into the records, which outlive the pass
    std::string marker;
    marker.reserve(32 + records.size() * 80);
    marker += std::to_string(serial);
    marker += '\n';
    std::vector<PendingFile> unflushed;
    for (const Record& record : records) {
        if (record.bytes.empty() || record.fileName.empty()) continue;
        // A name given twice: the later record wins, as it would over the earlier one's file.
        if (written.count(record.fileName) && !kept.count(record.fileName)) fs::remove(fresh / record.fileName, ec);
        if (!kept.count(record.fileName) && (!unchanged[record.fileName] || !LinkedFromCurrent(record, fresh))) {
            std::string why;
            if (!WriteUnflushed(fresh / record.fileName, record.bytes, &unflushed, &why)) return abandon(why);
        }
        written.insert(record.fileName);
        marker += record.fileName;
        marker += ' ';
        AppendFingerprint(&marker, record.bytes);
        marker += '\n';
    }
    std::vector<FolderEntry> current;
    int listError = 0;
    const bool listed = ListFolder(m_Folder, &current, &listError);
    PathIn from(m_Folder), to(fresh);
    for (const FolderEntry& entry : current) {
        const std::string& name = entry.name;
        if (name == kMarker || EndsWith(name, ".tmp") || written.count(name) || kept.count(name) || !IsRegularFile(entry, from(name))) continue;
        // Files are never changed in place, only replaced, so the new pass may share them.
        if (::link(from(name).c_str(), to(name).c_str()) != 0) {
            std::error_code copied;
            fs::copy_file(from(name), to(name), copied);
            if (copied) return abandon("cannot carry " + from(name) + " over: " + copied.message());
        }
    }
    if (!listed) return abandon("cannot list " + m_Folder.string() + ": " + std::strerror(listError));
    // The records are on the disk before the marker that names them is written.
    std::string why;
    if (!FlushTogether(unflushed, &why)) return abandon(why);
    if (!WriteUnflushed(fresh / kMarker, marker, &unflushed, &why)) return abandon(why);
    if (int dir = ::open(fresh.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) unflushed.emplace_back(dir, fresh, false);
    if (!FlushTogether(unflushed, &why)) return abandon(why);
    if (!Swap(error)) {
        m_Written.clear();
        return false;
    }
    // Most names and sizes are the last pass's: their entries and buffers are reused.
    for (auto it = m_Written.begin(); it != m_Written.end();)
        it = written.count(it->first) ? std::next(it) : m_Written.erase(it);
    for (const Record& record : records)
        if (!record.bytes.empty() && !record.fileName.empty()) m_Written[record.fileName] = record.bytes;
    m_LastSerial = serial;
    return true;
}

bool SavePassWriter::HoldsAlready(const std::vector<Record>& records) const {
    if (m_Written.empty()) return false;
    PathIn in(m_Folder);
    struct stat info {};
    if (::stat(in(kMarker).c_str(), &info) != 0) return false;
    std::size_t taken = 0;
    for (const Record& record : records) {
        if (record.bytes.empty() || record.fileName.empty()) continue;
        auto it = m_Written.find(record.fileName);
        if (it == m_Written.end() || it->second != record.bytes) return false;
        // Still the file written then (the game only replaces files): see LinkedFromCurrent.
        if (::stat(in(record.fileName).c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            static_cast<std::uintmax_t>(info.st_size) != record.bytes.size())
            return false;
        ++taken;
    }
    return taken == m_Written.size();
}

bool SavePassWriter::Unchanged(const Record& record) const {
    auto it = m_Written.find(record.fileName);
    if (it != m_Written.end()) return it->second == record.bytes;
    // Not written by this writer (the first pass of a run): the file of the current pass is
    // still good when it holds these very bytes. It is on the disk already: a pass is swapped
    // in only once its files are flushed.
    const fs::path current = m_Folder / record.fileName;
    std::error_code ec;
    const auto size = fs::file_size(current, ec);
    if (ec || size != record.bytes.size()) return false;
    auto bytes = engine::ReadWholeFile(current, record.bytes.size());
    return bytes && *bytes == record.bytes;
}

bool SavePassWriter::LinkedFromCurrent(const Record& record, const fs::path& fresh) const {
    // The file must still be the one written then: the game only ever replaces files, so one
    // of another size was put there by someone else and is written again.
    const fs::path current = m_Folder / record.fileName;
    std::error_code ec;
    const auto size = fs::file_size(current, ec);
    if (ec || size != record.bytes.size()) return false;
    fs::create_hard_link(current, fresh / record.fileName, ec);
    return !ec;
}

bool SavePassWriter::Swap(std::string* error) {
    const fs::path fresh = Sibling(".new");
    const fs::path old = Sibling(".old");
    RemoveFolder(old);
    std::error_code ec;
    fs::rename(m_Folder, old, ec);
    if (ec) {
        RemoveFolder(fresh);
        return Fail(error, "cannot move " + m_Folder.string() + " aside: " + ec.message());
    }
    fs::rename(fresh, m_Folder, ec);
    if (ec) {
        std::error_code back;
        fs::rename(old, m_Folder, back);
        RemoveFolder(fresh);
        return Fail(error, "cannot make " + fresh.string() + " the save folder: " + ec.message());
    }
    FlushFolder(m_Folder.parent_path());
    // Kept for the next pass to build on. Its marker goes first: unmarked, it is never taken
    // for a pass, and under its own name no start looks at it.
    std::error_code notKept;
    fs::remove(old / kMarker, notKept);
    if (!notKept) {
        const fs::path spare = Sibling(".spare");
        RemoveFolder(spare);
        fs::rename(old, spare, notKept);
    }
    if (notKept) RemoveFolder(old);
    return true;
}

bool SavePassWriter::KeepShared(const fs::path& fresh, const std::map<std::string, std::optional<std::size_t>>& unchanged,
                                std::set<std::string>* kept, std::string* error) const {
    // What stays is a file that is still the current folder's very file (the same inode; the
    // game only replaces files, never changes one in place) and that this pass keeps as it
    // is: a record holding its bytes (and still of their size, as for a link), or a file the
    // pass carries over. Everything else goes before anything is written.
    std::vector<FolderEntry> entries;
    int listError = 0;
    if (!ListFolder(fresh, &entries, &listError)) return Fail(error, "cannot list " + fresh.string() + ": " + std::strerror(listError));
    PathIn mineIn(fresh), currentIn(m_Folder);
    std::vector<const std::string*> stale;
    for (const FolderEntry& entry : entries) {
        const std::string& name = entry.name;
        struct stat mine {}, current {};
        const bool shared = name != kMarker && !EndsWith(name, ".tmp") && ::lstat(mineIn(name).c_str(), &mine) == 0 &&
                            S_ISREG(mine.st_mode) && ::lstat(currentIn(name).c_str(), &current) == 0 && S_ISREG(current.st_mode) &&
                            mine.st_dev == current.st_dev && mine.st_ino == current.st_ino;
        auto record = unchanged.find(name);
        if (shared && (record == unchanged.end() || (record->second && static_cast<std::uintmax_t>(current.st_size) == *record->second)))
            kept->insert(name);
        else stale.push_back(&name);
    }
    for (const std::string* name : stale) {
        const std::string& path = mineIn(*name);
        if (::unlink(path.c_str()) == 0) continue;
        std::error_code ec;
        fs::remove_all(path, ec);  // not a file
        if (ec) return Fail(error, "cannot clear " + path + ": " + ec.message());
    }
    return true;
}

}  // namespace Controllers::DataLoading

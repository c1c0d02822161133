#pragma once
// One opened content bundle: a zip archive read whole into memory, its assets by name. Reading
// trusts nothing in the archive: an entry whose name leaves the bundle, an entry or a total
// above the limits and an archive that does not open are refused, with the reason. Entries
// may be stored or deflated; every entry's checksum is checked either way.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Common::AssetBundles {

class LoadedBundle {
public:
    static constexpr std::size_t MaxArchiveBytes = std::size_t{64} << 20;
    static constexpr std::size_t MaxEntryBytes = std::size_t{16} << 20;
    static constexpr std::size_t MaxTotalBytes = std::size_t{128} << 20;
    static constexpr std::size_t MaxEntries = 4096;

    // The bundle in `bytes`, or null with `error` set; `label` names it in the error.
    static std::shared_ptr<LoadedBundle> Open(std::string_view bytes, const std::string& label, std::string* error = nullptr);
    // The same, the bundle keeping `archive` itself (stored entries are read where they lie).
    static std::shared_ptr<LoadedBundle> OpenArchive(std::string archive, const std::string& label, std::string* error = nullptr);
    static std::shared_ptr<LoadedBundle> OpenFile(const std::filesystem::path& file, std::string* error = nullptr);

    // The asset's text by its name, with or without its extension.
    std::optional<std::string> LoadText(const std::string& name) const;
    std::size_t EntryCount() const { return m_Entries.size(); }

    // Unloaded bundles give no assets; whoever still holds the handle sees it dead.
    bool IsAlive() const { return m_Alive; }
    void Unload() {
        m_Alive = false;
        m_Entries.clear();
        m_Loose.clear();
        m_Room.reset();
        m_Archive = {};
    }

private:
    // The archive as read: stored entries are read where they lie in it. Deflated entries are
    // inflated into one block of room made for the whole bundle; an entry read through the
    // archive library's stream keeps its own text in m_Loose.
    std::map<std::string, std::string_view, std::less<>> m_Entries;
    std::string m_Archive;
    std::unique_ptr<char[]> m_Room;
    std::deque<std::string> m_Loose;
    bool m_Alive = true;
};

}  // namespace Common::AssetBundles

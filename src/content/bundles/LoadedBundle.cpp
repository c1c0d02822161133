#include "content/bundles/LoadedBundle.h"

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/Files.h"

namespace Common::AssetBundles {

namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;

// Whether the entry can be read in one go into room of its stated size: stored or deflated,
// not encrypted, its sizes within the limits (a stored entry's two sizes alike).
bool Whole(const zip_stat_t& stat) {
    if ((stat.valid & kNeeded) != kNeeded || stat.encryption_method != ZIP_EM_NONE) return false;
    if (stat.size == 0 || stat.size > LoadedBundle::MaxEntryBytes || stat.comp_size > LoadedBundle::MaxArchiveBytes) return false;
    return stat.comp_method == ZIP_CM_DEFLATE || (stat.comp_method == ZIP_CM_STORE && stat.comp_size == stat.size);
}

std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) | static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}
std::uint16_t Read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Where an entry's bytes lie in the archive, as its headers say.
struct Placed {
    std::string_view name;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::size_t at = 0;
    bool found = false;
};

// The entries of the archive's central directory in their order, each with where its bytes
// start; empty when the directory is not where a plain archive has it. The archive library has
// already checked the archive: this only finds the bytes, and an entry whose headers here do
// not say what the library says is read through the library instead.
std::vector<Placed> PlaceEntries(std::string_view zip) {
    if (zip.size() < 22) return {};
    std::size_t end = std::string_view::npos;
    const std::size_t lowest = zip.size() > 22 + 0xffff ? zip.size() - 22 - 0xffff : 0;
    for (std::size_t at = zip.size() - 22 + 1; at-- > lowest;)
        if (Read32(zip, at) == 0x06054b50u) {
            end = at;
            break;
        }
    if (end == std::string_view::npos) return {};
    const std::size_t count = Read16(zip, end + 10);
    std::size_t at = Read32(zip, end + 16);
    std::vector<Placed> placed;
    placed.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (at + 46 > zip.size() || Read32(zip, at) != 0x02014b50u) return {};
        Placed entry;
        entry.method = Read16(zip, at + 10);
        entry.crc = Read32(zip, at + 16);
        entry.packedSize = Read32(zip, at + 20);
        entry.size = Read32(zip, at + 24);
        const std::size_t nameLength = Read16(zip, at + 28), extraLength = Read16(zip, at + 30), commentLength = Read16(zip, at + 32);
        const std::size_t local = Read32(zip, at + 42);
        if (at + 46 + nameLength > zip.size()) return {};
        entry.name = zip.substr(at + 46, nameLength);
        if (local + 30 <= zip.size() && Read32(zip, local) == 0x04034b50u) {
            const std::size_t data = local + 30 + Read16(zip, local + 26) + Read16(zip, local + 28);
            if (data <= zip.size() && entry.packedSize <= zip.size() - data) {
                entry.at = data;
                entry.found = true;
            }
        }
        placed.push_back(entry);
        at += 46 + nameLength + extraLength + commentLength;
    }
    return placed;
}

// Whether `placed` is the entry the archive library stated, and its bytes were found.
bool Matches(const Placed& placed, const std::string& name, const zip_stat_t& stat) {
    return placed.found && placed.name == name && placed.method == stat.comp_method && placed.crc == stat.crc &&
           placed.packedSize == stat.comp_size && placed.size == stat.size;
}

// A deflated entry's compressed bytes inflated straight into `room` (its stated size);
// inflating through the archive library's stream costs several times as much. True only for
// exactly the stated size.
bool Inflate(std::string_view packed, char* room, std::size_t size) {
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(libdeflate_alloc_decompressor());
    if (!inflater) return false;
    std::size_t inflated = 0;
    return libdeflate_deflate_decompress(inflater.get(), packed.data(), packed.size(), room, size, &inflated) == LIBDEFLATE_SUCCESS &&
           inflated == size;
}

}  // namespace

std::shared_ptr<LoadedBundle> LoadedBundle::Open(std::string_view bytes, const std::string& label, std::string* error) {
    if (bytes.size() > MaxArchiveBytes) {
        Fail(error, label + ": the archive is larger than " + std::to_string(MaxArchiveBytes) + " bytes");
        return nullptr;
    }
    return OpenArchive(std::string(bytes), label, error);
}

std::shared_ptr<LoadedBundle> LoadedBundle::OpenArchive(std::string archiveBytes, const std::string& label, std::string* error) {
    if (archiveBytes.size() > MaxArchiveBytes) {
        Fail(error, label + ": the archive is larger than " + std::to_string(MaxArchiveBytes) + " bytes");
        return nullptr;
    }
    // The bundle keeps the archive: its stored entries are read where they lie.
    auto bundle = std::make_shared<LoadedBundle>();
    bundle->m_Archive = std::move(archiveBytes);
    const std::string_view bytes = bundle->m_Archive;
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        Fail(error, label + ": " + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return nullptr;
    }
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
    if (!archive) {
        zip_source_free(source);
        Fail(error, label + ": not a readable archive (" + zip_error_strerror(&zipError) + ")");
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > MaxEntries) {
        Fail(error, label + ": " + std::to_string(count) + " entries, more than " + std::to_string(MaxEntries));
        return nullptr;
    }
    // First every entry's name and header, where its bytes lie and the room of those inflated
    // whole: all of it made in one block, all entries together getting no more than the limit
    // of the whole.
    const std::vector<Placed> placedEntries = PlaceEntries(bytes);
    struct Planned {
        zip_uint64_t index;
        std::string name;
        zip_stat_t stat;
        bool stated;
        const Placed* placed;  // where the bytes lie, for an entry read whole; else null
        std::size_t at;        // in the block, for a deflated entry read whole
    };
    std::vector<Planned> planned;
    planned.reserve(static_cast<std::size_t>(count));
    std::size_t claimed = 0;
    std::size_t roomNeeded = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        std::string name = raw ? raw : "";
        if (!name.empty() && name.back() == '/') continue;  // a folder entry carries nothing
        if (name.empty() || !engine::IsSafeRelativePath(name)) {
            Fail(error, label + ": entry '" + name + "' leaves the bundle");
            return nullptr;
        }
        Planned entry{static_cast<zip_uint64_t>(i), std::move(name), {}, false, nullptr, 0};
        entry.stated = zip_stat_index(archive.get(), entry.index, 0, &entry.stat) == 0;
        if (entry.stated && Whole(entry.stat) && entry.stat.size <= MaxTotalBytes - claimed && entry.index < placedEntries.size() &&
            Matches(placedEntries[entry.index], entry.name, entry.stat)) {
            entry.placed = &placedEntries[entry.index];
            if (entry.stat.comp_method == ZIP_CM_DEFLATE) {
                entry.at = roomNeeded;
                roomNeeded += static_cast<std::size_t>(entry.stat.size);
            }
            claimed += static_cast<std::size_t>(entry.stat.size);
        }
        planned.push_back(std::move(entry));
    }
    // Left as it comes: every byte of it is written before it is read.
    if (roomNeeded > 0) bundle->m_Room = std::make_unique_for_overwrite<char[]>(roomNeeded);
    std::size_t total = 0;
    for (Planned& entry : planned) {
        const std::string& name = entry.name;
        std::string_view content;
        if (entry.placed) {
            const std::size_t size = static_cast<std::size_t>(entry.stat.size);
            const std::string_view packed = bytes.substr(entry.placed->at, entry.placed->packedSize);
            if (entry.stat.comp_method == ZIP_CM_STORE) content = packed;
            else if (Inflate(packed, bundle->m_Room.get() + entry.at, size)) content = std::string_view(bundle->m_Room.get() + entry.at, size);
            // Only an entry that comes out whole with its checksum matching is taken; anything
            // else is read through the library's stream, which gives the reason.
            if (content.size() != size || libdeflate_crc32(0, content.data(), content.size()) != entry.stat.crc) content = {};
        }
        if (content.empty()) {
            // The size in the archive's header only sets how much room to make: reading stops
            // at the limits whatever a header says, and room an entry claimed but did not fill
            // is given back.
            if (entry.placed) claimed -= static_cast<std::size_t>(entry.stat.size);
            std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), entry.index, 0));
            if (!file) {
                Fail(error, label + ": entry '" + name + "' cannot be read (" + zip_strerror(archive.get()) + ")");
                return nullptr;
            }
            // One byte more than the stated size lets the read that finds the end land in it too.
            std::size_t room = 0;
            if (entry.stated && (entry.stat.valid & ZIP_STAT_SIZE))
                room = static_cast<std::size_t>(std::min<zip_uint64_t>({entry.stat.size, MaxEntryBytes, MaxTotalBytes - std::min(claimed, MaxTotalBytes)}));
            claimed += room;
            std::string text(room + 1, '\0');
            std::size_t size = 0;
            for (;;) {
                if (size == text.size()) text.resize(text.size() * 2);
                const zip_int64_t got = zip_fread(file.get(), text.data() + size, text.size() - size);
                if (got < 0) {
                    Fail(error, label + ": entry '" + name + "' is damaged (" + zip_file_strerror(file.get()) + ")");
                    return nullptr;
                }
                if (got == 0) break;
                size += static_cast<std::size_t>(got);
                if (size > MaxEntryBytes) {
                    Fail(error, label + ": entry '" + name + "' is larger than " + std::to_string(MaxEntryBytes) + " bytes");
                    return nullptr;
                }
            }
            text.resize(size);
            if (text.capacity() > 2 * size + 4096) text.shrink_to_fit();
            content = bundle->m_Loose.emplace_back(std::move(text));
        }
        total += content.size();
        if (total > MaxTotalBytes) {
            Fail(error, label + ": the entries hold more than " + std::to_string(MaxTotalBytes) + " bytes");
            return nullptr;
        }
        if (!bundle->m_Entries.emplace(name, content).second) {
            Fail(error, label + ": entry '" + name + "' appears twice");
            return nullptr;
        }
    }
    return bundle;
}

std::shared_ptr<LoadedBundle> LoadedBundle::OpenFile(const std::filesystem::path& file, std::string* error) {
    auto bytes = engine::ReadWholeFile(file, MaxArchiveBytes);
    if (!bytes) {
        Fail(error, file.string() + ": missing, unreadable or too large");
        return nullptr;
    }
    return OpenArchive(std::move(*bytes), file.string(), error);
}

std::optional<std::string> LoadedBundle::LoadText(const std::string& name) const {
    if (!m_Alive || name.empty()) return std::nullopt;
    for (const char* ext : {"", ".csv", ".json", ".txt", ".bytes"}) {
        auto it = m_Entries.find(name + ext);
        if (it != m_Entries.end()) return std::string(it->second);
    }
    return std::nullopt;
}

}  // namespace Common::AssetBundles

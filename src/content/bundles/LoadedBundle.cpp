#include "content/bundles/LoadedBundle.h"

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>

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

// The entry at `index` of a deflated archive, read in one go: its compressed bytes taken as
// they are and inflated straight into room of the stated size (inflating through the
// archive library's stream costs several times as much). Only an entry that comes out whole
// is taken: exactly the stated size, its checksum matching and within the limits, `claimed`
// then counting its room. Anything else (another method, a stated size that is wrong, a
// damaged stream) returns false, and the entry is read through the stream, which gives the
// reason.
bool ReadWhole(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, std::size_t roomLeft, std::string& out, std::size_t& claimed) {
    constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
    if ((stat.valid & kNeeded) != kNeeded || stat.comp_method != ZIP_CM_DEFLATE || stat.encryption_method != ZIP_EM_NONE) return false;
    if (stat.size == 0 || stat.size > LoadedBundle::MaxEntryBytes || stat.size > roomLeft || stat.comp_size > LoadedBundle::MaxArchiveBytes)
        return false;
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, ZIP_FL_COMPRESSED));
    if (!file) return false;
    // One byte more than the stated compressed size: a stream that runs on is not this entry.
    std::string packed(static_cast<std::size_t>(stat.comp_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), packed.data() + got, packed.size() - got);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got == packed.size()) return false;
    }
    if (got != stat.comp_size) return false;
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(libdeflate_alloc_decompressor());
    if (!inflater) return false;
    std::string content(static_cast<std::size_t>(stat.size), '\0');
    std::size_t inflated = 0;
    if (libdeflate_deflate_decompress(inflater.get(), packed.data(), got, content.data(), content.size(), &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != content.size())
        return false;
    if (libdeflate_crc32(0, content.data(), content.size()) != stat.crc) return false;
    claimed += content.size();
    out = std::move(content);
    return true;
}

}  // namespace

std::shared_ptr<LoadedBundle> LoadedBundle::Open(std::string_view bytes, const std::string& label, std::string* error) {
    if (bytes.size() > MaxArchiveBytes) {
        Fail(error, label + ": the archive is larger than " + std::to_string(MaxArchiveBytes) + " bytes");
        return nullptr;
    }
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
    auto bundle = std::make_shared<LoadedBundle>();
    std::size_t total = 0;
    std::size_t claimed = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const std::string name = raw ? raw : "";
        if (!name.empty() && name.back() == '/') continue;  // a folder entry carries nothing
        if (name.empty() || !engine::IsSafeRelativePath(name)) {
            Fail(error, label + ": entry '" + name + "' leaves the bundle");
            return nullptr;
        }
        // The size in the archive's header only sets how much room to make, and all entries
        // together get no more room than the limit of the whole: reading stops at the limit
        // whatever a header says, and room an entry claimed but did not fill is given back.
        zip_stat_t stat;
        const bool stated = zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) == 0;
        std::string content;
        if (!(stated && ReadWhole(archive.get(), static_cast<zip_uint64_t>(i), stat, MaxTotalBytes - claimed, content, claimed))) {
            std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
            if (!file) {
                Fail(error, label + ": entry '" + name + "' cannot be read (" + zip_strerror(archive.get()) + ")");
                return nullptr;
            }
            // One byte more than the stated size lets the read that finds the end land in it too.
            std::size_t room = 0;
            if (stated && (stat.valid & ZIP_STAT_SIZE))
                room = static_cast<std::size_t>(std::min<zip_uint64_t>({stat.size, MaxEntryBytes, MaxTotalBytes - claimed}));
            claimed += room;
            content.assign(room + 1, '\0');
            std::size_t size = 0;
            for (;;) {
                if (size == content.size()) content.resize(content.size() * 2);
                const zip_int64_t got = zip_fread(file.get(), content.data() + size, content.size() - size);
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
            content.resize(size);
            if (content.capacity() > 2 * size + 4096) content.shrink_to_fit();
        }
        total += content.size();
        if (total > MaxTotalBytes) {
            Fail(error, label + ": the entries hold more than " + std::to_string(MaxTotalBytes) + " bytes");
            return nullptr;
        }
        if (!bundle->m_Entries.emplace(name, std::move(content)).second) {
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
    return Open(*bytes, file.string(), error);
}

std::optional<std::string> LoadedBundle::LoadText(const std::string& name) const {
    if (!m_Alive || name.empty()) return std::nullopt;
    for (const char* ext : {"", ".csv", ".json", ".txt", ".bytes"}) {
        auto it = m_Entries.find(name + ext);
        if (it != m_Entries.end()) return it->second;
    }
    return std::nullopt;
}

}  // namespace Common::AssetBundles

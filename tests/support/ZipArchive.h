#pragma once
// A zip archive of the given entries, made in memory, as the bundle packer makes one and a
// bundle server sends it (stored), or deflated as older packers made them. The test target
// links libzip.
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline std::string ZipArchive(const std::vector<std::pair<std::string, std::string>>& entries, bool stored = false) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const auto& [name, text] : entries) {
        const zip_int64_t index = zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        if (stored && index >= 0) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        bytes.resize(stat.size);
        zip_source_read(target, bytes.data(), stat.size);
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

}  // namespace testing_support

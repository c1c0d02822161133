// Packs every assets/Bundles/<category>/<name>/ folder into <out>/<category>/<name>.bundle (a
// zip archive) and writes what the bundle server sends about them: "manifest.json" (the bundle
// list by category with each archive's MD5) and "settings.json" (the per-bundle versions).
// Entries are stored, not deflated. The archives are deterministic (sorted entries, fixed
// times), so an unchanged folder keeps its hash and an archive is only rewritten when its
// bytes change.
//
//   bundle-pack <assets/Bundles> <out>
#include <openssl/evp.h>
#include <zip.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns a two-level tree of folders into archives and the two lists that describe them. main
// gathers the folders, then for one after another calls PackFolder to build the archive in memory,
// WriteIfChanged to store it and Md5Hex to hash the same bytes for both lists. The lists are
// written last, after every archive they name is in place. Repeatable output rests on sorting
// wherever a directory is read.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteIfChanged(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    // An equal file is left untouched, so its modification time stays too.
    if (fs::exists(path, ec) && ReadFile(path) == bytes) return true;
    fs::create_directories(path.parent_path(), ec);
    // The bytes go to a neighbor in the same folder first, so the rename replaces the target in
    // one step and a reader does not meet a half-written archive.
    const fs::path temp = path.string() + ".tmp";
    {
        // The inner block closes the stream, and with it writes out its buffer, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xa7 becomes "a7", and MD5's 16 bytes become 32 characters.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// The archive of one folder, in memory; empty on failure.
std::string PackFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no fixed order; without the sort the same folder could give
    // different bytes and a new hash.
    std::sort(files.begin(), files.end());

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) return {};
    // The archive takes over one reference to the target and gives it up on closing. This second
    // one keeps the buffer alive so the finished bytes can be read below.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);
        return {};
    }
    std::vector<std::string> contents;
    // libzip gets pointers into these strings, not copies, and reads them in zip_close. The
    // strings must live until then and must not move; growing the vector would move them, and
    // short strings hold their text inside themselves.
    contents.reserve(files.size());
    for (const fs::path& file : files) {
        contents.push_back(ReadFile(file));
        // Entry names are relative to the bundle's folder, with forward slashes on every platform.
        const std::string name = fs::relative(file, folder).generic_string();
        zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source when it succeeds; after a failure it is still
            // ours to free.
            if (source) zip_source_free(source);
            zip_discard(archive);
            zip_source_free(target);
            return {};
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0);  // 1980-01-01
        // Stored as they are: a cached bundle is opened at every start, and inflating its
        // tables costs several times reading them; the download is larger (the text entries
        // pack to about an eighth).
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0) {
            zip_discard(archive);
            zip_source_free(target);
            return {};
        }
    }
    // The archive is really put together here. A failed close leaves it open, hence the discard.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(target);
        return {};
    }
    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
        bytes.resize(stat.size);
        const zip_int64_t read = zip_source_read(target, bytes.data(), stat.size);
        zip_source_close(target);
        // A short read counts as a failure, which the caller sees as an empty string.
        if (read != static_cast<zip_int64_t>(stat.size)) bytes.clear();
    }
    zip_source_free(target);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bundle-pack <assets/Bundles> <out>\n");
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path out = argv[2];
    // The map keeps categories sorted by name; the bundles in each are sorted further down. A
    // category without bundle folders gets no entry, and loose files on either level are passed
    // over.
    std::map<std::string, std::vector<fs::path>> folders;
    for (const auto& category : fs::directory_iterator(source)) {
        if (!category.is_directory()) continue;
        for (const auto& bundle : fs::directory_iterator(category.path()))
            if (bundle.is_directory()) folders[category.path().filename().string()].push_back(bundle.path());
    }
    // ordered_json keeps keys in the order they are added, so the written text is stable from run
    // to run.
    nlohmann::ordered_json manifest = nlohmann::ordered_json::object();
    nlohmann::ordered_json versions = nlohmann::ordered_json::array();
    for (auto& [category, bundles] : folders) {
        std::sort(bundles.begin(), bundles.end());
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const fs::path& folder : bundles) {
            const std::string name = folder.filename().string();
            const std::string bytes = PackFolder(folder);
            if (bytes.empty()) {
                std::fprintf(stderr, "bundle-pack: cannot pack %s\n", folder.c_str());
                return 1;
            }
            if (!WriteIfChanged(out / category / (name + ".bundle"), bytes)) {
                std::fprintf(stderr, "bundle-pack: cannot write %s\n", (out / category / (name + ".bundle")).c_str());
                return 1;
            }
            const std::string hash = Md5Hex(bytes);
            // The bundle "constants" in "common" gets the file "/bundles/common/constants.bundle",
            // which mirrors its place under the output folder.
            entries.push_back({{"name", name}, {"file", "/bundles/" + category + "/" + name + ".bundle"}, {"manifest", ""}, {"AssetFileHash", hash}});
            versions.push_back({{"bundleName", name}, {"hash", hash}, {"version", "1"}, {"downloadOnStart", false}});
        }
        manifest[category] = entries;
    }
    const nlohmann::ordered_json settings = {{"versionBundles", versions}};
    // If the manifest cannot be written, the settings are not tried.
    if (!WriteIfChanged(out / "manifest.json", manifest.dump(2) + "\n") || !WriteIfChanged(out / "settings.json", settings.dump(2) + "\n")) {
        std::fprintf(stderr, "bundle-pack: cannot write the manifest\n");
        return 1;
    }
    return 0;
}

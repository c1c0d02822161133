/*
 * Finds resource files and turns them into assets. FilesUnder settles which files a path means,
 * and each kind's FromFile then picks its own by extension, so a mixed folder can be loaded once
 * per kind.
 */
#include "content/bundles/ResourcesLoaderByFolder.h"

#include <algorithm>

#include "platform/engine/Files.h"

namespace Common::AssetBundles {

namespace fs = std::filesystem;

std::optional<TextResource> TextResource::FromFile(const fs::path& file) {
    const std::string ext = file.extension().string();
    // The comparison is case-sensitive: "a.JSON" is skipped.
    if (ext != ".csv" && ext != ".json" && ext != ".txt" && ext != ".bytes") return std::nullopt;
    auto text = engine::ReadWholeFile(file);
    if (!text) return std::nullopt;
    return TextResource{file.stem().string(), std::move(*text)};
}

std::optional<SpriteResource> SpriteResource::FromFile(const fs::path& file) {
    // The image is not opened here; only its name is taken.
    if (file.extension() != ".png") return std::nullopt;
    return SpriteResource{file.stem().string()};
}

std::vector<fs::path> ResourcesLoaderByFolder::FilesUnder(const std::string& path) {
    std::vector<fs::path> files;
    if (!path.empty() && !engine::IsSafeRelativePath(path)) {
        engine::Debug::LogError("ResourcesLoaderByFolder >>> refused path '" + path + "'");
        return files;
    }
    std::error_code ec;
    // An empty path means the resource root itself.
    const fs::path folder = path.empty() ? engine::Resources::Root() : engine::Resources::Root() / path;
    if (fs::is_directory(folder, ec)) {
        // Subfolders are not entered.
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec)) files.push_back(entry.path());
        // Directory iteration has no set order; sorting makes the result repeatable.
        std::sort(files.begin(), files.end());
    } else if (auto file = engine::Resources::Resolve(path)) {
        files.push_back(*file);
    }
    return files;
}

}  // namespace Common::AssetBundles

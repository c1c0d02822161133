/*
 * Serves text assets straight from bundle folders on disk. RequestDataLoader and GetLoadedData
 * both go through Find, which checks the path, looks for the folder under m_Root and wraps it in a
 * new loader. The loader keeps just the folder's path, so a file is looked up and read again on
 * every LoadText call. Nothing is cached between requests.
 */
#include "data/DataLoadRequesterStandin.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

// The assets of one bundle folder, by name with or without extension.
class FolderDataLoader final : public Utility::IDataLoader {
public:
    explicit FolderDataLoader(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::optional<std::string> LoadText(const std::string& name) override {
        if (name.empty()) {
            engine::Debug::LogError("DataLoaderFromBundle >>> path is null");
            return std::nullopt;
        }
        // Checked before the join below: with an absolute name, the path operator / would drop
        // m_Folder altogether.
        if (!engine::IsSafeRelativePath(name)) {
            engine::Debug::LogError("DataLoaderFromBundle >>> refused asset name '" + name + "'");
            return std::nullopt;
        }
        std::error_code ec;
        // The bare name comes first and the first regular file wins, so "Localization" matches
        // "Localization.csv" before "Localization.json".
        for (const char* ext : {"", ".csv", ".json", ".txt", ".bytes"}) {
            auto file = m_Folder / (name + ext);
            // With the error_code overload a file that cannot be examined counts as absent and the
            // next extension is tried, instead of an exception.
            if (std::filesystem::is_regular_file(file, ec)) return engine::ReadWholeFile(file);
        }
        return std::nullopt;
    }

private:
    std::filesystem::path m_Folder;
};

}  // namespace

DataLoadRequesterStandin::DataLoadRequesterStandin() : m_Root(engine::Resources::Root() / "Bundles") {}
DataLoadRequesterStandin::DataLoadRequesterStandin(std::filesystem::path root) : m_Root(std::move(root)) {}

std::shared_ptr<Utility::IDataLoader> DataLoadRequesterStandin::Find(const std::string& path) const {
    // Null without a log entry; each caller reports the failure in its own way, by callback or by
    // log.
    if (!engine::IsSafeRelativePath(path)) return nullptr;
    std::error_code ec;
    auto folder = m_Root / path;
    if (!std::filesystem::is_directory(folder, ec)) return nullptr;
    return std::make_shared<FolderDataLoader>(folder);
}

void DataLoadRequesterStandin::RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) {
    if (mainPath.empty()) {
        engine::Debug::LogError("BundlesDataLoadRequester >>> main path is null");
        return;
    }
    if (auto loader = Find(mainPath)) {
        // Runs inside this call, so the caller's state must be ready before it makes the request.
        if (requestCallback) requestCallback(std::move(loader));
    } else if (failCallback) {
        failCallback();
    }
}

std::shared_ptr<Utility::IDataLoader> DataLoadRequesterStandin::GetLoadedData(const std::string& path) {
    auto loader = Find(path);
    if (!loader)
        engine::Debug::LogError("BundlesDataLoadRequester >>> bundles map doesn't contain bundlewith path " + path + ", you need load it before");
    return loader;
}

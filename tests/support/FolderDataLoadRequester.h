#pragma once
// A bundle requester for tests of the features that read bundles: it reads the bundle sources
// in assets/Bundles/<bundle path>/ directly, so a bundle counts as loaded when its folder
// exists. The game itself uses the content subsystem's BundlesDataLoadRequester.
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

class FolderDataLoadRequester final : public IDataLoadRequester {
public:
    // Bundles under `root`; by default the assets folder's "Bundles".
    FolderDataLoadRequester();
    explicit FolderDataLoadRequester(std::filesystem::path root);

    using IDataLoadRequester::RequestDataLoader;
    // Answers on the next frame, as a download would: the loader when the bundle's folder
    // exists, else the failure.
    void RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) override;
    std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string& path) override;
    // How many requests have been answered, with a loader or a failure.
    int RequestsServed() const { return m_RequestsServed; }

private:
    std::shared_ptr<Utility::IDataLoader> Find(const std::string& path) const;

    void AnswerPending();

    std::filesystem::path m_Root;
    int m_RequestsServed = 0;
    std::vector<std::function<void()>> m_Pending;
    engine::Subscription m_FrameHook;
};


namespace folder_bundles_detail {

// The assets of one bundle folder, by name with or without extension.
class FolderDataLoader final : public Utility::IDataLoader {
public:
    explicit FolderDataLoader(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::optional<std::string> LoadText(const std::string& name) override {
        if (name.empty()) {
            engine::Debug::LogError("DataLoaderFromBundle >>> path is null");
            return std::nullopt;
        }
        if (!engine::IsSafeRelativePath(name)) {
            engine::Debug::LogError("DataLoaderFromBundle >>> asset name '" + name + "' leaves its bundle");
            return std::nullopt;
        }
        std::error_code ec;
        for (const char* ext : {"", ".csv", ".json", ".txt", ".bytes"}) {
            auto file = m_Folder / (name + ext);
            if (std::filesystem::is_regular_file(file, ec)) return engine::ReadWholeFile(file);
        }
        return std::nullopt;
    }

private:
    std::filesystem::path m_Folder;
};

}  // namespace folder_bundles_detail

inline FolderDataLoadRequester::FolderDataLoadRequester() : FolderDataLoadRequester(std::filesystem::path{}) {}
inline FolderDataLoadRequester::FolderDataLoadRequester(std::filesystem::path root)
    : m_Root(std::move(root)), m_FrameHook(engine::Engine::Get().AddSystem(engine::FramePhase::Update, [this] { AnswerPending(); })) {}

inline void FolderDataLoadRequester::AnswerPending() {
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& answer : pending) answer();
}

inline std::shared_ptr<Utility::IDataLoader> FolderDataLoadRequester::Find(const std::string& path) const {
    if (!engine::IsSafeRelativePath(path)) return nullptr;
    std::error_code ec;
    // Without a root of its own it follows the assets folder, wherever that is set.
    auto folder = (m_Root.empty() ? engine::Resources::Root() / "Bundles" : m_Root) / path;
    if (!std::filesystem::is_directory(folder, ec)) return nullptr;
    return std::make_shared<folder_bundles_detail::FolderDataLoader>(folder);
}

inline void FolderDataLoadRequester::RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) {
    if (mainPath.empty()) {
        engine::Debug::LogError("BundlesDataLoadRequester >>> main path is null");
        return;
    }
    m_Pending.push_back([this, mainPath, requestCallback = std::move(requestCallback), failCallback = std::move(failCallback)] {
        ++m_RequestsServed;
        if (auto loader = Find(mainPath)) {
            if (requestCallback) requestCallback(std::move(loader));
        } else if (failCallback) {
            failCallback();
        }
    });
}

inline std::shared_ptr<Utility::IDataLoader> FolderDataLoadRequester::GetLoadedData(const std::string& path) {
    auto loader = Find(path);
    if (!loader)
        engine::Debug::LogError("BundlesDataLoadRequester >>> bundles map doesn't contain bundlewith path " + path + ", you need load it before");
    return loader;
}

HOLLIN_CLASS(FolderDataLoadRequester, .Controller().Implements<IDataLoadRequester>());

namespace testing_support {
// Enters the folder reader in the container's table, where the game's content root enters its
// bundle loader (a test program names it among its ROOTS and links test_folder_bundles).
void FolderBundlesClasses();
}  // namespace testing_support

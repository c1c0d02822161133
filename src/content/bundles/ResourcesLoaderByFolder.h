#pragma once
// Loads built-in resources by folder: every asset of one kind under a resource path, or one
// asset in the background on a host component. An asset kind T offers
// `static std::optional<T> FromFile(const std::filesystem::path&)` (none for a file of
// another kind) and `bool IsAlive() const`.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

namespace Common::AssetBundles {

// A text resource (table, JSON, plain text): its name without extension and its text.
struct TextResource {
    std::string name;
    std::string text;
    static std::optional<TextResource> FromFile(const std::filesystem::path& file);
    bool IsAlive() const { return !name.empty(); }
};

// A sprite resource: the sprite name the UI draws it by ("Sprites/coin.png" gives "coin").
struct SpriteResource {
    std::string name;
    static std::optional<SpriteResource> FromFile(const std::filesystem::path& file);
    bool IsAlive() const { return !name.empty(); }
};

class ResourcesLoaderByFolder {
public:
    explicit ResourcesLoaderByFolder(engine::Component* hostToAsync) : m_Host(hostToAsync) {}

    static bool ValidateName(const std::string& name) { return !name.empty(); }

    // Every asset of kind T under the resource path (a folder, in name order, or one file);
    // empty, logged, when there is none.
    template <typename T>
    std::vector<T> LoadAllAssets(const std::string& path) const {
        std::vector<T> assets;
        for (const auto& file : FilesUnder(path))
            if (auto asset = T::FromFile(file)) assets.push_back(std::move(*asset));
        if (assets.empty()) engine::Debug::LogError("Can't load multiple resources: " + path);
        return assets;
    }
    template <typename T>
    std::vector<T> LoadSubAssets(const std::string& path) const {
        return LoadAllAssets<T>(path);
    }
    template <typename T>
    bool TryLoadAllAssets(const std::string& path, std::vector<T>& assets) const {
        assets = LoadAllAssets<T>(path);
        return !assets.empty();
    }
    template <typename T>
    bool TryLoadSubAssets(const std::string& path, std::vector<T>& assets) const {
        assets = LoadSubAssets<T>(path);
        return !assets.empty();
    }
    // Starts the background load on the host; none without a host.
    template <typename T>
    std::optional<engine::RoutineHandle> LoadAssetAsync(const std::string& path, std::function<void(std::optional<T>, bool)> callback) {
        if (!m_Host) return std::nullopt;
        return m_Host->StartCoroutine(LoadingAssetAsync<T>(path, std::move(callback)));
    }
    template <typename T>
    static engine::Routine LoadingAssetAsync(std::string path, std::function<void(std::optional<T>, bool)> callback) {
        if (!ValidateName(path)) {
            if (callback) callback(std::nullopt, false);
            co_return;
        }
        co_await engine::NextFrame{};
        std::optional<T> asset;
        if (auto file = engine::Resources::Resolve(path)) asset = T::FromFile(*file);
        else if (auto withPng = engine::Resources::Resolve(path + ".png")) asset = T::FromFile(*withPng);
        if (!asset) engine::Debug::LogError("Can't load resource: " + path);
        const bool alive = asset && asset->IsAlive();
        if (callback) callback(std::move(asset), alive);
    }

    engine::Component* Host() const { return m_Host; }

private:
    // The files of a resource folder in name order, or the one file the path names; a path
    // that leaves the resources is refused.
    static std::vector<std::filesystem::path> FilesUnder(const std::string& path);

    engine::Component* m_Host = nullptr;
};

}  // namespace Common::AssetBundles

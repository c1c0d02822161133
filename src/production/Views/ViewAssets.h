#pragma once
// The one loader of the view data assets (figures, faces, looks, walls, backdrops): JSON
// files under "Data/" in the assets folder. Each asset type T offers
//   static constexpr const char* AssetKind;            // for the log
//   static std::shared_ptr<T> FromJson(const nlohmann::json&, const std::string& where);
// An asset is read and validated once and then shared; one that is missing or broken gives
// null and one error in the log naming the file and the entry at fault.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "production/Views/AssetJson.h"

class ViewAssets {
public:
    // `path` below "Data/", without the extension: "Characters/Miners/Card1".
    template <typename T>
    static std::shared_ptr<const T> Load(const std::string& path) {
        auto loaded = LoadErased(typeid(T), T::AssetKind, path, [](const nlohmann::json& json, const std::string& where) {
            return std::static_pointer_cast<const void>(std::shared_ptr<const T>(T::FromJson(json, where)));
        });
        return std::static_pointer_cast<const T>(loaded);
    }
    // The same for an asset that another asset names: a missing or broken one fails the
    // outer asset (AssetError at `where`).
    template <typename T>
    static std::shared_ptr<const T> Require(const std::string& path, const std::string& where) {
        auto loaded = Load<T>(path);
        if (!loaded) AssetJson::Fail(where, std::string(T::AssetKind) + " \"" + path + "\" could not be read");
        return loaded;
    }

    // Forgets every asset read so far (also done when the engine resets).
    static void ClearCache();

private:
    using Reader = std::function<std::shared_ptr<const void>(const nlohmann::json&, const std::string&)>;
    static std::shared_ptr<const void> LoadErased(std::type_index type, const char* kind, const std::string& path, const Reader& read);
    static std::shared_ptr<const void> Read(const char* kind, const std::string& path, const Reader& read);
};

#pragma once
// Stands in for the location view assets until the location view bundles land: the shaft view
// config of a location is read from the built-in copy of its view bundle,
// "Bundles/<asset path>/viewConfig.json"; other view assets are not offered yet.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "production/ILocationsViewCollector.h"
#include "production/Mine/MineViewConfig.h"

class ILocationsViewCollectorStandin final : public ILocationsViewCollector {
protected:
    std::shared_ptr<const void> GetLocationViewAssetOfType(std::type_index type, const std::string& assetName) override {
        if (type != typeid(MineViewConfig)) return nullptr;
        if (auto it = m_Shafts.find(assetName); it != m_Shafts.end()) return it->second;
        std::shared_ptr<const MineViewConfig> config;
        const std::string path = "Bundles/" + assetName + "/viewConfig.json";
        if (!engine::IsSafeRelativePath(path)) {
            DebugExtension::LogError(*this, "view asset path leaves the bundles folder: " + assetName);
        } else if (auto text = engine::Resources::LoadText(path)) {
            std::string error;
            const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
            config = MineViewConfig::FromJson(json, &error);
            if (!config) DebugExtension::LogError(*this, path + ": " + error);
        } else {
            DebugExtension::LogError(*this, "no view config " + path);
        }
        m_Shafts[assetName] = config;
        return config;
    }

private:
    std::map<std::string, std::shared_ptr<const MineViewConfig>> m_Shafts;
};

HOLLIN_CLASS(ILocationsViewCollectorStandin, .Controller().Implements<ILocationsViewCollector>());

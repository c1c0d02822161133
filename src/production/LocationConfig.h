#pragma once
// The design asset of one mine location: key, title and icons, line configurations,
// milestones of each kind of line and the names of its view assets. Read-only at run time,
// except that it receives its line configurations once, the first time they are needed.
// A data asset, "Data/Locations/<Island>/<Location>.json".
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/BigUpdateConfig.h"
#include "production/ILocationsViewCollector.h"
#include "production/IconsPart.h"
#include "production/LocationKeys.h"
#include "production/LocationViewAssetNamesCollection.h"
#include "production/ProdLineConfigsGroup.h"
#include "production/ProductionLineConfig.h"
#include "production/ProductionLineConfigOld.h"
#include "production/PushText.h"

class LocationConfig {
public:
    using LineConfigs = std::vector<std::shared_ptr<ProductionLineConfig>>;
    // Loads the view config of one kind of line from the bundle at the asset path.
    using ViewGetter = std::function<std::shared_ptr<const SimpleLineViewConfig>(const std::string& assetPath,
                                                                                 ILocationsViewCollector& collector)>;

    const LocationKey& Location() const { return location; }
    // The localized title.
    std::string Title() const;
    const std::string& MiniIcon() const { return iconsPart.mini_icon; }
    const std::string& PrestigeIcon() const { return iconsPart.prestige_icon; }
    const std::string& CollectWindowResourceIcon() const { return iconsPart.collect_window_resource_icon; }
    const std::string& IvanOnGold() const { return iconsPart.ivanOnGold; }
    const std::string& ResourceIcon() const { return iconsPart.m_ResourceIcon; }
    const PushText& BarrierPushNotificationText() const { return push_text; }
    const LocationViewAssetNamesCollection& AssetNamesCollection() const { return m_AssetNamesCollection; }
    // Null until filled.
    const LineConfigs* ProductionLineConfigs() const { return m_ProductionLineConfig ? &*m_ProductionLineConfig : nullptr; }

    bool CheckDataExistence() const { return m_ProductionLineConfig.has_value(); }
    // Stores the generated line configurations; false for a missing list.
    bool SetProdConfigs(const LineConfigs* prodConfigs);
    // Builds the line configurations from the built-in ones, unless they are set already.
    void SetDefaultConfigs();

    // A new group on every call; null (and an error in the log) when the line cannot be put together.
    std::shared_ptr<ProdLineConfigsGroup> GetConfigsGroup(const LineKey& key, ILocationsViewCollector* collector) const;
    std::shared_ptr<ProdLineConfigsGroup> LiftConfig(ILocationsViewCollector* collector) const {
        return GetConfigsGroup(LineKey::Lift(), collector);
    }
    std::shared_ptr<ProdLineConfigsGroup> TradeConfig(ILocationsViewCollector* collector) const {
        return GetConfigsGroup(LineKey::Trade(), collector);
    }

    // The lines register the view config types of their kind; a plain line view config until then.
    static void SetViewGetter(ProductionGroup group, ViewGetter getter);

    // Null with `error` set (naming the offending key) for a document that is not a location.
    static std::shared_ptr<LocationConfig> FromJson(const nlohmann::json& json, std::string* error);

    LocationKey location;
    std::string title;
    // Localization key of the title.
    std::string textS;
    IconsPart iconsPart;
    std::vector<std::shared_ptr<ProductionLineConfigOld>> prod_configs;
    std::vector<std::shared_ptr<BigUpdateConfig>> big_updates;
    PushText push_text;
    LocationViewAssetNamesCollection m_AssetNamesCollection;
    bool m_NeedReplaceShaftInGroundResource = false;
    bool m_NeedReplaceBlockLiftTexture = false;
    bool m_NeedReplaceShaftGroundMaterial = false;

private:
    static std::map<ProductionGroup, ViewGetter>& GettersLocationView();

    std::optional<LineConfigs> m_ProductionLineConfig;
};

/*
 * Reads a location's design data from JSON and puts together the configs that one production line
 * needs. FromJson fills the built-in line configs, milestones and asset names; SetProdConfigs or
 * SetDefaultConfigs must then supply the run-time line list before GetConfigsGroup can find a
 * line's parameters in it. GetConfigsGroup joins those parameters with the milestones of the
 * line's kind and with views loaded through the collector. The view getters are shared by all
 * locations, one per kind of line, and return to their defaults on an engine reset.
 */
#include "production/LocationConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Engine.h"
#include "production/LocationsDataJson.h"

namespace {
std::map<ProductionGroup, LocationConfig::ViewGetter> DefaultViewGetters() {
    std::map<ProductionGroup, LocationConfig::ViewGetter> defaults;
    for (auto group : {ProductionGroup::Lift, ProductionGroup::Trade, ProductionGroup::Mine})
        defaults[group] = [](const std::string& path, ILocationsViewCollector& collector) {
            return collector.GetLocationViewAsset<SimpleLineViewConfig>(path);
        };
    return defaults;
}
}  // namespace

std::map<ProductionGroup, LocationConfig::ViewGetter>& LocationConfig::GettersLocationView() {
    // The initializer runs once, on first use, so the reset handler is subscribed only once. The
    // handler calls back into this function, which is fine at a later reset but would re-enter the
    // unfinished initialization if it ran here.
    static std::map<ProductionGroup, ViewGetter> getters = [] {
        // The lines register theirs when their scene starts; a reset forgets them with the scene.
        engine::Engine::Get().OnReset().SubscribeForever([] { GettersLocationView() = DefaultViewGetters(); });
        return DefaultViewGetters();
    }();
    return getters;
}

void LocationConfig::SetViewGetter(ProductionGroup group, ViewGetter getter) { GettersLocationView()[group] = std::move(getter); }

std::string LocationConfig::Title() const { return TextLocalizer::Localize(textS); }

bool LocationConfig::SetProdConfigs(const LineConfigs* prodConfigs) {
    if (!prodConfigs) {
        DebugExtension::LogError(*this, "prodConfigs == null");
        return false;
    }
    // An empty list is logged but still stored. From then on CheckDataExistence is true and
    // SetDefaultConfigs does nothing.
    if (prodConfigs->empty()) DebugExtension::LogError(*this, "prodConfigs.Count == 0");
    // Copies the list but not the configs: the entries stay shared with the caller.
    m_ProductionLineConfig = *prodConfigs;
    return true;
}

void LocationConfig::SetDefaultConfigs() {
    if (m_ProductionLineConfig) return;
    if (prod_configs.empty()) DebugExtension::LogError(*this, "prod_configs == null || prod_configs.Length == 0");
    LineConfigs configs;
    configs.reserve(prod_configs.size());
    for (const auto& builtIn : prod_configs) {
        if (!builtIn) continue;
        // The run-time config is a separate object built from the built-in rows; it also needs the
        // line and location keys, which the rows do not carry.
        auto config = std::make_shared<ProductionLineConfig>(builtIn->infos);
        config->SetConfig(builtIn->Key(), builtIn->LocationKey());
        configs.push_back(std::move(config));
    }
    // Stored even when no built-in config was usable, so a later call returns at the top and does
    // not log again.
    m_ProductionLineConfig = std::move(configs);
}

std::shared_ptr<ProdLineConfigsGroup> LocationConfig::GetConfigsGroup(const LineKey& key, ILocationsViewCollector* collector) const {
    if (!collector) {
        DebugExtension::LogError(*this, "collector is null");
        return nullptr;
    }
    std::shared_ptr<const ProductionLineConfig> params;
    // A list that was never set is logged but does not stop the work: the group is still built,
    // with null params. A list that is set but lacks the key returns null below.
    if (!m_ProductionLineConfig) {
        DebugExtension::LogError(*this, "m_ProductionLineConfig == null");
    } else {
        // The first entry with the key wins, so a duplicate further down has no effect.
        for (const auto& config : *m_ProductionLineConfig)
            if (config && config->Key() == key) {
                params = config;
                break;
            }
        if (!params) {
            DebugExtension::LogError(*this, "no line config " + key.ToString() + " at " + location.ToString());
            return nullptr;
        }
    }
    std::shared_ptr<const BigUpdateConfig> milestones;
    // Matched by kind of line, not by id: Mine0 and Mine4 get the same milestones object.
    for (const auto& config : big_updates)
        if (config && config->Group() == key.group) {
            milestones = config;
            break;
        }
    if (!milestones) {
        DebugExtension::LogError(*this, "no big updates for " + ToString(key.group) + " at " + location.ToString());
        return nullptr;
    }
    // Points into m_AssetNamesCollection, so nothing is copied; it is used only within this call.
    const LocationViewAssetNameByGroup* assetName = nullptr;
    for (const auto& entry : m_AssetNamesCollection.m_AssetNamesByGroup)
        if (entry.m_ProductionGroup == key.group) {
            assetName = &entry;
            break;
        }
    if (!assetName) {
        DebugExtension::LogError(*this, "doesn't found name for production group " + ToString(key.group));
        return nullptr;
    }
    std::shared_ptr<const SimpleLineViewConfig> view;
    auto getter = GettersLocationView().find(key.group);
    // Calling an empty std::function would throw, so the getter itself is tested as well. The view
    // may stay null, as may the resources below; neither makes the call fail, and the group is
    // returned with what was found.
    if (getter != GettersLocationView().end() && getter->second) view = getter->second(assetName->AssetPath(), *collector);
    auto resources = collector->GetLocationViewAsset<CoreGameplay::Mine::LocationsView::ResourceConfig>(
        m_AssetNamesCollection.m_ResourcesAssetName.AssetPath());
    return std::make_shared<ProdLineConfigsGroup>(std::move(view), std::move(params), std::move(milestones), std::move(resources),
                                                  m_NeedReplaceShaftInGroundResource, m_NeedReplaceBlockLiftTexture,
                                                  m_NeedReplaceShaftGroundMaterial);
}

namespace {
// An absent field reads as 0, but one of the wrong type throws: {"level": 3, "cost": 50} gives
// zero for the rest, while "cost": "50" is refused. FromJson catches the exception, so one bad row
// rejects the whole location.
ProdInfo ReadRow(const nlohmann::json& row) {
    if (!row.is_object()) throw std::runtime_error("a level row must be an object");
    ProdInfo info;
    info.level = row.value("level", 0);
    info.cost = row.value("cost", 0.0);
    info.walk = row.value("walk", 0.0);
    info.rss_per_sec = row.value("rss_per_sec", 0.0);
    info.cargo = row.value("cargo", 0.0);
    info.workers = row.value("workers", 0.0);
    for (double v : {info.cost, info.walk, info.rss_per_sec, info.cargo, info.workers})
        if (!std::isfinite(v) || v < 0) throw std::runtime_error("level " + std::to_string(info.level) + " has a negative value");
    return info;
}
}  // namespace

// Every reading step reports trouble by throwing, and the single catch turns that into null plus a
// message. The half-filled config is dropped, so a caller never receives a partial one.
std::shared_ptr<LocationConfig> LocationConfig::FromJson(const nlohmann::json& json, std::string* error) {
    try {
        if (!json.is_object()) throw std::runtime_error("a location config must be an object");
        auto config = std::make_shared<LocationConfig>();
        // The one top-level key that must exist: at() throws without it. It is read first because
        // each line config below is given this location.
        config->location = LocationsDataJson::ReadLocationKey(json.at("location"));
        config->title = LocationsDataJson::ReadString(json, "title");
        config->textS = LocationsDataJson::ReadString(json, "textS");
        if (auto it = json.find("iconsPart"); it != json.end()) {
            config->iconsPart.mini_icon = LocationsDataJson::ReadString(*it, "mini_icon");
            config->iconsPart.prestige_icon = LocationsDataJson::ReadString(*it, "prestige_icon");
            config->iconsPart.collect_window_resource_icon = LocationsDataJson::ReadString(*it, "collect_window_resource_icon");
            config->iconsPart.ivanOnGold = LocationsDataJson::ReadString(*it, "ivanOnGold");
            config->iconsPart.m_ResourceIcon = LocationsDataJson::ReadString(*it, "m_ResourceIcon");
        }
        if (auto it = json.find("prod_configs"); it != json.end()) {
            for (const auto& entry : *it) {
                auto line = std::make_shared<ProductionLineConfigOld>();
                line->SetConfig(LocationsDataJson::ReadLineKey(entry.at("key")), config->location);
                for (const auto& row : entry.at("infos")) line->infos.push_back(ReadRow(row));
                // A line without level rows is refused here, when the document is read, and not
                // later when the line is put together.
                if (line->infos.empty()) throw std::runtime_error("prod_configs " + line->Key().ToString() + " has no rows");
                config->prod_configs.push_back(std::move(line));
            }
        }
        // An absent key gives an empty array, so the loop simply does not run.
        for (const auto& entry : json.value("big_updates", nlohmann::json::array())) {
            auto milestones = std::make_shared<BigUpdateConfig>();
            from_json(entry, *milestones);
            config->big_updates.push_back(std::move(milestones));
        }
        if (auto it = json.find("push_text"); it != json.end()) {
            config->push_text.title = LocationsDataJson::ReadString(*it, "title");
            config->push_text.text = LocationsDataJson::ReadString(*it, "text");
        }
        if (auto it = json.find("m_AssetNamesCollection"); it != json.end()) {
            auto& names = config->m_AssetNamesCollection;
            if (auto groups = it->find("m_AssetNamesByGroup"); groups != it->end()) {
                // The document's list replaces whatever a new collection starts with; without the
                // key that initial content stays.
                names.m_AssetNamesByGroup.clear();
                for (const auto& entry : *groups) {
                    LocationViewAssetNameByGroup name;
                    name.m_AssetPath = LocationsDataJson::ReadString(entry, "m_AssetPath");
                    name.m_ProductionGroup = LocationsDataJson::ReadGroup(entry.at("m_ProductionGroup"));
                    names.m_AssetNamesByGroup.push_back(std::move(name));
                }
            }
            // Pairs each key with the field it fills. A name whose key is absent keeps its initial
            // value.
            for (auto [key, field] : {std::pair{"m_ParalaxAssetName", &names.m_ParalaxAssetName},
                                      std::pair{"m_ResourcesAssetName", &names.m_ResourcesAssetName},
                                      std::pair{"m_CommonAssetName", &names.m_CommonAssetName}})
                if (it->contains(key)) field->m_AssetPath = LocationsDataJson::ReadString(*it, key);
        }
        config->m_NeedReplaceShaftInGroundResource = json.value("m_NeedReplaceShaftInGroundResource", false);
        config->m_NeedReplaceBlockLiftTexture = json.value("m_NeedReplaceBlockLiftTexture", false);
        config->m_NeedReplaceShaftGroundMaterial = json.value("m_NeedReplaceShaftGroundMaterial", false);
        return config;
    } catch (const std::exception& e) {
        // The caller may pass null for `error` when it only needs to know that reading failed.
        if (error) *error = e.what();
        return nullptr;
    }
}

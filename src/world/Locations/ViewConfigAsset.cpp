/*
 * Turns the JSON text of a bundle's view config into a typed object. Read looks the "type" entry
 * up in one shared table of readers and stores the result without its static type, next to the
 * type_index it was read as. The table starts with the built-in readers, and Register adds to it
 * through RegisterErased. Readers report a fault by throwing; Read turns that into null and a
 * message.
 */
#include "world/Locations/ViewConfigAsset.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "production/Mine/MineViewConfig.h"
#include "production/ResourceConfig.h"
#include "production/Scenery/ParalaxConfig.h"
#include "production/SimpleLineViewConfig.h"
#include "production/Views/AssetJson.h"

namespace {

// The type must be that of the object the reader returns: the void pointer no longer carries it,
// and a cast back has only this index to go by.
struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<const void>(const nlohmann::json&, const std::string&)> read;
};

template <typename T>
Entry Make(std::function<std::shared_ptr<const T>(const nlohmann::json&, const std::string&)> read) {
    // The index and the cast both come from the same T, so they cannot disagree.
    return Entry{typeid(T), [read](const nlohmann::json& json, const std::string& where) { return std::static_pointer_cast<const void>(read(json, where)); }};
}

std::map<std::string, Entry>& Readers() {
    using CoreGameplay::Mine::LocationsView::ResourceConfig;
    // Filled once, on the first call. RegisterErased comes through here too, so the built-in
    // readers are in place before any added one, whatever the start-up order.
    static std::map<std::string, Entry> readers = [] {
        std::map<std::string, Entry> known;
        known.emplace("MineViewConfig", Make<MineViewConfig>([](const nlohmann::json& json, const std::string&) {
                          std::string error;
                          auto config = MineViewConfig::FromJson(json, &error);
                          // This FromJson reports by null and text; throwing fits it to the other
                          // readers, and Read adds the bundle's name.
                          if (!config) throw std::runtime_error(error);
                          return std::shared_ptr<const MineViewConfig>(config);
                      }));
        known.emplace("SimpleLineViewConfig", Make<SimpleLineViewConfig>([](const nlohmann::json& json, const std::string& where) {
                          auto config = std::make_shared<SimpleLineViewConfig>();
                          config->group = AssetJson::Enum<ProductionGroup>(json, "group", where, ParseProductionGroup);
                          config->view_objects = AssetJson::Strings(json, "view_objects", where);
                          return std::shared_ptr<const SimpleLineViewConfig>(config);
                      }));
        known.emplace("ParalaxConfig", Make<ParalaxConfig>([](const nlohmann::json& json, const std::string& where) {
                          return std::shared_ptr<const ParalaxConfig>(ParalaxConfig::FromJson(json, where));
                      }));
        known.emplace("ResourceConfig", Make<ResourceConfig>([](const nlohmann::json& json, const std::string& where) {
                          auto config = std::make_shared<ResourceConfig>();
                          config->m_ResourceIcon = AssetJson::String(json, "m_ResourceIcon", where);
                          config->m_BlockLiftTexture = AssetJson::String(json, "m_BlockLiftTexture", where, "");
                          config->m_ShaftGroundMaterial = AssetJson::String(json, "m_ShaftGroundMaterial", where, "");
                          config->m_NeedSetTargetScaleTrolley = AssetJson::Bool(json, "m_NeedSetTargetScaleTrolley", where, true);
                          return std::shared_ptr<const ResourceConfig>(config);
                      }));
        return known;
    }();
    return readers;
}

}  // namespace

void ViewConfigAsset::RegisterErased(const std::string& typeName, std::type_index type, ErasedReader read) {
    // The last registration of a name wins, and it replaces type and reader together, a built-in
    // one included.
    Readers().insert_or_assign(typeName, Entry{type, std::move(read)});
}

std::shared_ptr<ViewConfigAsset> ViewConfigAsset::Read(const std::string& bundle, const std::string& text, std::string* error) {
    const std::string where = bundle + "/viewConfig";
    try {
        auto json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::runtime_error("not an object");
        auto type = json.find("type");
        if (type == json.end() || !type->is_string()) throw std::runtime_error("\"type\" missing");
        auto reader = Readers().find(type->get<std::string>());
        // With bundle "b" and type "Foo" the caller gets: b/viewConfig: unknown type "Foo".
        if (reader == Readers().end()) throw std::runtime_error("unknown type \"" + type->get<std::string>() + "\"");
        auto config = reader->second.read(json, where);
        // A reader may return null without throwing; refusing it here means an asset returned by
        // Read has a config.
        if (!config) throw std::runtime_error("nothing read");
        auto asset = std::make_shared<ViewConfigAsset>();
        asset->type = reader->second.type;
        asset->config = std::move(config);
        return asset;
    } catch (const AssetError& e) {
        if (error) *error = e.what();  // names the entry at fault itself
        return nullptr;
    } catch (const std::exception& e) {
        // Messages caught here, JSON parse errors among them, do not know the bundle, so its path
        // goes in front.
        if (error) *error = where + ": " + e.what();
        return nullptr;
    }
}

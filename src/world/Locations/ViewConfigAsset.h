#pragma once
// The view config a view bundle carries as its asset "viewConfig": a JSON object whose
// "type" names the config class it is read as,
//   {"type": "ResourceConfig", "m_ResourceIcon": "icon_ore_1_1", "m_NeedSetTargetScaleTrolley": true}
// Known types: "MineViewConfig", "SimpleLineViewConfig", "ParalaxConfig", "ResourceConfig";
// the lines add their own with Register.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

struct ViewConfigAsset {
    // The config's own class; the assets collection files it under that class.
    std::type_index type = typeid(void);
    std::shared_ptr<const void> config;

    // Reads the object (without "type"); throws (std::exception) for a broken one.
    template <typename T>
    using Reader = std::function<std::shared_ptr<const T>(const nlohmann::json& json, const std::string& where)>;

    template <typename T>
    static void Register(const std::string& typeName, Reader<T> read) {
        RegisterErased(typeName, typeid(T), [read = std::move(read)](const nlohmann::json& json, const std::string& where) {
            return std::static_pointer_cast<const void>(read(json, where));
        });
    }

    // Null, with `error` naming the bundle and the fault, for text that is not a view config
    // of a known type.
    static std::shared_ptr<ViewConfigAsset> Read(const std::string& bundle, const std::string& text, std::string* error);

private:
    using ErasedReader = std::function<std::shared_ptr<const void>(const nlohmann::json&, const std::string&)>;
    static void RegisterErased(const std::string& typeName, std::type_index type, ErasedReader read);
};

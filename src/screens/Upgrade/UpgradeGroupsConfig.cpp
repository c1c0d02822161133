/*
 * Turns the JSON text of the upgrade window's parameter table into an ordered list of group
 * contexts and looks contexts up by production group. Load fetches the text and hands it to Parse,
 * which checks and copies one entry at a time. Loading is all or nothing: the first bad field logs
 * its place and yields a new, empty config, so callers get a non-null pointer either way. Entry
 * order is kept for groups and for parameters.
 */
#include "screens/Upgrade/UpgradeGroupsConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Windows::Upgrade {

namespace {

// Compares the name with ToString of each value from 0 to kProdParamTypeCount - 1, so the enum
// must stay contiguous from 0. The match is exact, including case.
std::optional<ProdParamType> ParseParam(const std::string& name) {
    for (int i = 0; i < kProdParamTypeCount; ++i)
        if (ToString(static_cast<ProdParamType>(i)) == name) return static_cast<ProdParamType>(i);
    return std::nullopt;
}

// Leaves out untouched when the field is absent or not a string. An empty string counts as
// present.
bool ReadString(const nlohmann::json& object, const char* field, std::string& out) {
    auto it = object.find(field);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

// The pointer aims into the groups vector, so it holds only while this config lives and groups is
// not changed. Duplicates pass Parse, and the earlier entry wins here.
const GroupContext* UpgradeGroupsConfig::GetGroupContext(ProductionGroup group) const {
    for (const GroupContext& context : groups)
        if (context.group == group) return &context;
    engine::Debug::LogError("UpgradeGroupsConfig >>> no context for the group " + ToString(group));
    return nullptr;
}

std::shared_ptr<UpgradeGroupsConfig> UpgradeGroupsConfig::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("UpgradeGroupsConfig >>> " + path + ": missing; the parameter table stays empty");
        return std::make_shared<UpgradeGroupsConfig>();
    }
    return Parse(path, *text);
}

std::shared_ptr<UpgradeGroupsConfig> UpgradeGroupsConfig::Parse(const std::string& path, const std::string& text) {
    auto fail = [&](const std::string& message) {
        engine::Debug::LogError("UpgradeGroupsConfig >>> " + path + ": " + message + "; the parameter table stays empty");
        return std::make_shared<UpgradeGroupsConfig>();
    };
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    auto groups = json.find("groups");
    if (groups == json.end() || !groups->is_array()) return fail("\"groups\" is not an array");
    // Filled locally and returned only at the end; a failure in groups[1] therefore also drops the
    // already read groups[0].
    auto config = std::make_shared<UpgradeGroupsConfig>();
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const auto& entry = (*groups)[i];
        const std::string where = "groups[" + std::to_string(i) + "]";
        if (!entry.is_object()) return fail(where + " is not an object");
        GroupContext context;
        std::string group;
        if (!ReadString(entry, "group", group)) return fail(where + ".group is not a text");
        auto parsed = ParseProductionGroup(group);
        if (!parsed) return fail(where + ".group \"" + group + "\" is no production group");
        context.group = *parsed;
        if (!ReadString(entry, "general_income_sprite", context.general_income_sprite))
            return fail(where + ".general_income_sprite is not a text");
        if (!ReadString(entry, "textlocal", context.textlocal)) return fail(where + ".textlocal is not a text");
        auto params = entry.find("param_contents");
        if (params == entry.end() || !params->is_array()) return fail(where + ".param_contents is not an array");
        for (std::size_t k = 0; k < params->size(); ++k) {
            const auto& item = (*params)[k];
            // Extends the entry's path, so a bad type is reported as, say,
            // groups[1].param_contents[0].type.
            const std::string at = where + ".param_contents[" + std::to_string(k) + "]";
            if (!item.is_object()) return fail(at + " is not an object");
            ParamContext param;
            std::string type;
            if (!ReadString(item, "type", type)) return fail(at + ".type is not a text");
            auto parsedType = ParseParam(type);
            if (!parsedType) return fail(at + ".type \"" + type + "\" is no parameter");
            param.type = *parsedType;
            if (!ReadString(item, "icon", param.icon)) return fail(at + ".icon is not a text");
            if (!ReadString(item, "textlocal", param.textlocal)) return fail(at + ".textlocal is not a text");
            context.param_contents.push_back(std::move(param));
        }
        config->groups.push_back(std::move(context));
    }
    return config;
}

}  // namespace Windows::Upgrade

/*
 * Turns a JSON asset into a list of value and colour pairs and answers lookups from it. Load reads
 * the text and hands it to Parse, which checks everything before use. Both return a config object
 * even on failure, so callers need no null check, and GetColor then falls through to white.
 */
#include "screens/Views/ColoredEnumsConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

// A linear scan, so of two entries with the same value the earlier one wins.
ui::Color ColoredEnumsConfig::GetColor(int value) const {
    for (const ColoredInt& entry : list)
        if (entry.enum_value == value) return entry.color;
    return ui::Color{1, 1, 1, 1};
}

std::shared_ptr<ColoredEnumsConfig> ColoredEnumsConfig::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("ColoredEnumsConfig >>> " + path + ": missing; every value reads white");
        return std::make_shared<ColoredEnumsConfig>();
    }
    return Parse(path, *text);
}

std::shared_ptr<ColoredEnumsConfig> ColoredEnumsConfig::Parse(const std::string& path, const std::string& text) {
    auto config = std::make_shared<ColoredEnumsConfig>();
    // Returns a fresh config instead of the one being filled, so one bad entry discards the good
    // ones before it.
    auto fail = [&](const std::string& message) {
        engine::Debug::LogError("ColoredEnumsConfig >>> " + path + ": " + message + "; every value reads white");
        return std::make_shared<ColoredEnumsConfig>();
    };
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    auto list = json.find("list");
    if (list == json.end() || !list->is_array()) return fail("\"list\" is not an array");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        const std::string where = "list[" + std::to_string(i) + "]";
        // The type is checked before the key is read. A value written as 1.0 is a float to the
        // parser and is refused.
        if (!entry.is_object() || !entry.contains("enum_value") || !entry["enum_value"].is_number_integer())
            return fail(where + ".enum_value is not a whole number");
        // A missing colour becomes a null value, which fails the array test below; indexing a
        // const object by an absent key is undefined.
        const auto& color = entry.contains("color") ? entry["color"] : nlohmann::json();
        if (!color.is_array() || color.size() != 4) return fail(where + ".color is not four numbers");
        float c[4];
        for (std::size_t k = 0; k < 4; ++k) {
            if (!color[k].is_number()) return fail(where + ".color[" + std::to_string(k) + "] is not a number");
            c[k] = color[k].get<float>();
            // [1, 0.5, 0, 1] passes, while a 1.2 in second place of the first entry is reported as
            // list[0].color[1].
            if (c[k] < 0 || c[k] > 1) return fail(where + ".color[" + std::to_string(k) + "] is outside 0..1");
        }
        config->list.push_back({entry["enum_value"].get<int>(), ui::Color{c[0], c[1], c[2], c[3]}});
    }
    return config;
}

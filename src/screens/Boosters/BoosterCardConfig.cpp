/*
 * Turns a JSON asset into the colours, sprites and captions of a booster card. Load reads the text
 * and hands it to Parse, which checks its keys group by group and stops at the first bad one. Both
 * return an object even on failure, so callers need no null check, and the result is const, so
 * holders can share it.
 */
#include "screens/Boosters/BoosterCardConfig.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

// Both ends of the range are allowed: [0.5, 1, 0, 1] passes, while [255, 0, 0, 255] is refused at
// its first number. The null JSON that Parse supplies for an absent key is not an array, so it
// ends as nullopt too.
std::optional<ui::Color> ReadRgba(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    float c[4];
    for (std::size_t k = 0; k < 4; ++k) {
        if (!value[k].is_number()) return std::nullopt;
        c[k] = value[k].get<float>();
        if (c[k] < 0 || c[k] > 1) return std::nullopt;
    }
    return ui::Color{c[0], c[1], c[2], c[3]};
}

}  // namespace

std::shared_ptr<const BoosterCardConfig> BoosterCardConfig::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("BoosterCardConfig >>> " + path + ": missing; the cards take the built-in looks");
        return std::make_shared<BoosterCardConfig>();
    }
    return Parse(path, *text);
}

std::shared_ptr<const BoosterCardConfig> BoosterCardConfig::Parse(const std::string& path, const std::string& text) {
    auto config = std::make_shared<BoosterCardConfig>();
    // Returns a fresh default object, not the half-filled config, so an asset with good colours
    // and one bad caption does not mix its own looks with the built-in ones.
    const auto fail = [&](const std::string& message) {
        engine::Debug::LogError("BoosterCardConfig >>> " + path + ": " + message + "; the cards take the built-in looks");
        return std::make_shared<BoosterCardConfig>();
    };
    // The last argument turns exceptions off: broken text comes back as a discarded value, which
    // the next line tests.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    for (auto [key, pair] : {std::pair{"active_colors", &config->active_colors}, std::pair{"activate_colors", &config->activate_colors},
                             std::pair{"buy_colors", &config->buy_colors}}) {
        auto it = json.find(key);
        // value() throws on anything but an object, so the type is tested before the two colours
        // are read.
        if (it == json.end() || !it->is_object()) return fail(std::string("\"") + key + "\" is not an object");
        auto title = ReadRgba(it->value("title", nlohmann::json()));
        auto main = ReadRgba(it->value("main", nlohmann::json()));
        if (!title || !main) return fail(std::string(key) + ": \"title\" and \"main\" must be four numbers in 0..1");
        *pair = {*title, *main};
    }
    for (auto [key, field] : {std::pair{"activate_btn_sprt", &config->activate_btn_sprt}, std::pair{"buy_btn_sprt", &config->buy_btn_sprt},
                              std::pair{"activate_btn_text", &config->activate_btn_text}, std::pair{"buy_btn_text", &config->buy_btn_text}}) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) return fail(std::string("\"") + key + "\" is not a text");
        *field = it->get<std::string>();
    }
    for (auto [key, field] : {std::pair{"outLineColorActive", &config->outLineColorActive}, std::pair{"outLineColorActivate", &config->outLineColorActivate}}) {
        auto color = ReadRgba(json.value(key, nlohmann::json()));
        if (!color) return fail(std::string("\"") + key + "\" is not four numbers in 0..1");
        *field = *color;
    }
    return config;
}

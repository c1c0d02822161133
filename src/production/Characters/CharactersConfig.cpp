/*
 * Loads the colour and sprite lists that a stored worker look indexes, and finds a hair sprite by
 * sex and index. The order of entries in the asset matters, because looks store positions, not
 * names.
 */
#include "production/Characters/CharactersConfig.h"

#include "production/Views/AssetJson.h"

using namespace AssetJson;

const std::string* CharactersConfig::GetHair(Sex sex, int id) const {
    const auto& list = HairSprites(sex);
    // Valid ids run from 0 to size - 1, so an empty list gives null for any id.
    if (id < 0 || static_cast<std::size_t>(id) >= list.size()) return nullptr;
    // Points into the config's own list, so it must not outlive the config.
    return &list[static_cast<std::size_t>(id)];
}

std::shared_ptr<CharactersConfig> CharactersConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto config = std::make_shared<CharactersConfig>();
    auto colors = [&](const char* key) {
        std::vector<engine::Color> out;
        const auto& list = Array(json, key, where, true);
        // Each colour is read with its own place, key and index, for messages.
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(ReadColor(list[i], Item(Member(where, key), i)));
        return out;
    };
    config->body_colors = colors("body_colors");
    config->hair_colors = colors("hair_colors");
    config->male_hair_sprites = Strings(json, "male_hair_sprites", where, true);
    config->female_hair_sprites = Strings(json, "female_hair_sprites", where, true);
    config->beard_sprites = Strings(json, "beard_sprites", where, true);
    return config;
}

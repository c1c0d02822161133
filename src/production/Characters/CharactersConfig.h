#pragma once
// The parts a worker's look is drawn from. A data asset, "Data/Characters/CharactersConfig.json":
//   {"body_colors": [[1, 0.8, 0.6, 1]], "hair_colors": [[0.2, 0.1, 0, 1]],
//    "male_hair_sprites": ["hair_m_1"], "female_hair_sprites": ["hair_f_1"], "beard_sprites": ["beard_1"]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Math.h"
#include "production/Characters/CharacterEnums.h"

class CharactersConfig {
public:
    static constexpr const char* AssetKind = "characters config";
    static constexpr const char* DefaultPath = "Characters/CharactersConfig";

    std::vector<engine::Color> body_colors;
    std::vector<engine::Color> hair_colors;
    std::vector<std::string> male_hair_sprites;
    std::vector<std::string> female_hair_sprites;
    std::vector<std::string> beard_sprites;

    const std::vector<engine::Color>& BodyColors() const { return body_colors; }
    const std::vector<engine::Color>& HairColors() const { return hair_colors; }
    const std::vector<std::string>& MaleHairSprites() const { return male_hair_sprites; }
    const std::vector<std::string>& FemaleHairSprites() const { return female_hair_sprites; }
    const std::vector<std::string>& BeardSprites() const { return beard_sprites; }
    const std::vector<std::string>& HairSprites(Sex sex) const { return sex == Sex::Female ? female_hair_sprites : male_hair_sprites; }
    // Entry `id` of the hair list of that sex; null when there is none.
    const std::string* GetHair(Sex sex, int id) const;

    static std::shared_ptr<CharactersConfig> FromJson(const nlohmann::json& json, const std::string& where);
};

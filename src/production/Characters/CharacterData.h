#pragma once
// The stored looks of the figures. They live inside the line records, so each also reads and
// writes itself as a nested JSON value.
#include <nlohmann/json.hpp>

#include "data/Data.h"
#include "production/Characters/CharacterEnums.h"
#include "production/LocationKeys.h"

class BaseCharacterData : public Data {
public:
    Sex sex = Sex::Male;

    bool IsMale() const { return sex == Sex::Male; }
    bool IsFemale() const { return sex == Sex::Female; }
    Data& SetDefault() override { return *this; }
};

// A worker's look: indices into the lists of the characters config.
class CharacterData final : public BaseCharacterData {
public:
    int hair = 0;
    int beard = 0;
    int body_color = 0;
    int hair_color = 0;

    DATA_RECORD(CharacterData, "CharacterData", sex, hair, beard, body_color, hair_color)
};
REGISTER_DATA_RECORD(CharacterData);

// A manager's look: the sex alone.
class ManagerCharacterData final : public BaseCharacterData {
public:
    DATA_RECORD(ManagerCharacterData, "ManagerCharacterData", sex)
};
REGISTER_DATA_RECORD(ManagerCharacterData);

void to_json(nlohmann::json& j, const CharacterData& data);
void from_json(const nlohmann::json& j, CharacterData& data);
void to_json(nlohmann::json& j, const ManagerCharacterData& data);
void from_json(const nlohmann::json& j, ManagerCharacterData& data);

// Which template a figure is made from: its production group, card number and sex.
struct CharacterKey {
    ProductionGroup group = ProductionGroup::Mine;
    int id = 0;
    Sex sex = Sex::Male;

    constexpr bool operator==(const CharacterKey&) const = default;
};

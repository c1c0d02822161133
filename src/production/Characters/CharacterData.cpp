/*
 * Hooks that nlohmann::json finds by overload, passing both looks on to their own WriteFields and
 * ReadFields.
 */
#include "production/Characters/CharacterData.h"

void to_json(nlohmann::json& j, const CharacterData& data) {
    // Drops whatever j held before the fields are written.
    j = nlohmann::json::object();
    data.WriteFields(j);
}

void from_json(const nlohmann::json& j, CharacterData& data) { data.ReadFields(j); }

void to_json(nlohmann::json& j, const ManagerCharacterData& data) {
    j = nlohmann::json::object();
    data.WriteFields(j);
}

void from_json(const nlohmann::json& j, ManagerCharacterData& data) { data.ReadFields(j); }

#pragma once
// How the game server's records are read: a reply must be a JSON object; a key it lacks keeps
// the field's default, a key of the wrong kind makes the whole reply unreadable (it throws).
#include <string>

#include <nlohmann/json.hpp>

namespace Server::Wire {

inline void RequireObject(const nlohmann::json& j, const char* record) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, std::string(record) + " must be an object, not " + j.type_name(), &j);
}

template <typename T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(field);
}

}  // namespace Server::Wire

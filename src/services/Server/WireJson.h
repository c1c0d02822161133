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

// Inside a record of the game server, its JSON form, its members listed once: each is written
// and read under its own name, written in the order listed. Reading asks for an object (named
// `Name` in the error) and keeps the default of every member whose key is missing or null.
#define WIRE_DETAIL_WRITE(field) j[#field] = v.field;
#define WIRE_DETAIL_READ(field) ::Server::Wire::Read(j, #field, v.field);
#define WIRE_RECORD(Type, Name, ...)                                                          \
    friend void to_json(nlohmann::ordered_json& j, const Type& v) {                           \
        j = nlohmann::ordered_json::object();                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WIRE_DETAIL_WRITE, __VA_ARGS__))             \
    }                                                                                         \
    friend void from_json(const nlohmann::json& j, Type& v) {                                 \
        ::Server::Wire::RequireObject(j, Name);                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WIRE_DETAIL_READ, __VA_ARGS__))              \
    }

#pragma once
// How the game server's records are read: a reply must be a JSON object; a key it lacks keeps
// the field's default, a key of the wrong kind makes the whole reply unreadable (it throws).
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Server::Wire {

// A value the server sent where a number (or a list of numbers) belongs, kept as it was sent.
// It is read only where it is used, so a value that does not fit is refused there, named as
// the server wrote it, instead of being cut to the size of a field or making the whole reply
// unreadable.
struct Raw {
    nlohmann::json value;

    Raw() = default;
    template <typename T>
        requires std::constructible_from<nlohmann::json, T> && (!std::same_as<std::remove_cvref_t<T>, Raw>)
    Raw(T&& v) : value(std::forward<T>(v)) {}
    // A braced list is a list, as the server writes one: {1000, 4} is [1000, 4].
    Raw(std::initializer_list<nlohmann::json> list) : value(nlohmann::json::array()) {
        for (const nlohmann::json& element : list) value.push_back(element);
    }

    // The whole number the value is, in decimal (a sign for a negative one). None, and why
    // in `why`, for anything else: text, true/false, null, a list, a fraction, or a float too
    // large to name one whole number exactly.
    std::optional<std::string> WholeNumber(std::string& why) const;
    // The same, for a field the game keeps as an int.
    std::optional<int> Int(std::string& why) const;
    // The value as the server wrote it, cut short when long, for a log line.
    std::string Shown() const;

    friend void to_json(nlohmann::ordered_json& j, const Raw& v) { j = nlohmann::ordered_json(v.value); }
    friend void from_json(const nlohmann::json& j, Raw& v) { v.value = j; }
};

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

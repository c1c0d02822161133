#pragma once
// A save record's enum field, stored as its number. A number the game does not know would
// break every table look-up later, so reading one throws std::out_of_range naming the record
// and the key, and the record is refused as any unreadable one is.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Common::Serialization::Json {

// Leaves `field` as it is when the key is missing; `count` is the number of the enum's values.
template <typename E>
void ReadEnumField(const nlohmann::json& in, const char* key, E& field, int count, const char* record) {
    auto it = in.find(key);
    if (it == in.end()) return;
    const int value = it->get<int>();
    if (value < 0 || value >= count) throw std::out_of_range(std::string(record) + " >> " + key + " out of range: " + std::to_string(value));
    field = static_cast<E>(value);
}

}  // namespace Common::Serialization::Json

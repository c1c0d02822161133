#pragma once
// A date as it is kept in save records: its text, and the parsed date as a cache of it.
#include <nlohmann/json.hpp>

#include <string>

#include "core/Timer/DateTime.h"

class SerializedDateTime {
public:
    // Empty: reads as the zero date.
    SerializedDateTime() = default;
    explicit SerializedDateTime(DateTime date) { SetData(date); }

    // The stored date; the text is parsed once, when the cache is not filled.
    DateTime Data() const;
    void SetData(DateTime date);

    // The device's local date and time now.
    static SerializedDateTime Now();

    // Saved fields.
    std::string data;
    mutable bool is_parsed = false;
    mutable DateTime parsed = ZeroDate();
};

void to_json(nlohmann::json& j, const SerializedDateTime& value);
void from_json(const nlohmann::json& j, SerializedDateTime& value);

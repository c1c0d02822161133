#pragma once
// How the general JSON reader and writer treat type names, empty members, dates and layout.
#include <string>

namespace Common::Serialization::Json {

enum class TypeNameHandling {
    None,
    // "$type" is written where an object's run-time type differs from the declared one
    // (see JsonTypeNames.h), and honoured when reading.
    Auto,
};
enum class NullValueHandling { Include, Ignore };
enum class Formatting { None, Indented };

struct JsonSerializerSettings {
    TypeNameHandling TypeNames = TypeNameHandling::None;
    // Ignore leaves object members holding null out of the written text.
    NullValueHandling NullValues = NullValueHandling::Include;
    // Dates (engine::WallTime, UTC) in this form; empty means "yyyy-MM-ddTHH:mm:ssZ".
    // Tokens: yyyy, MM, M, dd, d, HH, H, mm, m, ss, s; anything else is written as it is.
    std::string DateFormatString;
    Formatting Layout = Formatting::None;
};

}  // namespace Common::Serialization::Json

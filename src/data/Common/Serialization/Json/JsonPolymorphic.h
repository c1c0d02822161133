#pragma once
// Opt-in per base class: the shared pointers of such a base are written with type names
// (JsonTypeNames.h); every other shared pointer is written as the object it points to.
#include <type_traits>

namespace Common::Serialization::Json {

template <typename Base>
struct JsonPolymorphic : std::false_type {};

}  // namespace Common::Serialization::Json

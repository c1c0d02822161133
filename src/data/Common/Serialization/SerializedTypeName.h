#pragma once
// The name under which an object's class is stored: a record's own stored name, else the
// class's full name with "." between namespaces ("Plugins.VexAnalyticsParameter").
#include <string>
#include <type_traits>

#include "data/Data.h"
#include "platform/engine/TypeName.h"

namespace Common::Serialization {

std::string DottedTypeName(const std::string& fullName);

template <typename T>
std::string SerializedTypeName() {
    if constexpr (std::is_base_of_v<Data, T> && std::is_default_constructible_v<T>) return T().RecordTypeName();
    else return DottedTypeName(engine::FullTypeName(typeid(T)));
}

}  // namespace Common::Serialization

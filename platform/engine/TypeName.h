#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// "Common::Utils::CoroutineProvider" for the dynamic type given.
std::string FullTypeName(const std::type_info& type);
std::string FullTypeName(std::type_index type);
// The name without namespaces or template arguments' namespaces: "CoroutineProvider".
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(const std::string& fullName);

template <typename T>
std::string FullTypeNameOf(const T& value) { return FullTypeName(typeid(value)); }
template <typename T>
std::string ShortTypeNameOf(const T& value) { return ShortTypeName(typeid(value)); }

}  // namespace engine

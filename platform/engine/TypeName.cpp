#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {
std::string Demangle(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

std::string FullTypeName(std::type_index type) {
    // Names are asked for on every container lookup and log line; demangling is the slow
    // part, so each thread keeps the names it has worked out.
    thread_local std::unordered_map<std::type_index, std::string> names;
    auto it = names.find(type);
    if (it == names.end()) it = names.emplace(type, Demangle(type)).first;
    return it->second;
}

std::string FullTypeName(const std::type_info& type) { return FullTypeName(std::type_index(type)); }

std::string ShortTypeName(const std::string& full) {
    // Strip namespaces outside template brackets: "a::B<c::D>" -> "B<c::D>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(FullTypeName(type)); }

}  // namespace engine

#pragma once
#include <optional>
#include <string>

namespace Common::Serialization::Json {

class IJsonSerializer {
public:
    virtual ~IJsonSerializer() = default;
    // The whole file as text; nothing when it is missing or unreadable.
    virtual std::optional<std::string> GetJson(const std::string& path) = 0;
};

}  // namespace Common::Serialization::Json

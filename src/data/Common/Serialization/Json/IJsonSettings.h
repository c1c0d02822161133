#pragma once

namespace Common::Serialization::Json {

template <typename TSettings>
class IJsonSettings {
public:
    virtual ~IJsonSettings() = default;
    // A new settings object on every call, so a caller may change its copy.
    virtual TSettings GetStandardSettings() const = 0;
};

}  // namespace Common::Serialization::Json

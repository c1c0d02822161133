#pragma once
// Named constants with a default given by the caller: a missing row, a missing cell or an
// unreadable value gives the default.
#include <string>
#include <type_traits>

namespace ConstantsBalance {

class IConstantsConfig {
public:
    virtual ~IConstantsConfig() = default;

    // T is bool, int, float or std::string.
    template <typename T>
    T GetValue(const std::string& valueName, const T& defaultValue) const {
        if constexpr (std::is_same_v<T, bool>) return GetBool(valueName, defaultValue);
        else if constexpr (std::is_same_v<T, int>) return GetInt(valueName, defaultValue);
        else if constexpr (std::is_same_v<T, float>) return GetFloat(valueName, defaultValue);
        else if constexpr (std::is_same_v<T, std::string>) return GetString(valueName, defaultValue);
        else static_assert(sizeof(T) == 0, "constants are bool, int, float or text");
    }
    std::string GetValue(const std::string& valueName, const char* defaultValue) const { return GetString(valueName, defaultValue); }

protected:
    virtual bool GetBool(const std::string& valueName, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& valueName, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& valueName, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& valueName, const std::string& defaultValue) const = 0;
};

}  // namespace ConstantsBalance

#pragma once
// The standard JSON settings the config parsers read their tables with.
#include "data/Common/Serialization/Json/JsonSerializerSettings.h"

namespace JsonDataManager {

class JsonSettingsFennick {
public:
    static constexpr const char* kDateFormat = "d.M.yyyy HH:mm:ss";
    // A new settings object on every call.
    static Common::Serialization::Json::JsonSerializerSettings GetStandartSettings();
};

}  // namespace JsonDataManager

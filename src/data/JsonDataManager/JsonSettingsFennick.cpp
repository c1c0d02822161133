/*
 * Fills one settings object and returns it by value, so a caller may change the fields of its copy
 * without affecting another parser's.
 */
#include "data/JsonDataManager/JsonSettingsFennick.h"

namespace JsonDataManager {

Common::Serialization::Json::JsonSerializerSettings JsonSettingsFennick::GetStandartSettings() {
    using namespace Common::Serialization::Json;
    JsonSerializerSettings settings;
    settings.TypeNames = TypeNameHandling::Auto;
    settings.NullValues = NullValueHandling::Ignore;
    settings.DateFormatString = kDateFormat;
    settings.Layout = Formatting::Indented;
    return settings;
}

}  // namespace JsonDataManager

/*
 * Takes the standard settings from JsonDataManager, so that one definition serves the serializers
 * here as well.
 */
#include "data/Common/Serialization/Json/Fennick/JsonSettingsFennick.h"

#include "data/JsonDataManager/JsonSettingsFennick.h"

namespace Common::Serialization::Json::Fennick {

JsonSerializerSettings JsonSettingsFennick::GetStandardSettings() const { return JsonDataManager::JsonSettingsFennick::GetStandartSettings(); }

}  // namespace Common::Serialization::Json::Fennick

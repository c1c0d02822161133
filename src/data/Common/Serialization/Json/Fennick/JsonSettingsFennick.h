#pragma once
#include "data/Common/Serialization/Json/IJsonSettings.h"
#include "data/Common/Serialization/Json/JsonSerializerSettings.h"

namespace Common::Serialization::Json::Fennick {

// The standard settings: type names where the run-time type differs, null members left out,
// dates as "d.M.yyyy HH:mm:ss", indented. Vectors and rotations always use the forms of
// JsonMathConverters.h.
class JsonSettingsFennick final : public IJsonSettings<JsonSerializerSettings> {
public:
    JsonSerializerSettings GetStandardSettings() const override;
};

}  // namespace Common::Serialization::Json::Fennick

#include "content/web/QuenorJsonConverter.h"

namespace VexPlugins::Web::Json {

nlohmann::json QuenorJsonConverter::Deserialize(std::string_view json) { return nlohmann::json::parse(json); }

std::string QuenorJsonConverter::Serialize(const nlohmann::json& value) { return value.dump(4); }

}  // namespace VexPlugins::Web::Json

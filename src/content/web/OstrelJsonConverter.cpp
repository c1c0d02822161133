#include "content/web/OstrelJsonConverter.h"

#include "data/Common/Serialization/Json/JsonConvert.h"

namespace VexPlugins::Web::Json {

nlohmann::json OstrelJsonConverter::Deserialize(std::string_view json) { return nlohmann::json::parse(json); }

std::string OstrelJsonConverter::Serialize(const nlohmann::json& value) {
    nlohmann::json tree = value;
    Common::Serialization::Json::JsonConvert::RemoveNullMembers(tree);
    return tree.dump(2);
}

}  // namespace VexPlugins::Web::Json

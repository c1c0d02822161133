#pragma once
// The general JSON reader and writer: indented text, members that hold nothing left out.
#include "content/web/IJsonConverter.h"

namespace VexPlugins::Web::Json {

class OstrelJsonConverter final : public IJsonConverter {
public:
    nlohmann::json Deserialize(std::string_view json) override;
    std::string Serialize(const nlohmann::json& value) override;
};

}  // namespace VexPlugins::Web::Json

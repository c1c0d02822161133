#pragma once
// The engine's field-by-field JSON utility: every field by its name, pretty-printed.
#include "content/web/IJsonConverter.h"

namespace VexPlugins::Web::Json {

class QuenorJsonConverter final : public IJsonConverter {
public:
    nlohmann::json Deserialize(std::string_view json) override;
    std::string Serialize(const nlohmann::json& value) override;
};

}  // namespace VexPlugins::Web::Json

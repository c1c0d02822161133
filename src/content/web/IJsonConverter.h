#pragma once
// Text to JSON objects and back, for the plug-in web manager.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VexPlugins::Web::Json {

class IJsonConverter {
public:
    virtual ~IJsonConverter() = default;
    // Throws when the text is not JSON.
    virtual nlohmann::json Deserialize(std::string_view json) = 0;
    // Throws when the text is not JSON of T.
    template <typename T>
    T Deserialize(std::string_view json) {
        return Deserialize(json).template get<T>();
    }
    virtual std::string Serialize(const nlohmann::json& value) = 0;
};

}  // namespace VexPlugins::Web::Json

#pragma once
// Objects to text and back in memory. The object is turned into a tree under the
// serializer's settings; each serializer decides how the tree becomes text.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/CommonUtilsResult.h"
#include "data/Common/Serialization/Json/JsonConvert.h"
#include "data/Common/Serialization/SerializedTypeName.h"

namespace Common::Serialization {

// Makes the tree of the object being written, under the given settings.
using TreeBuilder = std::function<nlohmann::json(const Json::JsonSerializerSettings&)>;
// Reads the object being loaded from a tree, under the given settings; throws when it cannot.
using TreeReader = std::function<void(const nlohmann::json&, const Json::JsonSerializerSettings&)>;

class ISerializer {
public:
    virtual ~ISerializer() = default;

    // The empty text when the object cannot be written (logged).
    template <typename T>
    std::string Save(const T& data) {
        return SaveTree([&](const Json::JsonSerializerSettings& s) { return Json::JsonConvert::ToTree(data, s); },
                        SerializedTypeName<T>());
    }

    // Failure (logged) when the text cannot be read as a T; never throws.
    template <typename T>
    Utils::Result<T> Load(const std::string& stringData) {
        T value{};
        bool ok = LoadTree(
            stringData,
            [&](const nlohmann::json& tree, const Json::JsonSerializerSettings& s) { value = Json::JsonConvert::FromTree<T>(tree, s); },
            SerializedTypeName<T>());
        return ok ? Utils::Result<T>::Success(std::move(value)) : Utils::Result<T>::Fail();
    }

protected:
    // Both catch every error and log it; LoadTree is true when the object was read (or, where
    // the format allows, when there was none and the default stands).
    virtual std::string SaveTree(const TreeBuilder& build, const std::string& typeName) = 0;
    virtual bool LoadTree(const std::string& stringData, const TreeReader& read, const std::string& typeName) = 0;
};

}  // namespace Common::Serialization

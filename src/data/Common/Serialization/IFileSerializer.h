#pragma once
// Objects to files and back; the counterpart of ISerializer for whole files.
#include <string>

#include "data/Common/Serialization/ISerializer.h"

namespace Common::Serialization {

class IFileSerializer {
public:
    virtual ~IFileSerializer() = default;

    // Replaces the file whole; a failure is logged.
    template <typename T>
    void Save(const T& data, const std::string& path) {
        SaveTree([&](const Json::JsonSerializerSettings& s) { return Json::JsonConvert::ToTree(data, s); }, SerializedTypeName<T>(),
                 path);
    }

    // Failure for a missing file or one that is not a T; never throws.
    template <typename T>
    Utils::Result<T> Load(const std::string& path) {
        T value{};
        bool ok = LoadTree(
            path, [&](const nlohmann::json& tree, const Json::JsonSerializerSettings& s) { value = Json::JsonConvert::FromTree<T>(tree, s); },
            SerializedTypeName<T>());
        return ok ? Utils::Result<T>::Success(std::move(value)) : Utils::Result<T>::Fail();
    }

protected:
    virtual void SaveTree(const TreeBuilder& build, const std::string& typeName, const std::string& path) = 0;
    virtual bool LoadTree(const std::string& path, const TreeReader& read, const std::string& typeName) = 0;
};

}  // namespace Common::Serialization

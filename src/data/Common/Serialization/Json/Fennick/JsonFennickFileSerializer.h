/*
 * Joins two interfaces in one object: the typed Save and Load of IFileSerializer end in the
 * protected tree methods here, while GetJson hands out a file's text without parsing it.
 */
#pragma once
// The general JSON reader and writer with the standard settings.
#include "data/Common/Serialization/IFileSerializer.h"
#include "data/Common/Serialization/Json/IJsonSerializer.h"
#include "data/Common/Serialization/Json/Fennick/JsonSettingsFennick.h"

namespace Common::Serialization::Json::Fennick {

class JsonFennickFileSerializer final : public IFileSerializer, public IJsonSerializer {
public:
    std::optional<std::string> GetJson(const std::string& path) override;

protected:
    void SaveTree(const TreeBuilder& build, const std::string& typeName, const std::string& path) override;
    bool LoadTree(const std::string& path, const TreeReader& read, const std::string& typeName) override;

private:
    // Asked for a new settings object on each save and load.
    JsonSettingsFennick m_JsonSettings;
};

}  // namespace Common::Serialization::Json::Fennick

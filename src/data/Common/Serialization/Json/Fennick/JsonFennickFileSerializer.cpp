/*
 * Connects the typed Save and Load of IFileSerializer to JsonText, fetching the standard settings
 * anew for each call; errors are caught and logged in JsonText.
 */
#include "data/Common/Serialization/Json/Fennick/JsonFennickFileSerializer.h"

#include "data/Common/Serialization/Json/JsonText.h"

namespace Common::Serialization::Json::Fennick {

std::optional<std::string> JsonFennickFileSerializer::GetJson(const std::string& path) { return JsonText::GetJson(path); }

void JsonFennickFileSerializer::SaveTree(const TreeBuilder& build, const std::string& typeName, const std::string& path) {
    JsonText::SaveFile(build, typeName, path, m_JsonSettings.GetStandardSettings());
}

// The type name is not used: a failed load is logged with its path.
bool JsonFennickFileSerializer::LoadTree(const std::string& path, const TreeReader& read, const std::string&) {
    return JsonText::LoadFile(path, read, m_JsonSettings.GetStandardSettings());
}

}  // namespace Common::Serialization::Json::Fennick

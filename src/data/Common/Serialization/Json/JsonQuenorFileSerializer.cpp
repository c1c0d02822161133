/*
 * Connects the typed Save and Load of IFileSerializer to JsonText under default settings.
 */
#include "data/Common/Serialization/Json/JsonQuenorFileSerializer.h"

#include "data/Common/Serialization/Json/JsonText.h"

namespace Common::Serialization::Json {

std::optional<std::string> JsonQuenorFileSerializer::GetJson(const std::string& path) { return JsonText::GetJson(path); }

void JsonQuenorFileSerializer::SaveTree(const TreeBuilder& build, const std::string& typeName, const std::string& path) {
    // The defaults keep null members, write no line breaks and use the ISO date form; LoadTree
    // must use the same settings for dates to read back.
    JsonText::SaveFile(build, typeName, path, JsonSerializerSettings{});
}

bool JsonQuenorFileSerializer::LoadTree(const std::string& path, const TreeReader& read, const std::string&) {
    return JsonText::LoadFile(path, read, JsonSerializerSettings{});
}

}  // namespace Common::Serialization::Json

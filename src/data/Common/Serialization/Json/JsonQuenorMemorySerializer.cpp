/*
 * Runs objects through JsonText under default settings, with the encoder applied after writing and
 * before reading.
 */
#include "data/Common/Serialization/Json/JsonQuenorMemorySerializer.h"

#include "data/Common/Serialization/Encoder/StubEncoder.h"
#include "data/Common/Serialization/Json/JsonText.h"

namespace Common::Serialization::Json {

// A null encoder is replaced by a StubEncoder, because both tree methods dereference the pointer
// unchecked.
JsonQuenorMemorySerializer::JsonQuenorMemorySerializer(std::shared_ptr<Encoder::ISaveDataEncoder> saveDataEncoder)
    : m_SaveDataEncoder(saveDataEncoder ? std::move(saveDataEncoder) : std::make_shared<Encoder::StubEncoder>()) {}

std::string JsonQuenorMemorySerializer::SaveTree(const TreeBuilder& build, const std::string& typeName) {
    return JsonText::SaveMemory(build, typeName, *m_SaveDataEncoder, JsonSerializerSettings{});
}

// The final true accepts a null tree: the reader is not called, and the caller keeps its default
// object.
bool JsonQuenorMemorySerializer::LoadTree(const std::string& stringData, const TreeReader& read, const std::string&) {
    return JsonText::LoadMemory(stringData, read, *m_SaveDataEncoder, JsonSerializerSettings{}, true);
}

}  // namespace Common::Serialization::Json

/*
 * Runs objects through JsonText under the standard settings, with the encoder applied after
 * writing and before reading.
 */
#include "data/Common/Serialization/Json/Fennick/JsonFennickMemorySerializer.h"

#include "data/Common/Serialization/Encoder/StubEncoder.h"
#include "data/Common/Serialization/Json/JsonText.h"

namespace Common::Serialization::Json::Fennick {

// A null encoder is replaced by a StubEncoder, because SaveTree and LoadTree dereference the
// pointer unchecked.
JsonFennickMemorySerializer::JsonFennickMemorySerializer(std::shared_ptr<Encoder::ISaveDataEncoder> saveDataEncoder)
    : m_SaveDataEncoder(saveDataEncoder ? std::move(saveDataEncoder) : std::make_shared<Encoder::StubEncoder>()) {}

std::string JsonFennickMemorySerializer::SaveTree(const TreeBuilder& build, const std::string& typeName) {
    return JsonText::SaveMemory(build, typeName, *m_SaveDataEncoder, m_JsonSettings.GetStandardSettings());
}

// The final false makes a tree that is null count as a failed load.
bool JsonFennickMemorySerializer::LoadTree(const std::string& stringData, const TreeReader& read, const std::string&) {
    return JsonText::LoadMemory(stringData, read, *m_SaveDataEncoder, m_JsonSettings.GetStandardSettings(), false);
}

}  // namespace Common::Serialization::Json::Fennick

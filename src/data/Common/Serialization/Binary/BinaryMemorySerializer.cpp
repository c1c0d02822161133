/*
 * Carries an object tree through text: the tree is encoded as a binary object and then as Base64,
 * and loading undoes the two steps in reverse order. Exceptions from the callbacks and from
 * decoding end here as a log line and an empty text or false.
 */
#include "data/Common/Serialization/Binary/BinaryMemorySerializer.h"

#include "data/Common/Serialization/Binary/BinaryObjectFormat.h"
#include "data/Common/Serialization/Encoder/Base64.h"
#include "platform/engine/Log.h"

namespace Common::Serialization::Binary {

namespace {
const Json::JsonSerializerSettings kMemoryJsonSettings{};
}

std::string BinaryMemorySerializer::SaveTree(const TreeBuilder& build, const std::string& typeName) {
    try {
        return Encoder::Base64::Encode(BinaryObjectFormat::Encode(build(kMemoryJsonSettings), typeName));
    } catch (const std::exception&) {
        // Nothing was written, so the text of what was written is empty.
        engine::Debug::LogError("Serialization >>> " + typeName + " has incorrect format");
        return {};
    }
}

bool BinaryMemorySerializer::LoadTree(const std::string& stringData, const TreeReader& read, const std::string& typeName) {
    try {
        auto bytes = Encoder::Base64::Decode(stringData);
        // Empty text passes this test, because it decodes to zero bytes; it fails in the next
        // step, where no CBOR value can be read.
        if (!bytes) throw BinaryFormatError("the text is not Base64");
        auto object = BinaryObjectFormat::Decode(*bytes);
        if (object.type != typeName) throw BinaryFormatError("the text holds a " + object.type + ", not a " + typeName);
        read(object.fields, kMemoryJsonSettings);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("Serialization >>> " + std::string(e.what()));
        return false;
    }
}

}  // namespace Common::Serialization::Binary

/*
 * Packs fields and a type name into bytes through the save record encoder, and unpacks such bytes
 * with a check of their outline. Decoding reports parse errors and a wrong outline as the same
 * exception type.
 */
#include "data/Common/Serialization/Binary/BinaryObjectFormat.h"

#include "data/Controllers/DataLoading/DataLoaderFromFile.h"

namespace Common::Serialization::Binary {

std::string BinaryObjectFormat::Encode(const nlohmann::json& fields, const std::string& typeName) {
    return Controllers::DataLoading::DataLoaderFromFile::Encode(fields, typeName);
}

BinaryObject BinaryObjectFormat::Decode(const std::string& bytes) {
    nlohmann::json root;
    try {
        // The first flag allows bytes after the object, and the second makes bad CBOR throw, which
        // the catch below relies on.
        root = nlohmann::json::from_cbor(bytes, false, true);
    } catch (const nlohmann::json::exception& e) {
        throw BinaryFormatError(e.what());
    }
    if (!root.is_object()) throw BinaryFormatError("not a binary object");
    auto type = root.find("type");
    auto fields = root.find("fields");
    // The type must be a string, but the fields may be any JSON value, even null; their content is
    // for the reader to judge.
    if (type == root.end() || !type->is_string() || fields == root.end()) throw BinaryFormatError("not a binary object");
    BinaryObject object;
    object.type = type->get<std::string>();
    if (auto assembly = root.find("assembly"); assembly != root.end() && assembly->is_string()) object.assembly = assembly->get<std::string>();
    object.fields = std::move(*fields);
    return object;
}

}  // namespace Common::Serialization::Binary

/*
 * Saves an object tree as a binary file and reads it back, with failures logged and not thrown.
 * Saving builds the tree, encodes it with the type name and writes the bytes; loading reverses
 * this and hands the fields to the reader callback only after the stored type name matches.
 */
#include "data/Common/Serialization/Binary/BinaryFileSerializer.h"

#include <filesystem>

#include "data/Common/Serialization/Binary/BinaryObjectFormat.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Common::Serialization::Binary {

namespace {
// 64 shifted left by 20 bits is 67,108,864 bytes, or 64 MiB, the limit passed on when a file is
// read.
constexpr std::size_t kMaxBinaryFileBytes = 64u << 20;
const Json::JsonSerializerSettings kFileJsonSettings{};
}  // namespace

void BinaryFileSerializer::SaveTree(const TreeBuilder& build, const std::string& typeName, const std::string& path) {
    try {
        std::string error;
        if (!engine::WriteFileAtomically(path, BinaryObjectFormat::Encode(build(kFileJsonSettings), typeName), &error))
            engine::Debug::LogError("Serialization >>> " + error);
    } catch (const std::exception&) {
        engine::Debug::LogError("Serialization >>> " + typeName + " has incorrect format");
    }
}

bool BinaryFileSerializer::LoadTree(const std::string& path, const TreeReader& read, const std::string& typeName) {
    std::error_code ec;
    // With the error code overload a failed lookup does not throw; it gives false and so counts as
    // a missing file.
    if (!std::filesystem::exists(path, ec)) return false;
    try {
        auto bytes = engine::ReadWholeFile(path, kMaxBinaryFileBytes);
        if (!bytes) throw BinaryFormatError("cannot read the file");
        auto object = BinaryObjectFormat::Decode(*bytes);
        // The check comes before the callback, so the fields of another type never reach the
        // caller's object.
        if (object.type != typeName) throw BinaryFormatError("the file holds a " + object.type + ", not a " + typeName);
        read(object.fields, kFileJsonSettings);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("Serialization >>> " + std::string(e.what()) + " [path: " + path + "]");
        return false;
    }
}

}  // namespace Common::Serialization::Binary

/*
 * Stores objects as binary files and JSON as text files under the persistent data folder, with a
 * second copy of the JSON in the preferences. Binary reads pass through ReadBinary, then
 * BindToType checks the stored class name before the header's templates build the object. JSON
 * writes go to a side file first and replace the current file last, so a failure on the way leaves
 * the current text in place.
 */
#include "data/BinarySerializer.h"

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"

namespace {
// 64 shifted left by 20 is 67,108,864 bytes, the limit ReadBinary hands to the file reader.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// Looks the name up once and does not follow chains: with a -> b and b -> c in the map, "a"
// becomes "b". A name that is not listed stays as it is.
void Repair(const std::map<std::string, std::string>& map, std::string& name, const char* what) {
    if (map.empty()) return;
    auto it = map.find(name);
    if (it == map.end()) return;
    engine::Debug::Log(std::string("BinaryDeserialize fix: Fix ") + what + " name from [" + name + "] to [" + it->second + "]");
    name = it->second;
}
}  // namespace

std::string BinarySerializer::BinderFixer::BindToType(std::string assemblyName, std::string typeName, const std::string& expectedType) const {
    Repair(assamblyException, assemblyName, "Assamply");
    Repair(typeException, typeName, "Type");
    // Only the repaired type name decides the result; the assembly name just appears in the log.
    // BinaryDeserialize takes the empty answer as a failure and returns a fresh object.
    if (typeName != expectedType) {
        engine::Debug::LogError("Type for typeName [" + typeName + "] and assamblyName [" + assemblyName + "] wasn't found!");
        return {};
    }
    return typeName;
}

std::string BinarySerializer::GetFullPath(const std::string& filename) {
    return engine::Application::PersistentDataPath().string() + "//" + filename;
}

std::string BinarySerializer::GetFullPath(const std::string& filename, const std::string& file_extention) {
    return engine::Application::PersistentDataPath().string() + "//" + filename + "." + file_extention;
}

bool BinarySerializer::FileExists(const std::string& filename) {
    std::error_code ec;
    // With the error code overload a failed lookup reads as false instead of throwing; a folder of
    // that name is false too.
    return std::filesystem::is_regular_file(GetFullPath(filename), ec);
}

void BinarySerializer::Delete(const std::string& filename) {
    std::error_code ec;
    std::filesystem::remove(GetFullPath(filename), ec);
}

bool BinarySerializer::WriteBinary(const std::string& path, const std::string& bytes) {
    // A whole new file renamed into place: a crash never leaves a torn object behind.
    std::string error;
    if (engine::WriteFileAtomically(path, bytes, &error)) return true;
    LogSerializeFailure(path, error);
    return false;
}

std::optional<std::string> BinarySerializer::ReadBinary(const std::string& path) {
    std::error_code ec;
    // No file is an ordinary case and gives nothing, but an existing file that cannot be read
    // throws. BinaryDeserialize calls this before its try block, so that exception reaches its
    // caller, and LoadPreferences catches it.
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    auto bytes = engine::ReadWholeFile(path, kMaxFileBytes);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return bytes;
}

void BinarySerializer::LogSerializeFailure(const std::string& path, const std::string& message) {
    engine::Debug::LogError("BinarySerialize failed for [" + path + "] with message [" + message + "]");
}

void BinarySerializer::JsonWrite(const std::string& filename, const std::string& data) {
    // The result is not looked at, so the preferences get their copy even when the file write
    // fails.
    JsonWriteTask(GetFullPath(filename), {}, data);
    JsonServerWrite(filename, data);
}

void BinarySerializer::OnlyJsonWrite(const std::string& filename, const std::string& data) { JsonWriteTask(GetFullPath(filename), {}, data); }

bool BinarySerializer::JsonWriteTask(const std::string& persitstent_filename, const std::string&, const std::string& finaly_data) {
    // Empty text leaves the current file and its backup untouched.
    if (finaly_data.empty()) return false;
    const std::string current = persitstent_filename + ".json";
    const std::string fresh = persitstent_filename + "_new.json";
    const std::string backup = persitstent_filename + ".bac";
    std::string error;
    if (!engine::WriteFileAtomically(fresh, finaly_data, &error)) {
        // Replacing now would put an older "_new" file, or none, in place of the current text.
        engine::Debug::LogError("Ex: " + error);
        return false;
    }
    std::error_code ec;
    if (std::filesystem::exists(current, ec)) {
        // The backup is a copy, so the current file stays in place until the new one replaces it.
        std::filesystem::copy_file(current, backup, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            engine::Debug::LogError("Ex: cannot keep " + current + " as " + backup + ": " + ec.message());
            return false;
        }
    }
    // This comes last: until it succeeds the current file still holds the old text, and after a
    // failure the new text remains in the "_new" file.
    std::filesystem::rename(fresh, current, ec);
    if (ec) {
        engine::Debug::LogError("Ex: cannot replace " + current + ": " + ec.message());
        return false;
    }
    return true;
}

void BinarySerializer::JsonServerWrite(const std::string& filename, const std::string& finaly_data) {
    if (finaly_data.empty()) return;
    engine::PlayerPrefs::SetString(filename + ".json", finaly_data);
    engine::PlayerPrefs::Save();
}

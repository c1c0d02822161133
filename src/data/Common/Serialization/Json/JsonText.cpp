/*
 * Carries out the loading and saving shared by the file and memory serializers. Saving builds a
 * tree, writes it as text, then stores or encodes it; loading runs the same steps backwards. The
 * callbacks do the typed work, and the exceptions they throw are caught here, logged and turned
 * into a plain result.
 */
#include "data/Common/Serialization/Json/JsonText.h"

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Common::Serialization::Json {

namespace {
// Passed as the size limit whenever a whole file is read here.
constexpr std::size_t kMaxJsonFileBytes = 64u << 20;

std::string IncorrectFormat(const std::string& what) { return "Serialization >>> " + what + " has incorrect format"; }
}  // namespace

std::optional<std::string> JsonText::GetJson(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as missing,
    // which is logged as a message rather than an error.
    if (!std::filesystem::exists(path, ec)) {
        engine::Debug::Log("Serialization >>> File " + path + " not Existing in GetJson");
        return std::nullopt;
    }
    auto text = engine::ReadWholeFile(path, kMaxJsonFileBytes);
    if (!text) engine::Debug::LogError("Serialization >>> cannot read " + path);
    return text;
}

void JsonText::SaveFile(const TreeBuilder& build, const std::string& typeName, const std::string& path,
                        const JsonSerializerSettings& settings) {
    try {
        std::string text = JsonConvert::Write(build(settings), settings);
        std::string error;
        // A failed write joins the same path as a failed conversion, so both log the reason and
        // then the type name. The text is complete before the file is touched, so a conversion
        // error leaves the old file alone.
        if (!engine::WriteFileAtomically(path, text, &error)) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        engine::Debug::LogError(IncorrectFormat(typeName));
    }
}

bool JsonText::LoadFile(const std::string& path, const TreeReader& read, const JsonSerializerSettings& settings) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Debug::Log("Serialization >>> File " + path + " not Existing in Load");
        return false;
    }
    try {
        auto text = engine::ReadWholeFile(path, kMaxJsonFileBytes);
        if (!text) throw std::runtime_error("cannot read the file");
        // A file holding null is passed on like any other tree; for a record, FromTree then throws
        // and the load fails.
        read(JsonConvert::Parse(*text), settings);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("Serialization >>> " + std::string(e.what()) + " [path: " + path + "]");
        return false;
    }
}

std::string JsonText::SaveMemory(const TreeBuilder& build, const std::string& typeName, Encoder::ISaveDataEncoder& encoder,
                                 const JsonSerializerSettings& settings) {
    try {
        // An encoder that returns nothing yields the same empty text as a failed conversion.
        return encoder.Encode(JsonConvert::Write(build(settings), settings)).value_or(std::string());
    } catch (const std::exception&) {
        engine::Debug::LogError(IncorrectFormat(typeName));
        return {};
    }
}

bool JsonText::LoadMemory(const std::string& text, const TreeReader& read, Encoder::ISaveDataEncoder& encoder,
                          const JsonSerializerSettings& settings, bool nullIsObject) {
    try {
        auto decoded = encoder.Decode(text);
        if (!decoded) throw std::invalid_argument("the text does not decode");
        auto tree = JsonConvert::Parse(*decoded);
        // Checked before read, which would throw for a record. With nullIsObject the load succeeds
        // and the caller's default value stays; without it the load fails, and nothing is logged.
        if (tree.is_null()) return nullIsObject;
        read(tree, settings);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("Serialization >>> " + std::string(e.what()));
        return false;
    }
}

}  // namespace Common::Serialization::Json

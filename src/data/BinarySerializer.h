#pragma once
// Older file helpers under the persistent data folder: the path rule, binary object files with
// a repair table for renamed classes, deep copies, Base64 strings, typed preference files, and
// JSON text written through a new file that then replaces the current one.
#include <map>
#include <string>
#include <type_traits>

#include "data/Common/Serialization/Binary/BinaryObjectFormat.h"
#include "data/Common/Serialization/Encoder/Base64.h"
#include "data/Common/Serialization/Json/JsonConvert.h"
#include "data/Common/Serialization/SerializedTypeName.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

class BinarySerializer {
public:
    // Stored names to replace when reading binary files: old name -> current name.
    static inline std::map<std::string, std::string> fixedAssamblyException{};
    static inline std::map<std::string, std::string> fixedTypeException{{"Plagins.VexAnalyticsParameter", "Plugins.VexAnalyticsParameter"}};

    // Maps the stored class names of a binary file to the current ones.
    class BinderFixer {
    public:
        BinderFixer(std::map<std::string, std::string> assamblyExceptionMap, std::map<std::string, std::string> typeExceptionMap)
            : assamblyException(std::move(assamblyExceptionMap)), typeException(std::move(typeExceptionMap)) {}
        // The repaired names, each repair logged; empty when the class is not `expectedType`.
        std::string BindToType(std::string assemblyName, std::string typeName, const std::string& expectedType) const;

        std::map<std::string, std::string> assamblyException;
        std::map<std::string, std::string> typeException;
    };

    // The persistent data folder + "//" + filename.
    static std::string GetFullPath(const std::string& filename);
    static std::string GetFullPath(const std::string& filename, const std::string& file_extention);
    static bool FileExists(const std::string& filename);
    static void Delete(const std::string& filename);

    // `filename` is a full path. False (logged) when the object could not be written.
    template <typename T>
    static bool BinarySerialize(const std::string& filename, const T& data) {
        try {
            return WriteBinary(filename, Encode(data));
        } catch (const std::exception& e) {
            LogSerializeFailure(filename, e.what());
            return false;
        }
    }

    // A fresh T when there is no file or it holds no readable T.
    template <typename T>
    static T BinaryDeserialize(const std::string& filename) {
        std::string path = GetFullPath(filename);
        auto bytes = ReadBinary(path);  // throws for a file that exists but cannot be read
        if (!bytes) return T{};
        try {
            auto object = Common::Serialization::Binary::BinaryObjectFormat::Decode(*bytes);
            BinderFixer binder(fixedAssamblyException, fixedTypeException);
            std::string expected = Common::Serialization::SerializedTypeName<T>();
            if (binder.BindToType(object.assembly, object.type, expected).empty())
                throw Common::Serialization::Binary::BinaryFormatError("the file holds a " + object.type + ", not a " + expected);
            return FromFields<T>(object.fields);
        } catch (const std::exception& e) {
            engine::Debug::Log("BinaryDeserialize failed: " + std::string(e.what()));
            return T{};
        }
    }

    template <typename T>
    static bool SavePreferences(const std::string& name, const T& obj) {
        return BinarySerialize(GetFullPath(name), obj);
    }

    template <typename T>
    static T LoadPreferences(const std::string& pref_name) {
        try {
            return BinaryDeserialize<T>(pref_name);
        } catch (const std::exception& e) {
            engine::Debug::LogError("Can't load preferences with name [" + pref_name + "]!");
            engine::Debug::LogError(e.what());
            return T{};
        }
    }

    template <typename T>
    static T DeepClone(const T& obj) {
        auto object = Common::Serialization::Binary::BinaryObjectFormat::Decode(Encode(obj));
        return FromFields<T>(object.fields);
    }

    // Base64 of the binary form.
    template <typename T>
    static std::string SerializeToString(const T& data) {
        return Common::Serialization::Encoder::Base64::Encode(Encode(data));
    }

    // False (logged) when the text holds no T; `result` is then a fresh T.
    template <typename T>
    static bool DeserializeFromString(const std::string& server_data, T& result) {
        result = T{};
        try {
            auto bytes = Common::Serialization::Encoder::Base64::Decode(server_data);
            if (!bytes) throw Common::Serialization::Binary::BinaryFormatError("the text is not Base64");
            auto object = Common::Serialization::Binary::BinaryObjectFormat::Decode(*bytes);
            if (object.type != Common::Serialization::SerializedTypeName<T>()) {
                engine::Debug::LogError("Can't deserialize server data of type [" + engine::ShortTypeName(typeid(T)) + "]!");
                return false;
            }
            result = FromFields<T>(object.fields);
            return true;
        } catch (const std::exception& e) {
            engine::Debug::Log("BinaryDeserialize failed: " + std::string(e.what()));
            result = T{};
            return false;
        }
    }

    // JsonWriteTask on the full path, then the copy in the local preferences.
    static void JsonWrite(const std::string& filename, const std::string& data);
    static void OnlyJsonWrite(const std::string& filename, const std::string& data);
    // Writes "<P>_new.json", keeps the current "<P>.json" as "<P>.bac" and puts the new file
    // in its place. `filename` is not used. False (logged) when the new text was not stored.
    static bool JsonWriteTask(const std::string& persitstent_filename, const std::string& filename, const std::string& finaly_data);
    // The text under the preference key filename + ".json", saved at once; empty text is not stored.
    static void JsonServerWrite(const std::string& filename, const std::string& finaly_data);

private:
    template <typename T>
    static std::string Encode(const T& data) {
        Common::Serialization::Json::JsonSerializerSettings settings;
        return Common::Serialization::Binary::BinaryObjectFormat::Encode(Common::Serialization::Json::JsonConvert::ToTree(data, settings),
                                                                         Common::Serialization::SerializedTypeName<T>());
    }
    template <typename T>
    static T FromFields(const nlohmann::json& fields) {
        Common::Serialization::Json::JsonSerializerSettings settings;
        return Common::Serialization::Json::JsonConvert::FromTree<T>(fields, settings);
    }
    static bool WriteBinary(const std::string& path, const std::string& bytes);
    static std::optional<std::string> ReadBinary(const std::string& path);
    static void LogSerializeFailure(const std::string& path, const std::string& message);
};

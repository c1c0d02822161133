#pragma once
// The general JSON reader and writer: objects to text and back under a settings object.
// Objects convert through nlohmann's to_json/from_json; save records (Data) through their
// field lists, so one list serves every encoding.
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/Common/Serialization/Json/JsonDateFormat.h"
#include "data/Common/Serialization/Json/JsonMathConverters.h"
#include "data/Common/Serialization/Json/JsonSerializerSettings.h"
#include "data/Data.h"

namespace Common::Serialization::Json {

class JsonConvert {
public:
    // The settings of the conversion running on this thread; the defaults outside one.
    static const JsonSerializerSettings& Current();

    // Installs settings for the conversions made while it lives (nests).
    class Scope {
    public:
        explicit Scope(const JsonSerializerSettings& settings);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const JsonSerializerSettings* m_Previous;
    };

    template <typename T>
    static nlohmann::json ToTree(const T& value, const JsonSerializerSettings& settings) {
        Scope scope(settings);
        nlohmann::json tree;
        if constexpr (std::is_base_of_v<Data, T>) {
            tree = nlohmann::json::object();
            value.WriteFields(tree);
        } else {
            tree = value;
        }
        if (settings.NullValues == NullValueHandling::Ignore) RemoveNullMembers(tree);
        return tree;
    }

    // Throws (nlohmann::json::exception or std::exception) when the tree is not a T.
    template <typename T>
    static T FromTree(const nlohmann::json& tree, const JsonSerializerSettings& settings) {
        Scope scope(settings);
        if constexpr (std::is_base_of_v<Data, T>) {
            if (!tree.is_object()) throw std::invalid_argument("a record must be a JSON object");
            T value;
            value.ReadFields(tree);
            return value;
        } else {
            return tree.get<T>();
        }
    }

    static std::string Write(const nlohmann::json& tree, const JsonSerializerSettings& settings);
    // Throws nlohmann::json::parse_error on malformed text.
    static nlohmann::json Parse(std::string_view text);

    template <typename T>
    static std::string SerializeObject(const T& value, const JsonSerializerSettings& settings) {
        return Write(ToTree(value, settings), settings);
    }
    template <typename T>
    static T DeserializeObject(std::string_view text, const JsonSerializerSettings& settings) {
        return FromTree<T>(Parse(text), settings);
    }

    // Drops object members holding null, at every depth (array items stay).
    static void RemoveNullMembers(nlohmann::json& tree);
};

}  // namespace Common::Serialization::Json

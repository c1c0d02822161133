#pragma once
// Base of every save record. A record lists its fields once (DATA_RECORD); they are
// written by name, and a field missing from an older file keeps its default.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/Common/Serialization/Json/JsonPolymorphic.h"
#include "data/JsonOptional.h"

class Data {
public:
    virtual ~Data() = default;
    // Sets every field to its default; each record's constructor calls it.
    virtual Data& SetDefault() = 0;
    // The record class's full name, kept in its file.
    virtual const char* RecordTypeName() const = 0;
    virtual void WriteFields(nlohmann::json& out) const = 0;
    // Fields absent from `in` keep their current values; a field of the wrong kind throws.
    virtual void ReadFields(const nlohmann::json& in) = 0;
    virtual std::unique_ptr<Data> Clone() const = 0;

protected:
    // Around the reading of the fields a record lists: to tell a field missing from an older
    // file from its default, and to rebuild what the record derives from its fields.
    virtual void BeforeReadFields() {}
    virtual void AfterReadFields() {}
};

// Record types by their stored name, so that a file can be read back as its own class.
class DataRecordRegistry {
public:
    using Factory = std::function<std::unique_ptr<Data>()>;
    static void Register(std::string name, Factory factory);
    static std::unique_ptr<Data> Create(std::string_view name);
};

struct DataRecordRegistrar {
    DataRecordRegistrar(std::string name, DataRecordRegistry::Factory factory) {
        DataRecordRegistry::Register(std::move(name), std::move(factory));
    }
};

// Fields beyond plain values, so that a record lists every field once:
// - std::optional<T>: null when empty;
// - std::shared_ptr<T> (shared with the scene, or nullable): null when empty, else as T;
// - another save record (alone, in a list or shared): an object of its own fields.

template <typename T>
struct nlohmann::adl_serializer<T, std::enable_if_t<std::is_base_of_v<Data, T>>> {
    static void to_json(nlohmann::json& j, const T& record) {
        j = nlohmann::json::object();
        record.WriteFields(j);
    }
    static void from_json(const nlohmann::json& j, T& record) { record.ReadFields(j); }
};

template <typename T>
struct nlohmann::adl_serializer<std::shared_ptr<T>, std::enable_if_t<!Common::Serialization::Json::JsonPolymorphic<T>::value>> {
    static void to_json(nlohmann::json& j, const std::shared_ptr<T>& value) {
        if (value) j = *value;
        else j = nullptr;
    }
    static void from_json(const nlohmann::json& j, std::shared_ptr<T>& value) {
        if (j.is_null()) {
            value.reset();
        } else if constexpr (std::is_base_of_v<Data, T>) {
            auto record = std::make_shared<T>();
            record->ReadFields(j);
            value = std::move(record);
        } else {
            value = std::make_shared<T>(j.get<T>());
        }
    }
};

#define DATA_DETAIL_WRITE(field) out[#field] = this->field;
#define DATA_DETAIL_READ(field) \
    if (auto it = in.find(#field); it != in.end()) it->get_to(this->field);

#define DATA_DETAIL_READ_FIELDS(...)                                                                \
    void ReadFields(const nlohmann::json& in) override {                                            \
        this->BeforeReadFields();                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DATA_DETAIL_READ, __VA_ARGS__))                    \
        this->AfterReadFields();                                                                    \
    }

// Inside a record class: its stored name and its fields, listed once.
#define DATA_RECORD(Type, StoredName, ...)                                                          \
    const char* RecordTypeName() const override { return StoredName; }                              \
    void WriteFields(nlohmann::json& out) const override {                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DATA_DETAIL_WRITE, __VA_ARGS__))                   \
    }                                                                                               \
    DATA_DETAIL_READ_FIELDS(__VA_ARGS__)                                                            \
    std::unique_ptr<Data> Clone() const override { return std::make_unique<Type>(*this); }

// A record that adds fields to those of the record it derives from, which come first.
#define DATA_RECORD_EXTENDS(Type, Base, StoredName, ...)                                            \
    const char* RecordTypeName() const override { return StoredName; }                              \
    void WriteFields(nlohmann::json& out) const override {                                          \
        Base::WriteFields(out);                                                                     \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DATA_DETAIL_WRITE, __VA_ARGS__))                   \
    }                                                                                               \
    void ReadFields(const nlohmann::json& in) override {                                            \
        Base::ReadFields(in);                                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DATA_DETAIL_READ, __VA_ARGS__))                    \
    }                                                                                               \
    std::unique_ptr<Data> Clone() const override { return std::make_unique<Type>(*this); }

// At namespace scope next to the record (identifier must be unqualified):
//   REGISTER_DATA_RECORD(CardsData);
#define REGISTER_DATA_RECORD(Type) \
    inline const ::DataRecordRegistrar Type##_DataRecord { Type().RecordTypeName(), [] { return std::make_unique<Type>(); } }

#pragma once
// Base of every save record. A record lists its fields once (DATA_RECORD); they are
// written by name, and a field missing from an older file keeps its default.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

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

#define DATA_DETAIL_WRITE(field) out[#field] = this->field;
#define DATA_DETAIL_READ(field) \
    if (auto it = in.find(#field); it != in.end()) it->get_to(this->field);

// Inside a record class: its stored name and its fields, listed once.
#define DATA_RECORD(Type, StoredName, ...)                                                          \
    const char* RecordTypeName() const override { return StoredName; }                              \
    void WriteFields(nlohmann::json& out) const override {                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DATA_DETAIL_WRITE, __VA_ARGS__))                   \
    }                                                                                               \
    void ReadFields(const nlohmann::json& in) override {                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DATA_DETAIL_READ, __VA_ARGS__))                    \
    }                                                                                               \
    std::unique_ptr<Data> Clone() const override { return std::make_unique<Type>(*this); }

// At namespace scope next to the record (identifier must be unqualified):
//   REGISTER_DATA_RECORD(CardsData);
#define REGISTER_DATA_RECORD(Type) \
    inline const ::DataRecordRegistrar Type##_DataRecord { Type().RecordTypeName(), [] { return std::make_unique<Type>(); } }

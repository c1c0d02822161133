#pragma once
// The save record of a controller that keeps one record per mine location: the records in
// the order they were added, and the location the owner treats as active. Each record is
// itself a save record and is written field by field inside the list.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "production/ILocationBinded.h"
#include "production/LocationKeys.h"

template <typename T>
class GlobalData : public Data {
    static_assert(std::is_base_of_v<ILocationBinded, T> && std::is_base_of_v<Data, T>,
                  "GlobalData holds per-location save records");

public:
    LocationKey active_location{Island::Island1, Location::Location1};
    std::vector<T> datas;

    GlobalData() { SetDefault(); }

    std::vector<T>& Datas() { return datas; }
    const std::vector<T>& Datas() const { return datas; }
    const LocationKey& ActiveLocation() const { return active_location; }
    void SetActiveLocation(const LocationKey& key) { active_location = key; }
    T* ActiveData() { return GetLocationData(active_location); }
    const T* ActiveData() const { return GetLocationData(active_location); }

    bool HasLocation(const LocationKey& key) const { return GetLocationData(key) != nullptr; }
    // Appends without looking for a record of the same location.
    void AddLocation(T data) { datas.push_back(std::move(data)); }
    // The first record of the location, in list order, or null.
    T* GetLocationData(const LocationKey& key) { return const_cast<T*>(std::as_const(*this).GetLocationData(key)); }
    const T* GetLocationData(const LocationKey& key) const {
        for (const T& record : datas)
            if (record.Key() == key) return &record;
        return nullptr;
    }

    // Empties the list; the active location stays.
    Data& SetDefault() override {
        datas = std::vector<T>();
        return *this;
    }

    // "GlobalData<MinesData>"
    static const char* GlobalRecordName() {
        static const std::string name = "GlobalData<" + std::string(T().RecordTypeName()) + ">";
        return name.c_str();
    }
    DATA_RECORD(GlobalData, GlobalRecordName(), active_location, datas)
};

// At namespace scope, once per record type kept per location:
//   REGISTER_GLOBAL_DATA_RECORD(MinesData);
#define REGISTER_GLOBAL_DATA_RECORD(Type)                                                             \
    inline const ::DataRecordRegistrar GlobalData_##Type##_DataRecord {                               \
        GlobalData<Type>().RecordTypeName(), [] { return std::make_unique<GlobalData<Type>>(); }      \
    }

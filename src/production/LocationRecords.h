#pragma once
// The save of a line controller that keeps one record per mine location (the lift, the
// warehouse): the GlobalData it writes and reads back, and what it does with a save that is
// not its own. Used like a pointer to the GlobalData it holds, which is never null.
#include <memory>
#include <string>

#include "production/GlobalData.h"

template <typename T>
class LocationRecords {
public:
    LocationRecords() : m_Records(std::make_unique<GlobalData<T>>()) {}

    std::unique_ptr<Data> Save() const { return m_Records->Clone(); }
    // Keeps a GlobalData<T>; anything else (or nothing) starts over with the one record
    // `makeFirst()` returns. Every record's amounts are then read as big integers.
    template <typename MakeFirst>
    void Load(std::unique_ptr<Data> data, MakeFirst makeFirst) {
        if (auto* records = dynamic_cast<GlobalData<T>*>(data.get())) {
            data.release();
            m_Records.reset(records);
        } else {
            m_Records = std::make_unique<GlobalData<T>>();
            m_Records->AddLocation(makeFirst());
        }
        for (T& record : m_Records->Datas()) record.SwitchToBigInteger();
    }
    static std::string RecordTypeName() { return GlobalData<T>().RecordTypeName(); }

    GlobalData<T>* operator->() const { return m_Records.get(); }
    GlobalData<T>& operator*() const { return *m_Records; }

private:
    std::unique_ptr<GlobalData<T>> m_Records;
};

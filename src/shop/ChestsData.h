#pragma once
// The free views of the chests that can be taken for a rewarded video: per chest, the time
// of its latest view and the views left today.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"

struct ChestData {
    int m_ChestID = 0;
    // Despite the name, the time of the latest view.
    std::optional<SerializedDateTime> m_FirstView;
    int m_ViewAmount = 0;

    ChestData() = default;
    ChestData(int id, int views) : m_ChestID(id), m_ViewAmount(views) {}
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChestData, m_ChestID, m_FirstView, m_ViewAmount)

class ChestsData final : public Data {
public:
    std::vector<ChestData> m_ChestData;

    ChestsData() { SetDefault(); }
    Data& SetDefault() override {
        m_ChestData.clear();
        return *this;
    }
    ChestData* Find(int id) {
        for (auto& chest : m_ChestData)
            if (chest.m_ChestID == id) return &chest;
        return nullptr;
    }

    DATA_RECORD(ChestsData, "ChestsData", m_ChestData)
};
REGISTER_DATA_RECORD(ChestsData);

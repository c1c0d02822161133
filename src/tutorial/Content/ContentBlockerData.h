#pragma once
// The gates of the interface that have opened, in the order they opened.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Data.h"

namespace Content {

struct Save {
    std::string SaveId;
    bool ConditionState = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Save, SaveId, ConditionState)
};

class ContentBlockerData final : public Data {
public:
    ContentBlockerData() { SetDefault(); }
    Data& SetDefault() override { return *this; }

    // The first entry of that id wins.
    const Save* GetSave(const std::string& id) const {
        for (const Save& save : _saves)
            if (save.SaveId == id) return &save;
        return nullptr;
    }
    void AddSave(Save entry) { _saves.push_back(std::move(entry)); }

    std::vector<Save> _saves;

    DATA_RECORD(ContentBlockerData, "Content.ContentBlockerData", _saves)
};
REGISTER_DATA_RECORD(ContentBlockerData);

}  // namespace Content

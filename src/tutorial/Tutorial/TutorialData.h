#pragma once
// The forced tutorial's record: the progress of every block, in the order they were made.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "tutorial/Tutorial/TutorialBlockData.h"

namespace Core::Tutorial {

using ::Tutorial::TutorialBlockData;

class TutorialData final : public Data {
public:
    TutorialData() { SetDefault(); }
    Data& SetDefault() override { return *this; }

    // Records are shared with the blocks bound to them; the list keeps them alive.
    std::vector<std::shared_ptr<TutorialBlockData>> m_Blocks;

    TutorialBlockData* GetTutorialBlock(const std::string& name) const {
        for (const auto& block : m_Blocks)
            if (block && block->m_Block == name) return block.get();
        return nullptr;
    }
    TutorialBlockData* GetTutorialBlockAtLocation(const std::string& name, const LocationKey& key) const {
        for (const auto& block : m_Blocks)
            if (block && block->m_Block == name && block->m_LocationKey == key) return block.get();
        return nullptr;
    }
    void DeleteTutorialBlockAtLocation(const std::string& name, const LocationKey& key) {
        auto it = std::find_if(m_Blocks.begin(), m_Blocks.end(),
                               [&](const auto& block) { return block && block->m_Block == name && block->m_LocationKey == key; });
        if (it != m_Blocks.end()) m_Blocks.erase(it);
    }
    TutorialBlockData* AddTutorialBlock(std::shared_ptr<TutorialBlockData> block) {
        m_Blocks.push_back(std::move(block));
        return m_Blocks.back().get();
    }
    const std::vector<std::shared_ptr<TutorialBlockData>>& GetTutorialBlocks() const { return m_Blocks; }
    void SetBlocks(std::vector<std::shared_ptr<TutorialBlockData>> blocks) { m_Blocks = std::move(blocks); }
    // Every plain record is completed; per-location records never hold the tutorial back.
    bool IsBlocksCompleted() const {
        return std::all_of(m_Blocks.begin(), m_Blocks.end(),
                           [](const auto& block) { return !block || block->m_IsCompleted || block->m_IsUniqueForAllLocations; });
    }

    DATA_RECORD(TutorialData, "Core.Tutorial.TutorialData", m_Blocks)

protected:
    // A file's null entry is no block.
    void AfterReadFields() override {
        m_Blocks.erase(std::remove(m_Blocks.begin(), m_Blocks.end(), nullptr), m_Blocks.end());
    }
};
REGISTER_DATA_RECORD(TutorialData);

}  // namespace Core::Tutorial

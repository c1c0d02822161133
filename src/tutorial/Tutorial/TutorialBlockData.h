/*
 * Holds one block's progress as plain fields that SetDefault resets and the constructors then fill
 * in.
 */
#pragma once
// The saved progress of one tutorial block, or of one block at one mine location.
#include <string>
#include <vector>

#include "data/Data.h"
#include "production/LocationKeys.h"

namespace Tutorial {

class TutorialBlockData final : public Data {
public:
    // The bool and int fields have no initialisers of their own, so they are indeterminate until
    // SetDefault runs; a new field needs a line there too.
    TutorialBlockData() { SetDefault(); }
    // Delegates first because SetDefault clears m_Block; the name must be set afterwards.
    explicit TutorialBlockData(std::string block) : TutorialBlockData() { m_Block = std::move(block); }
    TutorialBlockData(std::string block, const LocationKey& key) : TutorialBlockData(std::move(block)) {
        m_LocationKey = key;
        // TutorialData::IsBlocksCompleted passes over records with this flag, finished or not.
        m_IsUniqueForAllLocations = true;
    }
    Data& SetDefault() override {
        m_Block.clear();
        m_IsStarted = false;
        m_IsCompleted = false;
        m_ActiveState = 0;
        m_Checkpoint = 0;
        m_IsBlocked = false;
        m_LocationKey = LocationKey{};
        m_IsUniqueForAllLocations = false;
        m_AchievedStates.clear();
        return *this;
    }

    std::string m_Block;
    bool m_IsStarted;
    bool m_IsCompleted;
    int m_ActiveState;
    int m_Checkpoint;
    bool m_IsBlocked;
    LocationKey m_LocationKey;
    bool m_IsUniqueForAllLocations;
    std::vector<int> m_AchievedStates;

    DATA_RECORD(TutorialBlockData, "Tutorial.TutorialBlockData", m_Block, m_IsStarted, m_IsCompleted, m_ActiveState, m_Checkpoint, m_IsBlocked,
                m_LocationKey, m_IsUniqueForAllLocations, m_AchievedStates)
};

}  // namespace Tutorial

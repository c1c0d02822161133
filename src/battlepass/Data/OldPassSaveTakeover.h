#pragma once
// The save of the former single-pass game, taken over by the first of the training and
// weekend pass controllers that loads without a record of its own. The old file stays until
// a save pass has written the new records, so a kill in between loses nothing: the next
// start takes it over again. Shared by the two controllers that may take it.
#include <memory>
#include <string_view>

#include "battlepass/Data/BattlePassData.h"

namespace Controllers::DataLoading {
class DataController;
}

class OldPassSaveTakeover {
public:
    static constexpr std::string_view OldControllerTypeName = "Events.BattlePassModule.BattlePassController";

    // Null without a save controller (tests), else the scene's.
    void SetDataController(Controllers::DataLoading::DataController* controller) { m_DataController = controller; }

    // The old record for `passId` when no controller took it in this run yet; null when there
    // is none or it is no pass record. A bought premium counts as one purchase of `Pass`.
    std::unique_ptr<BattlePassData> TryTake(const std::string& passId);
    // A controller that loaded its own record: an old file still there was taken before and
    // its records reached the disk, so it may go at the next cleanup.
    void NoteOwnRecordLoaded();
    // After loading: when the old file is due to go, writes a save pass and deletes the old
    // file only once that pass reached the disk.
    void FinishIfDue();

    bool WasTaken() const { return m_Taken; }

private:
    Controllers::DataLoading::DataController* Controller() const;

    Controllers::DataLoading::DataController* m_DataController = nullptr;
    bool m_Taken = false;
    bool m_DeleteDue = false;
};

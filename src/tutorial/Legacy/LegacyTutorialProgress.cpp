/*
 * Turns whatever the loader returns into a record of the expected type, and compares its step with
 * a marker's index.
 */
#include "tutorial/Legacy/LegacyTutorialProgress.h"

#include "tutorial/Legacy/TutorialIndexMarker.h"

std::unique_ptr<TutorialData> LegacyTutorialProgress::Read(IDataControllerLoader& loader) {
    std::unique_ptr<Data> data = loader.Load(TutorialData::ControllerTypeName);
    if (auto* typed = dynamic_cast<TutorialData*>(data.get())) {
        // Ownership moves only after the cast has succeeded; on failure `data` still frees what
        // was loaded.
        data.release();
        return std::unique_ptr<TutorialData>(typed);
    }
    return std::make_unique<TutorialData>();
}

bool LegacyTutorialProgress::IsCompletedState(const TutorialData& data, const TutorialIndexMarker* marker) {
    if (!marker || marker->m_TutorialStateIndex == -1) return false;
    // Reaching the index is enough: for a marker at 3, a stored step of 3 counts and 2 does not.
    return data.active_step >= marker->m_TutorialStateIndex;
}

#include "content/liveops/LiveOpsPrefsDataHandler.h"

#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

namespace VexPlugins::LiveOps {

const std::string& LiveOpsPrefsDataHandler::Key() {
    static const std::string key = "(VexPlugins.LiveOps.Model.Examples.LiveOpsPrefsDataHandler)_data";
    return key;
}

const LiveOpsResponceJsonContainer& LiveOpsPrefsDataHandler::Data() {
    if (!m_Data) {
        LiveOpsResponceJsonContainer loaded;
        if (Load(loaded)) m_Data = std::move(loaded);
        else Save(CreateDefault());
    }
    return *m_Data;
}

void LiveOpsPrefsDataHandler::Save(LiveOpsResponceJsonContainer data) {
    m_Data = std::move(data);
    Save();
}

void LiveOpsPrefsDataHandler::Save() {
    if (!m_Data) return;
    // Compact: a reply kept with indentation would grow with its nesting, far past its size.
    engine::PlayerPrefs::SetString(Key(), m_Data->ToJson().dump());
    engine::PlayerPrefs::Save();
}

bool LiveOpsPrefsDataHandler::Load(LiveOpsResponceJsonContainer& data) {
    if (!engine::PlayerPrefs::HasKey(Key())) return false;
    const std::string text = engine::PlayerPrefs::GetString(Key());
    std::string error;
    auto parsed = LiveOpsResponceJsonContainer::Parse(text, &error);
    if (!parsed) {
        // A damaged cache is as good as none: the features start on their defaults.
        engine::Debug::LogError("LiveOpsPrefsDataHandler >>> the cached reply under \"" + Key() + "\" cannot be read (" + error +
                                "); starting without it");
        return false;
    }
    data = std::move(*parsed);
    return true;
}

bool LiveOpsPrefsDataHandler::HasData() const { return engine::PlayerPrefs::HasKey(Key()); }

void LiveOpsPrefsDataHandler::ClearData() {
    m_Data.reset();
    engine::PlayerPrefs::DeleteKey(Key());
}

}  // namespace VexPlugins::LiveOps

/*
 * Keeps one reply in memory and its text in the preferences. Data loads lazily and then serves the
 * held copy; Save checks the size first and only then changes memory and storage together, so a
 * refusal leaves both alone.
 */
#include "content/liveops/LiveOpsPrefsDataHandler.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

namespace VexPlugins::LiveOps {

const std::string& LiveOpsPrefsDataHandler::Key() {
    static const std::string key = "(VexPlugins.LiveOps.Model.Examples.LiveOpsPrefsDataHandler)_data";
    return key;
}

const LiveOpsResponceJsonContainer& LiveOpsPrefsDataHandler::Data() {
    // Only the first call, or the first after ClearData, reads the preferences.
    if (!m_Data) {
        LiveOpsResponceJsonContainer loaded;
        if (Load(loaded)) m_Data = std::move(loaded);
        else Save(CreateDefault());
    }
    return *m_Data;
}

namespace {
// Compact: a reply kept with indentation would grow with its nesting, far past its size.
std::string StoredText(const LiveOpsResponceJsonContainer& data) { return data.ToJson().dump(); }
}  // namespace

bool LiveOpsPrefsDataHandler::Save(LiveOpsResponceJsonContainer data, std::string* error) {
    const std::string text = StoredText(data);
    // The preferences keep it as a JSON string, escaped once more.
    const std::size_t stored = nlohmann::json(text).dump().size();
    // The escaped size is what counts: {"a":1} is 7 bytes, but takes 11 as a JSON string, with two
    // backslashes and two outer quotes.
    if (stored > MaxStoredBytes) {
        const std::string why = "the reply would take " + std::to_string(stored) + " bytes of the preferences, more than the " +
                                std::to_string(MaxStoredBytes) + " kept for it";
        engine::Debug::LogError("LiveOpsPrefsDataHandler >>> " + why + "; the cached reply stays as it was");
        if (error) *error = why;
        return false;
    }
    // The text was built above, so moving the reply away here does not affect what is stored.
    m_Data = std::move(data);
    engine::PlayerPrefs::SetString(Key(), text);
    engine::PlayerPrefs::Save();
    return true;
}

// Writes the held reply again; with nothing held, the stored one is left alone.
void LiveOpsPrefsDataHandler::Save() {
    if (!m_Data) return;
    engine::PlayerPrefs::SetString(Key(), StoredText(*m_Data));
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
    // Reached only after a full parse, so a failed load leaves the caller's object untouched.
    data = std::move(*parsed);
    return true;
}

// Tells only that the key exists; the text under it may still fail to parse.
bool LiveOpsPrefsDataHandler::HasData() const { return engine::PlayerPrefs::HasKey(Key()); }

// Ends the life of the object Data returned, so references to it must not be used afterwards. The
// next Data call stores an empty reply again.
void LiveOpsPrefsDataHandler::ClearData() {
    m_Data.reset();
    engine::PlayerPrefs::DeleteKey(Key());
}

}  // namespace VexPlugins::LiveOps

/*
 * Keeps the preferences as one JSON object in memory, read from disk on first access. Getters look
 * in that object, while setters and deletions change it and raise a dirty flag. A system run at
 * the end of each frame saves when the flag is up, so many changes in one frame cost one write.
 */
#include "platform/engine/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonLimits.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {
struct Store {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool dirty = false;
};

// The first call also registers the end-of-frame save, so nothing is hooked into the engine until
// preferences are used.
Store& TheStore() {
    static Store store;
    static bool hooked = false;
    if (!hooked) {
        // Set before registering, so the system is added once even if this function is entered
        // again meanwhile.
        hooked = true;
        Engine::Get().AddSystemForever(FramePhase::EndOfFrame, [] {
            if (TheStore().dirty) PlayerPrefs::Save();
        });
    }
    return store;
}

std::filesystem::path FilePath() { return Application::PersistentDataPath() / "prefs.json"; }

// Keeps a file that cannot be read beside it as "prefs.json.bad" (the one kept before goes),
// so the next save does not overwrite what someone may still want to look at.
void KeepAside(const std::string& why) {
    // The += on a path appends to the file name without a separator, giving prefs.json.bad.
    const std::filesystem::path bad = std::filesystem::path(FilePath()) += ".bad";
    std::error_code ec;
    std::filesystem::rename(FilePath(), bad, ec);
    Debug::LogError("PlayerPrefs >>> " + FilePath().string() + " " + why + "; kept aside as " + bad.filename().string() +
                    (ec ? " (cannot move it: " + ec.message() + ")" : "") + ", starting with empty preferences");
}

// Gives the store with the file's values in it. Every failure path returns an empty object, so
// callers can always treat values as an object.
Store& Loaded() {
    Store& s = TheStore();
    if (s.loaded) return s;
    // Set before reading, so a missing or rejected file is not tried and logged again at each
    // access; Reload clears it.
    s.loaded = true;
    s.values = nlohmann::json::object();
    // Left by a write killed before its rename; the file itself is whole.
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(FilePath()) += ".tmp", ec);
    // No file yet is the normal first start, so nothing is logged.
    if (!std::filesystem::exists(FilePath(), ec)) return s;
    auto text = ReadWholeFile(FilePath(), PlayerPrefs::MaxFileBytes);
    if (!text) {
        KeepAside("cannot be read or is larger than " + std::to_string(PlayerPrefs::MaxFileBytes) + " bytes");
        return s;
    }
    // Must come before the parse, which builds the tree. With the limit at 64, depth 64 passes and
    // 65 is rejected.
    if (JsonNestingDepth(*text) > MaxJsonDepth) {
        KeepAside("nests deeper than " + std::to_string(MaxJsonDepth) + " levels");
        return s;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so takes the same path as a valid array or number.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) s.values = std::move(parsed);
    else KeepAside("is not a JSON object");
    return s;
}

void Set(const std::string& key, nlohmann::json value) {
    Store& s = Loaded();
    s.values[key] = std::move(value);
    s.dirty = true;
}
}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    // Deleting an absent key changes nothing and causes no write.
    if (s.values.erase(key) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    // Loading first matters: otherwise the next access would read the old file and bring the
    // deleted values back.
    Store& s = Loaded();
    s.values = nlohmann::json::object();
    s.dirty = true;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    // A value stored under another type gives the default, not a conversion or an exception.
    return it != v.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    // A stored 3 is returned, but 3.0 is a float in JSON terms and gives the default.
    return it != v.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    // Accepts integers too, so a value stored with SetInt can be read here.
    return it != v.end() && it->is_number() ? it->get<float>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }

void PlayerPrefs::Save() {
    Store& s = Loaded();
    // Cleared before the write, so a failing disk is logged once per change and not once per
    // frame.
    s.dirty = false;
    std::string error;
    if (!WriteFileAtomically(FilePath(), s.values.dump(1), &error)) Debug::LogError("PlayerPrefs >>> " + error);
}

// Drops changes not yet saved. Clearing the dirty flag keeps them from being written to what may
// now be another folder's file.
void PlayerPrefs::Reload() {
    Store& s = TheStore();
    s.loaded = false;
    s.dirty = false;
}

}  // namespace engine

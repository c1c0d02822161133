#pragma once
// Local preferences: strings, ints and floats by key, kept in "prefs.json" in the data folder.
// Changes are written (atomically) at the end of the frame in which they were made. A file
// that cannot be read is kept aside as "prefs.json.bad", never silently written over.
#include <cstddef>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static constexpr std::size_t MaxFileBytes = std::size_t{8} << 20;
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void Save();
    // Forgets what is in memory; the next access reads the file of the current data folder.
    static void Reload();
};

}  // namespace engine

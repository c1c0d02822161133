#pragma once
// The localization table: a CSV text with a column "ID" holding each row's key and one column
// per language code, read and parsed once, on the first lookup. The language is chosen once,
// from the table's languages ranked by the player's preference. Static state exists once per
// concrete table type.
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Array2D.h"
#include "core/ArrayExtentions.h"
#include "core/DebugExtension.h"
#include "data/Localization/LanguageInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"

class IDataLoadRequester;

namespace Localization {

namespace Detail {

// Key -> language code -> text.
using ParsedTable = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

// The container's bundle requester; null (with the reason in `error`) when there is none.
IDataLoadRequester* FindDataLoadRequester(std::string& error);
// The text asset `assetName` of the loaded bundle `bundlePath`, or nothing.
std::optional<std::string> ReadFromBundle(IDataLoadRequester& requester, const std::string& bundlePath, const std::string& assetName);
// The copy shipped with the game: "Configs/<path>/<name>".
std::optional<std::string> ReadBuiltInCopy(const std::string& bundlePath, const std::string& assetName);
// "" becomes ", then a backslash followed by n a line feed.
std::string Unescape(std::string_view cell);
// Throws CSVParser::CSVException for a malformed table, one without an "ID" column or
// without a language column. `languages` gets "en" first, then the others in file order.
ParsedTable ParseToDictionary(const std::string& text, std::vector<std::string>& languages);
// [language, row] of every data row, cells unescaped.
Array2D<std::string> ParseGrid(const std::string& text, const std::vector<std::string>& languages);
int SearchIndexOf(const Array2D<std::string>& grid, std::string_view word);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

struct WordInfo {
    int X = 0;  // the table row
    int Y = 0;  // the language
    std::string Word;
    operator const std::string&() const { return Word; }
};

// Orders words by how well they hold a search word, in any letter case: holding it before
// not, then the shorter run of word characters ("\w*word\w*") first; two words without it
// are equal. The search word is plain text, never a pattern.
class WordComparier {
public:
    explicit WordComparier(std::string_view word);
    int Compare(const WordInfo& a, const WordInfo& b) const;
    // The length of the run of word characters around the first hold, or nothing.
    std::optional<std::size_t> MatchLength(std::string_view text) const;

private:
    std::string m_Word;  // in lower case
};

}  // namespace Detail

template <typename TLocalize, typename TString>
class LocalizationBase {
public:
    static constexpr const char* m_LocalizationPatch = "common/localization";
    static constexpr const char* m_LocalizationFileName = "Localization";
    static constexpr const char* m_DefaultLange = "en";
    // How often a missing table asset is asked for before the built-in copy is read.
    static constexpr int m_LoadTries = 5;

    // A key stored with the scene or asset that shows its text.
    class LocalizedString {
    public:
        LocalizedString() = default;
        explicit LocalizedString(std::string key) : m_Key(std::move(key)) {}
        virtual ~LocalizedString() = default;
        virtual std::string ToString() const { return TLocalize::GetLocalizedText(m_Key); }

    protected:
        std::string m_Key;
    };

    using WordInfo = Detail::WordInfo;
    using WordComparier = Detail::WordComparier;

    virtual ~LocalizationBase() = default;
    virtual std::string ResourcesFileName() const = 0;

    static TLocalize& Data() {
        HookReset();
        if (!m_Data) m_Data = std::make_unique<TLocalize>();
        return *m_Data;
    }

    static std::string GetLocalizedText(std::string_view key) {
        const auto& parsed = Data().GetParsed();
        const std::string language = GetDeviceLang();
        if (key.empty()) return {};
        auto row = parsed.find(std::string(key));
        if (row != parsed.end()) {
            auto cell = row->second.find(language);
            return cell == row->second.end() ? std::string() : cell->second;
        }
        engine::Debug::LogError("Invalid localization index " + std::string(key));
        return "#" + std::string(key) + "#";
    }

    static bool CheckLocalizedKey(std::string_view key) { return Data().GetParsed().contains(std::string(key)); }

    static std::string GetDeviceLang() {
        Data().GetParsed();
        if (m_SelectLanguages.empty() && !m_AvailableLanguages.empty()) {
            auto ranked = LanguageInfo::GetPreferredLanguages(m_AvailableLanguages);
            engine::Debug::Log("Localization >>> " + Detail::Join(ranked, ", "));
            std::string chosen = ranked.empty() ? std::string() : ranked.front();
            if (!IsAvailable(chosen)) {
                DebugExtension::LogError(Data(), "the preferred language '" + chosen + "' is not in the table; using " + m_AvailableLanguages.front());
                chosen = m_AvailableLanguages.front();
            }
            m_SelectLanguages = chosen;
        }
        return m_SelectLanguages;
    }
    static std::string GetDeviceLangIndex() { return GetDeviceLang(); }
    static const std::vector<std::string>& AvailableLanguages() {
        Data().GetParsed();
        return m_AvailableLanguages;
    }

    // Drops the loaded text and the grid view, so the next grid access reads the text again;
    // the parsed table and the chosen language stay.
    static void RefrashLocalicationFile() {
        auto& data = Data();
        data.m_File.reset();
        data.m_Local.reset();
        data.m_Keys.clear();
    }

    // The grid cell [local_index, key_index]; out of range logs and gives the empty text.
    static std::string GetLocalizedText(int key_index, int local_index) {
        const auto& grid = Data().LocalizationGrid();
        if (local_index < 0 || static_cast<std::size_t>(local_index) >= grid.Rows()) {
            engine::Debug::LogError("Invalid localization index " + std::to_string(local_index));
            return {};
        }
        if (key_index < 0 || static_cast<std::size_t>(key_index) >= grid.Columns()) {
            engine::Debug::LogError("Invalid localization index " + std::to_string(key_index));
            return {};
        }
        return grid(static_cast<std::size_t>(local_index), static_cast<std::size_t>(key_index));
    }

    // The table row of the cell that holds `word` in the shortest word; 0 when none does.
    static int SearchIndexOf(std::string_view word) { return Detail::SearchIndexOf(Data().LocalizationGrid(), word); }

    // The texts of the first language, one per table row.
    static const std::vector<std::string>& Keys() { return Data().GetKeys(); }

    // Switches to another of the table's languages and tells the texts on screen. The game
    // itself never changes the language once chosen; developer tools and tests do.
    static bool SetLanguage(const std::string& code) {
        Data().GetParsed();
        if (!IsAvailable(code)) {
            DebugExtension::LogError(Data(), "no language '" + code + "' in the table");
            return false;
        }
        if (m_SelectLanguages == code) return true;
        m_SelectLanguages = code;
        OnLanguageChanged().Invoke();
        return true;
    }
    static engine::Event<>& OnLanguageChanged() {
        static engine::Event<> event;
        return event;
    }

    // A component's subscription to language changes; a copy (a cloned component) starts
    // without one.
    class LanguageListener {
    public:
        LanguageListener() = default;
        LanguageListener(const LanguageListener&) {}
        LanguageListener& operator=(const LanguageListener&) { return *this; }
        void Listen(std::function<void()> onChanged) { m_Subscription = OnLanguageChanged().Subscribe(std::move(onChanged)); }
        void Stop() { m_Subscription.Reset(); }

    private:
        engine::Subscription m_Subscription;
    };

    // The bundle requester to read the table through in place of the container's (tests);
    // nullptr puts the container's back. Not owned.
    static void SetDataLoadRequester(IDataLoadRequester* requester) {
        HookReset();
        RequesterSlot() = requester;
    }
    // What happens between two tries to read a missing table, right away (tests); nullptr puts
    // the game's way back: the built-in copy at once, and the later tries a second apart on
    // the game clock.
    static void SetRetryPause(std::function<void()> pause) {
        HookReset();
        PauseSlot() = std::move(pause);
    }

protected:
    // Reads the table's text into m_File once: the bundle's asset, asked for up to
    // m_LoadTries times, then the built-in copy, then nothing (every key shows as "#key#").
    // The main thread never waits for a missing asset: the built-in copy serves at once, and
    // the remaining tries run a second apart on the game clock; one that finds the bundle's
    // table puts it in place and tells the texts on screen.
    void LoadLocalizationFile() {
        if (m_File) return;
        m_FileIsBuiltIn = false;
        if (IDataLoadRequester* requester = GetDataLoadRequester()) {
            for (int attempt = 1; attempt <= m_LoadTries; ++attempt) {
                if (auto text = Detail::ReadFromBundle(*requester, m_LocalizationPatch, m_LocalizationFileName)) {
                    m_File = std::move(text);
                    return;
                }
                const auto site = std::source_location::current();
                DebugExtension::LogErrorMethod(*this, "Failed to load localization, after 1 sec", site);
                if (attempt == m_LoadTries) break;
                auto& pause = PauseSlot();
                if (!pause) {
                    ScheduleRetry(attempt + 1, site);
                    break;
                }
                pause();
            }
        }
        if (auto builtIn = Detail::ReadBuiltInCopy(m_LocalizationPatch, m_LocalizationFileName)) {
            DebugExtension::Log(*this, "reading the built-in copy of the localization table");
            m_File = std::move(builtIn);
            m_FileIsBuiltIn = true;
            return;
        }
        DebugExtension::LogError(*this, "no localization table at all; texts show their keys");
        m_File = std::string();
        m_FileIsBuiltIn = true;
    }

    const Detail::ParsedTable& GetParsed() {
        if (m_Parsed) return *m_Parsed;
        m_Parsed.emplace();
        LoadLocalizationFile();
        if (TryParse(*m_File)) return *m_Parsed;
        // A broken table from the bundle: the shipped copy is better than keys.
        if (!m_FileIsBuiltIn) {
            if (auto builtIn = Detail::ReadBuiltInCopy(m_LocalizationPatch, m_LocalizationFileName)) {
                DebugExtension::LogError(*this, "reading the built-in copy of the localization table");
                m_File = std::move(builtIn);
                m_FileIsBuiltIn = true;
                if (TryParse(*m_File)) return *m_Parsed;
            }
        }
        return *m_Parsed;
    }

    const Array2D<std::string>& LocalizationGrid() {
        if (!m_Local) {
            GetParsed();
            LoadLocalizationFile();
            try {
                m_Local = Detail::ParseGrid(*m_File, m_AvailableLanguages);
            } catch (const std::exception& e) {
                DebugExtension::LogError(*this, std::string("the localization table cannot be read: ") + e.what());
                m_Local.emplace();
            }
        }
        return *m_Local;
    }

    const std::vector<std::string>& GetKeys() {
        if (m_Keys.empty()) {
            const auto& grid = LocalizationGrid();
            if (grid.Rows() > 0) m_Keys = Viduduvod::Extentions::ArrayExtentions::GetRow(grid, 0);
        }
        return m_Keys;
    }

    // Asked for each time the text is read, as the container's beans change with the scenes.
    IDataLoadRequester* GetDataLoadRequester() {
        if (IDataLoadRequester* requester = RequesterSlot()) return requester;
        std::string error;
        IDataLoadRequester* requester = Detail::FindDataLoadRequester(error);
        // Without a requester nothing can arrive, so there is nothing to wait for.
        if (!requester) DebugExtension::Log(*this, error + "; reading the built-in copy");
        return requester;
    }

private:
    void ScheduleRetry(int attempt, std::source_location site) {
        if (m_Retry) m_Retry->Kill();
        m_Retry = tween::Tween::DelayedCall(1.0f, [attempt, site] {
            if (m_Data) m_Data->RetryFromBundle(attempt, site);
        });
    }
    void RetryFromBundle(int attempt, std::source_location site) {
        m_Retry = nullptr;
        // Only the built-in copy is waiting to be replaced.
        if (!m_File || !m_FileIsBuiltIn) return;
        IDataLoadRequester* requester = GetDataLoadRequester();
        if (!requester) return;
        if (auto text = Detail::ReadFromBundle(*requester, m_LocalizationPatch, m_LocalizationFileName)) {
            DebugExtension::Log(*this, "the bundle's localization table arrived; it replaces the built-in copy");
            m_File = std::move(text);
            m_FileIsBuiltIn = false;
            m_Parsed.reset();
            m_Local.reset();
            m_Keys.clear();
            GetParsed();
            OnLanguageChanged().Invoke();
            return;
        }
        DebugExtension::LogErrorMethod(*this, "Failed to load localization, after 1 sec", site);
        if (attempt < m_LoadTries) ScheduleRetry(attempt + 1, site);
    }

    bool TryParse(const std::string& text) {
        if (text.empty()) return false;
        try {
            std::vector<std::string> languages;
            m_Parsed = Detail::ParseToDictionary(text, languages);
            m_AvailableLanguages = std::move(languages);
            return true;
        } catch (const std::exception& e) {
            DebugExtension::LogError(*this, std::string("the localization table cannot be read: ") + e.what());
            m_Parsed.emplace();
            return false;
        }
    }

    static bool IsAvailable(const std::string& code) {
        for (const auto& language : m_AvailableLanguages)
            if (language == code) return true;
        return false;
    }

    static IDataLoadRequester*& RequesterSlot() {
        static IDataLoadRequester* requester = nullptr;
        return requester;
    }
    static std::function<void()>& PauseSlot() {
        static std::function<void()> pause;
        return pause;
    }
    // An engine reset (a new test) forgets the table, the language and the reading hooks.
    static void HookReset() {
        static bool hooked = false;
        if (hooked) return;
        hooked = true;
        engine::Engine::Get().OnReset().SubscribeForever([] { ResetState(); });
    }
    static void ResetState() {
        if (m_Data && m_Data->m_Retry) m_Data->m_Retry->Kill();
        m_Data.reset();
        m_AvailableLanguages.clear();
        m_SelectLanguages.clear();
        RequesterSlot() = nullptr;
        PauseSlot() = nullptr;
    }

    std::vector<std::string> m_Keys;
    std::optional<std::string> m_File;
    bool m_FileIsBuiltIn = false;
    std::optional<Array2D<std::string>> m_Local;
    std::optional<Detail::ParsedTable> m_Parsed;
    tween::TweenPtr m_Retry;

    static inline std::unique_ptr<TLocalize> m_Data;
    static inline std::vector<std::string> m_AvailableLanguages;
    static inline std::string m_SelectLanguages;
};

}  // namespace Localization

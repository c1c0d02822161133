#pragma once
// A localization table read from a text the test gives, a process locale the test sets, and
// load retries that count instead of waiting.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "FolderDataLoadRequester.h"
#include "data/IDataLoadRequester.h"
#include "data/Localization/LocalizeMain.h"
#include "platform/services/LanguageInfo.h"

namespace testing_support {

class LocalizationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseLocale({});
        Localization::LocalizeMain::SetRetryPause([this] { ++m_Pauses; });
    }
    void TearDown() override {
        services::LanguageInfo::SetEnvironmentReader(nullptr);
        services::LanguageInfo::SetOverride({});
        EngineTest::TearDown();
    }
    // Every read of the table gives `text` (nothing: the bundle has no table).
    void UseTable(std::optional<std::string> text) {
        m_Bundle.text = std::move(text);
        Localization::LocalizeMain::SetDataLoadRequester(&m_Bundle);
    }
    // The table shipped in the assets, through the game's own bundle requester.
    void UseShippedTable() { Localization::LocalizeMain::SetDataLoadRequester(&m_ShippedBundles); }
    void UseLocale(std::map<std::string, std::string> env) {
        services::LanguageInfo::SetEnvironmentReader([env = std::move(env)](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
    }

    // One loaded bundle that holds the given text under any asset name.
    struct Bundle final : IDataLoadRequester, Utility::IDataLoader {
        std::optional<std::string> text;
        int reads = 0;
        std::string lastRead;
        void RequestDataLoader(const std::string&, RequestCallback, FailCallback) override {}
        std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string& path) override {
            lastRead = path;
            return {std::shared_ptr<void>{}, this};
        }
        std::optional<std::string> LoadText(const std::string& name) override {
            ++reads;
            lastRead += "/" + name;
            return text;
        }
    };

    Bundle m_Bundle;
    FolderDataLoadRequester m_ShippedBundles;
    int m_Pauses = 0;
    int& m_Reads = m_Bundle.reads;
    std::string& m_LastRead = m_Bundle.lastRead;
};

// Header, column names, then rows: the in-house layout the table is written in.
inline std::string Table(const std::string& columns, const std::string& rows) {
    const auto width = static_cast<std::size_t>(std::count(columns.begin(), columns.end(), ',')) + 1;
    return "##Header{Columns:2|Start:3}!##" + std::string(width - 1, ',') + "\n" + columns + "\n" + rows;
}

}  // namespace testing_support

#pragma once
// A localization table read from a text the test gives, a process locale the test sets, and
// load retries that count instead of waiting.
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "EngineFixture.h"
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
        Localization::LocalizeMain::SetFileReader([this, text](const std::string& bundle, const std::string& asset) {
            ++m_Reads;
            m_LastRead = bundle + "/" + asset;
            return text;
        });
    }
    void UseLocale(std::map<std::string, std::string> env) {
        services::LanguageInfo::SetEnvironmentReader([env = std::move(env)](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        });
    }

    int m_Reads = 0;
    int m_Pauses = 0;
    std::string m_LastRead;
};

// Header, column names, then rows: the in-house layout the table is written in.
inline std::string Table(const std::string& columns, const std::string& rows) {
    const auto width = static_cast<std::size_t>(std::count(columns.begin(), columns.end(), ',')) + 1;
    return "##Header{Columns:2|Start:3}!##" + std::string(width - 1, ',') + "\n" + columns + "\n" + rows;
}

}  // namespace testing_support

#pragma once
#include <map>
#include <string>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "data/ConstantsBalance/ConstantsNamesLibrary.h"
#include "data/ConstantsBalance/IConstantsConfig.h"
#include "data/TableRow.h"

namespace ConstantsBalance {

// The constants table: one row per constant, its "Value" read on every call.
class ConstantsConfig final : public Common::ConfigsProviding::IConfig, public IConstantsConfig {
public:
    ConstantsConfig(std::map<std::string, CSVParser::TableRow> valuesMap, ConstantsNamesLibrary nameLibrary, std::string balanceVersion)
        : m_ValuesMap(std::move(valuesMap)), m_NameLibrary(nameLibrary), m_BalanceVersion(std::move(balanceVersion)) {}

    // The "BalanceVersion" of the table's title line; "0" without one.
    const std::string& BalanceVersion() const { return m_BalanceVersion; }

protected:
    bool GetBool(const std::string& valueName, bool defaultValue) const override;
    int GetInt(const std::string& valueName, int defaultValue) const override;
    float GetFloat(const std::string& valueName, float defaultValue) const override;
    std::string GetString(const std::string& valueName, const std::string& defaultValue) const override;

private:
    // The key's row, or null after logging why there is none.
    const CSVParser::TableRow* FindRow(const std::string& valueName) const;
    template <typename T>
    T Read(const std::string& valueName, const T& defaultValue) const;

    std::map<std::string, CSVParser::TableRow> m_ValuesMap;
    ConstantsNamesLibrary m_NameLibrary;
    std::string m_BalanceVersion;
};

}  // namespace ConstantsBalance

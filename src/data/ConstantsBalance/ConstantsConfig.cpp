/*
 * Finds a constant's row by its name and converts the value cell to the type asked for. The four
 * typed getters go through Read, which gets the row from FindRow and falls back to the caller's
 * default.
 */
#include "data/ConstantsBalance/ConstantsConfig.h"

#include "core/DebugExtension.h"

namespace ConstantsBalance {

const CSVParser::TableRow* ConstantsConfig::FindRow(const std::string& valueName) const {
    if (valueName.empty()) {
        engine::Debug::LogError("ValueName is null! ConstantsConfig.GetValue");
        return nullptr;
    }
    auto it = m_ValuesMap.find(valueName);
    if (it == m_ValuesMap.end()) {
        engine::Debug::LogError("Constant config does not contain valueName [" + valueName + "]! ConstantsConfig.GetValue");
        return nullptr;
    }
    // Points into m_ValuesMap, so it is good only as long as this config lives.
    return &it->second;
}

template <typename T>
T ConstantsConfig::Read(const std::string& valueName, const T& defaultValue) const {
    const CSVParser::TableRow* row = FindRow(valueName);
    // The default serves twice: here for a missing row, and inside GetValue for the cell.
    // GetInt("Lives", 3) without a "Lives" row logs an error and gives 3.
    return row ? row->GetValue<T>(m_NameLibrary.ConstantsValueKey, defaultValue) : defaultValue;
}

bool ConstantsConfig::GetBool(const std::string& valueName, bool defaultValue) const { return Read(valueName, defaultValue); }
int ConstantsConfig::GetInt(const std::string& valueName, int defaultValue) const { return Read(valueName, defaultValue); }
float ConstantsConfig::GetFloat(const std::string& valueName, float defaultValue) const { return Read(valueName, defaultValue); }
std::string ConstantsConfig::GetString(const std::string& valueName, const std::string& defaultValue) const {
    return Read(valueName, defaultValue);
}

}  // namespace ConstantsBalance

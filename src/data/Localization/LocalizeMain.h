#pragma once
// The game's localization table, and the key object that scenes and assets hold.
#include <string>
#include <string_view>
#include <vector>

#include "data/Localization/LocalizationBase.h"

namespace Localization {

class LocalizeMain;
class LocalizeMainString;
using LocalizeMainBase = LocalizationBase<LocalizeMain, LocalizeMainString>;

// A localization key whose text is read when asked for.
class LocalizeMainString : public LocalizeMainBase::LocalizedString {
public:
    // The key "Leng".
    LocalizeMainString();
    LocalizeMainString(std::string key);
    LocalizeMainString(const char* key) : LocalizeMainString(std::string(key)) {}
    // The key at `index` of the table's key list (the first language's texts); an index
    // outside it logs and gives the empty key.
    explicit LocalizeMainString(int index);

    const std::string& Key() const { return m_Key; }
    std::string Text() const { return ToString(); }
    operator std::string() const { return ToString(); }
    // In UTF-16 code units, as the texts are counted on the phone.
    int Length() const;
    std::string ToLower() const;
    // `format` with the text as {0}.
    std::string ToString(std::string_view format) const;
    using LocalizeMainBase::LocalizedString::ToString;
    static const std::vector<std::string>& GetAllKeys();
};

class LocalizeMain final : public LocalizeMainBase {
public:
    using String = LocalizeMainString;

    std::string ResourcesFileName() const override { return "Localization"; }

    // Makes the core's text lookups (durations, loading tips, sized texts) read this table.
    static void Install();
};

}  // namespace Localization

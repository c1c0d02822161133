/*
 * Connects the localization table to the core's text lookups and turns keys into text on demand. A
 * key object stores only its key, so the length, lower-case and formatting calls each read the
 * current text through ToString. Install sets the two lookups and has language changes advance the
 * texts version.
 */
#include "data/Localization/LocalizeMain.h"

#include <cctype>

#include "core/CompositeFormat.h"
#include "core/LocalizedTextsVersion.h"
#include "core/TextKeyCheck.h"
#include "core/TextLocalizer.h"

namespace Localization {

LocalizeMainString::LocalizeMainString() : LocalizedString("Leng") {}

LocalizeMainString::LocalizeMainString(std::string key) : LocalizedString(std::move(key)) {}

LocalizeMainString::LocalizeMainString(int index) {
    const auto& keys = LocalizeMain::Keys();
    if (index >= 0 && static_cast<std::size_t>(index) < keys.size()) {
        m_Key = keys[static_cast<std::size_t>(index)];
    } else {
        engine::Debug::LogError("Invalid localization index " + std::to_string(index));
    }
}

int LocalizeMainString::Length() const {
    int units = 0;
    for (unsigned char c : ToString()) {
        // Continuation bytes are skipped, so a character counts once, at its lead byte: a two-byte
        // "é" gives 1, a four-byte emoji gives 2.
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;  // past the basic plane a character takes two units
    }
    return units;
}

std::string LocalizeMainString::ToLower() const {
    std::string text = ToString();
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string LocalizeMainString::ToString(std::string_view format) const { return CompositeFormat::Format(format, {ToString()}); }

const std::vector<std::string>& LocalizeMainString::GetAllKeys() { return LocalizeMain::Keys(); }

void LocalizeMain::Install() {
    // A static initializer runs once, so repeated Install calls add no second subscription; the
    // lookups below are set again each time.
    static const bool heard = [] {
        OnLanguageChanged().SubscribeForever([] { LocalizedTextsVersion::Advance(); });
        return true;
    }();
    (void)heard;
    TextLocalizer::Set([](const std::string& key) { return LocalizeMain::GetLocalizedText(key); });
    TextKeyCheck::Set([](const std::string& key) { return LocalizeMain::CheckLocalizedKey(key); });
}

}  // namespace Localization

/*
 * Keeps the plugged-in text lookup, the optional key check and the version of the texts in
 * function-local statics, each built on first use. TextLocalizer::Set swaps the lookup, drops the
 * old check and raises the version. A cache that compares its stored version with Current can then
 * tell that its texts must be read again.
 */
#include "core/TextLocalizer.h"

#include "core/LocalizedTextsVersion.h"
#include "core/TextKeyCheck.h"
#include "platform/engine/Engine.h"

namespace {
std::uint64_t& VersionSlot() {
    static std::uint64_t version = [] {
        // Runs once, when the version is first read or advanced; from then on an engine reset
        // advances it too.
        engine::Engine::Get().OnReset().SubscribeForever([] { LocalizedTextsVersion::Advance(); });
        // Starting at 1 makes a cache that holds 0 for "never read" see a difference at its first
        // comparison.
        return std::uint64_t{1};
    }();
    return version;
}
TextLocalizer::Function& Slot() {
    static TextLocalizer::Function slot;
    return slot;
}
TextKeyCheck::Function& CheckSlot() {
    static TextKeyCheck::Function slot;
    return slot;
}
}  // namespace

std::string TextLocalizer::Localize(const std::string& key) {
    if (Slot()) return Slot()(key);
    return key.empty() ? std::string() : "#" + key + "#";
}

// A lookup plugged in anew answers the key checks too, until a check of its own is plugged.
void TextLocalizer::Set(Function localize) {
    Slot() = std::move(localize);
    CheckSlot() = nullptr;
    LocalizedTextsVersion::Advance();
}

std::uint64_t LocalizedTextsVersion::Current() { return VersionSlot(); }
void LocalizedTextsVersion::Advance() { ++VersionSlot(); }

bool TextKeyCheck::Has(const std::string& key) {
    if (CheckSlot()) return CheckSlot()(key);
    return !key.empty() && TextLocalizer::Localize(key) != "#" + key + "#";
}

void TextKeyCheck::Set(Function has) { CheckSlot() = std::move(has); }

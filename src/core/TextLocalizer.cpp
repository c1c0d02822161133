#include "core/TextLocalizer.h"

namespace {
TextLocalizer::Function& Slot() {
    static TextLocalizer::Function slot;
    return slot;
}
}  // namespace

std::string TextLocalizer::Localize(const std::string& key) {
    if (Slot()) return Slot()(key);
    return key.empty() ? std::string() : "#" + key + "#";
}

void TextLocalizer::Set(Function localize) { Slot() = std::move(localize); }

/*
 * Holds the one shared measurer, created as the default on first use, and replaces it on request.
 * Set never stores null, so Get can dereference the slot directly.
 */
#include "platform/ui/TextMeasurer.h"

namespace ui {

namespace {
std::shared_ptr<ITextMeasurer>& MeasurerSlot() {
    static std::shared_ptr<ITextMeasurer> slot = std::make_shared<DefaultTextMeasurer>();
    return slot;
}
}  // namespace

std::size_t CountCodePoints(std::string_view utf8) {
    std::size_t n = 0;
    // Counts the bytes that do not continue a UTF-8 sequence: a two-byte letter adds 1.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

float DefaultTextMeasurer::Width(std::string_view utf8, const TextStyle& style) {
    // Two bold characters at size 10 give 2 * 10 * 0.55 = 11.
    return static_cast<float>(CountCodePoints(utf8)) * style.fontSize * (style.bold ? 0.55f : 0.5f);
}

float DefaultTextMeasurer::LineHeight(const TextStyle& style) { return style.fontSize * 1.2f; }

ITextMeasurer& TextMeasurer::Get() { return *MeasurerSlot(); }

void TextMeasurer::Set(std::shared_ptr<ITextMeasurer> measurer) {
    MeasurerSlot() = measurer ? std::move(measurer) : std::make_shared<DefaultTextMeasurer>();
    // Raised after the swap, so listeners that measure again already get the new measurer.
    OnChanged().Invoke();
}

engine::Event<>& TextMeasurer::OnChanged() {
    static engine::Event<> changed;
    return changed;
}

}  // namespace ui

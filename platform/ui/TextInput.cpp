/*
 * Holds two process-wide keyboard events, each created on first use and never destroyed, so late
 * unsubscribing stays valid.
 */
#include "platform/ui/TextInput.h"

namespace ui {

engine::Event<const std::string&>& TextInput::Typed() {
    static auto* event = new engine::Event<const std::string&>();  // outlives every listener
    return *event;
}

engine::Event<>& TextInput::Erased() {
    static auto* event = new engine::Event<>();
    return *event;
}

}  // namespace ui

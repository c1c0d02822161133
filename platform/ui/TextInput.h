#pragma once
// Text the player types on the keyboard: the front end raises it, the text field that has the
// focus listens. Headless runs and tests type by raising it themselves.
#include <string>

#include "platform/engine/Event.h"

namespace ui {

class TextInput {
public:
    // Letters typed (UTF-8).
    static engine::Event<const std::string&>& Typed();
    // The erase key.
    static engine::Event<>& Erased();
};

}  // namespace ui

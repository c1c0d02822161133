#pragma once
// The phone's back button: the front end raises it for the desktop's Escape key (and a
// keyboard's back key), the window manager answers it. Tests press it by raising it.
#include "platform/engine/Event.h"

namespace ui {

class BackButton {
public:
    static engine::Event<>& Pressed() {
        static auto* event = new engine::Event<>();  // outlives every listener
        return *event;
    }
};

}  // namespace ui

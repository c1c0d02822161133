#pragma once
#include <functional>

#include "platform/ui/Button.h"

class ButtonExtention {
public:
    // The callback lives as long as the button.
    static void OnClick(ui::Button& btn, std::function<void()> callback);
};

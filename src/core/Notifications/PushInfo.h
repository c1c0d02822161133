#pragma once
// One local notification the game wants scheduled: when it fires and what it says.
#include <string>

#include "core/Timer/DateTime.h"

struct PushInfo {
    DateTime date;
    // Localized texts.
    std::string title;
    std::string text;
};

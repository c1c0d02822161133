#pragma once
// Localization keys of a location's barrier notification.
#include <string>

struct PushText {
    std::string title;
    std::string text;
};

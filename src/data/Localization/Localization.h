#pragma once
// The shortcut for code that builds keys at run time.
#include <string>
#include <string_view>

namespace Utility {

class Localization {
public:
    // The text of `key`; an unknown key gives "#key#".
    static std::string Localize(std::string_view key);
};

}  // namespace Utility

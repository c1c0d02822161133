#pragma once
// Replies and bodies go to the log only as a short excerpt: they may be large and may carry
// what the player would not want in a log file.
#include <cstddef>
#include <string>
#include <string_view>

namespace Common::Web {

std::string LogExcerpt(std::string_view text, std::size_t maxChars = 160);

}  // namespace Common::Web

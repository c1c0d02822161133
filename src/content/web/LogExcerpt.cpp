#include "content/web/LogExcerpt.h"

namespace Common::Web {

std::string LogExcerpt(std::string_view text, std::size_t maxChars) {
    if (text.size() <= maxChars) return std::string(text);
    return std::string(text.substr(0, maxChars)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Common::Web

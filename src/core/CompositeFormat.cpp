#include "core/CompositeFormat.h"

#include "core/TextUtility.h"
#include "platform/engine/Log.h"

namespace {
std::string Broken(std::string_view format) {
    engine::Debug::LogError(TextUtility::Concat({"CompositeFormat >>> bad format \"", format, "\""}));
    return std::string(format);
}
}  // namespace

std::string CompositeFormat::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '}') {
            if (!doubled) return Broken(format);
            out.push_back('}');
            ++i;
        } else if (c == '{') {
            if (doubled) {
                out.push_back('{');
                ++i;
                continue;
            }
            std::size_t close = format.find('}', i);
            if (close == std::string_view::npos) return Broken(format);
            std::string_view item = format.substr(i + 1, close - i - 1);
            std::size_t index = 0, j = 0;
            while (j < item.size() && item[j] >= '0' && item[j] <= '9' && index < 1000)
                index = index * 10 + static_cast<std::size_t>(item[j++] - '0');
            // Alignment and format parts (",5", ":D2") are not applied: the arguments come as text.
            if (j == 0 || (j < item.size() && item[j] != ',' && item[j] != ':') || index >= args.size()) return Broken(format);
            out.append(*(args.begin() + index));
            i = close;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

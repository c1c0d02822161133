#include "core/DebugExtension.h"

std::string DebugExtension::MethodName(std::string_view signature) {
    auto paren = signature.find('(');
    std::string_view head = signature.substr(0, paren);
    // Skip template arguments at the end ("Foo<int>" keeps "Foo").
    if (!head.empty() && head.back() == '>') {
        int depth = 0;
        for (std::size_t i = head.size(); i-- > 0;) {
            if (head[i] == '>') ++depth;
            else if (head[i] == '<' && --depth == 0) {
                head = head.substr(0, i);
                break;
            }
        }
    }
    auto cut = head.find_last_of(": ");
    return std::string(cut == std::string_view::npos ? head : head.substr(cut + 1));
}

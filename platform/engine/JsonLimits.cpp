/*
 * Finds the deepest bracket nesting in one pass over the characters, using a depth counter and two
 * flags that track string state, with no recursion of its own.
 */
#include "platform/engine/JsonLimits.h"

namespace engine {

std::size_t JsonNestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // In "a\"]" the backslash shields the quote, so the bracket is still string content.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                if (++depth > deepest) deepest = depth;
                break;
            case '}':
            case ']':
                // Stray closers stop at zero, since the unsigned count would otherwise wrap to a
                // huge depth.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

}  // namespace engine

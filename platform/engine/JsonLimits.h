#pragma once
// Limits on JSON that comes from outside (a server's reply, a file anyone may have written):
// the nesting is measured on the text, without building anything, before it is parsed, so a
// reply nested a hundred thousand levels deep is refused instead of exhausting the stack of
// whatever copies or prints the tree later.
#include <cstddef>
#include <string_view>

namespace engine {

// Deeper than any reply or file of the game needs; far below what recursion can bear.
inline constexpr std::size_t MaxJsonDepth = 64;

// The deepest nesting of objects and arrays in `text` (0 for a scalar), brackets inside
// strings not counted. Text that is not JSON gets a number too; the parser refuses it later.
std::size_t JsonNestingDepth(std::string_view text);

}  // namespace engine

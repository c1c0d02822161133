#pragma once
// Counts the changes of what TextLocalizer answers: a table plugged in or out, the table's
// language switched or the table itself replaced, the engine reset (which drops the table). A
// text made from localized parts holds while the count stands, so it need not look its parts
// up again.
#include <cstdint>

class LocalizedTextsVersion {
public:
    static std::uint64_t Current();
    // The plugged table calls it whenever its texts change.
    static void Advance();
};

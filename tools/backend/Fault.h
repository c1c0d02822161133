#pragma once
// What the backend does wrong on purpose at one endpoint, to show how the game copes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

enum class FaultMode { None, Delay, Drop, ServerError, Truncated, Malformed, Huge, WrongHash, BadEntry, Hang, Random, Unseen, NoLetters, Endless, Quotes };

struct Fault {
    FaultMode mode = FaultMode::None;
    int delayMs = 0;  // Delay only
    unsigned seed = 0;  // Random only
    std::size_t quotes = 0;  // Quotes only

    // "none", "delay:MS", "drop", "500", "truncated", "malformed", "huge", "wrong_hash",
    // "bad_entry", "hang", "random:SEED", and for "mail" "unseen" (every letter listed unread,
    // as a server restored from a backup would) and "no_letters" (an empty mailbox, as a
    // server that lost the letters for a while); "endless" (a body that never ends, until the
    // client lets go or the server stops, ten minutes at most) and "quotes:COUNT" (a JSON
    // reply with an entry "quotes" of COUNT quote characters added to its "data", or to the
    // reply itself: each is sent escaped, so the reply grows by twice COUNT and stays valid
    // JSON); none for anything else.
    static std::optional<Fault> Parse(std::string_view text);
    std::string ToString() const;

    // What one request meets under "random": a plain answer half of the time, otherwise one
    // of the faults a flaky network or server gives (short delays only, never "huge").
    // `draw` is a uniform number in 0..99, from the endpoint's seeded sequence.
    static Fault Pick(unsigned draw, unsigned delayDraw);

    // How long a "hang" holds a connection without a word at most, so a forgotten client
    // cannot keep the server's threads for ever; stopping the server lets go at once.
    static constexpr int HangMs = 10 * 60 * 1000;
    // The most quote characters "quotes" adds: a reply past the game's 8 MiB limit is "huge".
    static constexpr std::size_t MaxQuotes = std::size_t{8} << 20;
};

}  // namespace backend

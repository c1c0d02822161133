// Holds the precompiled header that the game libraries reuse.

#pragma once
// Linked into a benchmark program (CountingAllocator.cpp), it counts every allocation the program
// makes; the game itself keeps the standard allocator.

namespace bench {

// Allocations made by this program so far.
long long Allocations();

// Between on and off, the stacks of the main thread's allocations are counted, `depth` callers
// deep; the print gives the `top` most frequent, each count divided by `per` (frames, say).
void TraceAllocations(bool on, int depth = 10);
void PrintAllocationStacks(int top, double per);

}  // namespace bench

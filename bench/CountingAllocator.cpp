// Replaces the global allocator of a benchmark program with one that counts its calls. It sits in
// a file of its own: compiled beside inline new/delete pairs, the compiler takes the replaced
// pair, which frees with free(), for a mismatch.
#include "CountingAllocator.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <thread>
#include <vector>

// Every allocation of this program is counted, so a benchmark can say how many its frame makes.
// Only this benchmark replaces the allocator: the game itself keeps the standard one.
namespace {
std::atomic<long long> g_Allocations{0};
}

long long bench::Allocations() { return g_Allocations.load(std::memory_order_relaxed); }

// Where the allocations come from, while a benchmark asks for it: the callers of each
// allocation, counted by their stack. Only the main thread's allocations are traced.
namespace {
constexpr int kMostDepth = 64;
std::atomic<int> g_Depth{10};
using Stack = std::vector<void*>;
std::atomic<bool> g_Tracing{false};
std::thread::id g_TracedThread;
thread_local bool t_InTrace = false;
std::map<Stack, long long>* g_Stacks = nullptr;

void Trace() {
    if (!g_Tracing.load(std::memory_order_acquire) || t_InTrace || std::this_thread::get_id() != g_TracedThread) return;
    t_InTrace = true;
    void* frames[kMostDepth + 2];
    const int n = backtrace(frames, std::min(g_Depth.load(std::memory_order_relaxed), kMostDepth) + 2);
    if (!g_Stacks) g_Stacks = new std::map<Stack, long long>();
    ++(*g_Stacks)[Stack(frames + std::min(n, 2), frames + n)];
    t_InTrace = false;
}
}  // namespace

void bench::TraceAllocations(bool on, int depth) {
    g_TracedThread = std::this_thread::get_id();
    g_Depth.store(depth, std::memory_order_relaxed);
    g_Tracing.store(on, std::memory_order_release);
}

void bench::PrintAllocationStacks(int top, double per) {
    if (!g_Stacks) return;
    t_InTrace = true;
    std::vector<std::pair<long long, Stack>> sorted;
    for (const auto& [stack, count] : *g_Stacks) sorted.emplace_back(count, stack);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < top && i < static_cast<int>(sorted.size()); ++i) {
        std::printf("%.2f allocations per frame from:\n", static_cast<double>(sorted[i].first) / per);
        char** names = backtrace_symbols(sorted[i].second.data(), static_cast<int>(sorted[i].second.size()));
        for (std::size_t f = 0; names && f < sorted[i].second.size(); ++f) std::printf("    %s\n", names[f]);
        std::free(names);
    }
    t_InTrace = false;
}

void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

#include "platform/tween/TweenPool.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace tween {

namespace {

constexpr std::size_t kGrain = 16;
// Larger blocks are rare (a path tween with its waypoints lives elsewhere): the heap serves them.
// A currency burst's icons (fifteen of them) fit.
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kBlocksPerSlab = 64;

struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::array<FreeBlock*, kLargest / kGrain + 1> free{};
    // Slabs live as long as the program; blocks are reused, never returned.
    std::vector<std::unique_ptr<std::byte[]>> slabs;
};

Pools& Get() {
    // Never destroyed: tweens held by static objects may be freed after main returns.
    static Pools* pools = new Pools();
    return *pools;
}

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

}  // namespace

// Under AddressSanitizer every block comes from the heap, so a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* TweenPool::Allocate(std::size_t bytes) {
    if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    Pools& pools = Get();
    const std::size_t cls = ClassOf(bytes);
    FreeBlock*& head = pools.free[cls];
    if (!head) {
        const std::size_t size = cls * kGrain;
        auto slab = std::make_unique<std::byte[]>(size * kBlocksPerSlab);
        std::byte* base = slab.get();
        for (std::size_t i = kBlocksPerSlab; i-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(base + i * size);
            block->next = head;
            head = block;
        }
        pools.slabs.push_back(std::move(slab));
    }
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void TweenPool::Deallocate(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!kPooled || bytes == 0 || bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = Get().free[ClassOf(bytes)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = head;
    head = freed;
}

}  // namespace tween

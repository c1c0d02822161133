#pragma once
// Memory for tweens and their callbacks. Workers start a tween for every walk and every dig,
// so tweens come and go all the time; a freed block goes back to a free list of its size and
// the next tween of that size takes it, so a running game stops asking the heap for them.
// Blocks are carved from slabs, which also keeps the tweens a frame walks through close
// together in memory. Main thread only, like the tweens themselves.
#include <cstddef>
#include <memory>
#include <new>

namespace tween {

class TweenPool {
public:
    static void* Allocate(std::size_t bytes);
    static void Deallocate(void* block, std::size_t bytes) noexcept;
};

// What allocate_shared needs to put a tween and its control block into the pool.
template <typename T>
struct TweenAllocator {
    using value_type = T;
    TweenAllocator() noexcept = default;
    template <typename U>
    TweenAllocator(const TweenAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(TweenPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { TweenPool::Deallocate(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const TweenAllocator<U>&) const noexcept {
        return true;
    }
};

template <typename T, typename... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(TweenAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace tween

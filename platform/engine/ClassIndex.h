#pragma once
// Dense numbers for the dynamic classes of components, so a table per asked type can keep the
// answer of a cast for every class in a slot of its own. A class gets its number the first
// time it is asked for, under a lock; the entry never moves or changes afterwards, so it is
// read without one.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Component;

namespace class_index {

struct Entry {
    const std::type_info* type = nullptr;
    std::uint32_t index = 0;
};

// The entry of a dynamic class; the same entry every time for the same type_info.
const Entry& Of(const std::type_info& type);
// The entry of a component's dynamic class right now (kept in the component, looked up again
// when its dynamic type is another, as during construction and destruction).
const Entry& Of(const Component& component);

// A cast's answer for one class, by class number: 0 while unknown, else one plus two for a
// hit plus four times the offset from the pointer cast (a `From`) to the asked type. Numbers past the
// table's end have no slot. Chunks are made on first use, so a table costs only the classes
// it is asked of.
template <typename T, typename From>
class Answers {
public:
    static constexpr std::size_t kChunk = 64;
    static constexpr std::size_t kChunks = 128;

    static std::atomic<std::int32_t>* Slot(std::uint32_t index) {
        const std::size_t chunk = index / kChunk;
        if (chunk >= kChunks) return nullptr;
        std::atomic<std::int32_t>* slots = s_Chunks[chunk].load(std::memory_order_acquire);
        if (!slots) {
            auto* fresh = new std::atomic<std::int32_t>[kChunk]();
            if (s_Chunks[chunk].compare_exchange_strong(slots, fresh, std::memory_order_acq_rel, std::memory_order_acquire)) {
                slots = fresh;
            } else {
                delete[] fresh;  // another thread made it first; `slots` holds its chunk
            }
        }
        return &slots[index % kChunk];
    }

private:
    static inline std::atomic<std::atomic<std::int32_t>*> s_Chunks[kChunks]{};
};

}  // namespace class_index
}  // namespace engine

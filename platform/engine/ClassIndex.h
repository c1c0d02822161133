#pragma once
// Dense numbers for the dynamic classes of components, so a table per asked type can keep the
// answer of a cast for every class in a slot of its own. A class gets its number the first
// time it is asked for, under a lock; the entry never moves or changes afterwards, so it is
// read without one.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <typeinfo>

namespace engine {

class Component;

namespace class_index {

struct Entry {
    const std::type_info* type = nullptr;
    std::uint32_t index = 0;
};

// A set of classes folded onto 256 bits by class number: a subtree's classes, or the classes a
// search may find. Two sets that share no bit have no class in common.
class Mask {
public:
    static constexpr std::uint32_t kBits = 256;
    // The classes numbered first (the UI's own, attached everywhere) keep a bit each, so a
    // rarer class folded onto a shared bit never looks like one of them.
    static constexpr std::uint32_t kOwnBits = 64;
    static Mask All() {
        Mask all;
        all.m_Words.fill(~std::uint64_t{0});
        return all;
    }
    bool Has(std::uint32_t index) const { return (m_Words[Word(index)] >> (Bit(index) % 64)) & 1; }
    void Set(std::uint32_t index) { m_Words[Word(index)] |= std::uint64_t{1} << (Bit(index) % 64); }
    bool Meets(const Mask& other) const {
        return (m_Words[0] & other.m_Words[0]) | (m_Words[1] & other.m_Words[1]) | (m_Words[2] & other.m_Words[2]) |
               (m_Words[3] & other.m_Words[3]);
    }
    bool Holds(const Mask& other) const {
        for (std::size_t i = 0; i < m_Words.size(); ++i)
            if ((m_Words[i] & other.m_Words[i]) != other.m_Words[i]) return false;
        return true;
    }
    Mask& operator|=(const Mask& other) {
        for (std::size_t i = 0; i < m_Words.size(); ++i) m_Words[i] |= other.m_Words[i];
        return *this;
    }

private:
    static std::uint32_t Bit(std::uint32_t index) { return index < kOwnBits ? index : kOwnBits + (index - kOwnBits) % (kBits - kOwnBits); }
    static std::size_t Word(std::uint32_t index) { return Bit(index) / 64; }
    std::array<std::uint64_t, kBits / 64> m_Words{};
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

// The classes a search for one asked type may meet: those the type is a base of, or is. A cast
// finds no more than these (it also fails on a base that is private or there twice); each
// class is looked at once per asked type, from its type information, with no object needed.
class Wanted {
public:
    // All bits while another thread works the set out: a search then walks everything.
    Mask Now(const std::type_info& asked);

private:
    std::mutex m_Lock;
    Mask m_Classes;
    std::uint32_t m_Scanned = 0;
};

}  // namespace class_index
}  // namespace engine

#pragma once
// The key of a state: compared by identity, named for messages. The usual key is a marker
// type: StateKey::Of<WaitState>().
#include <functional>
#include <string>
#include <typeinfo>

#include "platform/engine/TypeName.h"

namespace StateMachine::Mechanic {

class StateKey {
public:
    // The empty key.
    StateKey() = default;

    template <typename T>
    static StateKey Of() {
        static const char tag = 0;
        return StateKey(&tag, engine::FullTypeName(typeid(T)));
    }
    // A key of its own for a name (identity is the tag's address, not the text).
    static StateKey Named(const void* tag, std::string name) { return StateKey(tag, std::move(name)); }

    bool Empty() const { return m_Id == nullptr; }
    const std::string& Name() const { return m_Name; }
    bool operator==(const StateKey& other) const { return m_Id == other.m_Id; }
    bool operator<(const StateKey& other) const { return std::less<const void*>()(m_Id, other.m_Id); }

private:
    StateKey(const void* id, std::string name) : m_Id(id), m_Name(std::move(name)) {}
    const void* m_Id = nullptr;
    std::string m_Name;
};

}  // namespace StateMachine::Mechanic

#pragma once
// Header only, for tests that link core: a test's fake given to the container as a bean.
//
// An `Inject<>` field is filled from the container's own beans when its bean boots and never
// reads the bean table's `Beans::Provide`, so a class under test that injects a collaborator
// sees the fake only if the container holds it:
//
//   testing_support::FakeBeans m_Fakes;                       // declared before the container
//   m_Fakes.Add<IResearchScreens>(m_Screens);                 // before the container boots
//   m_Context = Wire({m_Controller});                         // its Inject<IResearchScreens> is m_Screens
//
// `Add` enters the fake's class in the class table as a plain bean class (`.Controller()`)
// implementing the interfaces listed, whose one bean is the fake itself: the container
// borrows it, never makes, copies or owns one. So every container that boots while the entry
// lives holds the fake, the small ones the tests wire and the game roots' alike. The fake is
// also offered to the bean table from `Add` on, so `Find<>` and `Instance()` callers get it
// before any container has booted, as they did with `Provide`. Everything leaves the table
// when the FakeBeans ends (or `Clear`); a container that booted keeps the fake as its bean,
// so the fake must outlive it (declare the fake first, then the FakeBeans, then the
// container, or let the engine's reset drop the container first).
//
// A class appears once in the class table, so each fake is of a class of its own, not in the
// table already: the game's own class is given to the container as a component instead. An
// interface for which the container also holds a real bean has two candidates and an Inject
// of it refuses to choose, so a fake stands in for what the container does not hold.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/Hollin/BeanObject.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"

namespace testing_support {

class FakeBeans {
public:
    FakeBeans() = default;
    FakeBeans(const FakeBeans&) = delete;
    FakeBeans& operator=(const FakeBeans&) = delete;
    ~FakeBeans() { Clear(); }

    // Gives `fake` as the bean of each of `Interfaces` to the containers that boot from now on.
    template <typename... Interfaces, typename T>
    T& Add(T& fake) {
        static_assert(sizeof...(Interfaces) > 0, "name the interfaces the fake stands in for");
        static_assert(!std::is_const_v<T>, "the container hands out a fake its callers may change");
        const std::string name = Hollin::QualifiedTypeName<T>();
        if (Hollin::ClassTable::Find(typeid(T)))
            throw std::logic_error("FakeBeans: " + name +
                                   " is in the class table already; give each fake a class of its own, and the game's own class to the "
                                   "container as a component");
        auto entry = std::make_shared<Hollin::ClassInfo>(*Hollin::Describe<T>().Controller().template Implements<Interfaces...>().Build());
        entry->create = [object = &fake] { return Hollin::BeanObject::Borrowed(object); };
        Hollin::ClassTable::Add(entry);
        m_Classes.emplace_back(typeid(T));
        (m_Offered.push_back(Hollin::Beans::Provide<Interfaces>(&fake)), ...);
        return fake;
    }

    // Takes every fake out of the class table and the bean table.
    void Clear() {
        m_Offered.clear();
        for (std::type_index type : m_Classes) Hollin::ClassTable::Remove(type);
        m_Classes.clear();
    }

private:
    std::vector<std::type_index> m_Classes;
    std::vector<engine::Subscription> m_Offered;
};

}  // namespace testing_support

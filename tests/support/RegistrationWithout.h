#pragma once
// Header only, for tests that link core: a class of the roots that offers one interface less
// while the holder lives, so that a test's fake (`FakeBeans`) is the one bean of that
// interface in the containers that boot meanwhile.
//
//   testing_support::RegistrationWithout<ProductionMaster, ILocationIncomeForTime> m_Without;
//   m_Fakes.Add<ILocationIncomeForTime>(m_FixedIncome);   // then the game scene boots
//
// A fake beside the roots' own bean of an interface is a second candidate, and an `Inject` of
// it refuses both; here the roots' class keeps every other interface and its place in the
// start-up, and only its entry under the interface is gone. The class must be registered
// already (the roots ran); the holder puts its own entry back when it ends. Containers that
// booted meanwhile keep what they were given.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Hollin/ClassInfo.h"

namespace testing_support {

template <typename Class, typename Interface>
class RegistrationWithout {
public:
    RegistrationWithout() : m_Original(Hollin::ClassTable::Find(std::type_index(typeid(Class)))) {
        if (!m_Original)
            throw std::logic_error("RegistrationWithout: " + Hollin::QualifiedTypeName<Class>() + " is not registered; register the roots first");
        auto changed = std::make_shared<Hollin::ClassInfo>(*m_Original);
        const std::string name = Hollin::QualifiedTypeName<Interface>();
        if (std::erase(changed->interfaces, name) == 0)
            throw std::logic_error("RegistrationWithout: " + m_Original->qualifiedName + " does not offer " + name);
        std::erase_if(changed->casts, [](const Hollin::ClassInfo::Cast& cast) { return cast.type == std::type_index(typeid(Interface)); });
        Replace(std::move(changed));
    }
    RegistrationWithout(const RegistrationWithout&) = delete;
    RegistrationWithout& operator=(const RegistrationWithout&) = delete;
    ~RegistrationWithout() { Replace(m_Original); }

private:
    // The table keeps the order of first registration, which is the containers' scan order:
    // the entry goes back where it stood.
    static void Replace(std::shared_ptr<const Hollin::ClassInfo> entry) {
        auto all = Hollin::ClassTable::All();
        const auto at = std::find_if(all.begin(), all.end(), [](auto& info) { return info->type == std::type_index(typeid(Class)); });
        std::vector<std::shared_ptr<const Hollin::ClassInfo>> after(at == all.end() ? all.end() : at + 1, all.end());
        for (auto& info : after) Hollin::ClassTable::Remove(info->type);
        Hollin::ClassTable::Remove(std::type_index(typeid(Class)));
        Hollin::ClassTable::Add(std::move(entry));
        for (auto& info : after) Hollin::ClassTable::Add(info);
    }

    std::shared_ptr<const Hollin::ClassInfo> m_Original;
};

}  // namespace testing_support

#pragma once
// Objects whose fields the container fills derive from Injectable. Each Inject<T> or
// InjectList<T> member names its owner (`Inject<IFoo> m_Foo{this};`) and so enters the
// owner's slot list in declaration order, which is the order the container fills them in.
#include <string>
#include <vector>

namespace Hollin {

class IObjectFactory;
class Injectable;

class InjectSlot {
public:
    InjectSlot(const InjectSlot&) = delete;
    InjectSlot& operator=(const InjectSlot&) = delete;
    virtual ~InjectSlot() = default;

    // Looks the field's bean up again among the container's current beans.
    virtual void Fill(IObjectFactory& factory, const std::string& beanName) = 0;
    // The qualified type name the field asks for.
    virtual std::string TypeName() const = 0;

protected:
    explicit InjectSlot(Injectable* owner);
};

class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;

    const std::vector<InjectSlot*>& GetInjectSlots() const { return m_InjectSlots; }

protected:
    ~Injectable() = default;

private:
    friend class InjectSlot;
    std::vector<InjectSlot*> m_InjectSlots;
};

inline InjectSlot::InjectSlot(Injectable* owner) {
    if (owner) owner->m_InjectSlots.push_back(this);
}

}  // namespace Hollin

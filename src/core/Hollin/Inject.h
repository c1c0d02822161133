#pragma once
// Fields the container fills: `Inject<IFoo> m_Foo{this};` takes the one bean of IFoo (or the
// bean named by the qualifier), `InjectList<IBar> m_Bars{this};` every bean implementing IBar.
// Each fill looks the beans up anew, so after the game scene's boot step a field points at
// the game scene's bean. A field whose bean is destroyed reads as null.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hollin/BeanObject.h"
#include "core/Hollin/IObjectFactory.h"
#include "core/Hollin/Injectable.h"

namespace Hollin {

// What a field of one bean holds, for Inject and InjectOptional: the bean (a weak handle) and
// the qualifier that names it.
template <typename T>
class InjectOne : public InjectSlot {
public:
    T* Get() const { return m_Value.Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const std::string& Qualifier() const { return m_Qualifier; }
    std::string TypeName() const override { return QualifiedTypeName<T>(); }

protected:
    InjectOne(Injectable* owner, std::string qualifier) : InjectSlot(owner), m_Qualifier(std::move(qualifier)) {}

    // Holds `bean`, which must be a T, and tells the container which bean filled the field.
    void Hold(IObjectFactory& factory, BeanObject bean, const std::string& beanName) {
        const std::string key = QualifiedTypeName<T>();
        IObjectFactory::CastBean<T>(bean, key);
        m_Value = bean.Ptr<T>();
        factory.SaveBeanInjectPath(beanName, key);
    }
    void Clear() { m_Value = {}; }

private:
    std::string m_Qualifier;
    BeanPtr<T> m_Value;
};

template <typename T>
class Inject final : public InjectOne<T> {
public:
    explicit Inject(Injectable* owner, std::string qualifier = {}) : InjectOne<T>(owner, std::move(qualifier)) {}

    void Fill(IObjectFactory& factory, const std::string& beanName) override {
        this->Hold(factory, factory.GetBean(QualifiedTypeName<T>(), this->Qualifier()), beanName);
    }
};

template <typename T>
class InjectList final : public InjectSlot {
public:
    explicit InjectList(Injectable* owner) : InjectSlot(owner) {}

    // False until filled, and when no class implementing T was ever registered.
    bool HasValue() const { return m_HasValue; }
    std::size_t Size() const { return m_Items.size(); }
    T* operator[](std::size_t i) const { return m_Items.at(i).Get(); }
    // The live beans, in registration order.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (auto& item : m_Items)
            if (T* t = item.Get()) out.push_back(t);
        return out;
    }

    // Every bean as a weak handle, for holders that outlive a frame: one whose bean is gone
    // reads as null.
    const std::vector<BeanPtr<T>>& Handles() const { return m_Items; }

    void Fill(IObjectFactory& factory, const std::string&) override {
        const std::string key = QualifiedTypeName<T>();
        auto beans = factory.GetBeansByInterface(key);
        std::vector<BeanPtr<T>> items;
        if (beans)
            for (auto& bean : *beans) {
                IObjectFactory::CastBean<T>(bean, key);
                items.push_back(bean.Ptr<T>());
            }
        m_Items = std::move(items);
        m_HasValue = beans.has_value();
    }
    std::string TypeName() const override { return QualifiedTypeName<T>(); }

private:
    std::vector<BeanPtr<T>> m_Items;
    bool m_HasValue = false;
};

}  // namespace Hollin

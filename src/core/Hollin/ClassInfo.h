#pragma once
// The registration table: what run-time type information would tell the container about a
// class (its markers, bean name, interfaces, public methods, how to make one, and where it
// takes part in the start-up of a scene). Each game class describes itself once, beside its
// declaration:
//
//   HOLLIN_CLASS(ShopController, .MonoController().InContext<Hollin::GlobalContext>()
//                                   .Implements<IShopController, MasterFSM::IControlEntity>()
//                                   .Stage("GameScenePhase2", 5200));
//
// The description alone enters nothing: a class is in the table only once a composition root
// (or a test) registers it, `Hollin::Register<ShopController, ...>()`. Including a header never
// registers anything, so the container makes exactly the beans the roots list. The table's
// order is the order the container scans classes in: the order of first registration.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Hollin/BeanObject.h"
#include "core/Hollin/Contexts.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeName.h"

namespace Hollin {

// Marks a plain class the container makes one instance of.
struct ControllerSettings {
    std::string Value;  // the bean name; empty: the qualified type name
    std::string InitMethod;
};

// Marks a scene-component class whose live components the container takes in as beans.
struct MonoControllerSettings {
    std::string Value;
    bool NameByOlvane = false;  // name each component by its object's name and instance id
    std::optional<ContextType> Context;  // none: SceneContext
    std::string InitMethod;
};

// One bean that a configurator declares.
struct BeanMethodInfo {
    std::string Scope;
    // With an implementation class the method is never called: the container makes the class.
    std::optional<std::type_index> Impl;
    std::function<std::shared_ptr<const ClassInfo>()> DescribeImpl;
    std::string ReturnTypeName;
    std::function<BeanObject(void* configurator)> Invoke;
};

class ClassInfo {
public:
    struct Cast {
        std::type_index type;
        void* (*fn)(void*);
    };
    struct Method {
        std::string name;
        std::function<void(void*)> call;
    };

    std::type_index type = typeid(void);
    std::string qualifiedName;
    std::string nameSpace;
    bool containerModule = false;  // the container's own classes are scanned after the game's

    std::optional<ControllerSettings> controller;
    std::optional<MonoControllerSettings> monoController;
    bool configurator = false;
    std::vector<BeanMethodInfo> beanMethods;

    std::vector<std::string> interfaces;  // qualified names, as entered in the interface map
    std::vector<Cast> casts;              // interfaces and the type a marker names
    std::vector<Method> publicMethods;
    std::string initMarkedMethod;  // the first public method that carries Init

    // Where the class takes part in start-up, tried in order: the first stage the running
    // scene has wins. A class that lives on into the other scene ignores the other stages.
    std::vector<MasterFSM::Stage> stages;
    bool ignoreOtherStages = false;

    std::function<BeanObject()> create;  // empty: no public parameterless constructor
    std::function<BeanObject(engine::Component*)> wrapComponent;

    const Method* FindMethod(const std::string& name) const {
        for (auto& m : publicMethods)
            if (m.name == name) return &m;
        return nullptr;
    }
};

class ClassTable {
public:
    // A second entry for a type already in the table is refused with an error in the log.
    static void Add(std::shared_ptr<const ClassInfo> info);
    // Adds what `describe` makes unless `type` is in the table already (then nothing is made).
    static void AddOnce(std::type_index type, std::shared_ptr<const ClassInfo> (*describe)());
    static void Remove(std::type_index type);
    static std::shared_ptr<const ClassInfo> Find(std::type_index type);
    // The same for the type of an object in hand (`typeid(*object)`), remembered by address.
    static std::shared_ptr<const ClassInfo> Find(const std::type_info& type);
    static std::shared_ptr<const ClassInfo> FindByName(const std::string& qualifiedName);
    // Registration order.
    static std::vector<std::shared_ptr<const ClassInfo>> All();

    // Registers classes for the lifetime of this object (tests, tools).
    class Scoped {
    public:
        template <typename... Descriptions>
        explicit Scoped(Descriptions&&... descriptions) {
            (Register(std::forward<Descriptions>(descriptions).Build()), ...);
        }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        ~Scoped();

    private:
        void Register(std::shared_ptr<const ClassInfo> info);
        std::vector<std::type_index> m_Types;
    };
};

namespace detail {
template <typename From, typename To>
void* Upcast(void* p) {
    return static_cast<To*>(static_cast<From*>(p));
}
}  // namespace detail

template <typename T>
std::shared_ptr<const ClassInfo> DescriptionOf();

// Fluent description of one class for the table.
template <typename T>
class Describe {
public:
    Describe() : m_Info(std::make_shared<ClassInfo>()) {
        m_Info->type = typeid(T);
        m_Info->qualifiedName = QualifiedTypeName<T>();
        std::string shortName = engine::ShortTypeName(m_Info->qualifiedName);
        if (shortName.size() + 2 <= m_Info->qualifiedName.size())
            m_Info->nameSpace = m_Info->qualifiedName.substr(0, m_Info->qualifiedName.size() - shortName.size() - 2);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            m_Info->create = [] { return BeanObject::Owned(std::make_shared<T>()); };
        if constexpr (std::is_base_of_v<engine::Component, T>)
            m_Info->wrapComponent = [](engine::Component* c) { return BeanObject::Borrowed(static_cast<T*>(c)); };
    }

    // Value: the bean name (empty: the qualified type name); initMethod: a public method's name.
    Describe& Controller(std::string value = {}, std::string initMethod = {}) {
        m_Info->controller = ControllerSettings{std::move(value), std::move(initMethod)};
        return *this;
    }
    Describe& MonoController(std::string value = {}, std::string initMethod = {}) {
        MonoControllerSettings settings;
        settings.Value = std::move(value);
        settings.InitMethod = std::move(initMethod);
        m_Info->monoController = std::move(settings);
        return *this;
    }
    // After MonoController: each component is named by its object's name and instance id.
    Describe& NameByOlvane() {
        if (m_Info->monoController) m_Info->monoController->NameByOlvane = true;
        return *this;
    }
    // After MonoController: the context the components belong to (default SceneContext).
    template <typename Context>
    Describe& InContext() {
        if (m_Info->monoController) m_Info->monoController->Context = ContextOf<Context>();
        return *this;
    }
    // The markers' bean name becomes U's qualified type name; the bean is then reached as U.
    template <typename U>
    Describe& TypeOf() {
        static_assert(std::is_base_of_v<U, T>, "TypeOf names the class or one of its bases");
        if (m_Info->controller) m_Info->controller->Value = QualifiedTypeName<U>();
        if (m_Info->monoController) m_Info->monoController->Value = QualifiedTypeName<U>();
        AddCast<U>();
        return *this;
    }
    // Every interface the class implements, inherited ones included.
    template <typename... Interfaces>
    Describe& Implements() {
        (AddInterface<Interfaces>(), ...);
        return *this;
    }
    // A public method the container may call by name (an init method).
    template <typename B>
    Describe& Method(std::string name, void (B::*method)()) {
        static_assert(std::is_base_of_v<B, T>);
        m_Info->publicMethods.push_back({std::move(name), [method](void* self) { (static_cast<T*>(self)->*method)(); }});
        return *this;
    }
    // A public method that carries the Init marker.
    template <typename B>
    Describe& Init(std::string name, void (B::*method)()) {
        if (m_Info->initMarkedMethod.empty()) m_Info->initMarkedMethod = name;
        return Method(std::move(name), method);
    }
    Describe& Configurator() {
        m_Info->configurator = true;
        return *this;
    }
    // A Bean method of a configurator: the bean is what the method returns.
    template <typename R, typename B>
    Describe& Bean(std::shared_ptr<R> (B::*method)(), std::string scope = "Singelton") {
        static_assert(std::is_base_of_v<B, T>);
        BeanMethodInfo info;
        info.Scope = std::move(scope);
        info.ReturnTypeName = QualifiedTypeName<R>();
        info.Invoke = [method](void* self) { return BeanObject::Owned((static_cast<T*>(self)->*method)()); };
        m_Info->beanMethods.push_back(std::move(info));
        return *this;
    }
    // A Bean method with an implementation class: the container makes an Impl instead.
    template <typename Impl>
    Describe& BeanImpl(std::string scope = "Singelton") {
        BeanMethodInfo info;
        info.Scope = std::move(scope);
        info.Impl = typeid(Impl);
        info.ReturnTypeName = QualifiedTypeName<Impl>();
        info.DescribeImpl = [] { return DescriptionOf<Impl>(); };
        m_Info->beanMethods.push_back(std::move(info));
        return *this;
    }
    // A start-up stage (by name) and the order inside it, lower first.
    Describe& Stage(std::string stage, int order, MasterFSM::ProxyFactory proxy = nullptr) {
        m_Info->stages.emplace_back(std::move(stage), order, std::move(proxy));
        return *this;
    }
    template <typename Phase>
    Describe& Stage(int order, MasterFSM::ProxyFactory proxy = nullptr) {
        m_Info->stages.push_back(::MasterFSM::Stage::Of<Phase>(order, std::move(proxy)));
        return *this;
    }
    // The class lives on into the other scene: a scene without any of its stages says nothing.
    Describe& IgnoreOtherStages() {
        m_Info->ignoreOtherStages = true;
        return *this;
    }
    // For the container's own classes.
    Describe& ContainerModule() {
        m_Info->containerModule = true;
        return *this;
    }

    std::shared_ptr<const ClassInfo> Build() const { return m_Info; }

private:
    template <typename U>
    void AddCast() {
        for (auto& c : m_Info->casts)
            if (c.type == std::type_index(typeid(U))) return;
        m_Info->casts.push_back({typeid(U), &detail::Upcast<T, U>});
    }
    template <typename I>
    void AddInterface() {
        static_assert(std::is_base_of_v<I, T>, "a class implements only its bases");
        m_Info->interfaces.push_back(QualifiedTypeName<I>());
        AddCast<I>();
    }

    std::shared_ptr<ClassInfo> m_Info;
};

// What HOLLIN_CLASS names: the tag its description is found by (argument-dependent lookup
// finds the description in the class's own namespace).
template <typename T>
struct ClassTag {};

// No description: a class without HOLLIN_CLASS.
template <typename T>
void HollinClassOf(ClassTag<T>) = delete;

template <typename T>
concept DescribedClass = requires { HollinClassOf(ClassTag<T>{}); };

// The class's own description (its HOLLIN_CLASS), made afresh; without one, a bare entry.
// (The checks below are written out rather than through the concept: a concept's answer is
// remembered, and a class template may ask before the class's description is declared.)
template <typename T>
std::shared_ptr<const ClassInfo> DescriptionOf() {
    if constexpr (requires { HollinClassOf(ClassTag<T>{}); }) return HollinClassOf(ClassTag<T>{}).Build();
    else return Describe<T>().Build();
}

// Enters each class's own description in the table, in the order given. A class already
// there keeps its entry and its place, so registering twice is harmless.
template <typename... Types>
void Register() {
    static_assert((DescribedClass<Types> && ...), "Register names classes that carry HOLLIN_CLASS");
    (ClassTable::AddOnce(typeid(Types), [] { return HollinClassOf(ClassTag<Types>{}).Build(); }), ...);
}

// The table's entry of T; a class that carries HOLLIN_CLASS but is not registered answers its
// own description (not entered in the table, so never scanned), anything else null.
template <typename T>
std::shared_ptr<const ClassInfo> ClassOf() {
    if (auto info = ClassTable::Find(typeid(T))) return info;
    if constexpr (requires { HollinClassOf(ClassTag<T>{}); }) {
        static const std::shared_ptr<const ClassInfo> own = HollinClassOf(ClassTag<T>{}).Build();
        return own;
    } else {
        return nullptr;
    }
}

}  // namespace Hollin

// Use at namespace scope, in the class's own namespace, next to the class. It describes the
// class; `Hollin::Register<Type>()` enters it in the table.
#define HOLLIN_CLASS(Type, ...)                                                  \
    [[maybe_unused]] inline ::Hollin::Describe<Type> HollinClassOf(::Hollin::ClassTag<Type>) { \
        return ::Hollin::Describe<Type>() __VA_ARGS__;                           \
    }

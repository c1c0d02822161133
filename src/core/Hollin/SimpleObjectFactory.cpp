/*
 * Keeps the container's beans by name and makes, wires, hands out and drops them. CreateBeans
 * turns definitions into table entries through their scopes, while AddVeltrixsToBeans enters scene
 * components that already exist. ConfigureBeans gathers the post-processors that
 * ConfigureBeansInContext and prototype lookups reuse, so it must run before those can inject
 * anything. A lookup goes from the requested name through the interface map to a bean name and
 * then to the bean table, where a stored supplier yields a new instance. The tables of beans,
 * contexts, definitions and interfaces share the bean name, so dropping a bean means clearing all
 * of them.
 */
#include "core/Hollin/SimpleObjectFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "core/Hollin/FastMonoController.h"
#include "core/Hollin/InjectBeanPostProcessor.h"
#include "platform/engine/GameObject.h"

namespace Hollin {

namespace {
HollinException NoInitMethod(const std::string& type) {
    return HollinException(fmt::format("Cant get Init method in class {0} maybe It is private", type));
}
}  // namespace

SimpleObjectFactory::SimpleObjectFactory() {
    // Definitions refer to scopes by name; CreateBeans throws for a name entered neither here nor
    // through AddScope.
    m_Scopes.Add(BeanDefinition::SingeltonScope, std::make_shared<SingletonScope>());
    m_Scopes.Add(BeanDefinition::PrototypeScope, std::make_shared<PrototypeScope>());
}

void SimpleObjectFactory::AddScope(const std::string& name, std::shared_ptr<IScope> scope) {
    if (!m_Scopes.Add(name, std::move(scope))) throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
}

void SimpleObjectFactory::KnowClass(std::shared_ptr<const ClassInfo> info) {
    // The first class given for a qualified name stays, since emplace leaves an existing key
    // alone.
    if (info) m_KnownClasses.emplace(info->qualifiedName, std::move(info));
}

std::shared_ptr<const ClassInfo> SimpleObjectFactory::ResolveClass(const std::string& qualifiedName) const {
    // Classes handed to KnowClass take precedence over the class table.
    if (auto it = m_KnownClasses.find(qualifiedName); it != m_KnownClasses.end()) return it->second;
    return ClassTable::FindByName(qualifiedName);
}

// ---- lookup ----

BeanObject SimpleObjectFactory::Hand(const std::string& beanName, const std::string& requestedName) {
    const BeanObject* stored = m_BeansContainer.Find(beanName);
    if (!stored) throw HollinException("bean doesn't exist in context with name: " + beanName);
    if (!stored->IsSupplier()) return *stored;
    BeanObject instance = (*stored->GetSupplier())();
    // The instance is configured under the name that was asked for, not the bean's own. When no
    // definition has that name, as with a plain interface name, RunInitMethod takes the init
    // method from the class instead.
    BeanObject configured = ConfigureBean(requestedName, instance);
    m_Prototypes.push_back(configured);
    return configured;
}

// Tries the name as an interface first, then as a bean name. With beans A and B under IFoo, asking
// for IFoo alone throws, qualifier B gives B, and qualifier C throws.
BeanObject SimpleObjectFactory::GetBean(const std::string& name, const std::string& qualifier) {
    if (auto* candidates = m_MapInterfaceToBeans.Find(name)) {
        if (candidates->Size() > 1) {
            if (qualifier.empty()) throw HollinException("there are 2 or more candidate beans for type: " + name);
            if (candidates->Contains(qualifier)) return Hand(qualifier, name);
            throw HollinException("there are no candidate beans with qualifier name: " + qualifier + " bean name: " + name);
        }
        // A sole candidate is taken whatever the qualifier says. An interface whose candidates
        // were all cleared has size 0 and falls through to the lookup by bean name.
        if (candidates->Size() == 1) return Hand(candidates->Keys().front(), name);
    }
    if (m_BeansContainer.Contains(name)) return Hand(name, name);
    throw HollinException("bean doesn't exist in context with name: " + name);
}

std::optional<std::vector<BeanObject>> SimpleObjectFactory::GetBeansByInterface(const std::string& key) {
    auto* candidates = m_MapInterfaceToBeans.Find(key);
    if (!candidates) return std::nullopt;
    std::vector<BeanObject> beans;
    // AddBeanDefinition lists a name before CreateBeans has made its bean, so names without a
    // table entry are passed over. A prototype in the list yields a new instance on each call.
    for (const std::string& name : candidates->Keys())
        if (m_BeansContainer.Contains(name)) beans.push_back(Hand(name, key));
    return beans;
}

std::vector<std::string> SimpleObjectFactory::GetInterfaceBeanNames(const std::string& key) const {
    auto* candidates = m_MapInterfaceToBeans.Find(key);
    return candidates ? candidates->Keys() : std::vector<std::string>{};
}

std::optional<ContextType> SimpleObjectFactory::GetBeanContext(const std::string& name) const {
    if (auto* context = m_BeansContext.Find(name)) return *context;
    return std::nullopt;
}

// ---- registration ----

void SimpleObjectFactory::Index(const std::string& name) {
    // Reads the bean from the table, so it has to run after the bean is stored there. Indexing a
    // name again replaces its former entry.
    const BeanObject* bean = m_BeansContainer.Find(name);
    if (!bean) return;
    m_Indexed[name] = Beans::EnterBean(*bean);
}

void SimpleObjectFactory::AddBeanDefinition(const std::string& name, const std::optional<std::string>& implementation,
                                            const std::string& scope, const std::optional<std::string>& initMethod,
                                            const std::optional<std::string>& destroyMethod) {
    if (m_BeanDefinitionsContainer.Contains(name)) throw HollinException("beanDefinition with name: " + name + " already exist");
    BeanDefinition definition;
    definition.BeanClassName = implementation;
    definition.DestroyMethodName = destroyMethod;
    definition.InitMethodName = initMethod;
    definition.Scope = scope;
    definition.BeanName = name;
    m_BeanDefinitionsContainer.Add(name, std::move(definition));
    // A definition without a class is made by a recipe and gets no interface entries, so it is
    // looked up by its bean name.
    if (!implementation) return;
    if (auto info = ResolveClass(*implementation))
        for (const std::string& interface : info->interfaces) {
            if (!m_MapInterfaceToBeans.Contains(interface)) m_MapInterfaceToBeans.Add(interface, {});
            // The inner map serves as a set: the name is both key and value.
            m_MapInterfaceToBeans.Find(interface)->Add(name, name);
        }
}

// The name must equal the BeanName of a definition without a class, because GetNewObject finds the
// recipe by it.
void SimpleObjectFactory::AddBeanRecipe(BeanObject configurator, const BeanMethodInfo& method, const std::string& name) {
    if (m_BeanRecipes.Contains(name)) throw HollinException("recipe with that name already exists: " + name);
    m_BeanRecipes.Add(name, BeanRecipeObject{std::move(configurator), method});
}

std::string SimpleObjectFactory::GetNameFromMonoController(const MonoControllerSettings& marker, engine::Component& component) {
    if (marker.NameByOlvane) {
        engine::GameObject* object = component.GetGameObject();
        // The object's address is unique among live objects, which is all the name needs.
        auto id = reinterpret_cast<std::uintptr_t>(object);
        // An object called Door at address 4096 gives olvane.Door.4096.
        return fmt::format("olvane.{0}.{1}", object ? object->GetName() : std::string(), id);
    }
    if (!marker.Value.empty()) return marker.Value;
    // Two components of one class that reach this line get the same name, and the second makes
    // AddVeltrixsToBeans throw.
    return engine::FullTypeName(typeid(component));
}

void SimpleObjectFactory::AddVeltrixsToBeans(const std::vector<engine::Component*>* components) {
    if (!components) return;
    for (engine::Component* component : *components) {
        if (!component || component->IsDestroyed()) continue;
        // A scene has thousands of components and nearly all of them are active: the cast
        // is only made for the others.
        const bool active = component->GetGameObject() && component->GetGameObject()->ActiveInHierarchy();
        // A component without an object counts as inactive. Only a FastMonoController is put off
        // here; other inactive components go on and can become beans.
        if (auto* late = active ? nullptr : engine::CachedCast<FastMonoController>(component)) {
            late->SetInactiveOnStart();
            continue;
        }
        auto info = ClassTable::Find(typeid(*component));
        if (!info || !info->monoController || !info->wrapComponent) continue;
        const MonoControllerSettings& marker = *info->monoController;
        std::string name = GetNameFromMonoController(marker, *component);
        if (m_BeansContainer.Contains(name)) throw HollinException("bean with name: " + name + " already exists in context");
        // AddBeanDefinition resolves the class by its qualified name to list its interfaces, so
        // the class has to be known by then.
        KnowClass(info);
        m_BeansContainer.Add(name, info->wrapComponent(component));
        AddBeanDefinition(name, info->qualifiedName, BeanDefinition::SingeltonScope,
                          marker.InitMethod.empty() ? std::nullopt : std::optional<std::string>(marker.InitMethod));
        // Without a context in its settings a component belongs to the scene and goes when
        // SceneContext is cleared.
        m_BeansContext.Add(name, marker.Context.value_or(ContextOf<SceneContext>()));
        Index(name);
    }
}

void SimpleObjectFactory::ClearBeansFromContext(ContextType context) {
    // The names are copied out first, because the loop removes entries from the table they are
    // read from.
    for (const std::string& name : NamesInContext(context)) {
        m_Indexed.erase(name);
        m_BeansContainer.Remove(name);
        m_BeansContext.Remove(name);
        m_BeanDefinitionsContainer.Remove(name);
        // The interface keeps its entry even with no names left. If IFoo had a global bean A and a
        // scene bean B, clearing the scene leaves A alone, and GetBean for IFoo works again
        // without a qualifier.
        m_MapInterfaceToBeans.ForEach([&name](const std::string&, SlotMap<std::string, std::string>& inner) { inner.Remove(name); });
    }
}

std::vector<std::string> SimpleObjectFactory::NamesInContext(ContextType context) const {
    std::vector<std::string> names;
    m_BeansContext.ForEach([&](const std::string& name, const ContextType& c) {
        if (c == context) names.push_back(name);
    });
    return names;
}

// ---- creation ----

void SimpleObjectFactory::CreateBeans() {
    // Covers every definition present, so it has to run before AddVeltrixsToBeans: a component's
    // definition already has its bean in the table, and making it again ends in an exception.
    for (const std::string& name : m_BeanDefinitionsContainer.Keys()) {
        const BeanDefinition definition = *m_BeanDefinitionsContainer.Find(name);
        auto* scope = m_Scopes.Find(definition.Scope);
        if (!scope) throw HollinException("there is no scope with name: " + definition.Scope);
        // The singleton scope returns the finished object, the prototype scope a supplier that
        // runs only when Hand calls it.
        BeanObject bean = (*scope)->Get(definition, *this);
        if (bean.IsEmpty()) throw HollinException("error in creation bean, can't find suitable constructor for: " + name);
        if (!m_BeansContainer.Add(name, std::move(bean))) throw HollinException("bean has already existed with same name: " + name);
        m_BeansContext.Set(name, ContextOf<GlobalContext>());
        Index(name);
    }
    const std::string self = QualifiedTypeName<IObjectFactory>();
    // The factory is a bean itself, so fields can ask for IObjectFactory. It has no definition.
    if (!m_BeansContainer.Add(self, BeanObject::Borrowed<IObjectFactory>(this)))
        throw HollinException("bean has already existed with same name: " + self);
    m_BeansContext.Set(self, ContextOf<GlobalContext>());
    Index(self);
    // The injector is a bean like the others and can be fetched only once the loop has made it;
    // the lookup throws if there is none.
    CastBean<InjectBeanPostProcessor>(GetBean("InjectBeanPostProcessor"), "InjectBeanPostProcessor")->SetObjectFactory(this);
}

BeanObject SimpleObjectFactory::GetNewObject(const BeanDefinition& definition) {
    if (!definition.BeanClassName) {
        const BeanRecipeObject* recipe = m_BeanRecipes.Find(definition.BeanName);
        // An empty result stands for a missing recipe, or below for an unknown class; CreateBeans
        // turns it into an exception.
        return recipe ? recipe->Invoke() : BeanObject{};
    }
    auto info = ResolveClass(*definition.BeanClassName);
    if (!info) return {};
    if (!info->create) throw HollinException("bean hasn't default constructor: " + definition.BeanName);
    return info->create();
}

void SimpleObjectFactory::FoundInitAndDestroyMethods(const ClassInfo& type, std::optional<std::string>& initMethod,
                                                     std::optional<std::string>& destroyMethod) {
    initMethod.reset();
    destroyMethod.reset();
    // Controller settings decide alone: if their InitMethod is empty, a marked method of the class
    // is not used.
    if (type.controller) {
        if (!type.controller->InitMethod.empty()) initMethod = type.controller->InitMethod;
        return;
    }
    if (!type.initMarkedMethod.empty()) initMethod = type.initMarkedMethod;
}

void SimpleObjectFactory::SaveBeanInjectPath(const std::string& beanName, const std::string& key) {
    auto* candidates = m_MapInterfaceToBeans.Find(key);
    if (!candidates) return;
    // The receiving bean is noted under every candidate of the type, not just the one that filled
    // the field. If C has an IFoo field and A and B are listed for IFoo, C is noted under both.
    for (const std::string& candidate : candidates->Keys()) m_CachedBeansInjectToBeans[candidate].push_back(beanName);
}

// ---- configuration ----

void SimpleObjectFactory::ConfigureBeans() {
    postProcessors.clear();
    m_BeansContainer.ForEach([this](const std::string&, const BeanObject& bean) {
        if (bean.GetPostProcessor()) postProcessors.push_back(bean);
    });
    // Orders 5, INT_MAX and none sort as none (0), 5, INT_MAX, and equal orders keep the table's
    // order. With the injector at the end, the other processors' before steps see unfilled fields
    // on a first configuration.
    std::stable_sort(postProcessors.begin(), postProcessors.end(), [](const BeanObject& a, const BeanObject& b) {
        int oa = a.GetOrdered() ? a.GetOrdered()->Order() : 0;
        int ob = b.GetOrdered() ? b.GetOrdered()->Order() : 0;
        return oa < ob;
    });
    ConfigureKeys(m_BeansContainer.Keys());
}

// Fills only the beans of this context; those of other contexts keep the handles they hold.
void SimpleObjectFactory::ConfigureBeansInContext(ContextType context) { ConfigureKeys(NamesInContext(context)); }

BeanObject SimpleObjectFactory::Before(BeanObject bean, const std::string& name) {
    // Each processor receives the previous one's result, so a replacement is what the later ones
    // see.
    for (const BeanObject& processor : postProcessors)
        if (IBeanPostProcessor* p = processor.GetPostProcessor()) bean = p->PostProcessBeforeInitialization(std::move(bean), name);
    return bean;
}

BeanObject SimpleObjectFactory::After(BeanObject bean, const std::string& name) {
    for (const BeanObject& processor : postProcessors)
        if (IBeanPostProcessor* p = processor.GetPostProcessor()) bean = p->PostProcessAfterInitialization(std::move(bean), name);
    return bean;
}

void SimpleObjectFactory::ConfigureKeys(const std::vector<std::string>& names) {
    // Every bean is injected before any init method runs, and every init method has run
    // before any after-processing.
    for (const std::string& name : names) {
        const BeanObject* bean = m_BeansContainer.Find(name);
        // A supplier has no instance to configure yet; Hand configures each one as it is made.
        if (!bean || bean->IsSupplier()) continue;
        m_BeansContainer.Set(name, Before(*bean, name));
    }
    for (const std::string& name : names) {
        const BeanObject* bean = m_BeansContainer.Find(name);
        if (!bean || bean->IsSupplier()) continue;
        // RunInitMethod takes a reference, and the init method may reach the factory and change
        // the table, so it gets a copy instead of the table's own entry.
        RunInitMethod(name, BeanObject(*bean));
    }
    for (const std::string& name : names) {
        const BeanObject* bean = m_BeansContainer.Find(name);
        if (!bean || bean->IsSupplier()) continue;
        std::type_index before = bean->Type();
        BeanObject result = After(*bean, name);
        // A replacement is recognised by its type; a new object of the same type does not count as
        // one.
        bool replaced = result.Type() != before;
        m_BeansContainer.Set(name, std::move(result));
        if (replaced) {
            m_NeedReInjectBeans.insert(name);
            Index(name);
        }
    }

    // A post-processor that swapped a bean for another type leaves stale fields in the beans
    // it was injected into; those are injected once more.
    if (!m_BeansToReInject) {
        m_BeansToReInject.emplace();
        for (const std::string& replaced : m_NeedReInjectBeans) {
            // The names go into a set, so a bean noted several times is injected again only once.
            if (auto it = m_CachedBeansInjectToBeans.find(replaced); it != m_CachedBeansInjectToBeans.end())
                m_BeansToReInject->insert(it->second.begin(), it->second.end());
            if (auto* listed = m_MapInterfaceToBeans.Find(replaced))
                for (const std::string& name : listed->Keys()) m_BeansToReInject->insert(name);
        }
    }
    if (m_BeansToReInject->empty()) return;
    auto* injector = CastBean<InjectBeanPostProcessor>(GetBean("InjectBeanPostProcessor"), "InjectBeanPostProcessor");
    for (const std::string& name : names) {
        if (!m_BeansToReInject->count(name)) continue;
        const BeanObject* bean = m_BeansContainer.Find(name);
        if (!bean) continue;
        // The injector is called directly, so that init methods and the other processors do not
        // run a second time.
        m_BeansContainer.Set(name, injector->PostProcessBeforeInitialization(*bean, name));
        // Names outside this call's list stay in the set for a later call.
        m_BeansToReInject->erase(name);
    }
}

// Runs all three stages for one bean and leaves the table's entry alone. The caller must go on
// with the returned object, which a processor may have replaced.
BeanObject SimpleObjectFactory::ConfigureBean(const std::string& name, BeanObject bean) {
    bean = Before(std::move(bean), name);
    RunInitMethod(name, bean);
    return After(std::move(bean), name);
}

void SimpleObjectFactory::RunInitMethod(const std::string& name, const BeanObject& bean) {
    if (!bean.IsAlive()) return;
    std::shared_ptr<const ClassInfo> info;
    std::optional<std::string> init;
    if (const BeanDefinition* definition = m_BeanDefinitionsContainer.Find(name)) {
        // Where a definition exists it decides alone: without an init name there, the class is not
        // consulted.
        if (!definition->InitMethodName) return;
        init = definition->InitMethodName;
        if (definition->BeanClassName) info = ResolveClass(*definition->BeanClassName);
    } else {
        // With no definition under this name, the class tells which init method to run, and a bean
        // without class data has none.
        info = bean.Class();
        if (!info) return;
        std::optional<std::string> destroy;
        FoundInitAndDestroyMethods(*info, init, destroy);
        if (!init) return;
    }
    const ClassInfo::Method* method = info ? info->FindMethod(*init) : nullptr;
    // The method is called through an untyped pointer, so the bean must first be cast to the class
    // that lists the method. A null cast or an unlisted method throws rather than skipping the
    // init step.
    void* self = info ? bean.CastTo(info->type) : nullptr;
    if (!method || !self) throw NoInitMethod(bean.TypeName());
    method->call(self);
}

}  // namespace Hollin

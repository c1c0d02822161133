#include "core/Hollin/ApplicationContext.h"

#include "core/Hollin/InjectBeanPostProcessor.h"
#include "platform/engine/Engine.h"

namespace Hollin {

std::shared_ptr<ApplicationContext> ApplicationContext::Create(std::optional<std::unordered_set<std::string>> namespaces,
                                                               std::optional<std::vector<std::type_index>> fastSearchNamespacesByClasses,
                                                               bool isIgnoreNamespaces) {
    // The container of one run must not leak into the next (tests reset the engine between cases).
    static const bool hooked = [] {
        engine::Engine::Get().OnReset().SubscribeForever([] { s_CurrentApplicationContext.reset(); });
        return true;
    }();
    (void)hooked;
    // The container's own classes.
    Register<InjectBeanPostProcessor>();
    std::shared_ptr<ApplicationContext> context(new ApplicationContext());
    context->m_ObjectFactory = std::make_unique<SimpleObjectFactory>();
    if (namespaces) namespaces->insert(OwnNamespace);
    context->m_Namespaces = std::move(namespaces);
    s_CurrentApplicationContext = context;
    context->m_FastSearchNamespacesByClasses = std::move(fastSearchNamespacesByClasses);
    context->m_IsIgnoreNamspaces = isIgnoreNamespaces;
    return context;
}

IApplicationContext* ApplicationContext::GetContext() { return s_CurrentApplicationContext.get(); }

void ApplicationContext::AddScope(const std::string& name, std::shared_ptr<IScope> scope) { m_ObjectFactory->AddScope(name, std::move(scope)); }

BeanObject ApplicationContext::GetBean(const std::string& name, const std::string& qualifier) { return m_ObjectFactory->GetBean(name, qualifier); }

std::vector<std::shared_ptr<const ClassInfo>> ApplicationContext::ScanTypes() const {
    // Two modules: the game's classes and the container's own, each in registration order.
    auto all = ClassTable::All();
    auto module = [&all](bool own) {
        std::vector<std::shared_ptr<const ClassInfo>> out;
        for (auto& info : all)
            if (info->containerModule == own) out.push_back(info);
        return out;
    };
    std::vector<bool> modules;
    if (m_FastSearchNamespacesByClasses) {
        for (std::type_index type : *m_FastSearchNamespacesByClasses) {
            auto info = ClassTable::Find(type);
            modules.push_back(info && info->containerModule);
        }
        modules.push_back(true);
    } else {
        modules = {false, true};
    }
    std::vector<std::shared_ptr<const ClassInfo>> types;
    for (bool own : modules)
        for (auto& info : module(own))
            if (m_IsIgnoreNamspaces || (m_Namespaces && m_Namespaces->count(info->nameSpace))) types.push_back(info);
    return types;
}

void ApplicationContext::HandleController(const ClassInfo& info) {
    std::string name = info.controller->Value.empty() ? info.qualifiedName : info.controller->Value;
    std::optional<std::string> init, destroy;
    m_ObjectFactory->FoundInitAndDestroyMethods(info, init, destroy);
    m_ObjectFactory->AddBeanDefinition(name, info.qualifiedName, BeanDefinition::SingeltonScope, init, std::nullopt);
}

void ApplicationContext::HandleConfigurator(const ClassInfo& info) {
    if (!info.create) throw HollinException("bean hasn't default constructor: " + info.qualifiedName);
    BeanObject configurator = info.create();
    for (const BeanMethodInfo& method : info.beanMethods) {
        if (method.Impl) {
            auto impl = ClassTable::Find(*method.Impl);
            if (!impl) impl = method.DescribeImpl();
            m_ObjectFactory->KnowClass(impl);
            std::optional<std::string> init, destroy;
            m_ObjectFactory->FoundInitAndDestroyMethods(*impl, init, destroy);
            m_ObjectFactory->AddBeanDefinition(impl->qualifiedName, impl->qualifiedName, method.Scope, init, std::nullopt);
        } else {
            m_ObjectFactory->AddBeanRecipe(configurator, method, method.ReturnTypeName);
            m_ObjectFactory->AddBeanDefinition(method.ReturnTypeName, std::nullopt, method.Scope, std::nullopt, std::nullopt);
        }
    }
}

void ApplicationContext::InitContext(const std::vector<engine::Component*>& components) {
    for (auto& info : ScanTypes()) {
        m_ObjectFactory->KnowClass(info);
        if (info->configurator) HandleConfigurator(*info);
        else if (info->controller) HandleController(*info);
    }
    m_ObjectFactory->CreateBeans();
    m_ObjectFactory->AddVeltrixsToBeans(&components);
    m_ObjectFactory->ConfigureBeans();
}

void ApplicationContext::AddVeltrixsToBeans(const std::vector<engine::Component*>* components) { m_ObjectFactory->AddVeltrixsToBeans(components); }

BeanObject ApplicationContext::ConfigureObject(engine::Component* component) {
    if (!component) return {};
    auto info = ClassTable::Find(typeid(*component));
    std::string name = info && info->monoController ? m_ObjectFactory->GetNameFromMonoController(*info->monoController, *component) : "prefab";
    return m_ObjectFactory->ConfigureBean(name, BeanObject::ForComponent(component));
}

void ApplicationContext::ConfigureBeansInContext(ContextType context) { m_ObjectFactory->ConfigureBeansInContext(context); }

void ApplicationContext::ClearBeansFromContext(ContextType context) { m_ObjectFactory->ClearBeansFromContext(context); }

}  // namespace Hollin

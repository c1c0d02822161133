#pragma once
// The staged start-up machine. A scene's start manager fills a machine with named stages,
// places every live participant into a stage by the stages its class registration names,
// and runs Init as a per-frame routine: PreInit of all, then stage by stage Initing (a
// stage waits until its readiness predicates hold), then PostInit of all.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/TypeName.h"

namespace MasterFSM {

struct OperationStatus {
    bool IsSuccess;
    bool IsAsync;
    bool MustBeRestarted;
    OperationStatus(bool isSuccess, bool isAsync, bool mustBeRestarted = false)
        : IsSuccess(isSuccess), IsAsync(isAsync), MustBeRestarted(mustBeRestarted) {}
};

struct Operation {
    static constexpr bool Success = true;
    static constexpr bool Failed = false;
    static constexpr bool Async = true;
    static constexpr bool NotAsync = false;
};

// The status of an operation that finished at once.
inline const OperationStatus kDone{Operation::Success, Operation::NotAsync};


// Each pass is done at once unless the participant has work in it, so a class writes only
// the passes it uses.
class IControlEntity {
public:
    virtual ~IControlEntity() = default;
    virtual OperationStatus PreInit() { return kDone; }
    virtual OperationStatus Initing() { return kDone; }
    virtual OperationStatus PostInit() { return kDone; }
};

// A participant that stands in for another inside a stage.
class IProxyEntity : public IControlEntity {
public:
    virtual void SetEntity(IControlEntity* entity) = 0;
    virtual IControlEntity* GetEntity() = 0;
    virtual std::string GetEntityName() = 0;
};

using ProxyFactory = std::function<std::unique_ptr<IControlEntity>()>;

// Where a class takes part: a stage name (a phase type's short name, or given directly)
// and an order inside the stage, lower first.
class Stage {
public:
    Stage(std::string name, int order = INT_MAX, ProxyFactory proxy = nullptr)
        : m_Name(std::move(name)), m_Order(order), m_ProxyType(std::move(proxy)) {}
    template <typename Phase>
    static Stage Of(int order = INT_MAX, ProxyFactory proxy = nullptr) {
        return Stage(engine::ShortTypeName(typeid(Phase)), order, std::move(proxy));
    }
    const std::string& GetName() const { return m_Name; }
    int GetOrder() const { return m_Order; }
    const ProxyFactory& GetProxy() const { return m_ProxyType; }

private:
    std::string m_Name;
    int m_Order;
    ProxyFactory m_ProxyType;
};

// Identity key of a participant: its class's full name.
std::string EntityKey(IControlEntity& entity);

class IStage {
public:
    virtual ~IStage() = default;
    virtual IStage& AddControlEntity(IControlEntity* entity, int order) = 0;
    virtual const std::vector<IControlEntity*>& GetControlEntities() const = 0;
    virtual const std::vector<std::pair<int, IControlEntity*>>& GetControlEntitiesWithOrder() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual const std::string& GetShowName() const = 0;
    virtual bool IsPredicatesComplete() const = 0;
    virtual void SortControlEntities(const std::string& name) = 0;
    virtual void OnCompleteStage() = 0;
    virtual bool IsAsync() const = 0;
    virtual void SetAsync(bool isAsync) = 0;
};

class MasterStage final : public IStage {
public:
    MasterStage(std::string showName, std::string name, std::vector<std::function<bool()>> predicates = {},
                std::function<void()> action = nullptr, bool isAsync = false);

    IStage& AddControlEntity(IControlEntity* entity, int order) override;
    const std::vector<IControlEntity*>& GetControlEntities() const override { return m_OrderedControlEntities; }
    const std::vector<std::pair<int, IControlEntity*>>& GetControlEntitiesWithOrder() const override { return m_OrderedPairs; }
    const std::string& GetName() const override { return m_Name; }
    const std::string& GetShowName() const override { return m_ShowName; }
    bool IsPredicatesComplete() const override;
    void SortControlEntities(const std::string& name) override;
    void OnCompleteStage() override;
    bool IsAsync() const override { return m_IsAsync; }
    void SetAsync(bool isAsync) override { m_IsAsync = isAsync; }

private:
    std::unordered_set<std::string> m_ControlEntities;
    std::vector<IControlEntity*> m_OrderedControlEntities;
    std::vector<std::pair<int, IControlEntity*>> m_OrderedPairs;
    std::vector<std::unique_ptr<IControlEntity>> m_OwnedProxies;
    std::string m_Name;
    std::vector<std::function<bool()>> m_Predicates;
    std::string m_ShowName;
    std::function<void()> m_Action;
    bool m_IsAsync;

    friend class MasterStartManager;
};

class IMachine {
public:
    virtual ~IMachine() = default;
    virtual IMachine& AddStage(std::unique_ptr<IStage> stage) = 0;
    virtual engine::Routine Init() = 0;
    virtual void FastInit() = 0;
    virtual IStage* GetStage(const std::string& name) const = 0;
    virtual IStage* GetLastStage() const = 0;
    virtual void SortControllersOnEachStage() = 0;
    virtual const std::vector<std::unique_ptr<IStage>>& GetStages() const = 0;
    virtual void RestartPreviousStage() = 0;
};

class MasterMachine final : public IMachine {
public:
    IMachine& AddStage(std::unique_ptr<IStage> stage) override;
    engine::Routine Init() override;
    void FastInit() override;
    IStage* GetStage(const std::string& name) const override;
    IStage* GetLastStage() const override;
    void SortControllersOnEachStage() override;
    const std::vector<std::unique_ptr<IStage>>& GetStages() const override { return m_Stages; }
    void RestartPreviousStage() override;
    bool IsStopped() const { return m_Stopped; }
    // Every stage and every PostInit has run.
    bool IsComplete() const { return m_Complete; }

private:
    engine::Routine Pass(bool post);
    void PassNow(bool post);
    int StageStep(int position, int& waits);
    int RunStage(int position, bool allowLog);

    std::vector<std::unique_ptr<IStage>> m_Stages;
    bool m_Stopped = false;
    bool m_NeedReturnToPreviousStage = false;
    bool m_Complete = false;
    static constexpr int m_EntitiesInGroup = 3;
};

}  // namespace MasterFSM

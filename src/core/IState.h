#pragma once
#include <typeinfo>

namespace VexPlugins::Patterns::StateMachine {

template <typename T>
class IState {
public:
    virtual ~IState() = default;
    virtual void SetContext(T context) = 0;
    virtual void Start() = 0;
    virtual void Update() = 0;
    // True when this state's own type is TState; a subtype does not count.
    template <typename TState>
    bool Is() const { return typeid(*this) == typeid(TState); }
};

template <typename T>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual IState<T>* Current() const = 0;
    virtual void TransactionTo(IState<T>* state) = 0;
};

}  // namespace VexPlugins::Patterns::StateMachine

#pragma once
#include <utility>

#include "core/IState.h"

namespace VexPlugins::Patterns::StateMachine {

// A state bound to a context; binding the context starts it.
template <typename T>
class State : public IState<T> {
public:
    void SetContext(T context) override {
        _context = std::move(context);
        this->Start();
    }

protected:
    T _context{};
};

}  // namespace VexPlugins::Patterns::StateMachine

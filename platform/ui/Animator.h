#pragma once
// Plays the states of an AnimatorController: time runs through the current state, its
// events fire as their times pass, and transitions switch states (at once, no blending) when
// their conditions hold. Parameters (triggers, bools, floats, ints) drive the conditions; a
// trigger stays set until a transition uses it.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/AnimatorController.h"

namespace ui {

struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stateName;
};

// A component on the animator's object that receives its events.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    bool loop = false;
    // Time in the state over its length; beyond 1 once a state that does not loop has ended.
    float normalizedTime = 0;
    bool IsName(const std::string& state) const { return name == state; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public engine::Component {
public:
    ENGINE_CLONEABLE(Animator)
    Animator();
    Animator(const Animator& other);

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The data asset "Data/Animators/<name>.json"; false when it cannot be read.
    bool LoadController(const std::string& name);
    const AnimatorController* GetController() const { return m_Controller.get(); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    bool HasState(const std::string& state) const;
    // Jumps to a state at a normalized time.
    void Play(const std::string& state, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

    // Advances by `deltaTime` seconds; the frame loop calls it once a frame after Update.
    void Advance(float deltaTime);

    engine::Event<const AnimationEvent&> OnEvent;
    engine::Event<const std::string&> OnStateEntered;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Value* Param(const std::string& name, AnimatorParameterType type, const char* what);
    const Value* Param(const std::string& name) const;
    void ResetParameters();
    bool ConditionsHold(const AnimatorTransitionDef& t) const;
    bool TryTransition();
    void Enter(const AnimatorStateDef* state, float time);
    void FireEvents(float from, float to);

    std::shared_ptr<const AnimatorController> m_Controller;
    std::map<std::string, Value> m_Params;
    const AnimatorStateDef* m_State = nullptr;
    float m_Time = 0;
    // Events at the very start of a state fire on its first step.
    bool m_FreshState = false;
};

}  // namespace ui

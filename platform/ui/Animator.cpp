/*
 * Runs a state machine over time. Once per frame UiSystems::AdvanceAnimators walks the registered
 * animators and hands each active one its time step; Advance first takes the transitions that are
 * due, then moves the time and fires the events it passed. m_State points into the controller that
 * m_Controller keeps alive, so the two must change together. Listeners run in the middle of these
 * steps and may switch the state themselves, so the fields are set before they are called.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiSystems.h"

namespace ui {

Animator::Animator() { UiSystems::EnsureInstalled(); }

// The copy shares the controller but starts afresh: parameters return to their defaults and the
// default state begins at time 0. Listeners of the two events are not copied.
Animator::Animator(const Animator& other) : engine::Component(other), speed(other.speed), updateMode(other.updateMode) {
    UiSystems::EnsureInstalled();
    SetController(other.m_Controller);
}

void Animator::OnEnable() {
    auto& list = UiSystems::State().animators;
    // Being listed twice would advance this animator twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// The list holds plain pointers, so an animator has to leave it before it is destroyed.
void Animator::OnDisable() { std::erase(UiSystems::State().animators, this); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Releasing the old controller may free the state m_State points to, so the pointer is cleared
    // before anything uses it again. Parameters are filled before Enter because its listeners may
    // already read or set them. With a null controller the animator simply stands still.
    m_Controller = std::move(controller);
    ResetParameters();
    m_State = nullptr;
    m_Time = 0;
    if (m_Controller) Enter(m_Controller->FindState(m_Controller->defaultState), 0);
}

bool Animator::LoadController(const std::string& name) {
    auto controller = AnimatorController::Load(name);
    // On failure the current controller, its state and its parameters are left as they were.
    if (!controller) return false;
    SetController(std::move(controller));
    return true;
}

void Animator::ResetParameters() {
    m_Params.clear();
    if (!m_Controller) return;
    for (auto& p : m_Controller->parameters) m_Params[p.name] = Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
}

// Lookup for the setters: the type must match as well as the name, so SetBool cannot set a
// trigger. A mismatch logs a warning and returns null, and the setter then does nothing.
Animator::Value* Animator::Param(const std::string& name, AnimatorParameterType type, const char* what) {
    auto it = m_Params.find(name);
    if (it == m_Params.end() || it->second.type != type) {
        std::string owner = GetGameObject() ? GetGameObject()->GetName() : std::string("?");
        engine::Debug::LogWarning("Animator >>> " + owner + ": " + what + " parameter '" + name + "' does not exist");
        return nullptr;
    }
    return &it->second;
}

// Lookup for the getters and conditions: it goes by name alone and gives no warning. GetBool on a
// trigger therefore tells whether it is still waiting to be used.
const Animator::Value* Animator::Param(const std::string& name) const {
    auto it = m_Params.find(name);
    return it == m_Params.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger is a flag, not a counter: setting it twice before a transition uses it counts
    // once.
    if (auto* v = Param(name, AnimatorParameterType::Trigger, "trigger")) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* v = Param(name, AnimatorParameterType::Trigger, "trigger")) v->b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* v = Param(name, AnimatorParameterType::Bool, "bool")) v->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    auto* v = Param(name);
    return v && v->b;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* v = Param(name, AnimatorParameterType::Float, "float")) v->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    auto* v = Param(name);
    return v ? v->f : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* v = Param(name, AnimatorParameterType::Int, "int")) v->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    auto* v = Param(name);
    return v ? v->i : 0;
}

bool Animator::HasState(const std::string& state) const { return m_Controller && m_Controller->FindState(state); }

// Switches at once, without looking at transitions or conditions, and leaves the parameters alone.
// With a length of 2, a normalized time of 0.5 starts 1 second in. An unknown name keeps the
// current state running.
void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorStateDef* s = m_Controller ? m_Controller->FindState(state) : nullptr;
    if (!s) {
        engine::Debug::LogWarning("Animator >>> state '" + state + "' could not be found");
        return;
    }
    Enter(s, normalizedTime * s->length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!m_State) return info;
    info.name = m_State->name;
    info.length = m_State->length;
    info.loop = m_State->loop;
    // Time is not wrapped for looping states: at 5 seconds in a state of length 2 this is 2.5. A
    // state of length 0 counts as finished.
    info.normalizedTime = m_State->length > 0 ? m_Time / m_State->length : 1.f;
    return info;
}

// Ignores a null state and raises a negative time to 0. The listeners come last, so one that calls
// Play has its own state and time stay in force.
void Animator::Enter(const AnimatorStateDef* state, float time) {
    if (!state) return;
    m_State = state;
    m_Time = std::max(0.f, time);
    m_FreshState = true;
    OnStateEntered.Invoke(state->name);
}

// All conditions must hold. An empty list holds too, which lets a transition with only an exit
// time pass; a parameter that does not exist makes it fail.
bool Animator::ConditionsHold(const AnimatorTransitionDef& t) const {
    for (auto& c : t.conditions) {
        const Value* v = Param(c.parameter);
        if (!v) return false;
        float number = v->type == AnimatorParameterType::Int ? static_cast<float>(v->i) : v->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v->b; break;
            case AnimatorConditionMode::IfNot: ok = !v->b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition, the first that qualifies, and tells whether it did, so that
// Advance can try again from the new state.
bool Animator::TryTransition() {
    if (!m_Controller || !m_State) return false;
    // A state of length 0 is at 1 from the start, so the default exit time of 1 is met
    // immediately.
    float normalized = m_State->length > 0 ? m_Time / m_State->length : 1.f;
    // Transitions from the any-state come first, then the current state's, in listed order.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : m_Controller->transitions) {
            bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny : (fromAny || t.from != m_State->name)) continue;
            // Without this, an any-state transition whose bool stays true would restart its own
            // target again and again.
            if (fromAny && t.to == m_State->name) continue;
            // With a length of 2 and an exit time of 0.75 this passes from 1.5 seconds on; in a
            // looping state it stays passed in later laps.
            if (t.hasExitTime && normalized < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // Triggers are used up before Enter, so one set again by a listener of the new state
            // survives, and the next transition in the chain cannot use the same one twice.
            for (auto& c : t.conditions)
                if (auto it = m_Params.find(c.parameter); it != m_Params.end() && it->second.type == AnimatorParameterType::Trigger)
                    it->second.b = false;
            Enter(m_Controller->FindState(t.to), 0);
            return true;
        }
    return false;
}

void Animator::FireEvents(float from, float to) {
    if (!m_State || m_State->events.empty() || to <= from) return;
    const AnimatorStateDef* state = m_State;
    // Enabled receivers on the animator's own object hear the event first, then the listeners of
    // OnEvent.
    auto fire = [&](const AnimationEventDef& e) {
        AnimationEvent ev{e.functionName, e.stringParameter, e.floatParameter, e.intParameter, state->name};
        if (auto* go = GetGameObject())
            for (auto& c : go->GetAllComponents())
                if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get()); r && c->IsActiveAndEnabled()) r->OnAnimationEvent(ev);
        OnEvent.Invoke(ev);
    };
    // An event fires once time passes it; one at the very end of a state still fires before
    // an exit-time transition leaves the state.
    bool fresh = std::exchange(m_FreshState, false);
    // The start of the step is excluded and its end included, so neighbouring steps do not fire an
    // event twice: one at 0.5 fires in the step 0.4 to 0.5 and not in 0.5 to 0.6. Only the first
    // step in a state includes its start, for events at 0.
    auto due = [&](float at) { return (at > from || (fresh && at >= from)) && at <= to; };
    float length = state->length;
    if (!state->loop || length <= 0) {
        for (auto& e : state->events) {
            if (due(e.time)) fire(e);
            if (m_State != state) return;  // an event handler changed the state
        }
        return;
    }
    // A looping state fires its events once per lap; a very long step fires at most a few laps.
    int firstLap = static_cast<int>(std::floor(from / length));
    // Events in laps beyond this limit are dropped, not fired later.
    int lastLap = std::min(static_cast<int>(std::floor(to / length)), firstLap + 16);
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        float base = lap * length;
        for (auto& e : state->events) {
            float at = base + e.time;
            if (due(at)) fire(e);
            if (m_State != state) return;  // an event handler changed the state
        }
    }
}

void Animator::Advance(float deltaTime) {
    if (!m_Controller || !m_State) return;
    // Several instant transitions may chain within one frame; a cycle must not hang it.
    for (int i = 0; i < 8 && TryTransition(); ++i) {
    }
    float step = deltaTime * speed * m_State->speed;
    // Time does not run backwards. Transitions were already tried above, so an animator with speed
    // 0 can still change state.
    if (step <= 0) return;
    float from = m_Time;
    m_Time += step;
    FireEvents(from, m_Time);
}

void UiSystems::AdvanceAnimators() {
    // A copy, since advancing may add or remove animators; kept between frames, so it stays warm.
    static std::vector<Animator*> animators;
    animators = State().animators;
    for (Animator* a : animators) {
        // An animator disabled by an earlier one in this pass is still in the copy, so it is
        // checked here.
        if (!a->IsActiveAndEnabled()) continue;
        double dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        a->Advance(static_cast<float>(dt));
    }
}

}  // namespace ui

/*
 * Passes the controller's calls on to a seat view and re-raises the view's click and activation
 * events as its own. The view is looked up afresh on each call, because it may have gone since the
 * last one.
 */
#include "production/Managers/ManagerSeat.h"

ManagerSeat::ManagerSeat(Manager& view) : m_View(&view), m_Key(view.Key()) {
    // Both closures capture this object, so it has to stay at its address as long as the view can
    // raise these events.
    m_Click = view.OnClick.Subscribe([this](Manager&) { m_OnClick.Invoke(*this); });
    m_Activated = view.OnActivated.Subscribe([this](std::shared_ptr<IManagerData> data, LineKey line) { m_OnActivated.Invoke(data, line); });
}

void ManagerSeat::Init(const LineKey& line) {
    // Stored here as well, so Key() still answers once the view is gone.
    m_Key = line;
    if (Manager* view = m_View.Get()) view->Init(line);
}

LineKey ManagerSeat::Key() const { return m_Key; }

std::shared_ptr<IManagerData> ManagerSeat::Data() const {
    Manager* view = m_View.Get();
    return view ? view->Data() : nullptr;
}

void ManagerSeat::SetManager(std::shared_ptr<IManagerData> data, const std::string& effectSprite, Character* character) {
    if (Manager* view = m_View.Get()) return view->SetManager(std::move(data), effectSprite, character);
    // Nobody would ever show or remove the figure.
    if (character && character->GetGameObject()) engine::Object::Destroy(character->GetGameObject());
}

void ManagerSeat::SetFree() {
    if (Manager* view = m_View.Get()) view->SetFree();
}

void ManagerSeat::SetState(TimerState state) {
    if (Manager* view = m_View.Get()) view->SetState(state);
}

void ManagerSeat::SetEffect(const std::shared_ptr<EffectConfig>& config) {
    if (Manager* view = m_View.Get(); view && config) view->SetEffect(*config);
}

void ManagerSeat::DeactiveEffect() {
    if (Manager* view = m_View.Get()) view->DeactiveEffect();
}

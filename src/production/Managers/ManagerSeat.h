#pragma once
// A line's manager seat view as the manager controller drives it. The seat may go with its
// scene; from then on the controller's calls reach nothing.
#include "platform/engine/Object.h"
#include "production/Managers/IManagerSeat.h"
#include "production/Managers/Manager.h"

class ManagerSeat final : public IManagerSeat {
public:
    explicit ManagerSeat(Manager& view);

    void Init(const LineKey& line) override;
    LineKey Key() const override;
    std::shared_ptr<IManagerData> Data() const override;
    void SetManager(std::shared_ptr<IManagerData> data, const std::string& effectSprite, Character* character) override;
    void SetFree() override;
    void SetState(TimerState state) override;
    // A missing look leaves the glow as it is.
    void SetEffect(const std::shared_ptr<EffectConfig>& config) override;
    void DeactiveEffect() override;
    engine::Event<IManagerSeat&>& OnClick() override { return m_OnClick; }
    engine::Event<std::shared_ptr<IManagerData>, LineKey>& OnActivated() override { return m_OnActivated; }

    Manager* View() const { return m_View.Get(); }

private:
    engine::Ref<Manager> m_View;
    LineKey m_Key;
    engine::Event<IManagerSeat&> m_OnClick;
    engine::Event<std::shared_ptr<IManagerData>, LineKey> m_OnActivated;
    engine::Subscription m_Click;
    engine::Subscription m_Activated;
};

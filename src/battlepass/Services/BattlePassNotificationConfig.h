#pragma once
// One HUD side button of the passes: its type key, the pass whose countdown it may show, its
// icon, what a tap does, and whether it shows a countdown and a badge.
#include <functional>
#include <optional>
#include <string>

#include "core/Timer/RefTimer.h"

class IBattlePassNotificationConfig {
public:
    virtual ~IBattlePassNotificationConfig() = default;
    virtual const std::string& IndexNotification() const = 0;
    virtual const std::string& IndexBattlePass() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::function<void()>& OnClick() const = 0;
    virtual const std::optional<RefTimer>& Timer() const = 0;
    virtual bool ShowNotify() const = 0;
};

class BattlePassNotificationConfig final : public IBattlePassNotificationConfig {
public:
    // An empty id, pass id or icon leaves the entry empty (logged).
    BattlePassNotificationConfig(std::string indexNotification, std::string indexBattlePass, std::string icon, std::function<void()> onClick,
                                 bool isTimer, bool showNotify);

    bool IsEmpty() const { return m_IndexNotification.empty(); }
    const std::string& IndexNotification() const override { return m_IndexNotification; }
    const std::string& IndexBattlePass() const override { return m_IndexBattlePass; }
    const std::string& Icon() const override { return m_Icon; }
    const std::function<void()>& OnClick() const override { return m_OnClick; }
    const std::optional<RefTimer>& Timer() const override { return m_Timer; }
    bool ShowNotify() const override { return m_ShowNotify; }

private:
    std::string m_IndexNotification;
    std::string m_IndexBattlePass;
    std::string m_Icon;
    std::function<void()> m_OnClick;
    std::optional<RefTimer> m_Timer;
    bool m_ShowNotify = false;
};

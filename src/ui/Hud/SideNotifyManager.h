#pragma once
// The column of side buttons: each feature shows and hides its own button by a type string,
// at most one per type, and every tap is reported once with the button's type.
#include <map>
#include <memory>
#include <string>

#include "core/SmartPool.h"
#include "core/Timer/RefTimer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "ui/Hud/SideEventButton.h"

class SpecialNotifyManager final : public engine::Component {
public:

    engine::Event<const std::string&> OnNotifyClicked;
    // ---- set in the scene ----
    engine::Ref<SpecialEventButton> prefab;
    engine::Ref<engine::GameObject> root;

    void Init();
    void ShowNotify(const std::string& type, const std::string& icon, bool showNotify, const RefTimer* timer);
    void HideNotify(const std::string& type);
    SpecialEventButton* GetSpecialEventButton(const std::string& type) const;
    void UpdateTimer(const std::string& type, const std::string& text);
    void UpdateTimer(const std::string& type, double seconds);
    void StartTimer() {}
    // The buttons' scale: below 1 when the shown buttons would not fit the column's height.
    float ButtonScale() const { return m_Scale; }

protected:
    // Other features may stand their own entries in the column (the continent's tasks button
    // heads it); they come and go on their own, so the column is refitted when they do.
    void LateUpdate() override;

private:
    // Fits everything shown in the column into its own height: a long column (the weekend
    // mine's) would otherwise reach down over the first shaft.
    void FitColumn();

    float m_Spacing = -1;  // the layout's spacing as built; tightened while the buttons are scaled
    float m_Scale = 1;
    // What the column held at its last fit: how many entries were shown and their height.
    int m_FittedCount = -1;
    float m_FittedHeight = -1;
    std::map<std::string, engine::Ref<SpecialEventButton>> active_dict;
    std::unique_ptr<SmartPool<SpecialEventButton>> pool;
    std::map<const SpecialEventButton*, engine::Subscription> m_Taps;
};

#pragma once
// A feature's notices in the HUD's side column: shown and hidden by their type, and the taps
// on them passed on as the feature's own event. The column is looked up when it is needed, so
// a feature that starts before the HUD is built still reaches it later.
#include <string>

#include "platform/engine/Event.h"

class SideNoticeRelay {
public:
    void Show(const std::string& type, const std::string& icon);
    void Hide(const std::string& type);
    // Subscribes to the column's taps the first time it is asked while the column exists.
    engine::Event<const std::string&>& Clicked();

private:
    engine::Event<const std::string&> m_Clicked;
    engine::Subscription m_Source;
};

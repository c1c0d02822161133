#pragma once
// Press, release and tap of a pointer area, for widgets that react to more than the tap.
#include "platform/ui/UiEvent.h"

class SmartButton;
class SmartEventTrigger;

class IButtonClickable {
public:
    virtual ~IButtonClickable() = default;
    virtual ui::UiEvent<SmartButton*>& OnMouseDown() = 0;
    virtual ui::UiEvent<SmartButton*>& OnMouseUp() = 0;
    virtual ui::UiEvent<SmartButton*>& OnMouseClick() = 0;
};

class ITriggerClickable {
public:
    virtual ~ITriggerClickable() = default;
    virtual ui::UiEvent<SmartEventTrigger*>& OnMouseDown() = 0;
    virtual ui::UiEvent<SmartEventTrigger*>& OnMouseUp() = 0;
    virtual ui::UiEvent<SmartEventTrigger*>& OnMouseClick() = 0;
};

#pragma once
// Small look-ups and switches many windows share: whether the device is online, the HUD's
// side badges and currency row, a localized text, and showing or hiding a part that may be
// missing. Callers name them with the namespace, so no file keeps a copy of its own and no
// two files' copies meet in one batch.
#include <string>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "ui/Windows/WindowController.h"

class CurrencyIndicators;
class SpecialNotifyManager;
class StorePurchasesController;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui

namespace ScreenHelpers {

// True when no connectivity check is registered: a missing checker does not block a purchase.
bool IsOnline();
// The HUD's side badges and its currency row; null before the HUD is built.
SpecialNotifyManager* Notifys();
CurrencyIndicators* Indicators();
StorePurchasesController* Purchases();
// Whether the player is on a continent rather than on an island.
bool OnContinent();

std::string L(const std::string& key);
std::string Upper(std::string text);
// "True" or "False", as the logs write a flag.
const char* BoolText(bool value);
// The number as a stream writes it: at most six significant digits, no trailing zeros.
std::string ShortNumber(float value);
// Setting a text that may be missing.
void SetText(const engine::Ref<ui::Text>& text, const std::string& value);
ui::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object);

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(engine::Component* part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}
template <typename T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if constexpr (std::is_base_of_v<engine::GameObject, T>) {
        if (part) part->SetActive(shown);
    } else {
        if (part) part->GetGameObject()->SetActive(shown);
    }
}

// Stops a running tween without completing it and forgets it.
inline void Kill(tween::TweenPtr& tween) {
    if (tween) tween->Kill(false);
    tween.reset();
}

}  // namespace ScreenHelpers

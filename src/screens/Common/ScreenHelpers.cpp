/*
 * Answers the windows' common questions by asking the bean container and the controllers'
 * singletons afresh on each call. Nothing is cached, so an answer follows a controller that
 * appears or goes away between calls. The look-ups that return pointers give null when their
 * source is missing, and callers have to check for that.
 */
#include "screens/Common/ScreenHelpers.h"

#include <cctype>
#include <sstream>

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/StorePurchasesController.h"
#include "ui/Hud/GUIController.h"
#include "world/Locations/IInternetChecker.h"
#include "world/Locations/LocationsController.h"

namespace ScreenHelpers {

bool IsOnline() {
    auto* internet = Hollin::Beans::Find<IInternetChecker>();
    return !internet || internet->IsInternetReachable();
}

SpecialNotifyManager* Notifys() {
    GUIController* gui = GUIController::Instance();
    return gui ? gui->SpecialNotifys() : nullptr;
}

CurrencyIndicators* Indicators() {
    GUIController* gui = GUIController::Instance();
    return gui && gui->GetGameUI() ? gui->GetGameUI()->Indicators() : nullptr;
}

StorePurchasesController* Purchases() { return Hollin::Beans::Find<StorePurchasesController>(); }

bool OnContinent() {
    auto* locations = LocationsController::Instance();
    return locations && locations->CheckIsContinent();
}

std::string L(const std::string& key) { return TextLocalizer::Localize(key); }

std::string Upper(std::string text) {
    // The cast comes first because toupper is undefined for negative values, which a byte of UTF-8
    // text can be. Letters are raised byte by byte.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::string ShortNumber(float value) {
    std::ostringstream text;
    // Default formatting: 2.50 gives "2.5", while 1234567 gives "1.23457e+06".
    text << value;
    return text.str();
}

void SetText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (ui::Text* t = text.Get()) t->SetText(value);
}

ui::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) { return object ? object->GetComponent<ui::RectTransform>() : nullptr; }

}  // namespace ScreenHelpers

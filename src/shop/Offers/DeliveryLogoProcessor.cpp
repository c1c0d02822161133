/*
 * Finds the DeliveryIcon beneath a logo and gives it the stored count; a null logo or one without
 * an icon is logged and left as it is.
 */
#include "shop/Offers/DeliveryLogoProcessor.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void DeliveryLogoProcessor::ProcessLogo(engine::GameObject* logo) {
    if (!logo) {
        engine::Debug::Log("DeliveryLogoProcessor >>> logo == null");
        return;
    }
    DeliveryIcon* icon = logo->GetComponentInChildren<DeliveryIcon>(true);
    if (!icon) {
        engine::Debug::Log("DeliveryLogoProcessor >>> the logo has no DeliveryIcon");
        return;
    }
    icon->SetCount(m_Count);
}

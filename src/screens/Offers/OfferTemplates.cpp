/*
 * Turns the template names in an offer's settings into objects under the given parent. BuildLogo
 * takes any name and reads one it has no template for as a sprite, while BuildSmartOfferContent
 * knows a single name and returns null for the rest. Labels are created empty, and the component
 * beside them keeps the reference through which they are filled later.
 */
#include "screens/Offers/OfferTemplates.h"

#include "platform/engine/Log.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Offers/SmartOfferWindow.h"
#include "shop/Offers/DeliveryLogoProcessor.h"

using namespace ScreenBuilder;

namespace OfferTemplates {

engine::GameObject* BuildLogo(const std::string& name, engine::GameObject* parent, float size) {
    if (name == kDeliveryLogo) {
        engine::GameObject* logo = Picture("DeliveryLogo", parent, "shop_pack_delivery", {size, size}, {}, false)->GetGameObject();
        // The badge scales with the logo: at size 100 it is 70 by 30, centred 36 below the middle,
        // so it ends 1 past the logo's lower edge.
        engine::GameObject* badge = Picture("Count", logo, "offer_count_badge", {size * 0.7f, size * 0.3f}, {0, -size * 0.36f}, false)->GetGameObject();
        auto* icon = logo->AddComponent<DeliveryIcon>();
        icon->m_Count = Label("Text", badge, {size * 0.66f, size * 0.28f}, {}, size * 0.2f, "", TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
        return logo;
    }
    return Picture("Logo_" + name, parent, name, {size, size}, {}, false)->GetGameObject();
}

engine::GameObject* BuildSmartOfferContent(const std::string& name, engine::GameObject* parent) {
    if (name != kSmartOfferContent) {
        engine::Debug::LogError("OfferTemplates >> no smart offer content \"" + name + "\"");
        return nullptr;
    }
    engine::GameObject* root = Node("SmartOfferContent", parent, {760, 220});
    auto* content = root->AddComponent<SmartOfferContent>();
    content->m_Description = Label("Description", root, {740, 210}, {}, 40, "", TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
    return root;
}

}  // namespace OfferTemplates

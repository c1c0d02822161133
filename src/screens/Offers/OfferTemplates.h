#pragma once
// The object templates an offer's settings name: the logos of its description blocks and the
// content of its smart offer pop-up. A logo template names a sprite, drawn as the logo, except
// "DeliveryLogo", the delivery box with its count; the smart offer content "SmartOfferContent"
// is the pop-up's line of text.
#include <string>

#include "platform/engine/GameObject.h"

namespace OfferTemplates {
inline constexpr const char* kDeliveryLogo = "DeliveryLogo";
inline constexpr const char* kSmartOfferContent = "SmartOfferContent";

engine::GameObject* BuildLogo(const std::string& name, engine::GameObject* parent, float size);
// None (logged) for an unknown template.
engine::GameObject* BuildSmartOfferContent(const std::string& name, engine::GameObject* parent);
}  // namespace OfferTemplates

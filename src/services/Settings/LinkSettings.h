#pragma once
// The addresses the game opens outside itself: the support e-mail, the terms of use and the
// store page. A data asset, "Data/Settings/Links.json":
//   {"supportEmail": "...", "termsOfUse": "https://...", "storePage": "https://..."}
// An entry missing or of the wrong kind is logged and left empty, and opening it does nothing.
#include <string>

struct LinkSettings {
    std::string supportEmail;
    std::string termsOfUse;
    std::string storePage;

    static const LinkSettings& Current();
    // Tests and the developer's own builds point the links elsewhere.
    static void Set(LinkSettings links);
    static LinkSettings Load(const std::string& path = "Data/Settings/Links");
};

/*
 * Looks the key up through a temporary LocalizeMain::String, the type components store their keys
 * in.
 */
#include "data/Localization/Localization.h"

#include "data/Localization/LocalizeMain.h"

namespace Utility {

std::string Localization::Localize(std::string_view key) { return ::Localization::LocalizeMain::String(std::string(key)).Text(); }

}  // namespace Utility

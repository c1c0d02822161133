/*
 * Composes the line of text that gives an ability's length, with a localized word and the
 * calculator's active time, as in "Duration: 60 s".
 */
#include "screens/Managers/ManagerTextFormatter.h"

#include "core/CompositeFormat.h"
#include "core/NumberCulture.h"
#include "core/TextLocalizer.h"

namespace Windows::Managers {

std::string ManagerTextFormatter::GetManagerDuration(const ManagerInfo& info, const IManagerDataCalculator& calculator, const LineKey& line) {
    return CompositeFormat::Format("{0}: {1} s", {TextLocalizer::Localize(m_Duration), NumberCulture::General(calculator.GetActiveTime(info, line))});
}

}  // namespace Windows::Managers

/*
 * Fills table rows with a production line's present values and what extra levels would add. Set
 * works out each figure at the current level and again at the raised one, then shows the
 * difference as the bonus. The total in the first row stays a big number throughout, while the
 * parameter rows are doubles formatted by ConvertNumToString.
 */
#include "screens/Upgrade/UpgradeContent.h"

#include <cfenv>
#include <cmath>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/Beans.h"
#include "core/NumberCulture.h"
#include "core/TextLocalizer.h"
#include "production/IMinesState.h"
#include "production/Lift/LiftController.h"
#include "production/Mine/MineLine.h"

namespace Windows::Upgrade {

// Rounds in hundredths: 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 gives 0.38.
// Exactly 999 still takes this path.
std::string UpgradeContent::ConvertNumToString(double value) {
    if (value > 999) return Utility::Datas::BigIntegerWrapper(value).ToShortValue();
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(value * 100.0) / 100.0;
    return NumberCulture::General(rounded);
}

// A missing lift controller falls back to 1 and a missing shaft to 2, so the total can still be
// computed.
double UpgradeContent::Distance(const LineKey& line) {
    switch (line.group) {
        case ProductionGroup::Lift: {
            auto* lift = LiftController::Instance();
            return lift ? lift->WalkDistance() + 1.0 : 1.0;
        }
        case ProductionGroup::Trade: return 10;
        case ProductionGroup::Mine: {
            auto* mines = Hollin::Beans::Find<IMinesState>();
            MineLine* shaft = mines ? mines->GetMine(line.id) : nullptr;
            return shaft ? shaft->GetDistanceWalk() : 2.0;
        }
    }
    return 0;
}

void UpgradeContent::Set(const LineKey& lineKey, const ProductionParamsUnit* newUnit, int newLevel, int addLevels) {
    m_Line = lineKey;
    unit = newUnit;
    level = newLevel;
    add_levels = addLevels;
    // The previous line may have filled more rows, so parameter rows are hidden first and only
    // those filled below are shown again.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i]) lines[i]->GetGameObject()->SetActive(false);
    const GroupContext* context = config ? config->GetGroupContext(lineKey.group) : nullptr;
    if (!context || !unit) {
        if (!lines.empty() && lines[0]) lines[0]->GetGameObject()->SetActive(false);
        return;
    }
    if (!lines.empty() && lines[0]) {
        const double distance = Distance(lineKey);
        const double works = lineKey.group == ProductionGroup::Mine ? 1 : 2;
        const Utility::Datas::BigIntegerWrapper now = unit->GetTotalProductivity(level, distance, lineKey, works, 2);
        const Utility::Datas::BigIntegerWrapper after = unit->GetTotalProductivity(level + add_levels, distance, lineKey, works, 2);
        const Utility::Datas::BigIntegerWrapper bonus = after - now;
        lines[0]->GetGameObject()->SetActive(true);
        lines[0]->Set(context->general_income_sprite, TextLocalizer::Localize(context->textlocal), now.ToShortValue(),
                      bonus.ToShortValue(), bonus.Sign() != 0);
    }
    // Parameter i goes to row i + 1, and the shorter list ends the loop: four rows hold the total
    // and at most three parameters.
    for (std::size_t i = 0; i < context->param_contents.size() && i + 1 < lines.size(); ++i) {
        UpgradeParamLine* row = lines[i + 1].Get();
        if (!row) continue;
        const ParamContext& param = context->param_contents[i];
        const double now = unit->GetParamValue(param.type, level, lineKey);
        const double bonus = unit->GetParamValue(param.type, level + add_levels, lineKey) - now;
        // The last argument tests the raw bonus, not its text, so a gain of 0.001 counts as a
        // change although it rounds to zero.
        row->Set(param.icon, TextLocalizer::Localize(param.textlocal), ConvertNumToString(now), ConvertNumToString(bonus), bonus != 0);
        row->GetGameObject()->SetActive(true);
    }
}

}  // namespace Windows::Upgrade

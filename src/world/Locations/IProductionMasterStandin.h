#pragma once
// Stands in for ProductionMaster until it lands; the locations controller then asks the
// production master itself and this file goes. Earns nothing: every income is 0.
#include "core/BigIntegerWrapper.h"
#include "core/Timer/DateTime.h"
#include "production/LocationKeys.h"
#include "production/Services/ProductionServices.h"

class IProductionMasterStandin {
public:
    virtual ~IProductionMasterStandin() = default;
    // The location's income over `seconds` at its active multiplier.
    virtual Utility::Datas::BigIntegerWrapper GetLocationIncomeForTime(const LocationKey&, const DateTime&, float) const { return {}; }
    // The same at the current location's passive multiplier (income while the game was away).
    virtual Utility::Datas::BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey&, const DateTime&, float) const {
        return {};
    }

    // The registered one, else the neutral one.
    static const IProductionMasterStandin& Get() {
        static const IProductionMasterStandin neutral;
        const IProductionMasterStandin* provided = ProductionServices::Get<IProductionMasterStandin>();
        return provided ? *provided : neutral;
    }
};

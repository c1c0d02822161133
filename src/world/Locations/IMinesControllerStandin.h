#pragma once
// Stands in for MinesController until it lands; the locations controller then calls the
// mines controller itself and this file goes. There are no shaft animations to stop yet.
#include "production/Services/ProductionServices.h"

class IMinesControllerStandin {
public:
    virtual ~IMinesControllerStandin() = default;
    // Stops the shafts' running moves before the location changes.
    virtual void KillAnimations() {}

    // The registered one, else the neutral one.
    static IMinesControllerStandin& Get() {
        static IMinesControllerStandin neutral;
        IMinesControllerStandin* provided = ProductionServices::Get<IMinesControllerStandin>();
        return provided ? *provided : neutral;
    }
};

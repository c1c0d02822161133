#include "production/Services/ProductionServices.h"

// The neutral services, and the step of a finished worker cycle, are registered with the
// container wherever production is linked.
#include "production/Services/IAnalyticEventsStandin.h"
#include "production/Services/ICardsControllerStandin.h"
#include "production/Services/IEffectSuperManagersControllerStandin.h"
#include "production/Services/IEquipmentEffectControllerStandin.h"
#include "production/Services/IPassiveBoostControllerStandin.h"
#include "production/Services/IPrestigeControllerStandin.h"
#include "production/IResearchBoostsStandin.h"
#include "production/Managers/WorkCompleteProcessor.h"
#include "production/Services/IAdsBonusControllerStandin.h"
#include "production/Services/IBoosterControllerStandin.h"
#include "production/Services/ICardsCollectionStandin.h"
#include "production/Services/IResearchLocationBonusStandin.h"
#include "production/Services/IShopDoublersStandin.h"
#include "production/Services/IUpgradeProductionWindowStandin.h"

Hollin::IApplicationContext* ProductionServices::Context() { return Hollin::ApplicationContext::GetContext(); }

#pragma once
// Every effect kind with its creator. Including this header registers them all with the
// container, together with the engine.
#include "supermanagers/Effects/EffectSuperManagersController.h"
#include "supermanagers/Effects/ModifierEffects.h"
#include "supermanagers/Effects/GameEffectWorld.h"
#include "supermanagers/Effects/PiggyBankEffect.h"
#include "supermanagers/Effects/SpecialEffects.h"
#include "supermanagers/Effects/TeleportEffects.h"

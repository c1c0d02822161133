/*
 * Points the back gesture at the ShopBoost window instead of the inherited reward kinds.
 */
#include "ui/Windows/Animators/ExecGetShopBoost.h"

#include "ui/Windows/Animators/ILockExitWindow.h"

void ExecGetShopBoost::BackClick() { CloseUnlessExitLocked(GetGameObject(), LockExitKind::ShopBoost); }

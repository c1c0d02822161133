#pragma once
// The pig a piggy-bank super manager carries above its head, hidden until its bank collects.
class Character;
class SuperManagerPigController;

namespace SuperManagerPigPrefab {
// Adds the pig to the figure once; the figure's existing pig is returned the second time.
SuperManagerPigController* Attach(Character* character);
}

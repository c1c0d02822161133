/*
 * Links each target key to the observer that counts for it. The template holds all the logic:
 * GetObserver finds the source controller in the container, builds the observer on it and keeps
 * both for later requests. The small final classes below only bind an observer type, a source type
 * and a key. The registrations at the end publish each of them under the common creator interface.
 */
#pragma once
// One creator per target key, each a bean of the container. A creator makes its observer on
// the first request, attached to the scene's source controller, and hands out the same one
// after; once the source is gone (another game scene) the next request makes a new one.
#include <memory>
#include <string>
#include <type_traits>

#include "core/DebugExtension.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/HollinException.h"
#include "platform/engine/Object.h"
#include "production/Mines/MinesController.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/PlayerTasks/PlayerTaskObservers.h"
#include "progression/Research/ResearchController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Locations/LocationsController.h"

namespace PlayerTask {

// TSource void: the source is not in the game yet and the observer stands alone.
template <typename TObserver, typename TSource>
class PlayerTaskObserverCreator : public IPlayerTaskObserverCreator {
public:
    // The same key is handed to the observer, which passes it to its subscribers with every
    // amount.
    explicit PlayerTaskObserverCreator(std::string targetKey) : m_TargetKey(std::move(targetKey)) {}

    const std::string& TargetKey() const override { return m_TargetKey; }

    // The creator owns the observer, so the returned pointer is valid only until a later call
    // replaces it or the creator is destroyed. Subscribers are not carried over: a callback added
    // before a scene change is lost with the old observer and has to be subscribed again on the
    // new one.
    IPlayerTaskObserver* GetObserver() override {
        // The branch not taken is never instantiated. This is needed because observers without a
        // source have a constructor that takes only the key, and the others take a source as well.
        if constexpr (std::is_void_v<TSource>) {
            if (!m_Observer) m_Observer = std::make_unique<TObserver>(m_TargetKey);
        } else {
            // An empty source reference also leads here, so after a failed lookup the next request
            // searches again and makes another observer.
            if (!m_Observer || !m_Source) {
                // The source must be stored first, since the observer's constructor attaches to it
                // straight away.
                m_Source = FindSource();
                m_Observer = std::make_unique<TObserver>(m_Source.Get(), m_TargetKey);
            }
        }
        return m_Observer.get();
    }

private:
    using Source = std::conditional_t<std::is_void_v<TSource>, engine::Component, TSource>;

    // For a void TSource the alias becomes engine::Component, which keeps a real class type in
    // this declaration and in m_Source; GetObserver does not call the function in that case.
    engine::Ref<Source> FindSource() {
        Source* source = nullptr;
        if (Hollin::IApplicationContext* context = Hollin::ApplicationContext::GetContext()) {
            // A HollinException from the lookup is turned into a null source, so the caller gets a
            // silent observer instead of an exception. Exceptions of other types pass through.
            try {
                source = context->GetBean<Source>();
            } catch (const Hollin::HollinException&) {
                source = nullptr;
            }
        }
        // A missing context and a failed lookup both end here. The null result is still usable,
        // because the observers' constructors skip the subscription when the source is null.
        if (!source)
            DebugExtension::LogError(*this, "no " + engine::ShortTypeName(typeid(Source)) + " in the scene: \"" + m_TargetKey + "\" counts nothing");
        return engine::Ref<Source>(source);
    }

    std::string m_TargetKey;
    std::unique_ptr<TObserver> m_Observer;
    // The source that m_Observer was built on. The two are set together, so testing this one tells
    // whether the observer still has something to listen to. It stays empty when TSource is void.
    engine::Ref<Source> m_Source;
};

class AchievementObserverCreator final : public PlayerTaskObserverCreator<AchievementObserver, AchievementController> {
public:
    // Inside the class the bare template name means the base with its arguments already filled in,
    // so they need not be repeated.
    AchievementObserverCreator() : PlayerTaskObserverCreator("Achievement") {}
};
class BoosterObserverCreator final : public PlayerTaskObserverCreator<BoosterObserver, BoosterController> {
public:
    BoosterObserverCreator() : PlayerTaskObserverCreator("Boosters") {}
};
// Listens to the same controller and event as ShaftObserverCreator. The two observers apply
// opposite location checks, so an added shaft counts under either "EventTrunk" or "Trunk".
class EventShaftObserverCreator final : public PlayerTaskObserverCreator<EventShaftObserver, MinesController> {
public:
    EventShaftObserverCreator() : PlayerTaskObserverCreator("EventTrunk") {}
};
class HardCurrencyObserverCreator final : public PlayerTaskObserverCreator<HardCurrencyObserver, HardCurrencyController> {
public:
    HardCurrencyObserverCreator() : PlayerTaskObserverCreator("HardCurrency") {}
};
// With a void source there is no lookup and no error in the log; the observer is made once and
// kept as long as the creator lives.
class InAppObserverCreator final : public PlayerTaskObserverCreator<InAppObserver, void> {
public:
    InAppObserverCreator() : PlayerTaskObserverCreator("InApp") {}
};
class LevelsSuperManagerObserverCreator final : public PlayerTaskObserverCreator<LevelsSuperManagerObserver, void> {
public:
    LevelsSuperManagerObserverCreator() : PlayerTaskObserverCreator("LevelsSuperManager") {}
};
class LevelUpResearchObserverCreator final : public PlayerTaskObserverCreator<LevelUpResearchObserver, ResearchController> {
public:
    LevelUpResearchObserverCreator() : PlayerTaskObserverCreator("LevelUpResearch") {}
};
// Uses MinesController too, but its upgrade event, whose amount can be more than 1.
class LevelUpTrunkObserverCreator final : public PlayerTaskObserverCreator<LevelUpTrunkObserver, MinesController> {
public:
    LevelUpTrunkObserverCreator() : PlayerTaskObserverCreator("LevelUpTrunk") {}
};
// Despite the key, the source is LocationsController: bought locations are counted here, not
// shafts.
class MineObserverCreator final : public PlayerTaskObserverCreator<MineObserver, LocationsController> {
public:
    MineObserverCreator() : PlayerTaskObserverCreator("Mine") {}
};
class PrestigeObserverCreator final : public PlayerTaskObserverCreator<PrestigeObserver, void> {
public:
    PrestigeObserverCreator() : PlayerTaskObserverCreator("Prestige") {}
};
class ShaftObserverCreator final : public PlayerTaskObserverCreator<ShaftObserver, MinesController> {
public:
    ShaftObserverCreator() : PlayerTaskObserverCreator("Trunk") {}
};
class SuperManagerObserverCreator final : public PlayerTaskObserverCreator<SuperManagerObserver, void> {
public:
    SuperManagerObserverCreator() : PlayerTaskObserverCreator("SuperManager") {}
};

// Every creator above has its own line here, naming the interface it is registered under; a new
// creator needs one as well.
HOLLIN_CLASS(AchievementObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(BoosterObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(EventShaftObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(HardCurrencyObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(InAppObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(LevelsSuperManagerObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(LevelUpResearchObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(LevelUpTrunkObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(MineObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(PrestigeObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(ShaftObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());
HOLLIN_CLASS(SuperManagerObserverCreator, .Controller().Implements<IPlayerTaskObserverCreator>());

}  // namespace PlayerTask

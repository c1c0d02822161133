#pragma once
// Currency icons that follow the current location: the location's coin everywhere, the running
// event's own coin on the event island. `IconEventCurrency` sits beside the event's currency
// counts and is set up by `IconEventCurrencyController` at the start of the game scene;
// `IconEventCurrencyInstantCash` is the small coin of the shop's instant-cash cards and sets
// itself up when it starts.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Image.h"
#include "production/LocationKeys.h"

class LocationsController;

class IIconEventCurrency {
public:
    virtual ~IIconEventCurrency() = default;
    // One-time set-up: finds the image and follows the location changes.
    virtual void Init() = 0;
};

class IconEventCurrency final : public engine::Component, public IIconEventCurrency {
public:
    // ---- set in the scene (the object's own image when not set) ----
    engine::Ref<ui::Image> m_Icon;

    void Init() override;
    // The sprite shown now (empty before the set-up).
    std::string Sprite() const;

protected:
    void OnDestroy() override { m_LocationChanged.Reset(); }

private:
    // Waits one frame for a locations controller that was not there at the set-up.
    void Update() override;
    void Subscribe(LocationsController& locations);
    void SetIcon();

    bool m_WaitsForController = false;
    engine::Subscription m_LocationChanged;
};

class IconEventCurrencyInstantCash final : public engine::Component {
public:
    // Which of the location's currency icons it shows.
    int m_IconIndex = 0;

    void UpdateSprite();

protected:
    void Start() override;
    void OnDestroy() override { m_LocationChanged.Reset(); }

private:
    void SetSprite(const LocationKey& key);

    engine::Subscription m_LocationChanged;
};

class IconEventCurrencyController final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    Hollin::InjectList<IIconEventCurrency> m_IconEventCurrencys{this};

    MasterFSM::OperationStatus Initing() override;
};

HOLLIN_CLASS(IconEventCurrency, .MonoController().NameByOlvane().Implements<IIconEventCurrency>());
HOLLIN_CLASS(IconEventCurrencyController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 7300));

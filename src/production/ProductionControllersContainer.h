#pragma once
// Files every production controller of the container under its group, once the container
// has injected the list.
#include <map>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "production/IProductionControllersContainer.h"

class ProductionControllersContainer final : public engine::Component,
                                             public Hollin::Injectable,
                                             public IProductionControllersContainer {
public:
    // The container's init method: builds the map from the injected list.
    void Init();
    IProductionController* GetProductionController(ProductionGroup group) override;

    // Every bean that implements IProductionController, in registration order.
    Hollin::InjectList<IProductionController> m_ProductionControllers{this};

private:
    std::map<ProductionGroup, IProductionController*> m_ControllersMap;
};

HOLLIN_CLASS(ProductionControllersContainer, .MonoController("", "Init")
                                                 .Implements<IProductionControllersContainer>()
                                                 .Method("Init", &ProductionControllersContainer::Init));

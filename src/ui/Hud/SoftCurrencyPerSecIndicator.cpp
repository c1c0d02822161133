/*
 * Shows the income text ProductionMaster gives, drawn at Init and again whenever the income or the
 * current location changes.
 */
#include "ui/Hud/SoftCurrencyPerSecIndicator.h"

#include "production/ProductionMaster.h"
#include "world/Locations/LocationsController.h"

void SoftCurrencyPerSecIndicator::Init() {
    CurrencyIndicator::Init();
    ShowIncome();
    if (ProductionMaster* master = ProductionMaster::Instance()) m_Income = master->OnIncomePerSecChanged.Subscribe([this] { ShowIncome(); });
    // Another location has another income, so the text is read again on a switch too.
    if (LocationsController* locations = LocationsController::Instance())
        m_Location = locations->OnLocationChange().Subscribe([this](const LocationKey&) { ShowIncome(); });
}

void SoftCurrencyPerSecIndicator::ShowIncome() {
    ProductionMaster* master = ProductionMaster::Instance();
    // Without a ProductionMaster the label keeps its last text.
    if (!master) return;
    SetAmount(Format(master->IncomePerSecondText()));
}

#pragma once
// Keeps parts of the interface closed until the player has come far enough, and opens them
// for good: the gates are built when the record is loaded and start watching the game in the
// start-up.
#include <memory>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "production/IMinesState.h"
#include "tutorial/Content/ContentBlocker.h"
#include "tutorial/Content/ContentBlockerConfig.h"
#include "tutorial/Content/ContentBlockerData.h"
#include "tutorial/Content/Conditions/ICondition.h"

namespace Content {

class IResearchWindowLocker;

class ContentBlockerController final : public SoloController<ContentBlockerController>,
                                       public IDataController,
                                       public MasterFSM::IControlEntity,
                                       public Hollin::Injectable {
public:
    static constexpr std::size_t kConfigsRead = 4;

    int LoadOrder() const override { return 12; }
    std::unique_ptr<Data> GetSave() override { return _data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "Content.ContentBlockerController"; }
    std::string RecordTypeName() const override { return ContentBlockerData().RecordTypeName(); }

    MasterFSM::OperationStatus Initing() override {
        Init();
        return MasterFSM::kDone;
    }
    void Init();

    const std::vector<std::unique_ptr<ContentBlocker>>& Blockers() const { return _blockers; }
    const ContentBlockerData& Record() const { return *_data; }
    // The research gate's condition, which the paid unlock of the lab completes.
    Conditions::ICondition* ResearchCondition() const { return _conditions.size() > 3 ? _conditions[3].get() : nullptr; }

    // Set where the scene is built: the save ids and actions of the gates, and the research lock.
    std::vector<ContentBlockerConfig> _configs;
    IResearchWindowLocker* _researchLocker = nullptr;

protected:
    void Awake() override { SetInstance(this); }

private:
    void Build();

    // The shaft gates' count; without the mines they wait for shafts that never come.
    Hollin::InjectOptional<IMinesState> m_Mines{this};

    std::unique_ptr<ContentBlockerData> _data = std::make_unique<ContentBlockerData>();
    std::vector<std::unique_ptr<Conditions::ICondition>> _conditions;
    std::vector<std::unique_ptr<ContentBlocker>> _blockers;
    bool m_Built = false;
};

HOLLIN_CLASS(ContentBlockerController,
             .MonoController().Implements<IDataController, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 2700));

}  // namespace Content

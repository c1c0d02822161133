#pragma once
// The unlock rule of fragments: a super manager the player does not own joins the collection
// as soon as 30 of its fragments are held, and those 30 are spent on it. The collection's
// own screens present every newcomer; the briefcase windows hold that presentation back
// until their opening has been shown.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/Event.h"

class NewManagerObserver final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    static constexpr int m_FragmentCount = 30;

    MasterFSM::OperationStatus Initing() override;

    // The rule for one (id, fragments held) report of the fragment store.
    void OnAddFragments(int id, int total);

private:
    engine::Subscription m_Subscription;
    Hollin::InjectOptional<SuperManagerFragmentController> m_Fragments{this};
};

HOLLIN_CLASS(NewManagerObserver, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameSceneEndPhase", 5470));

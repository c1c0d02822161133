#pragma once
// Holds the start scene back until the balance bundle is there; a failed request steps the
// start-up back, which asks again.
#include <functional>
#include <set>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/SceneStart/IStartLoadRequester.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Component.h"

class StartBalanceLoadRequester final : public engine::Component, public Hollin::Injectable, public IStartLoadRequester {
public:
    int Order() const override { return 5; }
    void StartLoad(std::function<void()> completeCallback) override;

private:
    void OnLoaded(const std::string& path);

    std::set<std::string> m_ElementsToLoad;
    std::function<void()> m_CompleteCallback;
    Hollin::Inject<IDataLoadRequester> m_DataLoadRequester{this};
};

HOLLIN_CLASS(StartBalanceLoadRequester, .MonoController().Implements<IStartLoadRequester>());

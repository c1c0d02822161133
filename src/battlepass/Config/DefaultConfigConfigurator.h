#pragma once
// The config of a pass the table lacks: it never starts a run.
#include "battlepass/Config/BattlePassConfig.h"

class DefaultConfigConfigurator {
public:
    static BattlePassConfig Configure() {
        BattlePassConfig config;
        config.m_IsDefault = true;
        return config;
    }
};

#pragma once
// The save record of the piggy banks: what each bank holds, what it pays out per coin and
// when its countdown ends, so a bank that has not paid out yet survives a restart.
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Timer/SerializedDateTime.h"
#include "data/BigIntegerWrapperJson.h"
#include "data/Data.h"
#include "production/LocationKeys.h"

class PiggyBankSavedLine final : public Data {
public:
    PiggyBankSavedLine() { SetDefault(); }
    Data& SetDefault() override {
        m_Amount = {};
        m_Multiplier = 0;
        return *this;
    }

    LineKey m_Line;
    LocationKey m_Location;
    Utility::Datas::BigIntegerWrapper m_Amount;
    float m_Multiplier = 0;
    // When the bank pays out.
    SerializedDateTime m_End;

    DATA_RECORD(PiggyBankSavedLine, "PiggyBankSavedLine", m_Line, m_Location, m_Amount, m_Multiplier, m_End)
};

class PiggyBanksData final : public Data {
public:
    PiggyBanksData() { SetDefault(); }
    Data& SetDefault() override {
        m_Lines.clear();
        return *this;
    }

    std::vector<PiggyBankSavedLine> m_Lines;

    DATA_RECORD(PiggyBanksData, "PiggyBanksData", m_Lines)
};
REGISTER_DATA_RECORD(PiggyBanksData);

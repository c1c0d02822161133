#pragma once
// Two integer bounds; whether they are inclusive is up to the user of the range.

namespace Utility::Datas {

struct Range {
    int m_BottomBound = 0;
    int m_TopBound = 0;

    int BottomBound() const { return m_BottomBound; }
    int TopBound() const { return m_TopBound; }
};

}  // namespace Utility::Datas

/*
 * Restores the order 0 <= m_MinSize <= m_FontSize <= m_MaxSize <= 300 after loading.
 */
#include "data/Localization/FontData.h"

#include <algorithm>

namespace Localization {

void FontData::OnAfterDeserialize() {
    // Must go first, as it bounds both other clamps: a stored 400 becomes 300, which forces
    // m_MaxSize to 300.
    m_FontSize = std::clamp(m_FontSize, 0, 300);
    m_MinSize = std::clamp(m_MinSize, 0, m_FontSize);
    m_MaxSize = std::clamp(m_MaxSize, m_FontSize, 300);
}

}  // namespace Localization

#include "core/Vectors.h"

#include "core/NumberCulture.h"
#include "core/TextUtility.h"

namespace Viduduvod::Extentions {

std::string Vectors::SerializableVector3::ToString() const {
    return TextUtility::Concat({"[", NumberCulture::General(x), ", ", NumberCulture::General(y), ", ", NumberCulture::General(z), "]"});
}

}  // namespace Viduduvod::Extentions

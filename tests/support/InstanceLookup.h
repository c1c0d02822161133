#pragma once
// Header only, for tests that link core: an `Instance()` keeps no pointer of its own, so a fake
// given to the container is what its callers get while it is given, and the real one after.
#include <gtest/gtest.h>

#include "core/Hollin/Beans.h"
#include "platform/engine/TypeName.h"

namespace testing_support {

// `instance` returns a T* (the real one, found or made); `makeFake` a second T, made only
// after the real one is in place.
template <typename T, typename Instance, typename MakeFake>
void ExpectInstanceAnswersWhatTheContainerOffers(Instance instance, MakeFake makeFake) {
    const std::string name = engine::FullTypeName(typeid(T));
    T* real = instance();
    ASSERT_TRUE(real) << name;
    T* fake = makeFake();
    ASSERT_NE(fake, real) << name;
    {
        auto entry = Hollin::Beans::Provide<T>(fake);
        EXPECT_EQ(instance(), fake) << name;
    }
    EXPECT_EQ(instance(), real) << name;
}

}  // namespace testing_support

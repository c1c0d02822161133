/*
 * Checks the text and level of logged lines, which start with the caller's class name without its
 * namespace, and the parsing that cuts a method name out of a full signature.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/DebugExtension.h"

namespace Sample {
struct WindowController {
    void Open() { DebugExtension::Log(*this, "open window Shop"); }
    // The method name is not passed in, yet it has to appear in the logged line.
    void ReadTable() { DebugExtension::LogErrorMethod(*this, "table == null"); }
};
}  // namespace Sample

TEST(DebugExtensionTest, FormatsWithShortClassNameAndCallingMethod) {
    testing_support::LogCapture log;
    Sample::WindowController c;
    c.Open();
    c.ReadTable();
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "WindowController >>> open window Shop");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[1].text, "WindowController.ReadTable >>> table == null");
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Error);
}

TEST(DebugExtensionTest, MethodNameFromSignature) {
    EXPECT_EQ(DebugExtension::MethodName("void A::B::Read(int) const"), "Read");
    // Template arguments are dropped, and the "::" inside the parameter list must not be taken for
    // the method's qualifier.
    EXPECT_EQ(DebugExtension::MethodName("int Parse<int>(std::string)"), "Parse");
    EXPECT_EQ(DebugExtension::MethodName("main"), "main");
}

#pragma once
// A test with the local backend running in-process on 127.0.0.1 with an ephemeral port, and
// a way to step frames until the network has answered: between frames it waits for network
// activity, never a fixed time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Backend.h"
#include "EngineFixture.h"
#include "platform/net/Http.h"

namespace testing_support {

class BackendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(m_Backend.Start());
    }
    void TearDown() override {
        m_Backend.Stop();
        EngineTest::TearDown();
    }

    // Frames of dt until `done`, at most `maxFrames`; false when it never came.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200, double dt = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Frames(1, dt);
            if (!done()) net::Http::Get().WaitForActivity(5);
        }
        return done();
    }
    std::string Url(const std::string& path) const { return m_Backend.Url() + path; }

    backend::Backend m_Backend{backend::Backend::Options{}};
};

}  // namespace testing_support

// The stack thread's start when the stack comes up slower than the caller waits.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "signalling/stack_thread.h"

namespace tovalin::sip {
namespace {

using namespace std::chrono_literals;

TEST(StackThread, AStartSlowerThanItsLimitFailsAsTimedOutTearsDownAndCanStartAgain) {
    StackThread stack;
    std::atomic<bool> tornDown{false};
    // The init stands for a slow stack bring-up (loading trust anchors on a loaded machine).
    const int err = stack.start(
        [] {
            std::this_thread::sleep_for(300ms);
            return 0;
        },
        [&] { tornDown = true; }, 20ms);
    EXPECT_EQ(err, ETIMEDOUT);
    EXPECT_TRUE(tornDown.load());
    EXPECT_FALSE(stack.running());
    EXPECT_FALSE(stack.post([] {}));

    EXPECT_EQ(stack.start([] { return 0; }, {}, 5s), 0);
    std::atomic<bool> ran{false};
    EXPECT_TRUE(stack.run([&] { ran = true; }, 5s));
    EXPECT_TRUE(ran.load());
    stack.stop([] {});
    EXPECT_FALSE(stack.running());
}

}  // namespace
}  // namespace tovalin::sip

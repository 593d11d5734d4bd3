// The worker pool: calls stuck on one mount hold up only that mount's later calls, and its threads are few.
#include "platform/runtime/workerpool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, CallsStuckOnOneMountHoldUpOnlyThatMountsLaterCalls)
{
    platform::WorkerPool &pool = platform::WorkerPool::shared();
    ASSERT_TRUE(pool.idleWithin(10s));
    std::mutex mutex;
    std::condition_variable answered;
    bool answering = false;
    std::atomic<int> stuckDone { 0 }, elsewhereDone { 0 };
    const int threadsBefore = pool.threads();
    // One call more than the dead share has threads: the last waits its turn.
    for (int call = 0; call <= platform::WorkerPool::ThreadsPerMount; ++call) {
        pool.run("/mnt/dead", [&] {
            std::unique_lock lock(mutex);
            answered.wait(lock, [&] { return answering; });
            ++stuckDone;
        });
    }
    pool.run("/", [&] { ++elsewhereDone; });
    EXPECT_TRUE(pool.waitUntil(10s, [&] { return elsewhereDone == 1; })) << "a call elsewhere was held up";
    EXPECT_LE(pool.threads() - threadsBefore, platform::WorkerPool::ThreadsPerMount + 1);
    EXPECT_EQ(pool.jobs(), platform::WorkerPool::ThreadsPerMount + 1);

    {
        const std::lock_guard lock(mutex);
        answering = true;
    }
    answered.notify_all();
    EXPECT_TRUE(pool.idleWithin(10s));
    EXPECT_EQ(stuckDone, platform::WorkerPool::ThreadsPerMount + 1) << "every call runs in the end";
}

} // namespace

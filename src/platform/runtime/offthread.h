// Work that may wait for a device or a share, run on a thread of its own so that the window's
// thread never waits in the kernel.
#pragma once

#include <QFuture>
#include <QPromise>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace platform {

namespace offthread {
// How many threads run work now (tests wait for it to reach 0).
inline std::atomic<int> underWay { 0 };
// Told each time a thread's work has ended.
inline std::mutex endedMutex;
inline std::condition_variable ended;
} // namespace offthread

// Waits up to limit for future to finish, without processing events; whether it did.
inline bool finishesWithin(const QFuture<void> &future, std::chrono::milliseconds limit)
{
    std::unique_lock lock(offthread::endedMutex);
    return offthread::ended.wait_for(lock, limit, [&future] { return future.isFinished(); });
}

// Runs work on a new thread and returns its future: its result, or what it threw. The thread is
// never waited for: a call stuck in the kernel (a share that stopped answering) holds only itself,
// and the program can still end. Whatever work captures lives until it returns.
template <typename Work> QFuture<std::invoke_result_t<Work>> runOffThread(Work work)
{
    using Result = std::invoke_result_t<Work>;
    QPromise<Result> promise;
    QFuture<Result> future = promise.future();
    promise.start();
    ++offthread::underWay;
    try {
        std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
            {
                // Owned here, so that what work holds is released before the thread counts as ended.
                QPromise<Result> told = std::move(promise);
                Work job = std::move(work);
                try {
                    if constexpr (std::is_void_v<Result>)
                        job();
                    else
                        told.addResult(job());
                } catch (...) { // handed to the thread that waits, which meets it as it would there
                    told.setException(std::current_exception());
                }
                told.finish();
            }
            --offthread::underWay;
            { // taken, so that a waiter between its look and its wait is not missed
                const std::lock_guard lock(offthread::endedMutex);
            }
            offthread::ended.notify_all();
        }).detach();
    } catch (...) {
        --offthread::underWay;
        throw;
    }
    return future;
}

} // namespace platform

// Work that may wait for a device or a share, run by the worker pool so that the window's thread
// never waits in the kernel.
#pragma once

#include "platform/filesystem/filename.h"
#include "platform/filesystem/mounts.h"
#include "platform/runtime/workerpool.h"

#include <QFuture>
#include <QPromise>
#include <QString>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

// The worker pool's mount for path (absolute): the mount point of the file system that holds it,
// so that a share that stopped answering holds up only its own calls.
inline std::string mountOf(const QString &path)
{
    return mountPointOf(path).toStdString();
}

// The same for a path as the file system holds it.
inline std::string mountOf(const std::string &path)
{
    return mountOf(decodeFileName(QByteArrayView(path)));
}

// An answer within this time (the input target: nearly every call on a local disk) is waited for
// without processing events.
constexpr std::chrono::milliseconds QuickAnswer { 5 };

// Waits up to limit for future to finish, without processing events; whether it did.
inline bool finishesWithin(const QFuture<void> &future, std::chrono::milliseconds limit)
{
    return WorkerPool::shared().waitUntil(limit, [&future] { return future.isFinished(); });
}

// Runs work for mount and returns its future: its result, or what it threw. Nothing waits for it:
// a call stuck in the kernel holds only its thread, and the program can still end. Whatever work
// holds is released on the worker before the future counts as finished, so a file it holds is
// never closed on the thread that waits for it.
template <typename Work> QFuture<std::invoke_result_t<Work>> runOffThread(const std::string &mount, Work work)
{
    using Result = std::invoke_result_t<Work>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    WorkerPool::shared().run(mount, [promise, work = std::move(work)]() mutable {
        std::exception_ptr thrown;
        std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
        try {
            auto job = std::move(work);
            if constexpr (std::is_void_v<Result>) {
                job();
                result = true;
            } else {
                result.emplace(job());
            }
        } catch (...) { // handed to the thread that waits, which meets it as it would there
            thrown = std::current_exception();
        }
        if (thrown)
            promise->setException(thrown);
        else if constexpr (!std::is_void_v<Result>)
            promise->addResult(std::move(*result));
        promise->finish();
    });
    return future;
}

// Releases held (an open file or directory) on a worker of mount, since closing on a share waits
// for the share too: the release is waited for only as long as a quick answer takes, with no
// events processed, and otherwise left to its worker.
template <typename Held> void releaseOffThread(const std::string &mount, Held held)
{
    finishesWithin(runOffThread(mount, [held = std::move(held)]() mutable { held = {}; }), QuickAnswer);
}

// Drops future, and the result it may hold (an open file, a directory being read), on a worker of
// mount, so that closing them never waits on the window's thread.
template <typename Result> void dropOffThread(const std::string &mount, QFuture<Result> future)
{
    runOffThread(mount, [future = std::move(future)]() mutable { future = {}; });
}

} // namespace platform

// Threads are started on demand for a mount, up to its share of them, and end once idle for a while.
#include "platform/runtime/workerpool.h"

#include <thread>
#include <utility>

namespace platform {

WorkerPool &WorkerPool::shared()
{
    static auto *pool = new WorkerPool; // leaked on purpose: detached threads use it to the end
    return *pool;
}

void WorkerPool::run(const std::string &mount, std::function<void()> job)
{
    std::unique_lock lock(mutex);
    Lane &lane = lanes[mount];
    lane.queued.push_back(std::move(job));
    ++jobCount;
    if (lane.idle > 0) {
        given.notify_all();
        return;
    }
    if (lane.threads >= ThreadsPerMount)
        return; // taken by one of the mount's threads once it is free
    ++lane.threads;
    ++threadCount;
    try {
        std::thread([this, mount] { work(mount); }).detach();
    } catch (...) {
        --lane.threads;
        --threadCount;
        lane.queued.pop_back();
        --jobCount;
        throw;
    }
}

void WorkerPool::work(const std::string &mount)
{
    std::unique_lock lock(mutex);
    Lane &lane = lanes[mount]; // a map's elements stay where they are
    for (;;) {
        if (lane.queued.empty()) {
            ++lane.idle;
            const bool woken = given.wait_for(lock, IdleLife, [&lane] { return !lane.queued.empty(); });
            --lane.idle;
            if (!woken)
                break;
        }
        std::function<void()> job = std::move(lane.queued.front());
        lane.queued.pop_front();
        lock.unlock();
        job();
        job = nullptr; // whatever it held is released here, off the window's thread
        lock.lock();
        --jobCount;
        ended.notify_all();
    }
    --lane.threads;
    --threadCount;
}

int WorkerPool::jobs() const
{
    const std::lock_guard lock(mutex);
    return jobCount;
}

int WorkerPool::threads() const
{
    const std::lock_guard lock(mutex);
    return threadCount;
}

bool WorkerPool::idleWithin(std::chrono::milliseconds limit)
{
    return waitUntil(limit, [this] { return jobCount == 0; });
}

bool WorkerPool::waitUntil(std::chrono::milliseconds limit, const std::function<bool()> &test)
{
    std::unique_lock lock(mutex);
    return ended.wait_for(lock, limit, test);
}

} // namespace platform

// The threads that make calls which may wait for a device or a share: a few per mount, reused, so
// that calls stuck on a share that stopped answering hold up only that share's later calls.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace platform {

class WorkerPool
{
public:
    // At most this many threads work for one mount at a time; its further calls wait their turn.
    static constexpr int ThreadsPerMount = 4;
    // A thread with nothing to do for this long ends.
    static constexpr std::chrono::seconds IdleLife { 5 };

    // The program's one pool. It is never destroyed: a thread stuck in the kernel may outlive main().
    static WorkerPool &shared();

    // Runs job on a thread working for mount (a mount point, or "" for work on no mounted file
    // system). Every job runs in the end, in the order given for one mount; nothing waits for it here.
    void run(const std::string &mount, std::function<void()> job);

    // How many jobs are given and not yet ended, and how many threads exist.
    int jobs() const;
    int threads() const;
    // Waits up to limit, without processing events, until every job has ended; whether they did.
    bool idleWithin(std::chrono::milliseconds limit);
    // Waits up to limit until test() holds, woken each time a job ends; whether it held.
    bool waitUntil(std::chrono::milliseconds limit, const std::function<bool()> &test);

private:
    WorkerPool() = default;
    struct Lane
    {
        std::deque<std::function<void()>> queued;
        int threads = 0; // working for this mount, busy or idle
        int idle = 0;
    };
    void work(const std::string &mount);

    mutable std::mutex mutex;
    std::condition_variable given; // a job was queued
    std::condition_variable ended; // a job ended
    std::map<std::string, Lane> lanes;
    int jobCount = 0;
    int threadCount = 0;
};

} // namespace platform

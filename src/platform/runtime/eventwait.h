// Waiting on the window's thread for work done off it, with the window's events processed meanwhile.
#pragma once

#include "platform/runtime/offthread.h"

#include <QFuture>
#include <QList>

#include <chrono>
#include <functional>

class QEventLoop;

namespace platform {

// What a wait throws when it ends before its answer came: a newer request took its place, or the
// program is closing. Handlers end quietly on it (applyFaultPolicy).
struct WaitStopped
{
};

// One requester's waits: a run time's file calls, the navigator's directory readings. While a wait
// lasts, every event is processed, as a yield does: the window repaints, its controls answer and
// closing works. The window's requests never start a wait inside another one: a newer request
// stops the wait in progress and is carried out once it has ended.
class EventWait
{
public:
    // How long a wait lasts before the pointer shows that the program is busy and the notice is told.
    static constexpr std::chrono::milliseconds NoticeDelay { 500 };

    enum class Ended { Answered, Stopped, TimedOut };

    EventWait() = default;
    EventWait(const EventWait &) = delete;
    EventWait &operator=(const EventWait &) = delete;

    // Called with true once a wait has lasted NoticeDelay, and with false when that wait ends.
    void setNotice(std::function<void(bool waiting)> notice) { onNotice = std::move(notice); }

    // Waits QuickAnswer for future to finish, without processing events, so that events keep the
    // order they would have without a thread; then processes events until it has (Answered), stop()
    // is called or the application quits (Stopped), or limit passes (TimedOut; no limit when zero).
    Ended wait(const QFuture<void> &future, std::chrono::milliseconds limit = std::chrono::milliseconds::zero());
    // Runs call for the file system mounted at mount (see mountOf()) off the window's thread and
    // waits for it: its result, or what it threw. Throws WaitStopped when the wait ends first; the
    // result that comes later is dropped off the window's thread.
    template <typename Call> auto answer(const std::string &mount, Call call) -> std::invoke_result_t<Call>;
    // Ends every wait of this requester now in progress, each with Stopped.
    void stop();
    // Whether a wait of this requester is in progress.
    bool inProgress() const { return !loops.isEmpty(); }

private:
    std::function<void(bool)> onNotice;
    QList<QEventLoop *> loops; // the waits in progress, innermost last
    unsigned generation = 0;   // counts the stops
};

template <typename Call> auto EventWait::answer(const std::string &mount, Call call) -> std::invoke_result_t<Call>
{
    auto future = runOffThread(mount, std::move(call));
    if (wait(QFuture<void>(future)) != Ended::Answered) {
        dropOffThread(mount, std::move(future));
        throw WaitStopped {};
    }
    if constexpr (std::is_void_v<std::invoke_result_t<Call>>)
        future.waitForFinished(); // rethrows what the call threw
    else
        return future.takeResult();
}

} // namespace platform

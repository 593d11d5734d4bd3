// A wait is a nested event loop that the answer, a stop, the time limit or the application's end quits.
#include "platform/runtime/eventwait.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

namespace platform {

EventWait::Ended EventWait::wait(const QFuture<void> &future, std::chrono::milliseconds limit)
{
    if (finishesWithin(future, QuickAnswer))
        return Ended::Answered;
    const unsigned started = generation;
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);

    bool noticed = false;
    QTimer notice;
    notice.setSingleShot(true);
    QObject::connect(&notice, &QTimer::timeout, [&] {
        noticed = true;
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); // busy, yet the window answers
        if (onNotice)
            onNotice(true);
    });
    notice.start(NoticeDelay);

    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        timedOut = true;
        loop.quit();
    });
    if (limit > std::chrono::milliseconds::zero())
        deadline.start(limit);

    loops.append(&loop);
    loop.exec(); // returns at once when the application is quitting
    loops.removeOne(&loop);
    if (noticed) {
        QGuiApplication::restoreOverrideCursor();
        if (onNotice)
            onNotice(false);
    }
    if (generation != started)
        return Ended::Stopped; // an answer that came as well is dropped
    if (future.isFinished())
        return Ended::Answered;
    return timedOut ? Ended::TimedOut : Ended::Stopped;
}

void EventWait::stop()
{
    ++generation;
    for (QEventLoop *loop : std::as_const(loops))
        loop->quit();
}

} // namespace platform

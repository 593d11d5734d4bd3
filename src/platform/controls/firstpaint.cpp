// Watches one widget for its first paint, then queues the work and goes.
#include "platform/controls/firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace platform {

FirstPaint::FirstPaint(QWidget &widget, std::function<void()> work)
    : QObject(&widget)
    , work(std::move(work))
{
    widget.installEventFilter(this);
}

void FirstPaint::then(QWidget &widget, std::function<void()> work)
{
    new FirstPaint(widget, std::move(work)); // a child of the widget until it has been painted
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        QTimer::singleShot(0, watched, std::move(work)); // after the paint, which goes on unchanged
        watched->removeEventFilter(this);
        deleteLater();
    }
    return false;
}

} // namespace platform

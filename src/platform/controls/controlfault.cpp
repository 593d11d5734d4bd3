// The control fault event, of a type of its own registered with Qt once.
#include "platform/controls/controlfault.h"

#include "platform/fileruntime/runtimeerror.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

namespace platform {

ControlFault::ControlFault(std::exception_ptr fault)
    : QEvent(eventType())
    , thrown(std::move(fault))
{
}

QEvent::Type ControlFault::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void ControlFault::send(QWidget &control, std::exception_ptr fault)
{
    ControlFault event(fault);
    QCoreApplication::sendEvent(control.window(), &event);
    if (event.taken)
        return;
    // A fault no window takes would vanish, and the program would go on as if nothing had failed.
    const RunTimeError error = runTimeErrorOf(fault);
    qFatal("a fault reached no window that reports it: %s %s", error.message().c_str(), error.reason().c_str());
}

} // namespace platform

// How the window's and its controls' handlers meet failure (runHandler), and the event that carries
// a fault to the window: the one place that receives them, which ends the program with the report.
#pragma once

#include "platform/runtime/faultpolicy.h"

#include <QEvent>

#include <exception>
#include <utility>

class QWidget;

namespace platform {

class ControlFault final : public QEvent
{
public:
    explicit ControlFault(std::exception_ptr fault);

    static QEvent::Type eventType();
    // Sends fault to control's window at once. Unless the window takes it (asks for fault()), the
    // program ends with the fault on standard error: a fault never vanishes. Qt's own handling
    // counts every event of a registered type as handled, so that cannot tell.
    static void send(QWidget &control, std::exception_ptr fault);

    // The fault, for the window that reports it; a fault nobody asked for counts as not taken.
    std::exception_ptr fault() const
    {
        taken = true;
        return thrown;
    }

private:
    std::exception_ptr thrown;
    mutable bool taken = false;
};

// Runs one of widget's event handlers under the fault policy (applyFaultPolicy): a run-time error
// goes to onError, and a fault to widget's window as a ControlFault.
template <typename Handler, typename OnError> void runHandler(QWidget &widget, Handler &&handler, OnError &&onError)
{
    applyFaultPolicy(std::forward<Handler>(handler), std::forward<OnError>(onError),
                     [&widget](std::exception_ptr fault) { ControlFault::send(widget, std::move(fault)); });
}

// The same for a handler that reads nothing the user chose: a run-time error there is a fault too.
template <typename Handler> void runHandler(QWidget &widget, Handler &&handler)
{
    runHandler(widget, std::forward<Handler>(handler),
               [&widget](const RunTimeError &error) { ControlFault::send(widget, std::make_exception_ptr(error)); });
}

} // namespace platform

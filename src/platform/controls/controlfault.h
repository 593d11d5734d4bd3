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
    // Sends fault to control's window at once. A window that does not take it ends the program
    // with the fault on standard error: a fault never vanishes.
    static void send(QWidget &control, std::exception_ptr fault);

    std::exception_ptr fault() const { return thrown; }

private:
    std::exception_ptr thrown;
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

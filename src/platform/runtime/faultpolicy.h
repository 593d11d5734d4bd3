// How every handler meets failure: a run-time error is about what the user asked for and is
// reported, so the program goes on; a wait that was stopped means the user moved on or the program
// is closing, so the handler just ends; anything else is a fault that ends it with the report.
#pragma once

#include "platform/fileruntime/runtimeerror.h"
#include "platform/runtime/eventwait.h"

#include <exception>
#include <utility>

namespace platform {

// Runs handler; a run-time error it throws goes to onError, a stopped wait nowhere, anything else
// to onFault as it was thrown. Nothing escapes into the event loop. The program's one place that
// tells these apart: every event handler, and every failure handed back from another thread
// (rethrown by QFuture::result()), goes through here.
template <typename Handler, typename OnError, typename OnFault>
void applyFaultPolicy(Handler &&handler, OnError &&onError, OnFault &&onFault)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const RunTimeError &error) {
        onError(error);
    } catch (const WaitStopped &) {
    } catch (...) {
        onFault(std::current_exception());
    }
}

} // namespace platform

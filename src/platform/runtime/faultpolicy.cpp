// The report for a fault, whatever was thrown.
#include "platform/runtime/faultpolicy.h"

#include <new>

namespace platform {

// Rethrows fault and catches it from most specific to least: a RunTimeError comes back unchanged,
// std::bad_alloc becomes OutOfMemory, and anything else InternalError, carrying what() when it
// derives from std::exception.
RunTimeError faultReport(std::exception_ptr fault)
{
    try {
        std::rethrow_exception(std::move(fault));
    } catch (const RunTimeError &error) {
        return error;
    } catch (const std::bad_alloc &) {
        return RunTimeError(RunTimeError::OutOfMemory);
    } catch (const std::exception &unexpected) {
        return RunTimeError(RunTimeError::InternalError, {}, unexpected.what());
    } catch (...) {
        return RunTimeError(RunTimeError::InternalError);
    }
}

} // namespace platform

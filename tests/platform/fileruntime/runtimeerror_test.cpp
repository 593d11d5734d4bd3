// The run-time error that stands for whatever was thrown.
#include "platform/fileruntime/runtimeerror.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

using platform::RunTimeError;

// runTimeErrorOf must keep a RunTimeError's number and reason. It maps bad_alloc to OutOfMemory
// with an empty reason, a logic_error to InternalError carrying its message, and a thrown int to
// InternalError with an empty reason.
TEST(RunTimeErrorOf, NamesEveryFaultAsTheReportShowsIt)
{
    const struct
    {
        std::exception_ptr fault;
        int number;
        std::string reason;
    } cases[] = {
        { std::make_exception_ptr(RunTimeError(RunTimeError::DeviceIOError, "/a", "lost")), RunTimeError::DeviceIOError, "lost" },
        { std::make_exception_ptr(std::bad_alloc()), RunTimeError::OutOfMemory, "" },
        { std::make_exception_ptr(std::logic_error("in a list")), RunTimeError::InternalError, "in a list" },
        { std::make_exception_ptr(42), RunTimeError::InternalError, "" },
    };
    for (const auto &c : cases) {
        const RunTimeError report = platform::runTimeErrorOf(c.fault);
        EXPECT_EQ(report.number(), c.number);
        EXPECT_EQ(report.reason(), c.reason);
    }
}

} // namespace

// Numbered files: opening, positioned reads and closing, and the errors each can raise.
#include "platform/fileruntime/filetable.h"
#include "platform/fileruntime/runtimeerror.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using platform::FileTable;
using platform::RunTimeError;

// Runs action and returns the number of the RunTimeError it throws, or 0 when it returns normally.
// Exceptions of any other type pass on to the test.
int errorNumberOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const RunTimeError &error) {
        return error.number();
    }
    return 0;
}

// Byte i is the low eight bits of i*7+1, so neighbouring positions hold different values. For
// example, i=36 gives 253 and i=37 gives 260, which wraps to 4.
std::vector<std::uint8_t> counting(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

TEST(FileTable, ReadsBytesByOneBasedPosition)
{
    testsupport::TempDir dir;
    // Positions 4096 and 4097 fall on either side of a 4096-byte boundary, and position p must
    // always read bytes[p-1].
    const auto bytes = counting(10000); // more than one cached block
    const std::string path = dir.write("screen.scr", bytes);
    FileTable files;
    files.open(1, path);
    std::uint8_t byte = 0xAA;
    for (long position : { 1L, 2L, 4096L, 4097L, 6912L, 10000L, 5L }) {
        EXPECT_TRUE(files.get(1, position, byte));
        EXPECT_EQ(byte, bytes[static_cast<std::size_t>(position - 1)]) << position;
    }
    // 10001 is one past the last byte of the 10000-byte file. get returns false there and
    // overwrites the byte with 0.
    EXPECT_FALSE(files.get(1, 10001, byte));
    EXPECT_EQ(byte, 0) << "past the end";
    EXPECT_FALSE(files.get(1, 1'000'000, byte));
    EXPECT_EQ(byte, 0) << "far past the end";
}

TEST(FileTable, EmptyFileReadsAsZeros)
{
    testsupport::TempDir dir;
    FileTable files;
    files.open(1, dir.write("empty.scr", {}));
    // 0xAA is a sentinel, so the check passes only if get writes 0 for an empty file; the return
    // value is not looked at.
    std::uint8_t byte = 0xAA;
    files.get(1, 1, byte);
    EXPECT_EQ(byte, 0);
}

TEST(FileTable, OpeningANumberTwiceFailsAndLeaksNothing)
{
    testsupport::TempDir dir;
    const std::string first = dir.write("a.scr", counting(10));
    const std::string second = dir.write("b.scr", counting(10));
    FileTable files;
    files.open(1, first);
    // The second open on number 1 must throw FileAlreadyOpen without opening b.scr. The descriptor
    // counts show none on b.scr and still one on a.scr.
    EXPECT_EQ(errorNumberOf([&] { files.open(1, second); }), RunTimeError::FileAlreadyOpen);
    EXPECT_EQ(testsupport::descriptorsOpenOn(second), 0);
    EXPECT_EQ(testsupport::descriptorsOpenOn(first), 1);
    EXPECT_EQ(files.openCount(), 1);
    std::uint8_t byte = 0;
    files.get(1, 1, byte);
    EXPECT_EQ(byte, 1) << "the first file is still the one open";
    // closeAll releases both the descriptor and the number, so number 1 can then be opened on the
    // other file.
    files.closeAll();
    EXPECT_EQ(testsupport::descriptorsOpenOn(first), 0);
    EXPECT_FALSE(files.isOpen(1));
    files.open(1, second); // free again
}

TEST(FileTable, OpensReadOnlyAndCreatesNothing)
{
    testsupport::TempDir dir;
    const std::string missing = dir.path() + "/missing.scr";
    FileTable files;
    // A missing file gives FileNotFound, and the exists check that follows shows open created
    // nothing. A missing directory inside the path gives PathNotFound instead.
    EXPECT_EQ(errorNumberOf([&] { files.open(1, missing); }), RunTimeError::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(errorNumberOf([&] { files.open(1, dir.path() + "/no/such/dir.scr"); }), RunTimeError::PathNotFound);
    EXPECT_EQ(files.openCount(), 0);

    // A file that may not be written opens all the same.
    const std::string readOnly = dir.write("ro.scr", counting(3));
    ::chmod(readOnly.c_str(), 0444);
    // Mode 0444 removes write permission, yet open must still succeed, so it may ask only for
    // reading.
    files.open(1, readOnly);
    files.closeAll();
}

TEST(FileTable, RefusesWhatIsNotARegularFileWithoutOpeningIt)
{
    testsupport::TempDir dir;
    const std::string fifo = dir.path() + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> watched { fifo };
    const std::string device = dir.path() + "/null"; // a device of our own, so no one else opens it
    // mknod may be refused without privilege. In that case only the fifo is watched, and the
    // device path is skipped further down because it does not exist.
    if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0)
        watched.push_back(device);
    // Opening a device can have effects of its own, so the type is checked before any open.
    const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify, 0);
    for (const std::string &path : watched)
        ASSERT_GE(::inotify_add_watch(inotify, path.c_str(), IN_OPEN), 0) << path;

    const std::string sub = dir.makeDirectory("sub");
    FileTable files;
    for (const std::string &path : { fifo, device, sub, std::string("/dev/null"), std::string("/dev/zero") }) {
        if (!std::filesystem::exists(path))
            continue;
        const int openBefore = testsupport::descriptorsOpenOn(path); // the standard streams may be on /dev/null
        EXPECT_EQ(errorNumberOf([&] { files.open(1, path); }), RunTimeError::PathFileAccessError) << path;
        // The descriptor count after the refused open must equal the count before it, so the
        // refusal leaves no descriptor behind.
        EXPECT_EQ(testsupport::descriptorsOpenOn(path), openBefore) << path;
    }
    EXPECT_EQ(files.openCount(), 0);
    char events[4096];
    // With IN_NONBLOCK set, read returns -1 when no event is queued. A positive count means one of
    // the watched paths was opened.
    EXPECT_LT(::read(inotify, events, sizeof events), 0) << "a pipe or device was opened";
    ::close(inotify);
}

TEST(FileTable, BadNumbersAndPositions)
{
    testsupport::TempDir dir;
    const std::string path = dir.write("a.scr", counting(10));
    FileTable files;
    std::uint8_t byte = 0;
    // Both numbers tried on either side, 0 and 512, are refused, and an empty name gets the same
    // error.
    EXPECT_EQ(errorNumberOf([&] { files.open(0, path); }), RunTimeError::BadFileNameOrNumber);
    EXPECT_EQ(errorNumberOf([&] { files.open(512, path); }), RunTimeError::BadFileNameOrNumber);
    EXPECT_EQ(errorNumberOf([&] { files.open(1, ""); }), RunTimeError::BadFileNameOrNumber);
    // get on a number that is not open gives BadFileNameOrNumber, just as get on number 2 does
    // later. Position 0 on an open number gives BadRecordNumber because positions start at 1.
    EXPECT_EQ(errorNumberOf([&] { files.get(1, 1, byte); }), RunTimeError::BadFileNameOrNumber) << "not open";
    files.open(1, path);
    EXPECT_EQ(errorNumberOf([&] { files.get(1, 0, byte); }), RunTimeError::BadRecordNumber);
    EXPECT_EQ(errorNumberOf([&] { files.get(2, 1, byte); }), RunTimeError::BadFileNameOrNumber);
}

TEST(FileTable, KeepsReadingAFileRemovedWhileOpen)
{
    testsupport::TempDir dir;
    const auto bytes = counting(6912);
    const std::string path = dir.write("gone.scr", bytes);
    FileTable files;
    files.open(1, path);
    // The file is removed after it was opened. Reading position 6912 must still give bytes[6911],
    // so reads go through the descriptor already held rather than the name.
    std::filesystem::remove(path);
    std::uint8_t byte = 0;
    files.get(1, 6912, byte);
    EXPECT_EQ(byte, bytes[6911]);
}

// Each cause gets its own advice; an errno value stands only for itself.
TEST(RunTimeErrorAdvice, FollowsTheCauseNotAnErrnoValue)
{
    // Each case's advice must contain one of these two fragments.
    const std::string changed = "changed while it was being opened", refused = "will not open this for reading";
    const struct
    {
        RunTimeError error;
        // References the locals above, which outlive the loop that reads them.
        const std::string &advice;
    } cases[] = {
        { RunTimeError(RunTimeError::PathFileAccessError, "/a", {}, RunTimeError::Cause::ReplacedWhileOpened), changed },
        { RunTimeError::fromErrno(EAGAIN, "/a"), refused }, // a real EAGAIN is no replaced file
        { RunTimeError::fromErrno(EINVAL, "/a"), refused },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.error.number(), RunTimeError::PathFileAccessError);
        // The check is containment through find, not equality, so the advice may carry more text.
        EXPECT_NE(std::string(c.error.advice()).find(c.advice), std::string::npos) << c.error.advice();
    }
}

} // namespace

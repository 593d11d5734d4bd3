// Run-time error numbers, their messages and the mapping of system failures onto them.
#include "platform/fileruntime/runtimeerror.h"

#include "platform/fileruntime/translatable.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

// what() carries the fixed message for the number. The system's reason, the path, the cause and
// the subject are kept beside it for advice() and for reports.
RunTimeError::RunTimeError(int number, std::string path, std::string reason, Cause cause, Subject subject)
    : std::runtime_error(messageFor(number))
    , numberValue(number)
    , pathValue(std::move(path))
    , reasonValue(std::move(reason))
    , causeValue(cause)
    , subjectValue(subject)
{
}

const char *RunTimeError::messageFor(int number)
{
    // Only the numbers in Number have a message of their own.
    switch (number) {
    case OutOfMemory: return TRANSLATABLE("RunTimeError", "Out of memory");
    case InternalError: return TRANSLATABLE("RunTimeError", "Internal error");
    case BadFileNameOrNumber: return TRANSLATABLE("RunTimeError", "Bad file name or number");
    case FileNotFound: return TRANSLATABLE("RunTimeError", "File not found");
    case FileAlreadyOpen: return TRANSLATABLE("RunTimeError", "File already open");
    case DeviceIOError: return TRANSLATABLE("RunTimeError", "Device I/O error");
    case BadRecordNumber: return TRANSLATABLE("RunTimeError", "Bad record number");
    case TooManyFiles: return TRANSLATABLE("RunTimeError", "Too many files");
    case DeviceUnavailable: return TRANSLATABLE("RunTimeError", "Device unavailable");
    case PermissionDenied: return TRANSLATABLE("RunTimeError", "Permission denied");
    case PathFileAccessError: return TRANSLATABLE("RunTimeError", "Path/File access error");
    case PathNotFound: return TRANSLATABLE("RunTimeError", "Path not found");
    }
    // Any other int reaches this, for example a number built outside the enum.
    return TRANSLATABLE("RunTimeError", "Application-defined or object-defined error");
}

const char *RunTimeError::advice() const
{
    // InternalError, FileAlreadyOpen and BadRecordNumber have no case here, so they take the
    // sentence at the end.
    switch (numberValue) {
    case OutOfMemory: return TRANSLATABLE("RunTimeError", "The computer ran out of memory: close other programs and try again.");
    case BadFileNameOrNumber: return TRANSLATABLE("RunTimeError", "The file's name cannot be used as it is: rename the file or move it to a shorter path.");
    case FileNotFound: return TRANSLATABLE("RunTimeError", "The file no longer exists: it may have been moved, renamed or deleted, so choose another.");
    case DeviceIOError: return TRANSLATABLE("RunTimeError", "The disk could not be read: check that it is still connected and not damaged, then try again.");
    case TooManyFiles: return TRANSLATABLE("RunTimeError", "Too many files are open on this computer: close some programs and try again.");
    case DeviceUnavailable: return TRANSLATABLE("RunTimeError", "The drive is not available: check that it is connected or inserted, then choose it again.");
    case PermissionDenied:
        // Only permission errors look at the subject: a folder needs different advice from a file.
        if (subjectValue == Subject::Folder)
            return TRANSLATABLE("RunTimeError", "You don't have permission to open this folder: ask its owner for access, or choose another.");
        return TRANSLATABLE("RunTimeError", "You don't have permission to read this file: ask its owner for access, or copy it to a place where you can.");
    case PathNotFound: return TRANSLATABLE("RunTimeError", "The folder no longer exists: it may have been moved, renamed or deleted, so choose another.");
    case PathFileAccessError:
        // One number for every way a path can be unusable as a file: each cause has its own advice.
        switch (causeValue) {
        case Cause::NotARegularFile: return TRANSLATABLE("RunTimeError", "This is not a screen file but a device, a pipe or a socket: choose a file instead.");
        case Cause::Folder: return TRANSLATABLE("RunTimeError", "This is a folder, not a screen file: open it in the folder list instead.");
        case Cause::LinkLoop: return TRANSLATABLE("RunTimeError", "This name is a link that leads back to itself, or through too many other links: choose what it should lead to instead.");
        case Cause::InUse: return TRANSLATABLE("RunTimeError", "The system is using this file and will not let it be read now: try again later, or choose another.");
        case Cause::ReplacedWhileOpened: return TRANSLATABLE("RunTimeError", "The file changed while it was being opened: choose it again.");
        case Cause::Unstated: return TRANSLATABLE("RunTimeError", "The system will not open this for reading: choose another file.");
        }
    }
    return TRANSLATABLE("RunTimeError", "Something went wrong inside Tarnvel itself: please start it again.");
}

RunTimeError RunTimeError::fromErrno(int errnoValue, const std::string &path, Subject subject)
{
    // Starts as error 75 with no stated cause. Values that map to a number of their own keep the
    // Unstated cause. EISDIR, ELOOP, EBUSY and ETXTBSY stay 75 but record why, and any unlisted
    // errno stays 75, Unstated. For example, openRegularFile passes EISDIR for a folder, giving 75
    // with Cause::Folder and the advice to use the folder list.
    int number = PathFileAccessError;
    Cause cause = Cause::Unstated;
    switch (errnoValue) {
    case ENOENT: number = FileNotFound; break;
    case ENOTDIR: number = PathNotFound; break;
    case EACCES:
    case EPERM:
    case EROFS: number = PermissionDenied; break;
    case ENAMETOOLONG: number = BadFileNameOrNumber; break;
    case EMFILE:
    case ENFILE: number = TooManyFiles; break;
    case EIO: number = DeviceIOError; break;
    case ENXIO:
    case ENODEV: number = DeviceUnavailable; break;
    case ENOMEM: number = OutOfMemory; break;
    // The rest: the path cannot be used as asked, for a cause some errno values tell.
    case EISDIR: cause = Cause::Folder; break;
    case ELOOP: cause = Cause::LinkLoop; break;
    case EBUSY:
    case ETXTBSY: cause = Cause::InUse; break;
    default: break;
    }
    // The reason is the system's own text for errnoValue, as strerror gives it.
    return RunTimeError(number, path, std::strerror(errnoValue), cause, subject);
}

RunTimeError runTimeErrorOf(std::exception_ptr thrown)
{
    try {
        // Rethrowing lets the catch clauses classify the value. Their order matters: RunTimeError
        // derives from std::runtime_error, so it must be caught before std::exception.
        std::rethrow_exception(std::move(thrown));
    } catch (const RunTimeError &error) {
        return error;
    } catch (const std::bad_alloc &) {
        return RunTimeError(RunTimeError::OutOfMemory);
    } catch (const std::exception &unexpected) {
        // The exception's own text is kept as the reason, so the report still says what happened.
        return RunTimeError(RunTimeError::InternalError, {}, unexpected.what());
    } catch (...) {
        // A thrown value that is not a std::exception has no text to keep, so the error carries
        // none.
        return RunTimeError(RunTimeError::InternalError);
    }
}

} // namespace platform

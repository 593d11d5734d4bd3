// What the navigator is asked to do, as plain values: each gesture, drop or start becomes one, and
// a newer one takes the place of one still waited for.
#pragma once

#include "platform/filesystem/mounts.h"

#include <QString>

#include <variant>

namespace request {

// The drive list's choice: the directory list goes to the drive's current directory. A drive that
// cannot be entered leaves the lists where they were, with no message.
struct Drive
{
    platform::MountedDrive drive;
};

// Who asked for a directory: a user's failure to enter it is reported; the start and a return from
// a directory whose rest failed to be read are not, and give way to anything else asked meanwhile.
enum class By { User, Start, GoingBack };

// The directory list enters path, with root at the top of its chain.
struct Folder
{
    QString path;
    QString root;
    By by = By::User;
};

// The name selected in the file list is to be shown, by the click's steps.
struct Chosen
{
};

// What becomes of a file the file list does not show (hidden, or gone): a dropped one only shows
// the navigator on its directory; one the desktop handed over is opened by its path.
enum class Unlisted { ShowNavigator, OpenByPath };

// A file or directory dropped on the window or handed over at start (absolute, its exact bytes): a
// directory is opened in the navigator, a file selected in the file list and shown.
struct Path
{
    QString path;
    Unlisted unlisted = Unlisted::ShowNavigator;
};

// A file handed over that the file list does not show, shown by its path.
struct ByPath
{
    QString path;
};

using Request = std::variant<Drive, Folder, Chosen, Path, ByPath>;

// Whether request shows a file, which a drawing in progress must stop for.
inline bool showsAFile(const Request &request)
{
    return std::holds_alternative<Chosen>(request) || std::holds_alternative<ByPath>(request);
}

} // namespace request

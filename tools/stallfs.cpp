// A file system for the tests and the bench that shows a folder, as sshfs would show a share, and stops answering
// on command: it reads one command a line on standard input.
//   stall all                     every call waits until "answer"
//   stall read OFFSET [NAME]      reads from OFFSET on (of NAME only, if given) wait until "answer"
//   slow read MILLISECONDS        every read waits that long, then answers
//   fail read OFFSET              reads from OFFSET on fail with EIO
//   stall list [AFTER]            listings of folders (but the next AFTER ones) wait until "answer"
//   fail list                     listings of folders fail with EIO
//   tell listings                 writes how many folders were listed so far on standard output
//   answer                        everything answers again at once
// At the end of its input it answers everything, unmounts and ends, so that a test that fails or
// crashes never leaves a client waiting.
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace {

std::string source;     // the folder shown
std::string mountPoint;

struct Commands
{
    std::mutex mutex;
    std::condition_variable answered;
    bool stallAll = false;
    long stallReadFrom = -1; // -1: reads answer
    std::string stallReadName;
    long failReadFrom = -1;
    int slowRead = 0;
    bool stallList = false;
    long listedFreely = 0; // the listing after which listings wait
    bool failList = false;
    long listings = 0;
} commands;

std::string real(const char *path) { return source + path; }

// Waits while stalled() holds, until "answer".
template <typename Stalled> void waitWhile(Stalled stalled)
{
    std::unique_lock lock(commands.mutex);
    commands.answered.wait(lock, stalled);
}

void waitIfAllStalled() { waitWhile([] { return !commands.stallAll; }); }

void *init(fuse_conn_info *, fuse_config *config)
{
    // Every lookup and every read reaches this file system, as on a share that is asked each time.
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->direct_io = 1;
    return nullptr;
}

int getattr(const char *path, struct stat *info, fuse_file_info *)
{
    waitIfAllStalled();
    return ::lstat(real(path).c_str(), info) == 0 ? 0 : -errno;
}

int readdir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t offset, fuse_file_info *, fuse_readdir_flags)
{
    {
        std::unique_lock lock(commands.mutex);
        if (offset == 0)
            ++commands.listings; // a listing's first part: the rest comes from the library's buffer
        const long listing = commands.listings;
        commands.answered.wait(lock, [listing] { return !commands.stallAll && !(commands.stallList && listing > commands.listedFreely); });
        if (commands.failList)
            return -EIO;
    }
    DIR *dir = ::opendir(real(path).c_str());
    if (!dir)
        return -errno;
    while (const dirent *entry = ::readdir(dir)) {
        struct stat info {};
        info.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        fill(buffer, entry->d_name, &info, 0, fuse_fill_dir_flags {});
    }
    ::closedir(dir);
    return 0;
}

int open(const char *path, fuse_file_info *file)
{
    waitIfAllStalled();
    const int descriptor = ::open(real(path).c_str(), O_RDONLY);
    if (descriptor < 0)
        return -errno;
    file->fh = static_cast<uint64_t>(descriptor);
    return 0;
}

int read(const char *path, char *buffer, size_t size, off_t offset, fuse_file_info *file)
{
    int slow = 0;
    {
        std::unique_lock lock(commands.mutex);
        const std::string name = std::strrchr(path, '/') + 1;
        commands.answered.wait(lock, [&] {
            const bool readStalled = commands.stallReadFrom >= 0 && offset >= commands.stallReadFrom
                && (commands.stallReadName.empty() || commands.stallReadName == name);
            return !commands.stallAll && !readStalled;
        });
        if (commands.failReadFrom >= 0 && offset >= commands.failReadFrom)
            return -EIO;
        slow = commands.slowRead;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(slow));
    const ssize_t got = ::pread(static_cast<int>(file->fh), buffer, size, offset);
    return got < 0 ? -errno : static_cast<int>(got);
}

int release(const char *, fuse_file_info *file)
{
    ::close(static_cast<int>(file->fh));
    return 0;
}

int statfs(const char *path, struct statvfs *info)
{
    waitIfAllStalled();
    return ::statvfs(real(path).c_str(), info) == 0 ? 0 : -errno;
}

void obey(const std::string &line)
{
    std::istringstream words(line);
    std::string verb, what;
    words >> verb >> what;
    std::lock_guard lock(commands.mutex);
    if (verb == "stall" && what == "all")
        commands.stallAll = true;
    else if (verb == "stall" && what == "read") {
        words >> commands.stallReadFrom;
        std::getline(words >> std::ws, commands.stallReadName);
    } else if (verb == "slow" && what == "read")
        words >> commands.slowRead;
    else if (verb == "fail" && what == "read")
        words >> commands.failReadFrom;
    else if (verb == "stall" && what == "list") {
        long after = 0;
        words >> after;
        commands.stallList = true;
        commands.listedFreely = commands.listings + after;
    }
    else if (verb == "fail" && what == "list")
        commands.failList = true;
    else if (verb == "tell" && what == "listings") {
        std::printf("%ld\n", commands.listings);
        std::fflush(stdout);
    } else if (verb == "answer") {
        commands.stallAll = commands.stallList = commands.failList = false;
        commands.stallReadFrom = commands.failReadFrom = -1;
        commands.slowRead = 0;
    } else
        std::fprintf(stderr, "stallfs: unknown command: %s\n", line.c_str());
    commands.answered.notify_all();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: stallfs FOLDER MOUNT-POINT SHARE-NAME\n");
        return 2;
    }
    source = argv[1];
    mountPoint = argv[2];
    // Shown in the mount table as sshfs shows a share: type fuse.sshfs, the share's name as device.
    const std::string options = std::string("fsname=") + argv[3] + ",subtype=sshfs";
    char *arguments[] = { argv[0], const_cast<char *>("-o"), const_cast<char *>(options.c_str()), nullptr };
    fuse_args args = FUSE_ARGS_INIT(3, arguments);
    fuse_operations operations {};
    operations.init = init;
    operations.getattr = getattr;
    operations.readdir = readdir;
    operations.open = open;
    operations.read = read;
    operations.release = release;
    operations.statfs = statfs;
    fuse *fs = fuse_new(&args, &operations, sizeof operations, nullptr);
    if (!fs || fuse_mount(fs, mountPoint.c_str()) != 0) {
        std::fprintf(stderr, "stallfs: cannot mount %s\n", mountPoint.c_str());
        return 1;
    }
    std::thread([] {
        for (std::string line; std::getline(std::cin, line);)
            obey(line);
        obey("answer");
        // Unmounting ends the loop's reads of the device; any call still under way fails.
        ::umount2(mountPoint.c_str(), MNT_DETACH);
        std::fflush(nullptr);
        ::_exit(0);
    }).detach();
    std::printf("mounted\n");
    std::fflush(stdout);
    fuse_loop_mt(fs, 0);
    fuse_unmount(fs);
    fuse_destroy(fs);
    return 0;
}

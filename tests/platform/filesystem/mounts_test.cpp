// Which mounts are drives, which drive holds a path, and where moving to a drive goes.
#include "platform/filesystem/mounts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// One table row: the mount point, its source, its filesystem type, and whether isBrowsableMount
// should accept it.
struct MountCase
{
    const char *root, *device, *type;
    bool browsable;
};

class Mounts : public ::testing::TestWithParam<MountCase>
{
};

TEST_P(Mounts, OnlyRealStorageIsADrive)
{
    const MountCase &c = GetParam();
    EXPECT_EQ(platform::isBrowsableMount(c.root, c.device, c.type), c.browsable) << c.root;
}

// Type alone does not decide. vfat is accepted under /media but refused at /boot/efi, while tmpfs,
// proc, cgroup2 and a loop-mounted squashfs are refused at every root listed.
INSTANTIATE_TEST_SUITE_P(Table, Mounts,
                         ::testing::Values(MountCase { "/", "overlay", "overlay", true },
                                           MountCase { "/", "/dev/sda1", "ext4", true },
                                           MountCase { "/home", "/dev/sda2", "ext4", true },
                                           MountCase { "/media/anna/DISK", "/dev/sdb1", "vfat", true },
                                           MountCase { "/run/media/anna/DISK", "/dev/sdc1", "exfat", true },
                                           MountCase { "/mnt/share", "server:/export", "nfs4", true },
                                           MountCase { "/proc", "proc", "proc", false },
                                           MountCase { "/sys/fs/cgroup", "cgroup", "cgroup2", false },
                                           MountCase { "/dev/shm", "tmpfs", "tmpfs", false },
                                           MountCase { "/run/user/1000", "tmpfs", "tmpfs", false },
                                           MountCase { "/tmp", "tmpfs", "tmpfs", false },
                                           MountCase { "/snap/core/1", "/dev/loop0", "squashfs", false },
                                           MountCase { "/boot/efi", "/dev/sda3", "vfat", false }),
                         [](const auto &info) { // "ext4OnHome", "tmpfsOnRunUser1000"
                             // Builds a test name from the type, then "On", then each alphanumeric
                             // run of the root with its first letter raised. For example, tmpfs on
                             // /run/user/1000 gives "tmpfsOnRunUser1000".
                             std::string name = std::string(info.param.type) + "On";
                             bool wordStart = true;
                             for (const char *c = info.param.root; *c; ++c) {
                                 // Any character that is not alphanumeric, such as a slash, colon
                                 // or dot, is left out and starts a new word.
                                 if (!std::isalnum(static_cast<unsigned char>(*c)))
                                     wordStart = true;
                                 else {
                                     name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                                     wordStart = false;
                                 }
                             }
                             // "/" has no alphanumeric characters, so "Root" is appended. The two
                             // root rows still get different names because their types differ:
                             // overlayOnRoot and ext4OnRoot.
                             return info.param.root == std::string("/") ? name + "Root" : name;
                         });

// Each drive gets the given root as both its first and third member and a default second member.
QList<platform::MountedDrive> drives(const QStringList &roots)
{
    QList<platform::MountedDrive> list;
    for (const QString &root : roots)
        list.append({ root, {}, root });
    return list;
}

// The longest root that is a whole-component prefix wins. "/homework/x" goes to "/homework" (index
// 3) rather than "/home", and "/home/anna" goes to "/home" (1). A path that no root covers, such
// as "/etc" against only "/home", gives -1.
TEST(Drives, TheLongestMountPointHoldsAPath)
{
    const auto list = drives({ "/", "/home", "/home/anna/usb", "/homework" });
    EXPECT_EQ(platform::driveHolding(list, "/etc"), 0);
    EXPECT_EQ(platform::driveHolding(list, "/home"), 1);
    EXPECT_EQ(platform::driveHolding(list, "/home/anna"), 1);
    EXPECT_EQ(platform::driveHolding(list, "/home/anna/usb/pics"), 2);
    EXPECT_EQ(platform::driveHolding(list, "/homework/x"), 3);
    EXPECT_EQ(platform::driveHolding(drives({ "/home" }), "/etc"), -1);
}

// Only the drive that holds the working directory takes it as current. Every other drive keeps its
// own root.
TEST(Drives, TheWorkingDirectoryIsTheCurrentDirectoryOfItsDriveOnly)
{
    auto list = drives({ "/", "/home", "/media/DISK" });
    platform::assignCurrentDirectories(list, "/home/anna/screens");
    EXPECT_EQ(list[0].current, "/");
    EXPECT_EQ(list[1].current, "/home/anna/screens");
    EXPECT_EQ(list[2].current, "/media/DISK");
}

TEST(Drives, ThisMachineHasItsRootAsADrive)
{
    // Reads the live mount table of the machine, so the only checks are that "/" is held and that
    // each display text begins with its root.
    const auto list = platform::systemDrives("/");
    ASSERT_FALSE(list.isEmpty());
    EXPECT_GE(platform::driveHolding(list, "/"), 0);
    for (const platform::MountedDrive &drive : list)
        EXPECT_TRUE(drive.displayText().startsWith(drive.root));
}

TEST(Drives, TheMountHoldingAPathIsItsLongestMountPointAlongThePath)
{
    // /proc is a mount of its own wherever this test can read the mount table.
    EXPECT_EQ(platform::mountPointOf("/proc/self/status"), "/proc");
    EXPECT_EQ(platform::mountPointOf("/proc"), "/proc");
    // "/processes" begins with the characters "/proc" but is not below it, so a match must end at
    // a path separator.
    EXPECT_NE(platform::mountPointOf("/processes"), "/proc") << "a longer name is no path below it";
    EXPECT_EQ(platform::mountPointOf("/"), "/");
}

} // namespace

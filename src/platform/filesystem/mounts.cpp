// Finding the drives on a Linux machine from its mount table.
#include "platform/filesystem/mounts.h"

#include "platform/filesystem/filename.h"
#include "platform/filesystem/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

struct Mount
{
    QString root;
    QByteArray device;
    QByteArray type;
};

// A field of the mount table, where the kernel writes space, tab, newline and backslash as octal escapes.
QByteArray unescaped(QByteArrayView field)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool octal = true;
            int value = 0;
            for (int k = 1; k <= 3; ++k) {
                const char digit = field[i + k];
                octal = octal && digit >= '0' && digit <= '7';
                value = value * 8 + (digit - '0');
            }
            if (octal) {
                bytes.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        bytes.append(field[i]);
    }
    return bytes;
}

// The browsable mounts in the kernel's mount table, in its order. Reading the table asks no file
// system anything, so a share that stopped answering is listed like any other.
QList<Mount> browsableMounts()
{
    QList<Mount> mounts;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return mounts;
    // ID PARENT MAJOR:MINOR ROOT MOUNT-POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER-OPTIONS
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 5 || separator + 2 >= fields.size())
            continue;
        Mount mount { decodeFileName(unescaped(fields[4])), unescaped(fields[separator + 2]), unescaped(fields[separator + 1]) };
        if (isBrowsableMount(mount.root, QString::fromLocal8Bit(mount.device), QString::fromLatin1(mount.type)))
            mounts.append(mount);
    }
    return mounts;
}

// A name in /dev/disk/by-label, where udev writes unsafe bytes as \xHH.
QByteArray labelOf(const QByteArray &name)
{
    QByteArray label;
    for (qsizetype i = 0; i < name.size(); ++i) {
        bool hex = false;
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            const int value = name.mid(i + 2, 2).toInt(&hex, 16);
            if (hex) {
                label.append(static_cast<char>(value));
                i += 3;
            }
        }
        if (!hex)
            label.append(name[i]);
    }
    return label;
}

} // namespace

QString MountedDrive::displayText() const
{
    return label.isEmpty() ? root : root + QStringLiteral(" [") + label + QLatin1Char(']');
}

bool isBrowsableMount(const QString &root, const QString &device, const QString &fileSystemType)
{
    if (root == QLatin1String("/"))
        return true;
    static const QStringList systemTrees { "/proc", "/sys", "/dev", "/run", "/snap", "/var/lib/docker", "/boot/efi" };
    for (const QString &tree : systemTrees) {
        if (isWithin(root, tree) && !isWithin(root, QStringLiteral("/run/media")))
            return false;
    }
    static const QStringList networkTypes { "nfs", "nfs4", "cifs", "smbfs", "fuse.sshfs", "9p" };
    if (networkTypes.contains(fileSystemType))
        return true;
    static const QStringList memoryTypes { "tmpfs", "ramfs", "squashfs", "overlay", "devtmpfs" };
    return device.startsWith(QLatin1String("/dev/")) && !memoryTypes.contains(fileSystemType);
}

QList<MountedDrive> systemDrives(const QString &workingDirectory)
{
    QList<MountedDrive> drives;
    for (const Mount &mount : browsableMounts()) {
        const QString &root = mount.root;
        if (std::any_of(drives.cbegin(), drives.cend(), [&root](const MountedDrive &d) { return d.root == root; }))
            continue; // the same mount point mounted over itself
        drives.append(MountedDrive { root, {}, root });
    }
    // Every directory this process can reach lies under its root, so there is always a drive to choose.
    const QString top = QStringLiteral("/");
    if (std::none_of(drives.cbegin(), drives.cend(), [&top](const MountedDrive &d) { return d.root == top; }))
        drives.append(MountedDrive { top, {}, top });
    std::sort(drives.begin(), drives.end(), [](const MountedDrive &a, const MountedDrive &b) { return a.root < b.root; });
    assignCurrentDirectories(drives, workingDirectory);
    return drives;
}

QHash<QString, QString> volumeLabels()
{
    // Each label is a link to its device; a mount names its device by any path that leads there.
    QHash<QString, QString> labelOfDevice;
    const QDir labels(QStringLiteral("/dev/disk/by-label"));
    for (const QString &name : labels.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        labelOfDevice.insert(QFileInfo(labels.filePath(name)).canonicalFilePath(), QString::fromUtf8(labelOf(QFile::encodeName(name))));
    QHash<QString, QString> found;
    if (labelOfDevice.isEmpty())
        return found;
    for (const Mount &mount : browsableMounts()) {
        if (!mount.device.startsWith("/dev/"))
            continue;
        const QString label = labelOfDevice.value(QFileInfo(QFile::decodeName(mount.device)).canonicalFilePath());
        if (!label.isEmpty())
            found.insert(mount.root, label);
    }
    return found;
}

QString mountPointOf(const QString &path)
{
    // Each line's mount point alone, compared as bytes: this runs before every call that may wait.
    const QByteArray target = encodeFileName(path);
    QByteArray best("/");
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return decodeFileName(best);
    const QByteArray all = table.readAll();
    for (qsizetype start = 0; start < all.size();) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        // ID PARENT MAJOR:MINOR ROOT MOUNT-POINT ...: the mount point is the fifth field.
        qsizetype from = start;
        for (int field = 0; field < 4 && from >= 0 && from < end; ++field) {
            from = all.indexOf(' ', from);
            from = from >= 0 && from < end ? from + 1 : -1;
        }
        const qsizetype to = from >= 0 ? all.indexOf(' ', from) : -1;
        if (to > from && to < end) {
            const QByteArray point = unescaped(QByteArrayView(all).sliced(from, to - from));
            const bool holds = target == point || (target.startsWith(point) && (point.endsWith('/') || target.at(point.size()) == '/'));
            if (point.size() > best.size() && holds)
                best = point;
        }
        start = end + 1;
    }
    return decodeFileName(best);
}

int driveHolding(const QList<MountedDrive> &drives, const QString &path)
{
    int best = -1;
    for (int i = 0; i < drives.size(); ++i) {
        if (isWithin(path, drives[i].root) && (best < 0 || drives[i].root.size() > drives[best].root.size()))
            best = i;
    }
    return best;
}

void assignCurrentDirectories(QList<MountedDrive> &drives, const QString &workingDirectory)
{
    const int holder = driveHolding(drives, workingDirectory);
    for (int i = 0; i < drives.size(); ++i)
        drives[i].current = i == holder ? workingDirectory : drives[i].root;
}

} // namespace platform

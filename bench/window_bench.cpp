// The speed of the real window on a real X server, against the render's own pacing (its floor)
// and a minimal window, printed as one table. Run through bench/run, which starts the X server.
#include "e2e/stallingshare.h"
#include "inputprobe.h"
#include "leastdrawing.h"
#include "listing.h"
#include "platform/controls/dirlistbox.h"
#include "platform/controls/filelistbox.h"
#include "platform/controls/picturebox.h"
#include "platform/runtime/qtruntime.h"
#include "screen/screenlayout.h"
#include "shares.h"
#include "startup.h"
#include "userrender.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Renders = 5;
// The runs on other paths and platforms vary more from run to run, so they take more renders.
constexpr int ChildRenders = 9;
constexpr int BitmapYields = screen::ScreenWidth * screen::ScreenHeight;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

// The pacing alone: every yield's sleep of both passes, with nothing drawn or read.
double floorSeconds(double &pass1)
{
    platform::QtRunTime runtime;
    const auto start = Clock::now();
    for (int i = 0; i < BitmapYields; ++i)
        runtime.Sleep(0);
    pass1 = seconds(start);
    for (int i = 0; i < screen::CellColumns * screen::CellRows; ++i)
        runtime.Sleep(2);
    return seconds(start);
}

struct Render
{
    double whole = 0, pass1 = 0, pass2Cpu = 0;
    int frames = 0; // the frames the window system asked the window for (Wayland's frame callbacks)
};

// Counts the update requests a window is sent: on Wayland, one for each frame the compositor asks for.
class FrameCounter : public QObject
{
public:
    int frames = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        frames += event->type() == QEvent::UpdateRequest;
        return QObject::eventFilter(watched, event);
    }
};

class Bench
{
public:
    // With direct set, pixels go straight into the backing store where that applies; without,
    // through Qt's paint cycle.
    explicit Bench(const std::string &directory, bool direct = true)
    {
        window.findChild<platform::PictureBox *>(QStringLiteral("pb"))->setDirectDrawing(direct);
        window.Form_Load();
        // Under tools/waylandsession, as the session asks: where the compositor does not tile
        // windows itself (GNOME Shell), a maximised one asks for it.
        if (qEnvironmentVariable("WAYLANDSESSION_WINDOW") == QLatin1String("maximised"))
            window.showMaximized();
        else
            window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was never shown");
        window.findChild<platform::DirListBox *>(QStringLiteral("Dir1"))->setPath(QString::fromStdString(directory));
        files = window.findChild<platform::FileListBox *>(QStringLiteral("File1"));
        files->selectionModel()->setCurrentIndex(files->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    }

    // One whole render from the selection; with split, the first pass is timed too (a timer
    // that counts the yields costs a little, so the whole is timed without it).
    Render render(bool split)
    {
        Render r;
        int yields = 0;
        double pass2Start = 0, cpuAtPass2 = 0;
        QTimer counter;
        QObject::connect(&counter, &QTimer::timeout, [&] {
            if (++yields == BitmapYields) {
                pass2Start = seconds(start);
                cpuAtPass2 = cpuSeconds();
            }
        });
        if (split)
            counter.start(0);
        FrameCounter frames;
        window.windowHandle()->installEventFilter(&frames);
        start = Clock::now();
        emit files->Click();
        r.whole = seconds(start);
        r.frames = frames.frames;
        if (split) {
            r.pass1 = pass2Start;
            r.pass2Cpu = (cpuSeconds() - cpuAtPass2) / (r.whole - pass2Start);
        }
        return r;
    }

    QPoint clientCorner() { return window.centralWidget()->mapToGlobal(QPoint(4, 4)); }
    int blockSize() { return window.findChild<platform::PictureBox *>(QStringLiteral("pb"))->blocks().multiple(); }

private:
    frmMain window;
    platform::FileListBox *files = nullptr;
    Clock::time_point start;
};

std::string writeScreen(const std::string &directory)
{
    std::filesystem::create_directories(directory);
    std::ofstream out(directory + "/bench.scr", std::ios::binary);
    for (int i = 0; i < screen::ScreenFileBytes; ++i)
        out.put(char(i * 37 + i / 256));
    return directory;
}

void row(const char *figure, const std::string &measured, const std::string &target, bool met)
{
    std::printf("| %s | %s | %s | %s |\n", figure, measured.c_str(), target.c_str(), target.empty() ? "" : met ? "yes" : "**no**");
}

std::string format(const char *pattern, double a, double b = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const std::string work = std::filesystem::temp_directory_path() / ("tarnvel-bench-" + std::to_string(QCoreApplication::applicationPid()));
    const std::string screens = writeScreen(work + "/screens");

    // With --renders, the same program measures only its render against its floor (with --painted,
    // through Qt's paint cycle), and the least drawing on the same platform: run again on another
    // platform, or on the other path. Prints both ratios.
    if (argc > 1 && std::string(argv[1]) == "--renders") {
        Bench bench(screens, !(argc > 2 && std::string(argv[2]) == "--painted"));
        std::vector<double> ratios, leastRatios, frameIntervals;
        for (int i = 0; i < ChildRenders; ++i) {
            double pass1 = 0;
            const double floor = floorSeconds(pass1);
            const Render render = bench.render(false);
            ratios.push_back(render.whole / floor);
            // A pixel drawn at a yield reaches the compositor with the next frame: it waits at most
            // the time between two frames.
            frameIntervals.push_back(render.frames > 0 ? render.whole / render.frames : 0);
            // On Wayland the least drawing commits a frame per pixel, which takes the compositor
            // many times the render: once is enough to show where it stands.
            if (render.frames == 0 || leastRatios.empty())
                leastRatios.push_back((floor - pass1 + leastDrawingSeconds(bench.blockSize())) / floor);
        }
        std::filesystem::remove_all(work);
        std::printf("%f %f %f %d\n", median(ratios), median(leastRatios), median(frameIntervals) * 1e3, bench.blockSize());
        return 0;
    }

    // With --listing, only the listing of a huge directory, three times.
    if (argc > 1 && std::string(argv[1]) == "--listing") {
        for (int i = 0; i < 3; ++i) {
            const Listing listing = listHugeDirectory(work + "/huge");
            std::printf("listed in %.2f s, longest stall %.0f ms, %.1f MiB above an empty folder\n", listing.listedSeconds,
                        listing.longestStall * 1e3, listing.memoryAboveMiB);
        }
        std::filesystem::remove_all(work);
        return 0;
    }

    std::vector<double> floors, floors1, wholes, ratios, pass1s, pass2Cpus, latencies, leastRatios;
    {
        Bench bench(screens);
        for (int i = 0; i < Renders; ++i) {
            double floor1 = 0;
            const double floor = floorSeconds(floor1);
            floors.push_back(floor);
            floors1.push_back(floor1);
            const Render whole = bench.render(false);
            wholes.push_back(whole.whole);
            ratios.push_back(whole.whole / floor);
            const Render split = bench.render(true);
            pass1s.push_back(split.pass1);
            pass2Cpus.push_back(split.pass2Cpu);
            // Pass 2's floor with the least drawing of pass 1 in place of pass 1's.
            leastRatios.push_back((floor - floor1 + leastDrawingSeconds()) / floor);
        }
        const QPoint corner = bench.clientCorner();
        InputProbe probe(corner.x(), corner.y());
        probe.start();
        for (int i = 0; i < 2; ++i)
            bench.render(false);
        latencies = probe.stop();
    }

    // Every platform and desktop scale users have, each in a child of its own with the least drawing
    // at its pace beside it. bench/run measures Wayland's on compositors of its own.
    const auto rendersOn = [](const char *platform, QStringList options, const char *scale = "1") {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList { QStringLiteral("--renders") } + options);
        child.waitForFinished(-1);
        const QList<QByteArray> ratios = child.readAllStandardOutput().trimmed().split(' ');
        return std::pair(ratios.value(0).toDouble(), ratios.value(1).toDouble());
    };
    struct Platform
    {
        const char *name, *platform, *scale;
        double ratio = 0, least = 0;
    };
    std::vector<Platform> platforms { { "X11, 100 %", "xcb", "1" }, { "X11, 125 %", "xcb", "1.25" }, { "X11, 150 %", "xcb", "1.5" },
                                      { "X11, 200 %", "xcb", "2" } };
    platforms.push_back({ "offscreen", "offscreen", "1" });
    for (Platform &p : platforms)
        std::tie(p.ratio, p.least) = rendersOn(p.platform, {}, p.scale);
    const double paintedRatio = rendersOn("xcb", { QStringLiteral("--painted") }).first;

    // The real program as a user starts it, at 100 % and 200 %, from the open of its file to the close.
    const std::string users = work + "/user";
    std::filesystem::create_directories(users);
    std::filesystem::copy_file(screens + "/bench.scr", users + "/a.scr");
    std::filesystem::copy_file(screens + "/bench.scr", users + "/b.scr");
    const auto paced = [] {
        double pass1 = 0;
        return floorSeconds(pass1);
    };
    const double userRatio = median(userRenderRatios(TARNVEL_PROGRAM, users, "1", Renders, paced));
    const double userRatio200 = median(userRenderRatios(TARNVEL_PROGRAM, users, "2", Renders, paced));

    std::vector<double> ourFrames, minimalFrames, ourMemory, minimalMemory;
    const std::string program = TARNVEL_PROGRAM, minimal = MINIMAL_WINDOW;
    // A start that shows nothing within its limit (it happens now and then on a fresh server) is
    // tried again.
    const auto startUpIn = [](const std::string &which, const std::string &directory) {
        for (int attempt = 1;; ++attempt) {
            try {
                return measureStartUp(which, directory, 10, 40);
            } catch (const std::runtime_error &failure) {
                if (attempt == 3)
                    throw;
                std::fprintf(stderr, "%s; trying again\n", failure.what());
            }
        }
    };
    const auto startUp = [&](const std::string &which) { return startUpIn(which, screens); };
    // Start-up varies more from one run to the next than the renders do: more starts, same median.
    for (int i = 0; i < 2 * Renders - 1; ++i) {
        const StartUp ours = startUp(program);
        const StartUp yardstick = startUp(minimal);
        ourFrames.push_back(ours.firstFrameSeconds);
        minimalFrames.push_back(yardstick.firstFrameSeconds);
        ourMemory.push_back(ours.peakMemoryKiB);
        minimalMemory.push_back(yardstick.peakMemoryKiB);
    }
    const ShareStarts shareStarts = measureShareStarts(program, minimal, work, 2 * Renders - 1, startUpIn);
    // Input while each read of a share takes 2 s: one whole render of the bench's screen from it.
    std::vector<double> slowLatencies;
    {
        const std::string slowPoint = work + "/slow";
        std::filesystem::create_directories(slowPoint);
        e2e::StallingShare slow(screens, slowPoint);
        if (slow.failure().empty()) {
            slow.command("slow read 2000");
            Bench bench(slowPoint);
            const QPoint corner = bench.clientCorner();
            InputProbe probe(corner.x(), corner.y());
            probe.start();
            bench.render(false);
            slowLatencies = probe.stop();
        }
    }
    // Last, since the 100,000 files it makes keep the file system busy for a while after. The
    // time is the median of three listings; the memory that of the first, before the allocator
    // has pieces of an earlier listing to reuse.
    std::vector<double> listings, stalls;
    double listingMiB = 0;
    for (int i = 0; i < 3; ++i) {
        const Listing listing = listHugeDirectory(work + "/huge");
        listings.push_back(listing.listedSeconds);
        stalls.push_back(listing.longestStall);
        if (i == 0)
            listingMiB = listing.memoryAboveMiB;
    }
    const Listing listing { median(listings), *std::max_element(stalls.begin(), stalls.end()), listingMiB };
    std::filesystem::remove_all(work);

    const double floor = median(floors), ratio = median(ratios), pass1 = median(pass1s), floor1 = median(floors1);
    std::printf("| figure | measured | target | met |\n|---|---|---|---|\n");
    row("floor: the sleeps of both passes", format("%.2f s (pass 1 %.3f s)", floor, floor1), "", true);
    row("whole render, X window / floor", format("%.2f × (%.2f s)", ratio, median(wholes)), "≤ 1.10 ×", ratio <= 1.10);
    row("the least drawing at that pace, one event processing per pixel and one X request per row a refresh / floor", format("%.2f ×", median(leastRatios)), "", true);
    row("the same through Qt's paint cycle (the fallback)", format("%.2f ×", paintedRatio), "", true);
    row("the real program as a user starts it, open to close / floor, 100 % and 200 %", format("%.2f × and %.2f ×", userRatio, userRatio200), "", true);
    row("pass 1, per pixel above its sleep", format("%.1f µs (%.2f s)", (pass1 - floor1) / BitmapYields * 1e6, pass1), "", true);
    row("program CPU during pass 2 / its wall time", format("%.1f %%", median(pass2Cpus) * 100), "≤ 10 %", median(pass2Cpus) <= 0.10);
    row("input handled during a render, p99", format("%.2f ms (%.0f inputs)", percentile99(latencies) * 1e3, double(latencies.size())), "≤ 5 ms",
        !latencies.empty() && percentile99(latencies) <= 0.005);
    row("100,000 files listed (median of 3)", format("%.2f s", listing.listedSeconds), "≤ 0.15 s", listing.listedSeconds <= 0.15);
    row("memory of the 100,000 names shown, above an empty folder", format("%.1f MB", listing.memoryAboveMiB * 1.048576), "≤ 15 MB",
        listing.memoryAboveMiB * 1.048576 <= 15);
    row("longest the window stood still while listing", format("%.0f ms", listing.longestStall * 1e3), "≤ 100 ms", listing.longestStall <= 0.1);
    // The starts alternate, so the two medians are side by side; a start varies by several
    // milliseconds either way, which a ratio of medians rides out better than a median of ratios.
    const double frameRatio = median(ourFrames) / median(minimalFrames), memoryRatio = median(ourMemory) / median(minimalMemory);
    row("start to first frame / minimal window", format("%.2f × (%.0f ms)", frameRatio, median(ourFrames) * 1e3), "≤ 1.2 ×", frameRatio <= 1.2);
    row("peak memory / minimal window", format("%.2f ×", memoryRatio), "≤ 1.25 ×", memoryRatio <= 1.25);
    if (shareStarts.skipped.empty()) {
        row("start to first frame beside a share that stopped answering (working directory, mount table) / minimal window",
            format("%.2f × (%.0f ms)", shareStarts.besideDead, shareStarts.besideDeadMs), "≤ 1.2 ×", shareStarts.besideDead <= 1.2);
        row("the same with that share mounted 200 times more", format("%.2f × (%.0f ms)", shareStarts.among200, shareStarts.among200Ms),
            "≤ 1.2 ×", shareStarts.among200 <= 1.2);
        row("input handled while each read of the file takes 2 s, p99",
            format("%.2f ms (%.0f inputs)", percentile99(slowLatencies) * 1e3, double(slowLatencies.size())), "≤ 5 ms",
            !slowLatencies.empty() && percentile99(slowLatencies) <= 0.005);
    } else {
        row("beside shares that stop answering", "not measured: " + shareStarts.skipped, "", false);
    }

    // Target: at every scale and offscreen, at most 1.10 ×, the pace the compositors keep.
    std::printf("\n| platform, scale | whole render / floor | least drawing / floor | target | met |\n|---|---|---|---|---|\n");
    for (const Platform &p : platforms)
        std::printf("| %s | %.2f × | %.2f × | ≤ 1.10 × | %s |\n", p.name, p.ratio, p.least, p.ratio <= 1.10 ? "yes" : "**no**");
    return 0;
}

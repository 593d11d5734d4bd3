// The shares are stallfs mounts that stop answering every call; the 200 mounts are bind mounts of one.
#include "shares.h"

#include "e2e/stallingshare.h"

#include <algorithm>
#include <filesystem>
#include <sys/mount.h>
#include <vector>

namespace {

// Sorts its own copy and takes the middle element; with an even count that is the upper of the two
// middle values, e.g. {1, 2, 3, 4} gives 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Our median first frame and its ratio to the minimal window's, both started in directory.
std::pair<double, double> startsIn(const std::string &directory, const std::string &ours, const std::string &minimal, int starts,
                                   const std::function<StartUp(const std::string &, const std::string &)> &startUp)
{
    // Each round starts ours and then the minimal window, so both see the same conditions of the
    // moment.
    std::vector<double> ourFrames, minimalFrames;
    for (int i = 0; i < starts; ++i) {
        ourFrames.push_back(startUp(ours, directory).firstFrameSeconds);
        minimalFrames.push_back(startUp(minimal, directory).firstFrameSeconds);
    }
    // Ratio of the medians first, then our median in milliseconds: ours 0.060 s against 0.050 s
    // gives {1.2, 60}.
    return { median(ourFrames) / median(minimalFrames), median(ourFrames) * 1e3 };
}

} // namespace

ShareStarts measureShareStarts(const std::string &ours, const std::string &minimal, const std::string &work, int starts,
                               const std::function<StartUp(const std::string &, const std::string &)> &startUp)
{
    ShareStarts result;
    // dead lies inside beside, so a start in beside finds the stalled share both in its working
    // directory and in the mount table.
    const std::string beside = work + "/beside", served = work + "/served", dead = beside + "/nas";
    std::filesystem::create_directories(dead);
    std::filesystem::create_directories(served);
    std::vector<std::string> binds;
    {
        // The braces end the share's life before the directories under work are removed.
        e2e::StallingShare share(served, dead, "anna@sleeping-nas:/screens");
        result.skipped = share.failure();
        if (result.skipped.empty()) {
            share.command("stall all");
            std::tie(result.besideDead, result.besideDeadMs) = startsIn(beside, ours, minimal, starts, startUp);
            share.command("answer");
            // The loop stops at the first bind that fails, but every path already pushed is still
            // unmounted below.
            for (int i = 0; i < 200 && result.skipped.empty(); ++i) {
                binds.push_back(work + "/mounts/" + std::to_string(i));
                std::filesystem::create_directories(binds.back());
                if (::mount(dead.c_str(), binds.back().c_str(), nullptr, MS_BIND, nullptr) != 0)
                    result.skipped = "bind mounts need root";
            }
            // The share answers while the binds are made and removed, and stalls only during the
            // starts.
            share.command("stall all");
            if (result.skipped.empty())
                std::tie(result.among200, result.among200Ms) = startsIn(beside, ours, minimal, starts, startUp);
            share.command("answer");
            // MNT_DETACH detaches each bind at once rather than waiting for its users.
            for (const std::string &bind : binds)
                ::umount2(bind.c_str(), MNT_DETACH);
        }
    }
    std::filesystem::remove_all(beside);
    std::filesystem::remove_all(work + "/mounts");
    std::filesystem::remove_all(served);
    return result;
}

// Start-up beside a share that stopped answering: in the working directory and the mount table, and
// mounted 200 times over, each start against a minimal window's.
#pragma once

#include "startup.h"

#include <functional>
#include <string>

struct ShareStarts
{
    std::string skipped;        // why the shares could not be mounted; empty when they were
    double besideDead = 0;      // our first frame / the minimal window's, medians
    double besideDeadMs = 0;
    double among200 = 0;
    double among200Ms = 0;
};

// Mounts the shares under work (as root), and starts ours and minimal, alternately, starts times each
// way; startUp starts a program in a directory.
ShareStarts measureShareStarts(const std::string &ours, const std::string &minimal, const std::string &work, int starts,
                               const std::function<StartUp(const std::string &program, const std::string &directory)> &startUp);

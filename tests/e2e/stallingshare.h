// A share for the tests: a folder shown through stallfs at a mount point, told to stop answering
// and to answer again; whatever happens to the test, it answers again and is unmounted at the end.
#pragma once

#include <string>
#include <sys/types.h>

namespace e2e {

class StallingShare
{
public:
    // Shows folder at mountPoint, a folder that exists, named in the mount table as name.
    StallingShare(const std::string &folder, const std::string &mountPoint, const std::string &name = "anna@nas:/screens");
    ~StallingShare();
    StallingShare(const StallingShare &) = delete;
    StallingShare &operator=(const StallingShare &) = delete;

    // Empty when the share is mounted; otherwise why it could not be.
    const std::string &failure() const { return why; }
    // One of stallfs's commands: "stall all", "stall read 4096 a.scr", "slow read 2000", "answer"...
    void command(const std::string &line);
    // How many folders were listed on the share so far; -1 when it does not tell.
    long listings();

private:
    std::string where;
    std::string why;
    pid_t pid = -1;
    int commands = -1; // stallfs's standard input
    int answers = -1;  // its standard output
};

} // namespace e2e

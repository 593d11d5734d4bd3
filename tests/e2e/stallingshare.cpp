// The share's file system runs as a child that reads its commands from a pipe: when the test ends in
// any way, the pipe closes and the child answers, unmounts and ends by itself.
#include "e2e/stallingshare.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {

StallingShare::StallingShare(const std::string &folder, const std::string &mountPoint, const std::string &name)
    : where(mountPoint)
{
    int input[2], output[2];
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
        why = "no pipes";
        return;
    }
    pid = ::fork();
    if (pid == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::execl(TARNVEL_STALLFS, TARNVEL_STALLFS, folder.c_str(), mountPoint.c_str(), name.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    commands = input[1];
    // It says "mounted" once the mount is in place; a FUSE device that is missing or refused says nothing.
    pollfd ready { output[0], POLLIN, 0 };
    char said[16] = {};
    if (::poll(&ready, 1, 10000) != 1 || ::read(output[0], said, sizeof said - 1) <= 0 || std::string(said) != "mounted\n")
        why = "the share could not be mounted (FUSE needs /dev/fuse, and root or fusermount3)";
    answers = output[0];
}

StallingShare::~StallingShare()
{
    if (commands >= 0) {
        command("answer");
        ::close(commands); // stallfs then unmounts and ends
    }
    if (answers >= 0)
        ::close(answers);
    if (pid > 0) {
        int status = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid, SIGKILL); // a dead device ends every call still waiting on it
                ::waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ::umount2(where.c_str(), MNT_DETACH); // already gone, unless stallfs was killed
}

void StallingShare::command(const std::string &line)
{
    const std::string text = line + "\n";
    if (commands >= 0 && ::write(commands, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::perror("stallfs command");
}

long StallingShare::listings()
{
    command("tell listings");
    std::string line;
    pollfd ready { answers, POLLIN, 0 };
    for (char c = 0; c != '\n';) {
        if (::poll(&ready, 1, 10000) != 1 || ::read(answers, &c, 1) != 1)
            return -1;
        line += c;
    }
    return std::stol(line);
}

} // namespace e2e

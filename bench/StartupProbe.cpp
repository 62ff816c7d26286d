// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Usage: startup_probe <probe library> <program>
// Starts the program with the probe preloaded and prints the milliseconds from starting it to its first
// painted window, then ends it.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s <probe library> <program>\n", argv[0]);
        return 2;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 1;
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        setenv("LD_PRELOAD", argv[1], 1);
        setenv("FIRST_PAINT_FD", std::to_string(pipeFds[1]).c_str(), 1);
        execl(argv[2], argv[2], static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char byte = 0;
    const bool painted = read(pipeFds[0], &byte, 1) == 1;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!painted) {
        std::fprintf(stderr, "%s ended without painting\n", argv[2]);
        return 1;
    }
    std::printf("%.1f\n", elapsed.count());
    return 0;
}

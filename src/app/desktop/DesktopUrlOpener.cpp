#include "DesktopUrlOpener.h"

#include "platform/Log.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace buzz {

namespace {
/// Starts `program url` as a grandchild that init adopts, so nothing is left to reap.
/// Returns 0 when it started, else the errno of the failed step.
int Spawn(const std::string& program, const std::string& url) {
    // The exec's outcome comes back through a pipe that closes on a successful exec.
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return errno;
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return error;
    }
    if (child == 0) {
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv);
            const int error = errno;
            (void)!write(report[1], &error, sizeof(error));
            _exit(127);
        }
        if (grandchild < 0) {
            const int error = errno;
            (void)!write(report[1], &error, sizeof(error));
        }
        _exit(0);
    }
    close(report[1]);
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof(error));
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return got == static_cast<ssize_t>(sizeof(error)) ? error : 0;
}
} // namespace

bool DesktopUrlOpener::Launch(const std::string& url) {
    const int error = Spawn(program_, url);
    if (error != 0) {
        Log::Warning("Could not open a web address: " + program_ + " did not start (" + std::strerror(error) +
                     ")");
        return false;
    }
    return true;
}

} // namespace buzz

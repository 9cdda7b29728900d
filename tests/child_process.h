#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// Runs `body` in a child process that is stopped after `seconds`; returns its
// exit status, or -1 when it had to be stopped (it hung or crashed). A body
// that changes process-wide limits (file size, signals) keeps them in the child.
inline int inChild(int seconds, const std::function<int()>& body) {
    pid_t child = ::fork();
    if (child < 0) return -2;
    if (child == 0) {
        ::alarm(static_cast<unsigned>(seconds));
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -2;
    if (WIFSIGNALED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testing_support

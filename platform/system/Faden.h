// Helper threads of the desktop game (the sound worker, the font lookup at start-up).
#pragma once

#include <pthread.h>
#include <signal.h>

#include <thread>
#include <utility>

namespace platform {

// Starts f on a thread that never takes the process's signals: they stay the main thread's,
// since SDL turns SIGTERM and SIGINT into a quit event, which only a signal landing on the main
// thread wakes it for. The thread inherits a full block.
template <class F>
std::thread FadenOhneSignale(F&& f) {
    sigset_t alle, vorher;
    sigfillset(&alle);
    pthread_sigmask(SIG_BLOCK, &alle, &vorher);
    std::thread faden(std::forward<F>(f));
    pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    return faden;
}

}  // namespace platform

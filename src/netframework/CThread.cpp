/*
 * Manages the life of one std::thread. A start launches threadMain, which records the object,
 * blocks some signals and enters run(); a stop clears the run flag, breaks the wait, joins, and
 * resets the state so that the object can be started again.
 */
#include "netframework/CThread.h"

#include <pthread.h>

#include <csignal>
#include <system_error>

namespace PzNetworkFramework {
namespace {

/// Signals meant for the process are left to the application's own threads.
void blockProcessSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGPIPE, SIGQUIT, SIGINT, SIGTERM, SIGALRM}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

CThread::~CThread() {
    stop();
}

CThread::Result CThread::start() {
    if (started_.exchange(true)) return Result::AlreadyStarted;
    // Raised before the thread exists; otherwise run() could find it false and return at once.
    runFlag_ = true;
    try {
        thread_ = std::thread(&CThread::threadMain, this);
    } catch (const std::system_error& error) {
        errorCode_ = error.code().value();
        runFlag_ = started_ = false;
        return Result::Failed;
    }
    return Result::Done;
}

CThread::Result CThread::stop(CEvent* wakeUp) {
    if (!started_) return Result::NotStarted;
    // Cleared before either wake-up, so that a thread roused by them finds it false instead of
    // going back to waiting.
    runFlag_ = false;
    if (wakeUp) wakeUp->set();
    interrupt();
    thread_.join();
    resumed_.reset();
    current_ = nullptr;
    started_ = false;
    return Result::Done;
}

CThread::Result CThread::resume() {
    if (!started_) return Result::NotStarted;
    resumed_.set();
    return Result::Done;
}

CThread::Result CThread::suspend() {
    if (!started_) return Result::NotStarted;
    resumed_.reset();
    return Result::Done;
}

CThread::Result CThread::wait() {
    if (!started_) return Result::NotStarted;
    resumed_.wait();
    return Result::Done;
}

void CThread::threadMain() {
    current_ = this;
    blockProcessSignals();
    run();
}

}  // namespace PzNetworkFramework

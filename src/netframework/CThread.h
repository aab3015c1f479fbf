#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <utility>

#include "netframework/CEvent.h"

namespace PzNetworkFramework {

/// A thread that runs `run()`. A subclass calls `stop()` in its destructor, while its members still exist.
class CThread {
public:
    enum class Result { NotStarted = 0, Failed = 1, AlreadyStarted = 2, Done = 3 };
    enum class EThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

    virtual ~CThread();

    Result start();
    /// Clears the run flag, wakes the thread (through `wakeUp` when it waits on that event) and joins it.
    Result stop(CEvent* wakeUp = nullptr);

    /// Lets one `wait` through.
    Result resume();
    /// Takes back every `resume` that no `wait` has used.
    Result suspend();
    Result wait();

    bool getThreadFlag() const { return runFlag_; }
    void setThreadFlag(bool run) { runFlag_ = run; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getErrorCode() const { return errorCode_; }
    /// This object once its thread has begun to run, else null.
    CThread* currentThread() const { return current_; }

    /// All threads run at the normal priority; a request for another is accepted and has no effect.
    EThreadPriority getPriority() const { return EThreadPriority::Normal; }
    Result setPriority(EThreadPriority) { return started_ ? Result::Done : Result::NotStarted; }

protected:
    /// The thread's work; it returns soon after `getThreadFlag()` turns false.
    virtual void run() = 0;
    /// Breaks whatever `run` blocks in, so that it looks at the run flag. Called on the stopping thread.
    virtual void interrupt() { resumed_.set(); }

private:
    void threadMain();

    std::string name_;
    std::atomic<CThread*> current_ = nullptr;
    std::atomic<bool> runFlag_ = false;
    std::atomic<bool> started_ = false;
    std::thread thread_;
    int errorCode_ = 0;
    CEvent resumed_;
};

}  // namespace PzNetworkFramework

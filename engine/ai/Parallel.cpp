/*
 * Keeps one flag per child so that a finished child sits out the remaining ticks of a run. Without
 * children it succeeds at once.
 */
#include "engine/ai/Parallel.h"

void Parallel::Enter() {
    // Sized once: starting over allocates nothing.
    _succeeded.assign(static_cast<size_t>(childCount()), 0);
}

TaskStatus Parallel::Tick() {
    // Children added while it runs join this run.
    _succeeded.resize(static_cast<size_t>(childCount()), 0);
    bool allSucceeded = true;
    for (int i = 0; i < childCount(); ++i) {
        if (_succeeded[static_cast<size_t>(i)]) continue;
        TaskStatus s = ExecuteChild(i);
        if (s == TaskStatus::Failure) {
            // Aborting every child needs no test, since Abort does nothing on one that is not
            // running, including the one that just failed.
            for (int j = 0; j < childCount(); ++j)
                AbortChild(j);
            return s;
        }
        if (s == TaskStatus::Success)
            _succeeded[static_cast<size_t>(i)] = 1;
        else
            allSucceeded = false;
    }
    return allSucceeded ? TaskStatus::Success : TaskStatus::Running;
}

/*
 * _current outlasts the tick, so a running child is resumed without retrying failed ones; without
 * children it fails.
 */
#include "engine/ai/Selector.h"

TaskStatus Selector::Tick() {
    while (_current < childCount()) {
        TaskStatus s = ExecuteChild(_current);
        if (s == TaskStatus::Running) return s;
        if (s == TaskStatus::Success) return s;
        ++_current;
    }
    return TaskStatus::Failure;
}

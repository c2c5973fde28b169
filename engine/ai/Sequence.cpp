/*
 * _current outlasts the tick, so a running child is resumed without repeating finished ones;
 * without children it succeeds.
 */
#include "engine/ai/Sequence.h"

TaskStatus Sequence::Tick() {
    while (_current < childCount()) {
        TaskStatus s = ExecuteChild(_current);
        if (s == TaskStatus::Running) return s;
        if (s == TaskStatus::Failure) return s;
        ++_current;
    }
    return TaskStatus::Success;
}

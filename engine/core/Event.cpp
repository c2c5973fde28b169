/*
 * Lets the Event templates report a handler's exception without their header including Debug.
 */
#include "engine/core/Event.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine::detail {
void LogHandlerException(const char* what) {
    Debug::LogError(std::string("Exception in an event handler: ") + what);
}
}  // namespace engine::detail

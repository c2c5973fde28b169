#pragma once
// A scene marker of the event tracker's object; it has no settings and no behaviour.

#include "engine/core/Component.h"

namespace VantrelMonetization::EventsTracking {
class EventsTrackerExtensions : public Behaviour {};
}  // namespace VantrelMonetization::EventsTracking

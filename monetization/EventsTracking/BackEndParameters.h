#pragma once
// An event's parameters in the forms the two analytics back-ends take.

#include <vector>

#include "monetization/EventsTracking/EventDictionary.h"
#include "sdk/bytebrew/ByteBrew.h"
#include "sdk/firebase/Firebase.h"

namespace VantrelMonetization::EventsTracking {

sdk::bytebrew::CustomEventParameters ToByteBrewParameters(const EventDictionary& parameters);
// A 32-bit integer becomes an integer parameter, a float or double a floating one, a
// text stays text and anything else goes as its text form.
std::vector<sdk::firebase::Parameter> ConvertToFirebaseParameters(const EventDictionary& parameters);

}  // namespace VantrelMonetization::EventsTracking

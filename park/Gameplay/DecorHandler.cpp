/*
 * Marks the decoration's queue as a Decor one at start and refreshes the watch time at each level
 * update.
 */
#include "park/Gameplay/DecorHandler.h"

#include "park/Gameplay/QueueSystem.h"

void DecorHandler::Start() {
    if (QueueSystem* q = queueSystem.Get()) q->visitingType = VisitingType::Decor;
}

void DecorHandler::UpdateAccordingToLevel() {
    VisitingPoint::UpdateAccordingToLevel();
    if (const auto z = ZoneStats()) decorWatchTime = z->decorWatchTimeRecord.GetStatsOfLevel(level);
}

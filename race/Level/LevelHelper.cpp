/*
 * Looks up a LevelGeneratorHelper in the first and in the last child section and takes the start
 * point from one and the end point from the other. Both refs are cleared first, so a failed lookup
 * leaves null, not the point of an earlier track.
 */
#include "race/Level/LevelHelper.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "race/Level/LevelGeneratorHelper.h"

void LevelHelper::SetStartandFinishPoints() {
    startPoint = nullptr;
    finishPoint = nullptr;
    Transform* t = transform();
    if (t->childCount() == 0) {
        if (!_missingLogged) AddOns::Debugger::LogError("The level has no sections: no start and finish points");
        _missingLogged = true;
        return;
    }
    auto* first = t->GetChild(0)->gameObject()->GetComponentInChildren<LevelGeneratorHelper>(true);
    auto* last = t->GetChild(t->childCount() - 1)->gameObject()->GetComponentInChildren<LevelGeneratorHelper>(true);
    if (first) startPoint = first->PlayerStartPoint();
    if (last) finishPoint = last->PlayerEndPoint();
    if (startPoint && finishPoint) {
        // Success rearms the log, so a point lost later is reported again.
        _missingLogged = false;
        return;
    }
    // The progress bar asks again every frame while a point is missing: say it once.
    if (_missingLogged) return;
    _missingLogged = true;
    if (!startPoint) AddOns::Debugger::LogError("The first section has no Player_Start_Position");
    if (!finishPoint) AddOns::Debugger::LogError("The last section has no Final_Point");
}

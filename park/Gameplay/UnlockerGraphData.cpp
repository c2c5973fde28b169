/*
 * Passes the load on to the graph; without one it does nothing.
 */
#include "park/Gameplay/UnlockerGraphData.h"

void UnlockerGraphData::Load() {
    if (ZEL::GT::GTComponentGraph* g = graph.Get()) g->Load();
}

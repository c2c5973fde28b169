#pragma once
// The unlock graph of one ride zone.

#include "engine/core/Ref.h"
#include "foundation/VehicleType.h"
#include "unlock_graph/GTComponentGraph.h"

struct UnlockerGraphData {
    VehicleType vehicleType = VehicleType::Human;
    Ref<ZEL::GT::GTComponentGraph> graph;

    void Load();
};

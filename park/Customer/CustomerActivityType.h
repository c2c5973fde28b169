#pragma once
// Where a customer is in its visit of the park.

enum class CustomerActivityType { WaitingForEntry = 0, GoingToVisitingPoint = 1, AtVisitingPoint = 2, GoingToExit = 3 };

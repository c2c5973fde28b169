#pragma once
// The three kinds of place a customer visits in a ride zone.

enum class VisitingType { Ride = 0, Shop = 1, Decor = 2 };

#pragma once
// The kind of buyable park item a pad, maker or storage belongs to.

enum class UnlockType { None = 0, EntryGate = 1, GateKeeperAI = 2, Shop = 3, Decor = 4, Ride = 5, RideBoy = 6 };

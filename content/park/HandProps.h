#pragma once
// The snack stand on the park's promenade: a vendor whose serving clip brings out a tray,
// then a coffee, and puts each away again.

class PropTrigger;

namespace HandProps {

struct Built {
    PropTrigger* vendor = nullptr;
};

// Builds into the active scene (inside the caller's build scope).
Built Build();

}  // namespace HandProps

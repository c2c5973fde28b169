#pragma once
// Marker class kept from the editor tooling; it has no behaviour.
class EditorScript {};

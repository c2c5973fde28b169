// The saved-preferences reader. Whatever it accepts, written back and read again, must
// give the same store: the same text once more.

#include "engine/prefs/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    PlayerPrefs::ResetInMemory();
    if (!PlayerPrefs::Deserialise(fuzz::Text(data, size))) return 0;
    const std::string written = PlayerPrefs::Serialise();
    fuzz::Check(PlayerPrefs::Deserialise(written), "a written store is not read back");
    fuzz::Check(PlayerPrefs::Serialise() == written, "a written store reads back different");
    return 0;
}

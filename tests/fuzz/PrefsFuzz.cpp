// The saved-preferences reader. Whatever it accepts, written back and read again, must
// give the same store: the same text once more. Each input is read as it is (header and
// checksum included) and, so that mutations reach the entries behind the checksum, also
// as the payload of a file of each version with its checksum made right.

#include <cinttypes>

#include "engine/io/PersistentData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
std::string Framed(int version, const std::string& payload) {
    char header[64];
    std::snprintf(header, sizeof header, "velkaro-prefs %d %016" PRIx64 "\n", version,
                  engine::detail::ContentStamp::Of(payload).hash);
    return header + payload;
}

void RoundTrip(const std::string& file) {
    PlayerPrefs::ResetInMemory();
    if (!PlayerPrefs::Deserialise(file)) return;
    const std::string written = PlayerPrefs::Serialise();
    fuzz::Check(PlayerPrefs::Deserialise(written), "a written store is not read back");
    fuzz::Check(PlayerPrefs::Serialise() == written, "a written store reads back different");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string input = fuzz::Text(data, size);
    RoundTrip(input);
    // A seed that is a whole file keeps its payload; anything else is a payload itself.
    size_t newline = input.find('\n');
    const std::string payload =
        input.rfind("velkaro-prefs ", 0) == 0 && newline != std::string::npos ? input.substr(newline + 1) : input;
    RoundTrip(Framed(1, payload));
    RoundTrip(Framed(2, payload));
    return 0;
}

// The park's save file reader. Whatever it accepts, written back and read again, gives
// the same park, written the same. Each input is read as it is (header and checksum
// included) and, so that mutations reach the records behind the checksum, also as the
// records of a file of this layout with its checksum made right.

#include <cstdint>
#include <string>

#include "park/Data/ParkSaveFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// CRC-32 as zip and PNG use it, bit by bit: slow and plainly right.
uint32_t Crc32(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// The header an empty park is written with: everything before its three zero counts.
const std::string& Header() {
    static const std::string header = [] {
        std::string empty;
        ParkSaveFile::Encode(ThemePark{}, empty);
        return empty.substr(0, empty.size() - 3 * 4 - 4);
    }();
    return header;
}

std::string Framed(const std::string& records) {
    std::string file = Header() + records;
    const uint32_t crc = Crc32(file);
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<char>((crc >> (8 * i)) & 0xFFu));
    return file;
}

template <class T>
bool SameArray(const SharedArray<T>& a, const SharedArray<T>& b) {
    if (Length(a) != Length(b)) return false;
    return Length(a) == 0 || *a == *b;
}

bool SamePark(const ThemePark& a, const ThemePark& b) {
    return SameArray(a.entryGates, b.entryGates) && SameArray(a.rideZones, b.rideZones) &&
           SameArray(a.workerAIs, b.workerAIs);
}

void RoundTrip(const std::string& file) {
    ThemePark park;
    std::string error;
    if (!ParkSaveFile::Decode(file, park, error)) {
        fuzz::Check(!error.empty(), "a refused file gives no reason");
        return;
    }
    for (size_t n : {Length(park.entryGates), Length(park.rideZones), Length(park.workerAIs)})
        fuzz::Check(n <= ParkSaveFile::kMaxEntries, "an array longer than the cap was kept");
    std::string written;
    ParkSaveFile::Encode(park, written);
    ThemePark again;
    fuzz::Check(ParkSaveFile::Decode(written, again, error), "a written park is not read back: " + error);
    fuzz::Check(SamePark(park, again), "a written park reads back different");
    std::string twice;
    ParkSaveFile::Encode(again, twice);
    fuzz::Check(twice == written, "a park read back writes different bytes");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string input = fuzz::Text(data, size);
    RoundTrip(input);
    // A seed that is a whole file keeps its records; anything else is records itself.
    const std::string& header = Header();
    const bool whole = input.size() >= header.size() + 4 && input.compare(0, header.size(), header) == 0;
    RoundTrip(Framed(whole ? input.substr(header.size(), input.size() - header.size() - 4) : input));
    return 0;
}

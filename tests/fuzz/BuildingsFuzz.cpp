// The meta view's "Buildings" preference. Whatever the reader accepts has five in-range
// fields of digits, and written back reads the same and writes the same text again;
// anything it refuses comes with a reason.

#include <string>

#include "park/Meta/BuildingsProgress.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string input = fuzz::Text(data, size);
    std::string why;
    const std::optional<BuildingsProgress> p = BuildingsProgress::Parse(input, &why);
    if (!p) {
        fuzz::Check(!why.empty(), "a refusal without a reason");
        return 0;
    }
    fuzz::Check(input.find_first_not_of("0123456789,") == std::string::npos, "a value with other characters is taken");
    size_t commas = 0;
    for (char c : input)
        commas += c == ',';
    fuzz::Check(commas == 4, "a value without five fields is taken");
    for (int code : p->codes)
        fuzz::Check(code >= 0 && code <= BuildingsProgress::kLastCode, "a building code out of range is taken");
    fuzz::Check(p->structureIndex >= 0 && p->structureIndex < BuildingsProgress::kBuildings,
                "a structure index out of range is taken");
    fuzz::Check(p->purchases >= 0 && p->purchases <= BuildingsProgress::kLastCode,
                "a purchase count out of range is taken");
    const std::string written = p->ToString();
    const std::optional<BuildingsProgress> again = BuildingsProgress::Parse(written);
    fuzz::Check(again.has_value(), "a written value is refused: " + written);
    fuzz::Check(*again == *p, "a written value reads back different: " + written);
    fuzz::Check(again->ToString() == written, "a written value writes back different: " + written);
    return 0;
}

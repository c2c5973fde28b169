#pragma once
// What the stand-in services would have sent, appended as JSON lines to files in the
// persistent data folder so that a person (or a test) can read it back.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class RecordFile {
public:
    // Appends one line; without a usable data folder the record is dropped quietly.
    static void Append(std::string_view fileName, const nlohmann::json& record);
    // Every record of the file, in the order written; lines that do not parse are skipped.
    static std::vector<nlohmann::json> ReadAll(std::string_view fileName);
};

}  // namespace sdk

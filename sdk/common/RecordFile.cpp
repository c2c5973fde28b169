/*
 * Appends JSON records to a file, one per line, and reads them back, with one process-wide mutex
 * so that a read never overlaps an append.
 */
#include "sdk/common/RecordFile.h"

#include <fstream>
#include <mutex>

#include "engine/io/PersistentData.h"

namespace sdk {

namespace {
std::mutex& FileMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

void RecordFile::Append(std::string_view fileName, const nlohmann::json& record) {
    auto path = PersistentData::PathFor(fileName);
    if (!path) return;
    std::lock_guard lock(FileMutex());
    std::ofstream out(*path, std::ios::app | std::ios::binary);
    if (!out) return;
    // dump() escapes line breaks inside strings, so a record always fills exactly one line.
    out << record.dump() << '\n';
}

std::vector<nlohmann::json> RecordFile::ReadAll(std::string_view fileName) {
    std::vector<nlohmann::json> out;
    auto path = PersistentData::PathFor(fileName);
    if (!path) return out;
    std::lock_guard lock(FileMutex());
    std::ifstream in(*path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, a broken line yields a discarded value and the loop goes on.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

}  // namespace sdk

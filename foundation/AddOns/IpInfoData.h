#pragma once
// The JSON reply of the IP-information service; `country` is a two-letter region code.

#include <string>

struct IpInfoData {
    std::string ip;
    std::string city;
    std::string region;
    std::string country;

    // Reads the four fields by name; missing or non-text fields stay empty.
    static IpInfoData FromJson(const std::string& json);
};

// station_list.cpp - the station-list parser and the version text.
#include "comm/station_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Turns station text into a sorted list without duplicates, and a version number into its display
// text. KeptStationText first drops the characters outside the syntax; ParseStationText then walks
// the rest once, marks stations in a table indexed by station number, and collects the marks in
// ascending order. MonitorStationList differs from it only in what a text without kept characters
// means.
int Limit(int n) { return std::clamp(n, 1, kMaxStation); }

// Numbers must pass Limit or an equal cap before they index `on`, because Append lets values up to
// 2540 through.
struct Marks {
    bool on[kMaxStation + 1] = {};
    void Span(int a, int b) {
        for (int s = std::min(a, b); s <= std::max(a, b); ++s) on[s] = true;
    }
};

// Appends a digit without overflow: anything past 254 stays above it.
int Append(int n, char digit) { return std::min(n * 10 + (digit - '0'), 10 * kMaxStation); }

}  // namespace

StationListRecord ParseStationText(const char* text) {
    StationListRecord list{};
    const std::string kept = KeptStationText(text);
    if (kept.empty()) {
        list.StationCount = 1;
        list.StationNumbers[1] = 1;
        return list;
    }

    Marks marks;
    int a = 0, b = 0;
    bool inNumber = false, started = false, range = false;
    for (char c : kept) {
        if (c >= '0' && c <= '9') {
            // A range is set only once a number has started, and B starts at 0.
            if (range) b = Append(b, c);
            else a = started ? Append(a, c) : c - '0';
            inNumber = started = true;
            continue;
        }
        if (!inNumber) continue;  // a separator that follows no digit
        inNumber = false;
        if (c == ',') {
            a = Limit(a);
            if (range) marks.Span(a, Limit(b));
            else marks.on[a] = true;
            a = b = 0;
            started = range = false;
        } else {
            if (range) {  // a second '-', as in 5-9-
                marks.Span(Limit(a), Limit(b));
                a = b = 0;
                started = range = false;
            }
            if (started) range = true;
        }
    }
    // The text ended inside a number, so no comma has stored it yet: "3" is marked here. For
    // "5-12" this marks 5, and the block below adds the span 5 to 12.
    if (inNumber) {
        a = Limit(a);
        marks.on[a] = true;
    }
    // A range still open at the end: "7-" arrives with a = 7 and b = 0 and marks station 7 alone.
    if (range && (a || b)) {
        a = std::min(a, kMaxStation);
        b = std::min(b, kMaxStation);
        if (a == 0 || b == 0) marks.on[std::max(1, a + b)] = true;
        else marks.Span(a, b);
    }
    // Going upwards sorts the stations and merges repeats: "7,3,7" gives 3, 7 and StationCount 2.
    // The list fills from index 1; entry 0 stays 0.
    for (int s = 1; s <= kMaxStation; ++s)
        if (marks.on[s]) list.StationNumbers[++list.StationCount] = s;
    return list;
}

std::string KeptStationText(const char* text) {
    std::string kept;
    for (const char* p = text ? text : ""; *p; ++p)
        if ((*p >= '0' && *p <= '9') || *p == ',' || *p == '-') kept += *p;
    return kept;
}

StationListRecord MonitorStationList(const char* text) {
    return KeptStationText(text).empty() ? AllStations() : ParseStationText(text);
}

StationListRecord AllStations() {
    StationListRecord list{};
    list.StationCount = kMaxStation;
    for (int s = 1; s <= kMaxStation; ++s) list.StationNumbers[s] = s;
    return list;
}

std::string VersionText(int version) {
    char d[16];
    // The clamp keeps the text at exactly five digits, so the fixed positions below hold: 289
    // becomes 00289 and uses d[2] to d[4]. A negative version shows as 0.00, one above 99999 as
    // 999.99.
    std::snprintf(d, sizeof d, "%05d", std::clamp(version, 0, 99999));
    char digits[16];
    if (version < 1000) std::snprintf(digits, sizeof digits, "%c.%c%c", d[2], d[3], d[4]);
    else if (version < 10000) std::snprintf(digits, sizeof digits, "%c%c.%c%c", d[1], d[2], d[3], d[4]);
    else std::snprintf(digits, sizeof digits, "%c%c%c.%c%c", d[0], d[1], d[2], d[3], d[4]);
    return std::string(reinterpret_cast<const char*>(u8"版本: ")) + digits;
}

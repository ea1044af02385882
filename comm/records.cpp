// records.cpp - the drive link's records and their start values.
#include "comm/records.h"

#include <cstring>

LinkRecord Link;
ConnectionRecord Connection;
RegisterRequestRecord RegisterRequest;
ElementRequestRecord ElementRequest;

void ResetCommRecords() {
    // Zeroing comes first because the start values below are not zero and a later memset would
    // wipe them.
    std::memset(&Link, 0, sizeof Link);
    std::memset(&Connection, 0, sizeof Connection);
    std::memset(&RegisterRequest, 0, sizeof RegisterRequest);
    std::memset(&ElementRequest, 0, sizeof ElementRequest);
    Connection.PortSettings = {1, 38400, 8, kParityNone, kOneStopBit};
    Connection.CurrentStation = 1;
    Connection.StationList.StationCount = 1;
    Connection.StationList.StationNumbers[1] = 1;
    // Being below 290, this value gives four encoder comparators until another version is stored.
    Connection.DriveVersion = 12;
}

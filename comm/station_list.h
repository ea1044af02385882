// station_list.h - the station text of the connection and write dialogs turned
// into a station list, and the drive's version word as the status bar shows it.
#pragma once

#include <string>

#include "comm/records.h"

// Keeps '0'-'9', ',' and '-' of `text` and reads them as numbers and ranges
// ("1,3,5-12", "12-5", "7-"); every number is held to 1..254, however many
// digits it has. A text with nothing of these gives station 1 alone; one with
// separators but no digit gives the empty list (StationCount 0).
StationListRecord ParseStationText(const char* text);
// The characters of `text` that the station syntax reads: '0'-'9', ',' and
// '-', in their order; everything else (blanks too) left out.
std::string KeptStationText(const char* text);
// The monitor's list: the same syntax, except that a text with nothing of
// these gives every station 1 to 254.
StationListRecord MonitorStationList(const char* text);
// Stations 1 to 254, each singly.
StationListRecord AllStations();

// "版本: 2.89" for 289, "版本: 12.34" for 1234, "版本: 123.45" from 10000 (UTF-8).
std::string VersionText(int version);

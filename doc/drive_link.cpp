// drive_link.cpp - the maker of the clients' drive links.
#include "doc/drive_link.h"

#include <utility>

namespace {
DriveLinkMaker& Maker() {
    static DriveLinkMaker maker;
    return maker;
}
}  // namespace

void InstallDriveLinkMaker(DriveLinkMaker maker) { Maker() = std::move(maker); }

std::unique_ptr<DriveLink> MakeDriveLink() { return Maker() ? Maker()() : nullptr; }

// drive_link.h - the serial link to the drives as the MDI client holds it.
//
// The link (comm/) sits above the shell, so the client knows it only through
// this interface: the program installs a maker at start, and each client
// makes its link when it is built. A client made without a maker (the shell's
// own tests) has no port: it is never connected and has nothing to close.
#pragma once

#include <functional>
#include <memory>

class DriveLink {
public:
    virtual ~DriveLink() = default;
    // The link's start values: COM1, 38400 bit/s, 8 data bits, no parity, one
    // stop bit, station 1 alone in the station list, drive version 12.
    virtual void SetStartValues() = 0;
    // A port is open to at least one answering station.
    virtual bool Connected() const = 0;
    // Ends the reader thread and closes the port; nothing when none is open.
    virtual void Close() = 0;
};

using DriveLinkMaker = std::function<std::unique_ptr<DriveLink>()>;

// The maker the next clients use; an empty one leaves them without a link.
void InstallDriveLinkMaker(DriveLinkMaker maker);
std::unique_ptr<DriveLink> MakeDriveLink();

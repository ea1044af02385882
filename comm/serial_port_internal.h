// serial_port_internal.h - the COM port on POSIX termios; used by CommPg alone.
#pragma once

#include <string>

#include "comm/records.h"

namespace serial {

// COMn is the device named by CVORVEN_COMn when it is set, else /dev/ttyS(n-1).
std::string DevicePath(int portNumber);

// Opens the device for reading and writing, exclusive, non-blocking; -1 and
// errno in `error` on failure.
int OpenDevice(const std::string& path, int& error);

// Raw mode with the drive's settings: 4800..38400 bit/s, 7 or 8 data bits,
// none/odd/even parity (checked on input when set), one or two stop bits.
// false and errno (EINVAL for a setting the drive does not have) on failure.
bool Configure(int fd, const PortSettingsRecord& settings, int& error);

// Drops what the driver holds of received characters.
void FlushInput(int fd);

// Gives up the exclusive use and closes.
void CloseDevice(int fd);

}  // namespace serial

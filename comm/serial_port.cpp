// serial_port.cpp - the termios side of the COM port: device names, opening and settings.
#include "comm/serial_port_internal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace serial {

std::string DevicePath(int portNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "CVORVEN_COM%d", portNumber);
    if (const char* path = std::getenv(name); path && *path) return path;
    std::snprintf(name, sizeof name, "/dev/ttyS%d", portNumber - 1);
    return name;
}

int OpenDevice(const std::string& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (!isatty(fd)) {
        ::close(fd);
        error = ENOTTY;
        return -1;
    }
    // No sharing: a second program that opens the port afterwards is refused.
    ::ioctl(fd, TIOCEXCL);
    return fd;
}

bool Configure(int fd, const PortSettingsRecord& s, int& error) {
    speed_t speed;
    switch (s.BaudRate) {
        case 4800: speed = B4800; break;
        case 9600: speed = B9600; break;
        case 19200: speed = B19200; break;
        case 38400: speed = B38400; break;
        default: error = EINVAL; return false;
    }
    if ((s.DataBits != 7 && s.DataBits != 8) || s.Parity < kParityNone || s.Parity > kParityEven ||
        (s.StopBits != kOneStopBit && s.StopBits != kTwoStopBits)) {
        error = EINVAL;
        return false;
    }
    termios t{};
    if (tcgetattr(fd, &t) != 0) {
        error = errno;
        return false;
    }
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD | (s.DataBits == 7 ? CS7 : CS8);
    if (s.Parity != kParityNone) {
        t.c_cflag |= PARENB | (s.Parity == kParityOdd ? PARODD : 0);
        t.c_iflag |= INPCK;
    }
    if (s.StopBits == kTwoStopBits) t.c_cflag |= CSTOPB;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    if (tcsetattr(fd, TCSANOW, &t) != 0) {
        error = errno;
        return false;
    }
    return true;
}

void FlushInput(int fd) { tcflush(fd, TCIFLUSH); }

void CloseDevice(int fd) {
    if (fd < 0) return;
    // The exclusive-use flag belongs to the terminal, not to this descriptor:
    // left set while another holds the line open, it refuses our next open.
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

}  // namespace serial

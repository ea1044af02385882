// records.h - the drive link's records: the last request and reply, the port
// settings, the connection, the station list and the request records.
//
// Only the window thread reads or writes these records. The serial reader
// thread keeps its own buffer behind the link's lock and hands a reply over
// inside CommPg::Transact, so nothing here is shared between threads.
#pragma once

#include <cstdint>

inline constexpr int kTxFrameSize = 64;   // the longest frame is 59 characters
inline constexpr int kRxBufferSize = 256;
inline constexpr int kMaxStation = 254;
inline constexpr int kRequestDataWords = 10;

struct LinkRecord {
    char TxFrame[kTxFrameSize];   // from ':' to CR LF, not terminated
    int TxLength;
    char RxBuffer[kRxBufferSize];  // the last reply as read, first character at 0
    int RxLength;                  // 0 until a reply arrives
    // Exactly one outcome after each transaction: time-out, bad frame,
    // exception, or a good reply (all three 0).
    uint8_t ReplyTimeout;
    uint8_t ReplyBad;
    uint8_t ReplyException;
};
extern LinkRecord Link;

// Parity and stop bits keep the values the drive's settings dialog uses.
enum PortParity : int { kParityNone = 0, kParityOdd = 1, kParityEven = 2 };
enum PortStopBits : int { kOneStopBit = 0, kTwoStopBits = 2 };

struct PortSettingsRecord {
    int PortNumber;  // 1..8: COM1..COM8
    int BaudRate;    // 4800, 9600, 19200, 38400
    int DataBits;    // 7 or 8
    int Parity;      // PortParity
    int StopBits;    // PortStopBits
};

struct StationListRecord {
    int StationCount;                      // 0..254
    int StationNumbers[kMaxStation + 1];   // used from index 1, ascending; 0 = did not answer
};

struct ConnectionRecord {
    PortSettingsRecord PortSettings;
    uint8_t Connected;
    uint8_t CurrentStation;  // the station of the next request; 0 only for broadcast writes
    StationListRecord StationList;
    int DriveVersion;        // the drive's version register: firmware version times 100
    uint8_t ReadAborted;     // the last read ended early
};
extern ConnectionRecord Connection;

struct RegisterRequestRecord {
    int RequestAddress;                   // first register, 0..0xFFFF
    int RequestCount;                     // number of registers
    int RequestData[kRequestDataWords];  // [0]: a single write; [1..9]: a multi-register write
};
extern RegisterRequestRecord RegisterRequest;

struct ElementRequestRecord {
    int ElementType;    // element kind code, selects register and count
    int ElementNumber;  // from 1
    int ElementValue;   // the word CommPg::WriteElement writes
};
extern ElementRequestRecord ElementRequest;

// Every record above back to its start value: COM1 at 38400 bit/s, 8 data
// bits, no parity, one stop bit; station 1, one station listed; version 12.
void ResetCommRecords();

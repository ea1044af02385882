// frame.h - Modbus ASCII frames of the drive link: the requests, the LRC, the
// reply check against its request, the decoding of reply words, and the one
// place that turns an outcome into what the user is shown. No I/O here: the
// serial link feeds bytes in and reads the verdict out.
#pragma once

#include <cstdint>

#include "comm/codes.h"  // HexDigitValue

// The outcome of one request/reply exchange. Refused: the request held a value
// that does not fit its field, or named no register, and was never sent.
enum class LinkOutcome { Good, Timeout, Bad, Exception, Refused };

inline constexpr int kFnReadRegisters = 0x03;
inline constexpr int kFnWriteRegister = 0x06;
inline constexpr int kFnDiagnostics = 0x08;
inline constexpr int kFnWriteRegisters = 0x10;
inline constexpr int kMaxWriteWords = 10;  // 59 characters, the longest frame

// The LRC of a frame of `length` characters whose LRC and CR LF places are at
// its end: 0x10000 minus the sum of the bytes of the hex pairs from index 1 to
// the LRC; its low byte is the frame's LRC. A character that is not an
// upper-case hex digit counts 0.
int FrameLrc(const char* frame, int length);

// The request encoders write the whole frame, LRC and CR LF included, into
// `out` (at least 64 characters) and return its length. They return 0 and
// write nothing when a station, address, count or word lies outside 0..0xFFFF
// (station 0..0xFF), so a value is never sent as five hex digits.
int EncodeReadRequest(char* out, int station, int address, int count);
int EncodeWriteRegisterRequest(char* out, int station, int address, int value);
int EncodeDiagnosticRequest(char* out, int station, int subFunction, int testWord);
// 1..10 words.
int EncodeWriteRegistersRequest(char* out, int station, int address, const int* words, int count);

// Whether a frame holds only upper-case hex digits where digits belong and
// its LRC is right, whatever it answers.
bool FrameIntact(const char* reply, int replyLength);

// The verdict on a reply to `request`. Bad: a character that is not an
// upper-case hex digit where digits belong, a wrong LRC, a station or function
// that is not the request's, or a length that does not fit the function
// (function 03: the requested words; 06, 08 and 10: the echo; an exception:
// its code), or an echo that is not the request's (06 and 08: register or
// sub-function and word; 10: register and count). Exception: a well-formed reply with the request's function plus
// 0x80. Never Timeout or Refused.
LinkOutcome CheckReply(const char* reply, int replyLength, const char* request, int requestLength);

// Whether an intact frame could be the answer to the loop-back `request`:
// its echo with the request's test word from any station (a wrong station is
// then a bad frame, not a stale one), or an exception to function 08. Every
// other intact frame answers an earlier request.
bool MayAnswerLoopback(const char* reply, int replyLength, const char* request);

// Word k (from 0) of a function-03 reply: characters 7 + 4k to 10 + 4k.
int ReplyWord(const char* reply, int k);
// The four hex digits at `at` as a word.
int WordAt(const char* text, int at);
// The exception code of an exception reply: characters 5 and 6.
int ReplyExceptionCode(const char* reply, int replyLength);

// What the window code shows for an outcome after its last try. Time-out:
// dialog 5; bad frame (or a refused request): dialog 6; exception: a warning
// beep, then for the drive's codes 0x51..0x55 a message box with the
// information icon, caption 3001 and text 3002..3006, for any other code
// nothing more. Each caller adds the beeps its own steps give before dialogs
// 5 and 6.
struct FailureReport {
    int dialogId = 0;   // 5 or 6, else 0
    bool beep = false;  // the warning beep of an exception reply
    int textId = 0;     // 3002..3006, else 0
    int captionId = 0;  // 3001 with a text, else 0
    bool operator==(const FailureReport&) const = default;
};
inline constexpr int kDialogTimeout = 5;
inline constexpr int kDialogBadFrame = 6;
FailureReport ReportFor(LinkOutcome outcome, const char* reply, int replyLength);

// Collects one reply from the bytes the port delivers while a transaction
// waits. The reply ends with the line feed of a line that holds a colon; a
// line without one (the tail of an earlier reply, or noise) is dropped. At
// most 256 characters are kept; the rest of an over-long reply is not.
class ReplyAssembler {
public:
    static constexpr int kCapacity = 256;
    void Reset() { length_ = 0, sawColon_ = false, complete_ = false; }
    // Reset, and every byte of the buffer overwritten: Reset alone leaves
    // the last reply's characters behind its length.
    void Wipe();
    // Takes bytes until the reply is whole; true from then on.
    bool Feed(const char* bytes, int n);
    bool Complete() const { return complete_; }
    const char* Data() const { return buf_; }
    int Length() const { return length_; }

private:
    char buf_[kCapacity];
    int length_ = 0;
    bool sawColon_ = false;
    bool complete_ = false;
};

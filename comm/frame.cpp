// frame.cpp - request encoding, LRC, reply check and outcome report of the drive link.
#include "comm/frame.h"
#include "resources/string_ids.h"

#include <cstdio>
#include <cstring>

namespace {

// Builds the ASCII request frames of the drive link, judges the replies and maps the outcome of an
// exchange to what the user sees. The encoders check their values, print the fields and leave the
// last four characters to Finish, which needs the fields in place because it sums them for the
// LRC. ReplyAssembler collects received bytes into one line; CheckReply then has FrameIntact test
// that line before it compares any field with the request. WordAt and ReplyWord check no bounds
// and rely on lengths tested beforehand.
bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
bool IsWord(int v) { return v >= 0 && v <= 0xFFFF; }

// ":" station function, the two words, [byte count, data], then LRC and CR LF.
int Finish(char* out, int length) {
    const int lrc = FrameLrc(out, length) & 0xFF;
    // The LRC and CR LF fill the last four characters and a NUL follows, so out needs length + 1
    // places. Station 1, function 03, address 0 and count 1 sum to 5, and 0x10000 - 5 has the low
    // byte FB.
    std::snprintf(out + length - 4, 5, "%02X\r\n", lrc);
    return length;
}

int EncodeTwoWords(char* out, int station, int function, int first, int second) {
    if (station < 0 || station > 0xFF || !IsWord(first) || !IsWord(second)) return 0;
    std::snprintf(out, 14, ":%02X%02X%04X%04X", station, function, first, second);
    return Finish(out, 17);
}

}  // namespace

int FrameLrc(const char* frame, int length) {
    int sum = 0;
    // Five characters are no data: the colon, two LRC digits, CR and LF. A 17-character frame thus
    // sums 6 pairs, indices 1 to 12.
    for (int i = 0; i < (length - 5) / 2; ++i)
        sum += 16 * HexDigitValue(frame[1 + 2 * i]) + HexDigitValue(frame[2 + 2 * i]);
    return 0x10000 - sum;
}

int EncodeReadRequest(char* out, int station, int address, int count) {
    return EncodeTwoWords(out, station, kFnReadRegisters, address, count);
}

int EncodeWriteRegisterRequest(char* out, int station, int address, int value) {
    return EncodeTwoWords(out, station, kFnWriteRegister, address, value);
}

int EncodeDiagnosticRequest(char* out, int station, int subFunction, int testWord) {
    return EncodeTwoWords(out, station, kFnDiagnostics, subFunction, testWord);
}

int EncodeWriteRegistersRequest(char* out, int station, int address, const int* words, int count) {
    if (station < 0 || station > 0xFF || !IsWord(address) || count < 1 || count > kMaxWriteWords) return 0;
    // All words are checked before the first character is printed, so a refused request leaves out
    // untouched.
    for (int i = 0; i < count; ++i)
        if (!IsWord(words[i])) return 0;
    const int length = 19 + 4 * count;
    std::snprintf(out, 16, ":%02X%02X%04X%04X%02X", station, kFnWriteRegisters, address, count, 2 * count);
    // The NUL of each word is overwritten by the next word, the last one by the LRC.
    for (int i = 0; i < count; ++i) std::snprintf(out + 15 + 4 * i, 5, "%04X", words[i]);
    return Finish(out, length);
}

bool FrameIntact(const char* reply, int replyLength) {
    // Shorter than ":" station, LRC and CR LF: nothing to check.
    if (replyLength < 5) return false;
    bool bad = false;
    int sum = 0;
    for (int i = 0; i < (replyLength - 5) / 2; ++i) {
        const char hi = reply[1 + 2 * i], lo = reply[2 + 2 * i];
        if (!IsUpperHex(hi) || !IsUpperHex(lo)) bad = true;
        sum += 16 * HexDigitValue(hi) + HexDigitValue(lo);
    }
    char lrc[3];
    // The LRC is compared as upper-case text, so lower-case digits in its place fail too, although
    // the loop above does not look at them.
    std::snprintf(lrc, sizeof lrc, "%02X", (0x10000 - sum) & 0xFF);
    if (reply[replyLength - 4] != lrc[0] || reply[replyLength - 3] != lrc[1]) bad = true;
    return !bad;
}

LinkOutcome CheckReply(const char* reply, int replyLength, const char* request, int requestLength) {
    // An encoder that refuses its values returns 0, which fails this length test; 17 is the
    // shortest request.
    if (requestLength < 17 || !FrameIntact(reply, replyLength)) return LinkOutcome::Bad;

    // A good frame must answer this request: a stale or stray reply is bad.
    if (replyLength < 11 || std::memcmp(reply + 1, request + 1, 2) != 0) return LinkOutcome::Bad;
    const int function = WordAt(request, 1) & 0xFF;
    const int replyFunction = 16 * HexDigitValue(reply[3]) + HexDigitValue(reply[4]);
    if (replyFunction == (function | 0x80)) return replyLength == 11 ? LinkOutcome::Exception : LinkOutcome::Bad;
    if (replyFunction != function) return LinkOutcome::Bad;
    if (function == kFnReadRegisters) {
        const int count = WordAt(request, 9);
        const int byteCount = 16 * HexDigitValue(reply[5]) + HexDigitValue(reply[6]);
        // Two registers mean 4 data bytes, so 8 digits and a reply of 19 characters. The count
        // field is a single byte, hence the mask.
        return replyLength == 11 + 4 * count && byteCount == (2 * count & 0xFF) ? LinkOutcome::Good
                                                                                 : LinkOutcome::Bad;
    }
    // 06 and 08 echo register (or sub-function) and word, 10 its register and
    // count: an echo of anything else answers another request.
    return replyLength == 17 && std::memcmp(reply + 5, request + 5, 8) == 0 ? LinkOutcome::Good : LinkOutcome::Bad;
}

bool MayAnswerLoopback(const char* reply, int replyLength, const char* request) {
    if (replyLength == 17) return std::memcmp(reply + 3, "08", 2) == 0 && std::memcmp(reply + 5, request + 5, 8) == 0;
    return replyLength == 11 && std::memcmp(reply + 3, "88", 2) == 0;
}

int WordAt(const char* text, int at) {
    return 4096 * HexDigitValue(text[at]) + 256 * HexDigitValue(text[at + 1]) + 16 * HexDigitValue(text[at + 2]) +
           HexDigitValue(text[at + 3]);
}

int ReplyWord(const char* reply, int k) { return WordAt(reply, 7 + 4 * k); }

int ReplyExceptionCode(const char* reply, int replyLength) {
    if (replyLength < 7) return 0;
    return 16 * HexDigitValue(reply[5]) + HexDigitValue(reply[6]);
}

FailureReport ReportFor(LinkOutcome outcome, const char* reply, int replyLength) {
    switch (outcome) {
        case LinkOutcome::Good: return {};
        case LinkOutcome::Timeout: return {kDialogTimeout, false, 0, 0};
        case LinkOutcome::Bad:
        case LinkOutcome::Refused: return {kDialogBadFrame, false, 0, 0};
        case LinkOutcome::Exception: {
            const int code = ReplyExceptionCode(reply, replyLength);
            // Code 0x53 selects kStrCommError + 3.
            if (code >= 0x51 && code <= 0x55) return {0, true, kStrCommError + 1 + (code - 0x51), kStrCommError};
            return {0, true, 0, 0};
        }
    }
    return {};
}

void ReplyAssembler::Wipe() {
    // Unlike a plain memset, explicit_bzero is not optimised away when the buffer is not read
    // again.
    explicit_bzero(buf_, sizeof buf_);
    Reset();
}

bool ReplyAssembler::Feed(const char* bytes, int n) {
    // Bytes after the closing line feed are not taken, and a complete assembler takes nothing more
    // until Reset.
    for (int i = 0; i < n && !complete_; ++i) {
        // A full buffer stops the storing but not the search for the line feed, so an over-long
        // reply still completes, with a length of 256.
        if (length_ < kCapacity) {
            buf_[length_++] = bytes[i];
            if (bytes[i] == ':') sawColon_ = true;
        }
        if (bytes[i] != '\n') continue;
        if (sawColon_)
            complete_ = true;
        else
            Reset();
    }
    return complete_;
}

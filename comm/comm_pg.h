// comm_pg.h - the serial link to the drives: the open COM port, the reader
// thread that collects replies, the one transaction every request goes
// through, and the request builders.
//
// Everything here is called from the window thread. A transaction sends
// Link.TxFrame, waits at most 500 ms for the reply and leaves exactly one
// outcome in Link's reply flags (and returns it). No builder repeats a
// request; callers do, by the policy in comm/retry.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "comm/frame.h"
#include "comm/records.h"

// What the connect shows when the port could not be made ready.
struct PortOpenResult {
    bool ok = false;
    // String 3012 "COM%d 端口打开失败" (cannot open) or 3016 (settings refused),
    // %d filled with portNumber, caption 3011; or, when the reader thread could
    // not start, the fixed texts below.
    int textId = 0;
    int captionId = 0;
    int portNumber = 0;
    const char* fixedText = nullptr;
    const char* fixedCaption = nullptr;
    std::string devicePath;
    int error = 0;  // the system's errno
};

inline constexpr int kReplyWaitMs = 500;
inline constexpr int kLoopbackTestWord = 0x5AA5;

// The outcome the reply flags hold now.
LinkOutcome LastOutcome();

class CommPg {
public:
    // Station 0 is every drive on the line at once, and none of them answers
    // it. Nothing goes to it but the writes (functions 06 and 10) of a write
    // command's broadcast pass, made while that pass's BroadcastPass lives;
    // every other request to station 0 is refused unsent: Refused, with
    // ReplyBad set, which the failure report shows as a bad frame.
    class BroadcastPass {
    public:
        explicit BroadcastPass(CommPg& pg);
        ~BroadcastPass();
        BroadcastPass(const BroadcastPass&) = delete;
        BroadcastPass& operator=(const BroadcastPass&) = delete;

    private:
        CommPg& pg_;
    };

    // Starts the reader thread; tests pass one that fails. Must throw
    // std::system_error when it cannot start a thread, as std::thread does.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;

    explicit CommPg(ThreadStarter starter = nullptr);
    ~CommPg();
    CommPg(const CommPg&) = delete;
    CommPg& operator=(const CommPg&) = delete;

    // Opens COMn after settings.PortNumber, configures it and starts the
    // reader. On failure nothing stays open, and one line with the device
    // path and the system's reason goes to stderr.
    PortOpenResult Open(const PortSettingsRecord& settings);
    bool IsOpen() const;
    // Ends the reader thread, then closes the port. Safe when nothing is open.
    void Close();

    // One request/reply exchange on Link.TxFrame, at least 2 ms after the
    // last one ended: characters that arrived before it are dropped, the
    // reply is taken when its line feed arrives. After a time-out or a bad
    // frame a loop-back with a fresh test word goes first, and only a reply
    // after its echo is taken; when the echo does not come, the request is
    // not sent and the outcome is the loop-back's (a time-out, a bad frame,
    // or the drive's exception, whose reply is then in Link.RxBuffer).
    LinkOutcome Transact();
    // Waits the given milliseconds without using the processor.
    static void Delay(int milliseconds);
    // The LRC of the first `length` characters of Link.TxFrame (Frame LRC).
    static int ComputeLrc(int length);
    // Sets all 256 characters of Link.RxBuffer to 0.
    static void ClearRxBuffer();
    // Overwrites the reader's own copy of the last reply, under its lock, so
    // that a password it carried does not stay in memory after its command.
    void WipeReaderBuffer();
    // For tests: the reader's reply buffer as it stands, all 256 bytes
    // (empty when no port is open).
    std::string ReaderBufferBytes();

    // ---- request builders: one try each, to Connection.CurrentStation ----
    LinkOutcome ReadDriveValues();   // 03 0x0123, 12 words: the monitor values
    LinkOutcome ReadElement();       // 03 by ElementRequest kind and number
    LinkOutcome WriteElement();      // 06 by ElementRequest kind, ElementValue
    LinkOutcome ReadElementWord();   // 03 the register WriteElement writes, 1 word
    LinkOutcome ReadBlock02FC();     // 03 0x02FC, 8 words
    LinkOutcome SendClearLadder();   // 06 0x0331 = 1
    LinkOutcome ReadPlcRunState();   // 03 0x0330, 1 word
    LinkOutcome ReadVersion();       // 03 0x0087, 1 word
    LinkOutcome ReadModelCode();     // 03 0x0086, 1 word
    LinkOutcome ReadReg0009();       // 03 0x0009, 1 word
    LinkOutcome ReadReg0120();       // 03 0x0120, 3 words: the drive status
    LinkOutcome ReadReg0018();       // 03 0x0018, 2 words
    LinkOutcome SendLoopback();      // 08 sub-function 0, kLoopbackTestWord
    // The parameter with code group * 100 + index: 3 words for 0-05, else 1.
    // A code that is not a parameter is refused.
    LinkOutcome ReadParam(int code);
    LinkOutcome WriteParam(int code, int value);  // 10, one word
    LinkOutcome ReadRegisters();     // 03 RequestAddress, RequestCount
    LinkOutcome WriteRegister();     // 06 RequestAddress, RequestData[0]
    // 10 RequestAddress, RequestCount (1..9) words from RequestData[1];
    // any other count is refused.
    LinkOutcome WriteRegisters();
    LinkOutcome SendPlcRun();        // 06 0x0330 = 1
    LinkOutcome SendPlcStop();       // 06 0x0330 = 0
    // The program image transfers build their frames from these.
    LinkOutcome ReadWords(int address, int count);
    LinkOutcome WriteWords(int address, const int* words, int count);

private:
    // Sends the frame just encoded into Link.TxFrame; a length of 0 means the
    // encoder refused it.
    LinkOutcome SendEncoded(int length);

    struct Reader;
    std::unique_ptr<Reader> reader_;
    ThreadStarter starter_;
    bool broadcastPass_ = false;  // set only while a BroadcastPass lives
};

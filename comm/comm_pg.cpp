// comm_pg.cpp - the serial link: port, reader thread and the transaction.
//
// The hand-over between the window thread and the reader: both take the
// link's mutex for every step of it. The reader keeps its own 256-byte buffer
// and the gate; the window thread opens the gate after dropping old input,
// waits on the condition variable with a deadline, closes the gate and only
// then copies the reply into Link.
//
// Staying in step: after a time-out or a bad frame a late reply may still be
// on its way, and nothing in a read reply tells which request it answers. So
// the link is then out of step, and before it trusts the next reply it sends
// a loop-back with a fresh test word and drops every intact frame that cannot
// answer it, that is every one but the echo of that word or an exception to
// function 08 (a loop-back request is given the fresh word itself, so the
// connect scan pays nothing for it). A frame that begins while no request
// waits, or after a wait's reply, also puts the link out of step.
#include "comm/comm_pg.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>

#include "comm/serial_port_internal.h"
#include "resources/string_ids.h"

using Clock = std::chrono::steady_clock;

namespace {

// The quiet time the drives need between their reply and the next request.
constexpr auto kFramePause = std::chrono::milliseconds(2);

// How long before the end of the pause the window thread stops sleeping: a
// sleep alone overshoots by the scheduler's wake-up time, which every
// exchange would pay.
constexpr auto kAwake = std::chrono::microseconds(200);

// Writes the whole frame before the deadline; false when the port refuses it.
bool WriteAll(int fd, const char* data, int n, Clock::time_point deadline) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, size_t(n));
        if (w > 0) {
            data += w;
            n -= int(w);
            continue;
        }
        if (w < 0 && errno != EAGAIN && errno != EINTR) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, int(left));
    }
    return true;
}

}  // namespace

struct CommPg::Reader {
    int fd = -1;
    int wake[2] = {-1, -1};  // written to release the reader from its poll
    std::thread thread;

    std::mutex m;
    std::condition_variable replied;
    bool run = false;
    bool gateOpen = false;
    ReplyAssembler reply;       // what arrived since the gate opened
    std::string loopback;       // when set, intact frames that cannot answer it are dropped
    bool extraFrame = false;    // a second frame began in this wait
    bool strayFrame = false;    // a frame began while no request waited
    bool portGone = false;      // the port hung up or failed: nothing will answer
    Clock::time_point replyAt;  // when the reply's line feed was read

    // The window thread's own.
    bool outOfStep = false;
    Clock::time_point lastExchangeEnd;
    int syncWord = kLoopbackTestWord;

    // Called with m held, for bytes that arrived on the port at `now`.
    void Feed(const char* bytes, int n, Clock::time_point now) {
        for (int i = 0; i < n; ++i) {
            if (!gateOpen || reply.Complete()) {
                if (bytes[i] == ':') (gateOpen ? extraFrame : strayFrame) = true;
                continue;
            }
            if (!reply.Feed(bytes + i, 1)) continue;
            // A stale reply is dropped; a broken frame ends the wait as a bad one.
            if (!loopback.empty() && FrameIntact(reply.Data(), reply.Length()) &&
                !MayAnswerLoopback(reply.Data(), reply.Length(), loopback.data())) {
                reply.Reset();
                continue;
            }
            replyAt = now;
            replied.notify_all();
        }
    }

    void Loop() {
        bool watchPort = true;
        char chunk[512];
        for (;;) {
            pollfd fds[2] = {{wake[0], POLLIN, 0}, {watchPort ? fd : -1, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                watchPort = false;
            }
            if (fds[0].revents) {
                char drain[16];
                while (::read(wake[0], drain, sizeof drain) > 0) {
                }
                std::lock_guard lock(m);
                if (!run) return;
            }
            const short events = fds[1].revents;
            ssize_t n = 0;
            if (events & POLLIN) {
                std::lock_guard lock(m);
                // 0 bytes is no end: the flush before a request can empty the
                // queue between the poll and this read.
                n = ::read(fd, chunk, sizeof chunk);
                if (n > 0) {
                    Feed(chunk, int(n), Clock::now());
                    // The reply's own buffer is wiped on demand; this copy of
                    // its bytes is not kept either.
                    explicit_bzero(chunk, size_t(n));
                } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                    watchPort = false;
                }
            }
            // The device went away; wait only for the release.
            if ((events & (POLLHUP | POLLERR | POLLNVAL)) && n <= 0) watchPort = false;
            if (!watchPort) {
                // A request waiting for its reply learns it now, not at its deadline.
                std::lock_guard lock(m);
                portGone = true;
                replied.notify_all();
            }
        }
    }

    void Wake() {
        const char c = 1;
        [[maybe_unused]] ssize_t r = ::write(wake[1], &c, 1);
    }

    void CloseFiles() {
        serial::CloseDevice(fd);
        for (int& w : wake)
            if (w >= 0) ::close(w);
        fd = wake[0] = wake[1] = -1;
    }

    // The pause before a request, counted from the end of the last exchange.
    // It sleeps, takes the port's old input, then waits out the last stretch
    // awake, so that the request goes out as the pause ends.
    void Pause() {
        const Clock::time_point until = lastExchangeEnd + kFramePause;
        if (until - Clock::now() > kAwake) std::this_thread::sleep_until(until - kAwake);
        DropOldInput();
        while (Clock::now() < until) std::this_thread::yield();
    }

    // Takes what the port holds before a request: a frame in it means a reply
    // the link did not wait for. What comes after it and before the request
    // is dropped by the reader, the gate being closed.
    void DropOldInput() {
        std::lock_guard lock(m);
        char chunk[512];
        ssize_t n;
        while ((n = ::read(fd, chunk, sizeof chunk)) > 0) {
            Feed(chunk, int(n), Clock::now());
            explicit_bzero(chunk, size_t(n));
        }
        serial::FlushInput(fd);
        if (strayFrame) outOfStep = true;
        strayFrame = false;
    }

    int NextSyncWord() {
        syncWord = (syncWord + 0x0101) & 0xFFFF;
        if (syncWord == kLoopbackTestWord) syncWord = (syncWord + 0x0101) & 0xFFFF;
        return syncWord;
    }

    // Sends one frame and waits for its reply (with `isLoopback`, for a frame
    // that may answer it, or a broken one). The reply goes to `out`; false
    // when none came in time.
    // `extra` tells that a second frame began before the wait ended.
    bool Exchange(const char* frame, int length, bool isLoopback, char* out, int& outLength, bool& extra);
};

bool CommPg::Reader::Exchange(const char* frame, int length, bool isLoopback, char* out, int& outLength,
                              bool& extra) {
    {
        std::lock_guard lock(m);
        reply.Reset();
        loopback.assign(isLoopback ? frame : "", isLoopback ? size_t(length) : 0);
        extraFrame = false;
        gateOpen = true;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(kReplyWaitMs);
    const bool sent = WriteAll(fd, frame, length, deadline);

    std::unique_lock lock(m);
    // A port that refuses the frame (gone, or hung up) cannot answer: the
    // time-out comes at once instead of after the wait.
    if (sent) replied.wait_until(lock, deadline, [this] { return reply.Complete() || portGone; });
    gateOpen = false;
    extra = extraFrame;
    outLength = 0;
    if (!reply.Complete()) {
        lastExchangeEnd = Clock::now();
        return false;
    }
    lastExchangeEnd = replyAt;
    std::memcpy(out, reply.Data(), size_t(reply.Length()));
    outLength = reply.Length();
    return true;
}

namespace {

void SetFlags(LinkOutcome outcome) {
    Link.ReplyTimeout = outcome == LinkOutcome::Timeout;
    Link.ReplyBad = outcome == LinkOutcome::Bad || outcome == LinkOutcome::Refused;
    Link.ReplyException = outcome == LinkOutcome::Exception;
}

int StationOf(const char* frame) { return 16 * HexDigitValue(frame[1]) + HexDigitValue(frame[2]); }

void ReportToStderr(int port, const std::string& path, const char* what, int error) {
    std::fprintf(stderr, "cvorven: COM%d (%s): %s: %s%s\n", port, path.c_str(), what, std::strerror(error),
                 error == EACCES ? " (the user needs read and write access, usually the dialout group)" : "");
}

}  // namespace

LinkOutcome LastOutcome() {
    if (Link.ReplyTimeout) return LinkOutcome::Timeout;
    if (Link.ReplyBad) return LinkOutcome::Bad;
    if (Link.ReplyException) return LinkOutcome::Exception;
    return LinkOutcome::Good;
}

CommPg::CommPg(ThreadStarter starter)
    : starter_(starter ? std::move(starter) : [](std::function<void()> f) { return std::thread(std::move(f)); }) {}

CommPg::~CommPg() { Close(); }

bool CommPg::IsOpen() const { return reader_ != nullptr; }

PortOpenResult CommPg::Open(const PortSettingsRecord& settings) {
    Close();
    PortOpenResult result;
    result.portNumber = settings.PortNumber;
    result.captionId = kStrCommCaption;
    result.devicePath = serial::DevicePath(settings.PortNumber);

    auto reader = std::make_unique<Reader>();
    int error = 0;
    if (settings.PortNumber < 1 || settings.PortNumber > 8) {
        error = ENODEV;
    } else {
        reader->fd = serial::OpenDevice(result.devicePath, error);
    }
    if (reader->fd < 0) {
        ReportToStderr(settings.PortNumber, result.devicePath, "cannot open the port", error);
        result.textId = kStrPortOpenFailed;
        result.error = error;
        return result;
    }
    if (!serial::Configure(reader->fd, settings, error)) {
        ReportToStderr(settings.PortNumber, result.devicePath, "cannot set the port's format", error);
        reader->CloseFiles();
        result.textId = kStrPortSettingsFailed;
        result.error = error;
        return result;
    }
    if (::pipe2(reader->wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = errno;
    } else {
        reader->run = true;
        try {
            reader->thread = starter_([r = reader.get()] { r->Loop(); });
        } catch (const std::system_error& e) {
            error = e.code().value();
        }
    }
    if (!reader->thread.joinable()) {
        // Without a reader every probe would only time out: end the connect here.
        ReportToStderr(settings.PortNumber, result.devicePath, "cannot start the reader thread", error);
        reader->CloseFiles();
        result.captionId = 0;
        result.fixedText = "Thread is open fail";
        result.fixedCaption = "Communication Message";
        result.error = error;
        return result;
    }
    reader_ = std::move(reader);
    result.ok = true;
    result.captionId = 0;
    return result;
}

void CommPg::Close() {
    if (!reader_) return;
    {
        std::lock_guard lock(reader_->m);
        reader_->run = false;
    }
    reader_->Wake();
    reader_->thread.join();
    reader_->CloseFiles();
    reader_.reset();
}

CommPg::BroadcastPass::BroadcastPass(CommPg& pg) : pg_(pg) {
    // One pass at a time: a nested one would end the outer one's allowance early.
    assert(!pg_.broadcastPass_);
    pg_.broadcastPass_ = true;
}

CommPg::BroadcastPass::~BroadcastPass() { pg_.broadcastPass_ = false; }

void CommPg::Delay(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

int CommPg::ComputeLrc(int length) { return FrameLrc(Link.TxFrame, length); }

void CommPg::ClearRxBuffer() { std::memset(Link.RxBuffer, 0, sizeof Link.RxBuffer); }

void CommPg::WipeReaderBuffer() {
    if (!reader_) return;
    std::lock_guard lock(reader_->m);
    reader_->reply.Wipe();
}

std::string CommPg::ReaderBufferBytes() {
    if (!reader_) return {};
    std::lock_guard lock(reader_->m);
    return std::string(reader_->reply.Data(), ReplyAssembler::kCapacity);
}

LinkOutcome CommPg::Transact() {
    Link.RxLength = 0;
    // Every drive on the line would act on a request to station 0: only the
    // writes of a broadcast pass may go there.
    if (Link.TxLength >= 5 && StationOf(Link.TxFrame) == 0) {
        const int function = 16 * HexDigitValue(Link.TxFrame[3]) + HexDigitValue(Link.TxFrame[4]);
        if (!broadcastPass_ || (function != kFnWriteRegister && function != kFnWriteRegisters)) {
            SetFlags(LinkOutcome::Refused);
            return LinkOutcome::Refused;
        }
    }
    if (reader_)
        reader_->Pause();
    else
        Delay(2);
    SetFlags(LinkOutcome::Good);
    if (Link.TxLength < 17 || Link.TxLength > kTxFrameSize) {
        SetFlags(LinkOutcome::Refused);
        return LinkOutcome::Refused;
    }
    if (!reader_) {
        // No port: nothing can answer.
        SetFlags(LinkOutcome::Timeout);
        return LinkOutcome::Timeout;
    }
    Reader& r = *reader_;

    const int station = StationOf(Link.TxFrame);
    const bool broadcast = station == 0;  // never answered: nothing to get in step with
    const char* frame = Link.TxFrame;
    int length = Link.TxLength;
    bool isLoopback = false;
    char fresh[kTxFrameSize];
    if (r.outOfStep && !broadcast) {
        const int freshLength = EncodeDiagnosticRequest(fresh, station, 0x0000, r.NextSyncWord());
        if (std::memcmp(Link.TxFrame + 3, fresh + 3, 6) == 0) {
            // A loop-back gets back in step by itself.
            frame = fresh;
            length = freshLength;
            isLoopback = true;
        } else {
            // Without the echo the request is not sent; the loop-back's own
            // reply (bad, or the drive's exception) is then the outcome.
            bool extra = false;
            if (!r.Exchange(fresh, freshLength, true, Link.RxBuffer, Link.RxLength, extra)) {
                SetFlags(LinkOutcome::Timeout);
                return LinkOutcome::Timeout;
            }
            const LinkOutcome echo =
                extra ? LinkOutcome::Bad : CheckReply(Link.RxBuffer, Link.RxLength, fresh, freshLength);
            if (echo != LinkOutcome::Good) {
                SetFlags(echo);
                return echo;
            }
            r.outOfStep = false;
            r.Pause();
        }
    }

    bool extra = false;
    const bool replied = r.Exchange(frame, length, isLoopback, Link.RxBuffer, Link.RxLength, extra);
    LinkOutcome outcome = LinkOutcome::Timeout;
    if (replied) {
        // A wait that saw two frames cannot tell which one answers.
        outcome = extra ? LinkOutcome::Bad : CheckReply(Link.RxBuffer, Link.RxLength, frame, length);
    }
    if (outcome == LinkOutcome::Bad || (outcome == LinkOutcome::Timeout && !broadcast))
        r.outOfStep = true;
    else if (!broadcast)
        r.outOfStep = false;
    SetFlags(outcome);
    return outcome;
}

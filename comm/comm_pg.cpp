// comm_pg.cpp - the serial link: port, reader thread and the transaction.
//
// The hand-over between the window thread and the reader: both take the
// link's mutex for every step of it. The reader keeps its own 256-byte buffer
// and the gate; the window thread opens the gate after dropping old input,
// waits on the condition variable with a deadline, closes the gate and only
// then copies the reply into Link. Bytes read while the gate is closed are
// dropped, so a late reply never becomes the next request's.
#include "comm/comm_pg.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>

#include "comm/serial_port_internal.h"
#include "resources/string_ids.h"

using Clock = std::chrono::steady_clock;

struct CommPg::Reader {
    int fd = -1;
    int wake[2] = {-1, -1};  // written to release the reader from its poll
    std::thread thread;

    std::mutex m;
    std::condition_variable replied;
    bool run = false;
    bool gateOpen = false;
    ReplyAssembler reply;  // what arrived since the gate opened

    // Called with m held, for bytes that arrived on the port.
    void Feed(const char* bytes, int n) {
        if (!gateOpen || reply.Complete()) return;  // between transactions nothing is a reply
        if (reply.Feed(bytes, n)) replied.notify_all();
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
            if (fds[1].revents & POLLIN) {
                std::lock_guard lock(m);
                const ssize_t n = ::read(fd, chunk, sizeof chunk);
                if (n > 0)
                    Feed(chunk, int(n));
                else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                    watchPort = false;
            } else if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
                // The device went away; wait only for the release.
                watchPort = false;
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
};

namespace {

void SetFlags(LinkOutcome outcome) {
    Link.ReplyTimeout = outcome == LinkOutcome::Timeout;
    Link.ReplyBad = outcome == LinkOutcome::Bad || outcome == LinkOutcome::Refused;
    Link.ReplyException = outcome == LinkOutcome::Exception;
}

void ReportToStderr(int port, const std::string& path, const char* what, int error) {
    std::fprintf(stderr, "cvorven: COM%d (%s): %s: %s%s\n", port, path.c_str(), what, std::strerror(error),
                 error == EACCES ? " (the user needs read and write access, usually the dialout group)" : "");
}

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

void CommPg::Delay(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

int CommPg::ComputeLrc(int length) { return FrameLrc(Link.TxFrame, length); }

void CommPg::ClearRxBuffer() { std::memset(Link.RxBuffer, 0, sizeof Link.RxBuffer); }

LinkOutcome CommPg::Transact() {
    // A short pause between frames, as the drives expect.
    Delay(2);
    SetFlags(LinkOutcome::Good);
    Link.RxLength = 0;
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
    {
        std::lock_guard lock(r.m);
        serial::FlushInput(r.fd);
        r.reply.Reset();
        r.gateOpen = true;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(kReplyWaitMs);
    const bool sent = WriteAll(r.fd, Link.TxFrame, Link.TxLength, deadline);

    std::unique_lock lock(r.m);
    // A port that refuses the frame (gone, or hung up) cannot answer: the
    // time-out comes at once instead of after the wait.
    if (sent) r.replied.wait_until(lock, deadline, [&r] { return r.reply.Complete(); });
    r.gateOpen = false;
    if (!r.reply.Complete()) {
        lock.unlock();
        SetFlags(LinkOutcome::Timeout);
        return LinkOutcome::Timeout;
    }
    std::memcpy(Link.RxBuffer, r.reply.Data(), size_t(r.reply.Length()));
    Link.RxLength = r.reply.Length();
    lock.unlock();

    const LinkOutcome outcome = CheckReply(Link.RxBuffer, Link.RxLength, Link.TxFrame, Link.TxLength);
    SetFlags(outcome);
    return outcome;
}

// retry.h - how often the program repeats a request: one visible policy.
//
// A request is sent again after a time-out or a bad frame, never after an
// exception reply (the drive understood it and said no) or a refused request
// (it would be refused again).
#pragma once

#include "comm/frame.h"
#include "comm/records.h"

struct RetryPolicy {
    int tries;  // sends in all
    // Station 0 (broadcast) never answers: its time-out is the normal end and
    // is not repeated.
    bool broadcastTimeoutIsDone;
};

// Single-station reads of connect, password, clear, read and monitor requests.
inline constexpr RetryPolicy kRequestTries{3, false};
// The connect scan's loop-back probe.
inline constexpr RetryPolicy kProbeTries{2, false};
// The writes of a program or parameter write, which may go to station 0.
inline constexpr RetryPolicy kWriteTries{3, true};

inline bool ShouldRepeat(const RetryPolicy& policy, LinkOutcome outcome) {
    if (outcome == LinkOutcome::Bad) return true;
    if (outcome != LinkOutcome::Timeout) return false;
    return !(policy.broadcastTimeoutIsDone && Connection.CurrentStation == 0);
}

// Runs `send` (a builder, or CommPg::Transact to resend the same frame) until
// the policy stops; returns the last outcome, which the reply flags also hold.
template <class Send>
LinkOutcome SendWithRetries(const RetryPolicy& policy, Send&& send) {
    LinkOutcome outcome = send();
    for (int tryNumber = 2; tryNumber <= policy.tries && ShouldRepeat(policy, outcome); ++tryNumber) outcome = send();
    return outcome;
}

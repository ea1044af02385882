// faults.h - the ways an emulated drive misbehaves on request, as one table:
// each fault's name on the command line, what it does, and what the program
// must make of it. The tests take their expectations from the same table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace emu {

enum class Fault { NoReply, LateReply, BadLrc, Garbage, CutShort, OtherStation, Exception, PortVanishes };

// What a program that follows the protocol makes of the reply.
enum class Expected { Timeout, BadFrame, Exception };

struct FaultInfo {
    Fault fault;
    const char* name;
    const char* effect;
    Expected expected;
    // What the program shows when every try meets the fault.
    const char* reports;
};

inline constexpr FaultInfo kFaultTable[] = {
    {Fault::NoReply, "no-reply", "takes the request and never answers", Expected::Timeout, "dialog 5, time-out"},
    {Fault::LateReply, "late",
     "answers after delay=MS more (default 700), and answers later requests only after it; later than the "
     "500 ms wait it is a time-out, and the link drops it while it gets back in step",
     Expected::Timeout, "dialog 5, time-out; a try after it reads right"},
    {Fault::BadLrc, "bad-lrc", "answers with an LRC that is one off", Expected::BadFrame, "dialog 6, bad frame"},
    {Fault::Garbage, "garbage", "sends noise characters before the reply's colon", Expected::BadFrame,
     "dialog 6, bad frame"},
    {Fault::CutShort, "cut", "stops the reply halfway and ends it with CR LF", Expected::BadFrame,
     "dialog 6, bad frame"},
    {Fault::OtherStation, "other-station", "answers in the name of the next station", Expected::BadFrame,
     "dialog 6, bad frame"},
    {Fault::Exception, "exception", "answers with the exception code=HEX (default 51)", Expected::Exception,
     "a beep; for codes 51 to 55 the code's text, for others nothing more"},
    {Fault::PortVanishes, "vanish", "closes the pseudo-terminal, as an adapter pulled out", Expected::Timeout,
     "dialog 5, time-out, at once for every later request"},
};
const FaultInfo& InfoOf(Fault fault);

// A fault armed for the next `count` requests (-1: every request, 0: none)
// to `station` (0: any station). Broadcast requests are never faulted.
struct FaultRule {
    Fault fault = Fault::NoReply;
    int station = 0;
    int count = -1;
    int delayMs = 700;        // LateReply
    int exceptionCode = 0x51;  // Exception
};

// "NAME[,station=N][,count=N][,delay=MS][,code=HEX]"; nothing and a reason in
// `error` when the text is not one.
std::optional<FaultRule> ParseFaultRule(std::string_view text, std::string& error);

}  // namespace emu

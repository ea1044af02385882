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
};

inline constexpr FaultInfo kFaultTable[] = {
    {Fault::NoReply, "no-reply", "takes the request and never answers", Expected::Timeout},
    {Fault::LateReply, "late", "answers after delay=MS (default 700); later than the 500 ms wait it is a time-out",
     Expected::Timeout},
    {Fault::BadLrc, "bad-lrc", "answers with an LRC that is one off", Expected::BadFrame},
    {Fault::Garbage, "garbage", "sends noise characters before the reply's colon", Expected::BadFrame},
    {Fault::CutShort, "cut", "stops the reply halfway and ends it with CR LF", Expected::BadFrame},
    {Fault::OtherStation, "other-station", "answers in the name of the next station", Expected::BadFrame},
    {Fault::Exception, "exception", "answers with the exception code=HEX (default 51)", Expected::Exception},
    {Fault::PortVanishes, "vanish", "closes the pseudo-terminal, as an adapter pulled out", Expected::Timeout},
};

const FaultInfo& InfoOf(Fault fault);

// A fault armed for the next `count` requests (-1: every request) to
// `station` (0: any station). Broadcast requests are never faulted.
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

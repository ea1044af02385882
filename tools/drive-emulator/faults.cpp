// faults.cpp - the fault table's look-up and the command-line form of a fault.
#include "tools/drive-emulator/faults.h"

#include <charconv>

namespace emu {

// Scans the table row by row. A value with no row gets the first row, so the returned reference is
// bound to a static table entry in every case.
const FaultInfo& InfoOf(Fault fault) {
    for (const FaultInfo& f : kFaultTable)
        if (f.fault == fault) return f;
    return kFaultTable[0];
}

std::optional<FaultRule> ParseFaultRule(std::string_view text, std::string& error) {
    const std::string_view name = text.substr(0, text.find(','));
    FaultRule rule;
    bool known = false;
    for (const FaultInfo& f : kFaultTable)
        if (name == f.name) {
            rule.fault = f.fault;
            known = true;
        }
    // An empty text matches no table name, so the first test settles it and back() is not called
    // on an empty view.
    if (!known || text.back() == ',') {
        error = known ? "bad fault '" + std::string(text) + "'" : "unknown fault '" + std::string(name) + "'";
        return std::nullopt;
    }
    std::string_view rest = text.size() > name.size() ? text.substr(name.size() + 1) : std::string_view{};
    while (!rest.empty()) {
        const std::string_view item = rest.substr(0, rest.find(','));
        // An item shorter than the rest has a comma after it, which is skipped too:
        // "count=2,delay=50" leaves "delay=50".
        rest = item.size() < rest.size() ? rest.substr(item.size() + 1) : std::string_view{};
        const std::size_t eq = item.find('=');
        const std::string_view key = item.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? std::string_view{} : item.substr(eq + 1);
        int* target = key == "station" ? &rule.station
                      : key == "count" ? &rule.count
                      : key == "delay" ? &rule.delayMs
                      : key == "code"  ? &rule.exceptionCode
                                       : nullptr;
        int v = 0;
        // Only the code is read as hex: code=51 gives 0x51, while count=51 gives 51. A "0x" prefix
        // fails, because from_chars stops at the x and end then falls short.
        const int base = key == "code" ? 16 : 10;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v, base);
        // The floor of -1 lets count=-1 through for "every request"; a station of -1 also passes
        // here and is refused by the range check after the loop.
        if (!target || value.empty() || ec != std::errc() || end != value.data() + value.size() || v < -1) {
            error = "bad fault setting '" + std::string(item) + "'";
            return std::nullopt;
        }
        *target = v;
    }
    if (rule.station < 0 || rule.station > 254 || rule.exceptionCode < 0 || rule.exceptionCode > 0xFF) {
        error = "fault setting out of range in '" + std::string(text) + "'";
        return std::nullopt;
    }
    return rule;
}

}  // namespace emu

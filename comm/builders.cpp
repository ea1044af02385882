// builders.cpp - the request builders of the drive link: one frame each, one try.
#include <optional>

#include "comm/comm_pg.h"
#include "comm/register_map.h"

namespace {

// Each builder has an encoder write its frame into Link.TxFrame for the station in
// Connection.CurrentStation, then passes the returned length to SendEncoded. That either refuses a
// zero length or stores it and runs Transact, which waits for the reply and sets the reply flags.
// Element and register requests take their operands from the shared ElementRequest and
// RegisterRequest, so these must be filled before the call.
int Station() { return Connection.CurrentStation; }

}  // namespace

LinkOutcome CommPg::SendEncoded(int length) {
    if (length == 0) {
        // Refused by the encoder: nothing is sent, and the flags say so, so
        // that no caller takes an older reply for this request's.
        Link.ReplyTimeout = Link.ReplyException = 0;
        Link.ReplyBad = 1;
        return LinkOutcome::Refused;
    }
    // Transact takes the length from Link, so it must be stored before the call.
    Link.TxLength = length;
    return Transact();
}

LinkOutcome CommPg::ReadWords(int address, int count) {
    return SendEncoded(EncodeReadRequest(Link.TxFrame, Station(), address, count));
}

LinkOutcome CommPg::WriteWords(int address, const int* words, int count) {
    return SendEncoded(EncodeWriteRegistersRequest(Link.TxFrame, Station(), address, words, count));
}

LinkOutcome CommPg::ReadDriveValues() { return ReadWords(reg::kDriveValues, 12); }

LinkOutcome CommPg::ReadElement() {
    const ElementRead e = ElementReadRegisters(ElementRequest.ElementType, ElementRequest.ElementNumber);
    return ReadWords(e.address, e.count);
}

// The register follows from the element type alone; ElementNumber, which ReadElement also uses,
// plays no part here.
LinkOutcome CommPg::WriteElement() {
    return SendEncoded(EncodeWriteRegisterRequest(Link.TxFrame, Station(), ElementWriteRegister(ElementRequest.ElementType),
                                                  ElementRequest.ElementValue));
}

LinkOutcome CommPg::ReadElementWord() { return ReadWords(ElementWriteRegister(ElementRequest.ElementType), 1); }
LinkOutcome CommPg::ReadBlock02FC() { return ReadWords(reg::kPlcBitImage, 8); }
LinkOutcome CommPg::ReadPlcRunState() { return ReadWords(reg::kPlcRunState, 1); }
LinkOutcome CommPg::ReadVersion() { return ReadWords(reg::kVersion, 1); }
LinkOutcome CommPg::ReadModelCode() { return ReadWords(reg::kModelCode, 1); }
LinkOutcome CommPg::ReadReg0009() { return ReadWords(reg::kOperationMode, 1); }
LinkOutcome CommPg::ReadReg0120() { return ReadWords(reg::kDriveStatus, 3); }
LinkOutcome CommPg::ReadReg0018() { return ReadWords(reg::kFrequencyLimits, 2); }
LinkOutcome CommPg::ReadRegisters() { return ReadWords(RegisterRequest.RequestAddress, RegisterRequest.RequestCount); }

// The test word may differ on the wire: when the link is out of step, Transact recognises the
// loop-back by its function and sub-function and sends a fresh word instead.
LinkOutcome CommPg::SendLoopback() {
    return SendEncoded(EncodeDiagnosticRequest(Link.TxFrame, Station(), 0x0000, kLoopbackTestWord));
}

LinkOutcome CommPg::SendClearLadder() {
    return SendEncoded(EncodeWriteRegisterRequest(Link.TxFrame, Station(), reg::kClearProgram, 1));
}
LinkOutcome CommPg::SendPlcRun() {
    return SendEncoded(EncodeWriteRegisterRequest(Link.TxFrame, Station(), reg::kPlcRunState, 1));
}
LinkOutcome CommPg::SendPlcStop() {
    return SendEncoded(EncodeWriteRegisterRequest(Link.TxFrame, Station(), reg::kPlcRunState, 0));
}
LinkOutcome CommPg::WriteRegister() {
    return SendEncoded(EncodeWriteRegisterRequest(Link.TxFrame, Station(), RegisterRequest.RequestAddress,
                                                  RegisterRequest.RequestData[0]));
}

LinkOutcome CommPg::WriteRegisters() {
    const int count = RegisterRequest.RequestCount;
    // Element 0 of RequestData belongs to WriteRegister, so a block starts at element 1 and has
    // one word less to draw on. A count of 9 takes elements 1 to 9.
    if (count < 1 || count > kRequestDataWords - 1) return SendEncoded(0);
    return WriteWords(RegisterRequest.RequestAddress, RegisterRequest.RequestData + 1, count);
}

LinkOutcome CommPg::ReadParam(int code) {
    const std::optional<int> address = ParamRegister(code);
    // A code without a register takes the zero-length path, so the caller sees Refused and no
    // frame goes out.
    if (!address) return SendEncoded(0);
    return ReadWords(*address, ParamReadCount(code));
}

LinkOutcome CommPg::WriteParam(int code, int value) {
    const std::optional<int> address = ParamRegister(code);
    if (!address) return SendEncoded(0);
    // The address of the local value is enough, because the whole exchange ends before this
    // returns.
    return WriteWords(*address, &value, 1);
}

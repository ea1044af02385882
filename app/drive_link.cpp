// drive_link.cpp - the drive link the program's client holds: the serial
// port of comm/ behind the shell's DriveLink interface.
#include "app/drive_link.h"

#include "comm/comm_pg.h"
#include "comm/records.h"

namespace {

class CommDriveLink : public DriveLink {
public:
    void SetStartValues() override { ResetCommRecords(); }
    bool Connected() const override { return Connection.Connected != 0; }
    // Joins the reader thread before the port closes.
    void Close() override { port_.Close(); }

private:
    CommPg port_;
};

}  // namespace

void InstallCommDriveLink() {
    InstallDriveLinkMaker([] { return std::make_unique<CommDriveLink>(); });
}

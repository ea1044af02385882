// drive_link.h - makes every MDI client hold the serial link of comm/.
#pragma once

#include "doc/drive_link.h"

void InstallCommDriveLink();

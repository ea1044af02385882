// main.cpp - the program entry: binds the resource library, builds the
// application object with the serial link and runs it.
#include "app/drive_link.h"
#include "shell/app.h"

int main(int argc, char** argv) {
    if (!PrepareProgramStart()) return 1;
    InstallCommDriveLink();
    MyApp app(argc, argv);
    return app.Run();
}

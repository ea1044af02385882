// main.cpp - the program entry: binds the resource library, builds the
// application object and runs it.
#include "shell/app.h"

int main(int argc, char** argv) {
    if (!PrepareProgramStart()) return 1;
    MyApp app(argc, argv);
    return app.Run();
}

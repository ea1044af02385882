// Runs a program to its end and collects its exit status and output.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

ProgramResult RunProgram(const std::string &path, const std::vector<std::string> &args);

// The lines of a text, without their line feeds.
std::vector<std::string> SplitLines(const std::string &text);

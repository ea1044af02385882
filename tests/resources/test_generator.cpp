// The table compiler stops the build at a faulty table and names the file,
// the line and the fault.
#include "tests/resources/run_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

TEST(OrvresGenerator, FaultyTablesStopWithFileLineAndReason) {
    struct Case {
        const char *table;
        int line;
        const char *reason;
    } cases[] = {
        {"- 1001 \"a\"\n- 1001 \"b\"\n", 2, "string 1001 twice"},
        {"- 1001 \"a\\q\"\n", 1, "unknown escape \\q"},
        {"- 1001 \"open\n", 1, "closing quotation mark"},
        {"- 1001 a\n", 1, "must be a quoted text"},
        {"menu 5\n  popup \"P\"\n  7 \"x\"\n", 2, "pop-up without items"},
        {"menu 5\n  7 \"x\"\n  popup \"P\"\n    7 \"y\"\n", 1, "command 7 twice in one menu"},
        {"menu 5\n  7 \"x\"\n      8 \"y\"\n", 3, "indented too far"},
        {"dialog 1 \"c\" 10x10 caption font \"f\" 9\n  text 5 \"a\" @ 0,0,5,5\n  edit 5 @ 0,5,5,5\n", 1,
         "control 5 twice in dialog"},
        {"dialog 1 \"c\" 10x10 caption font \"f\" 9\n  text 5 \"a\" bold @ 0,0,5,5\n", 2, "unknown style 'bold'"},
        {"dialog 1 \"c\" 10x10 caption font \"f\" 9\n  label 5 @ 0,0,5,5\n", 2, "unknown control kind 'label'"},
        {"dialog 1 \"c\" 10x10 caption font \"f\" 9\n  text 5 @ 0,0,5\n", 2, "X,Y,CX,CY"},
        {"dialog 1 \"c\" 10x10 titlebar font \"f\" 9\n", 1, "unknown frame 'titlebar'"},
        {"dialog 1 \"c\" 10 caption font \"f\" 9\n", 1, "WxH"},
        {"dialog 1 \"c\" 10x10 font \"f\" 9\n  panes 2 step 5\n    text 5 @ 0,0,5,5\n", 3, "expected 2 control ids"},
        {"bitmap B 4\n  colour . 000000\n  |..|\n  |...|\n", 4, "rows differ in width"},
        {"bitmap B 4\n  colour . 000000\n  |.z|\n", 3, "no colour for 'z'"},
        {"bitmap B 1\n  colour . 000000\n  colour x FFFFFF\n  colour y FF0000\n", 4, "more colours than the depth holds"},
        {"bitmap B 4\n  colour . 000000\n  |.|\nbitmap b 4\n  colour . 000000\n  |.|\n", 4, "bitmap b twice"},
        {"string 1001 \"a\"\n", 1, "unknown entry 'string'"},
    };
    // One pair of paths serves every case, so each round overwrites the table of the one before.
    ScratchDir scratch;
    const std::filesystem::path dir = scratch.path();
    const std::string table = (dir / "table.txt").string();
    const std::string out = (dir / "out.cpp").string();
    for (const Case &c : cases) {
        // All cases fail at the same source lines; the trace adds the table text that tells them
        // apart.
        SCOPED_TRACE(c.table);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the generator reads it. A named stream could still hold the text in its
        // buffer.
        std::ofstream(table, std::ios::trunc) << c.table;
        ProgramResult r = RunProgram(ORVRES_GEN, {"--function", "f", "--output", out, table});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(table + ":" + std::to_string(c.line) + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

// Neither a function name nor a table is given. Status 2 keeps a wrong call apart from a faulty
// table, which ends with 1.
TEST(OrvresGenerator, MissingArgumentsAreAUsageError) {
    ProgramResult r = RunProgram(ORVRES_GEN, {"--output", "/dev/null"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: orvres_gen"), std::string::npos);
}

}  // namespace

// orvres-dump against the texts as the product defines them: expected lines
// are written out by hand, not derived from the tables.
#include "tests/resources/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace {

// Runs the orvres-dump program and compares the text it prints with lines written out here. Dump
// gives the output as lines, DialogLines cuts one dialog out of them, and ExpectInOrder looks for
// chosen lines while letting others stand between. Where nothing extra may appear, a test compares
// whole lists or adds a count. The last two tests run the program with bad arguments and without
// its library, and check what it reports on stderr.
std::vector<std::string> Dump(const char *what) {
    ProgramResult r = RunProgram(ORVRES_DUMP, {what});
    // EXPECT and not ASSERT, because a fatal check cannot be used in a function that returns a
    // value. The test goes on with whatever lines came out.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return SplitLines(r.out);
}

// Each expected line must appear in the dump, and in the order given.
void ExpectInOrder(const std::vector<std::string> &dump, const std::vector<std::string> &expected) {
    auto from = dump.begin();
    for (const std::string &line : expected) {
        // The search starts behind the previous match, so a line that is expected twice must be in
        // the dump twice. The menus need this: "    separator" is listed several times, and each
        // one has to be found after the entry before it.
        auto it = std::find(from, dump.end(), line);
        if (it == dump.end()) {
            ADD_FAILURE() << "missing or out of order: " << line;
            // Stops at the first missing line. Going on would step past the end of the dump, and
            // every later line would be reported too.
            return;
        }
        from = it + 1;
    }
}

// The lines of one dialog template with the positions cut off, which are the
// layout's and not fixed by the product.
std::vector<std::string> DialogLines(const std::vector<std::string> &dump, int id) {
    std::vector<std::string> out;
    // The blank after the number keeps dialog 4 from matching "dialog 45 ".
    const std::string head = "dialog " + std::to_string(id) + " ";
    auto it = std::find_if(dump.begin(), dump.end(), [&](const std::string &l) { return l.rfind(head, 0) == 0; });
    // An unknown id gives an empty list, so a caller that reads an element must check for that
    // first.
    if (it == dump.end()) return out;
    out.push_back(*it);
    // A dialog's controls are the indented lines that follow its head, up to the first line
    // without the indent. The cut is made at the last " @ ", so the same characters inside a
    // control's text do no harm. A line without a position would be kept whole, which is why the
    // positions have a check of their own. The head line stays uncut and keeps its size.
    for (++it; it != dump.end() && it->rfind("  ", 0) == 0; ++it) out.push_back(it->substr(0, it->rfind(" @ ")));
    return out;
}

TEST(OrvresDump, StringsKeepTheirTextsWithOnlyFourEscapes) {
    std::vector<std::string> dump = Dump("strings");
    // Raw strings keep the escapes as the dump prints them: \n here is a backslash and an n, not a
    // line feed. The ~ in the delimiter is needed because texts such as the one for 8160 end in )"
    // and would close a plain raw string early.
    ExpectInOrder(dump, {
        R"~(- 1001 "梯形图状态:停止")~",
        R"~(- 1002 "是否保存对当前文件的修改? ")~",
        R"~(- 1004 "是否保存对当前文件的修改? ")~",
        R"~(- 1006 "ORVEN文件(*.orv;*.cmp;*.plc)|*.orv;*.cmp;*.plc|参数文件(*.orv)|*.orv|比较文件(*.cmp)|*.cmp|梯形图文件(*.plc)|*.plc")~",
        R"~(- 1008 "数字 #%1 发生错误")~",
        R"~(- 1015 "打开文件错误!!\n\n不是ORVEN(版本 1.9)的文件格式!!")~",
        R"~(- 1022 "删除行%02d\n 是? 或 否?")~",
        R"~(- 1036 " ")~",
        R"~(- 1037 " ")~",
        R"~(- 1038 " ")~",
        R"~(- 2011 "从主机读取程序吗?")~",
        R"~(- 3010 "变频器参数 15-00:马力数代码错误！")~",
        R"~(- 3012 "COM%d 端口打开失败")~",
        R"~(- 4001 "ORV-2P5")~",
        R"~(- 4026 "ORV-408:\n马力:7.5 HP\n电动机匹配容量: 5.5 KW\n额定输出电流: 13 A\n额定容量: 9.9 KVA\n输入电压: 三相 380-480V +10%/-15%\n输出电压: 三相 380-480V\n允许瞬停时间: 2.0 S")~",
        R"~(- 4040 "ORV-475")~",
        R"~(- 5004 "超出范围!!\n\n0~650.00 Hz\n")~",
        R"~(- 5005 "无此模式   ")~",
        R"~(- 6003 "不能复制!!\n\n在此机型中无功能模块:%c .")~",
        R"~(- 6017 "继续…(是/否)??")~",
        R"~(- 7006 " 日期")~",
        R"~(- 7015 "冬季")~",
        R"~(- 7038 "Set/Seg:")~",
        R"~(- 8001 "https://www.example.com/")~",
        R"~(- 8116 "过转矩保护动作被启动 ")~",
        R"~(- 8160 "累积工作时间设定2(Hours×10000)")~",
        R"~(- 9001 "RO2 状态:")~",
    });
    // ExpectInOrder passes over lines it was not given, so the count and the two ends catch a
    // string that was added or lost. A new string in the tables means changing this number.
    EXPECT_EQ(dump.size(), 429u);
    EXPECT_EQ(dump.front(), R"~(- 1001 "梯形图状态:停止")~");
    EXPECT_EQ(dump.back(), R"~(- 9001 "RO2 状态:")~");
}

TEST(OrvresDump, MenusAreIndentedTrees) {
    std::vector<std::string> dump = Dump("menus");
    // Two blanks of indent stand for one level, so a match also proves the depth: entry 110 sits
    // under a popup that is itself inside the file popup. Entries that are not listed may stand
    // between these.
    ExpectInOrder(dump, {
        "menu 1000",
        R"~(  popup "文件(&F)")~",
        R"~(    101 "新建(&N)...\tCtrl+N")~",
        R"~(    102 "打开(&O)... \tCtrl+O")~",
        "    separator",
        R"~(    popup "比较(&M)")~",
        R"~(      110 "变频器与默认值(&I)...")~",
        R"~(      111 "文件与文件(&F)...")~",
        R"~(      112 "文件与默认值(&D)...")~",
        "    separator",
        R"~(    103 "保存(&S)\tCtrl+S")~",
        R"~(    104 "另存为(&A)...")~",
        "    separator",
        R"~(    105 "打印标题(&R)...")~",
        R"~(    106 "打印预览(&V)")~",
        R"~(    107 "打印(&P)...\tCtrl+P")~",
        "    separator",
        R"~(    108 "退出(&X)")~",
        R"~(  popup "操作(&O)")~",
        R"~(    303 "梯形图运行!(&U)\tCtrl+R")~",
        R"~(    309 "梯形图退出!(&Q)\tCtrl+Q")~",
        R"~(    popup "密码(&P)")~",
        R"~(      311 "设置(&S)...")~",
        R"~(      312 "清空(&C)...")~",
        R"~(  popup "编辑(&E)")~",
        R"~(    205 "元件标注(&S)...")~",
        R"~(  popup "查看(&V)")~",
        R"~(    406 "梯形图工具栏(&L)")~",
        R"~(  popup "帮助(&H)")~",
        R"~(    901 "帮助主题\tF1")~",
        "    separator",
        R"~(    902 "关于(&A)...")~",
    });
    // The editor's pop-up, whole.
    auto at = std::find(dump.begin(), dump.end(), "menu 2000");
    // Fatal, because the next check builds a list that starts at this position.
    ASSERT_NE(at, dump.end());
    // The comparison runs to the end of the dump, so this menu must be whole and must also come
    // last.
    EXPECT_EQ(std::vector<std::string>(at, dump.end()), (std::vector<std::string>{
        "menu 2000",
        R"~(  popup "标志(&M)")~",
        R"~(    20001 "起始标志(&S)")~",
        R"~(    20002 "结束标志(&E)")~",
        "    separator",
        R"~(    20003 "剪切(&T)")~",
        R"~(    20004 "复制(&C)")~",
        R"~(    20005 "粘贴(&P)")~",
    }));
    // Counts the menu heads, so a third menu fails here even if it stands before the two known
    // ones.
    EXPECT_EQ(std::count_if(dump.begin(), dump.end(), [](const std::string &l) { return l.rfind("menu ", 0) == 0; }), 2);
}

TEST(OrvresDump, DialogsListFrameFontAndControlsInTabOrder) {
    std::vector<std::string> dump = Dump("dialogs");
    // Compares the whole dialog, so one control too many, too few or out of place fails. The ids
    // do not rise steadily: 107 comes after 128, because the order is the tab order and not the
    // order of numbers.
    EXPECT_EQ(DialogLines(dump, 3), (std::vector<std::string>{
        R"~(dialog 3 "连接" 175x215 caption sysmenu center font "宋体" 9)~",
        R"~(  groupbox 101 "端口号")~",
        R"~(  text 103 "COM")~",
        R"~(  combobox 102 "" dropdownlist)~",
        R"~(  groupbox 112 "波特率")~",
        R"~(  radio 113 "4800")~",
        R"~(  radio 114 "9600")~",
        R"~(  radio 115 "19200")~",
        R"~(  radio 116 "38400")~",
        R"~(  groupbox 117 "数据格式")~",
        R"~(  groupbox 118 "数据位")~",
        R"~(  radio 119 "7 bits")~",
        R"~(  radio 120 "8 bits")~",
        R"~(  groupbox 121 "校验位")~",
        R"~(  radio 122 "None")~",
        R"~(  radio 123 "Even")~",
        R"~(  radio 124 "Odd")~",
        R"~(  groupbox 125 "停止位")~",
        R"~(  radio 126 "1 bit")~",
        R"~(  radio 127 "2 bits")~",
        R"~(  button 128 "默认设置(&D)")~",
        R"~(  groupbox 107 "站号")~",
        R"~(  radio 108 "单台")~",
        R"~(  edit 110 "" border)~",
        R"~(  radio 109 "所有变频器")~",
        R"~(  button 1 "连接(&L)")~",
        R"~(  button 106 "断开(&U)")~",
        R"~(  button 2 "关闭(&C)")~",
        R"~(  text 111 "(单台或指定范围, 例如: 1,3,5-12)")~",
    }));
    EXPECT_EQ(DialogLines(dump, 4), (std::vector<std::string>{
        R"~(dialog 4 "等待" 87x19 caption center font "宋体" 9)~",
        R"~(  ctext 101 "请 稍 候!")~",
    }));
    // Every control line ends in its position.
    for (const std::string &line : dump)
        if (line.rfind("  ", 0) == 0) {
            EXPECT_NE(line.find(" @ "), std::string::npos) << line;
        }
}

TEST(OrvresDump, DialogTemplatesCarryKindsStylesAndFrames) {
    std::vector<std::string> dump = Dump("dialogs");
    // A case may list just some of a dialog's lines, with or without its head; what is listed must
    // match exactly and stand in this order. Trailing flags such as hidden, digits or border are
    // part of the line, so a lost style fails the match.
    struct Case {
        int id;
        std::vector<std::string> lines;  // in tab order; positions are cut off
    } cases[] = {
        {1, {R"~(dialog 1 "通讯信息" 172x19 caption center font "宋体" 9)~",
             R"~(  ctext 101 "PLC梯形图模式创建无效！！")~",
             R"~(  button 1 "退出(&Q)")~"}},
        {14, {R"~(dialog 14 "机型选择" 219x148 caption sysmenu center font "宋体" 9)~",
              R"~(  text 104 "ORV-201:\n马力: 1 HP\n电动机匹配容量: 0.75 KW\n额定输出电流: 4.5 A\n额定容量: 1.7 KVA\n输入电压: 单相或三相 200-240V +10%/-15%\n输出电压: 三相 200-240V\n允许瞬停时间: 1.0 S")~",
              R"~(  etched 106 "")~",
              R"~(  rtext 102 "机型：")~",
              R"~(  combobox 101 "" dropdownlist)~",
              R"~(  defbutton 1 "确定")~"}},
        {18, {R"~(  edit 113 "" border)~",
              R"~(  groupbox 109 "打印设置" hidden)~",
              R"~(  checkbox 127 "打印HMI/文本" hidden)~",
              R"~(  text 108 "打印行   =" hidden)~",
              R"~(  edit 116 "" hidden digits border)~",
              R"~(  text 124 "  /")~"}},
        {20, {R"~(dialog 20 "密码输入" 128x35 caption center font "宋体" 9)~",
              R"~(  edit 101 "" password center border)~",
              R"~(  defbutton 1 "确定")~",
              R"~(  button 2 "取消")~",
              R"~(  etched 102 "")~"}},
        {21, {R"~(  edit 116 "" multiline wantreturn border)~", R"~(  text 105 "行4:")~"}},
        {22, {R"~(dialog 22 "关于 ORVEN Corvane" 157x84 caption sysmenu center font "宋体" 10)~",
              R"~(  text 101 "ORVEN Corvane\n版本号: 1.9.070621")~",
              R"~(  etched 104 "")~",
              R"~(  picture 106 "About02")~",
              R"~(  button 1 "确定")~",
              R"~(  button 102 "https://www.example.com/" multiline)~"}},
        {24, {R"~(  checkbox 106 "打印HMI/文本" hidden)~",
              R"~(  text 107 "打印起止行=         到")~",
              R"~(  edit 108 "" digits border)~",
              R"~(  button 110 "预览(&V)")~"}},
        {30, {R"~(  combobox 105 "" uppercase dropdown)~", R"~(  radio 103 "STR NOT")~", R"~(  tab 101 "")~",
              R"~(  text 107 "(1~9,A,B,C,D,E,F)")~"}},
        {31, {R"~(dialog 31 "编辑接点/线圈" 207x235 caption sysmenu center font "宋体" 9)~",
              R"~(  radio 116 "[")~", R"~(  radio 119 "P")~", R"~(  edit 102 "" uppercase readonly border)~",
              R"~(  edit 120 "" uppercase center border)~", R"~(  text 122 "(1~6:[,7:P)")~",
              R"~(  rtext 127 "时间单位:")~", R"~(  text 136 "-->")~", R"~(  combobox 105 "" dropdownlist)~",
              R"~(  tab 101 "")~"}},
        {36, {R"~(dialog 36 "输入状态工具" 105x134 caption sysmenu font "宋体" 9)~",
              R"~(  etched 123 "")~", R"~(  checkbox 108 "o" pushlike)~", R"~(  checkbox 109 "x" pushlike)~",
              R"~(  checkbox 187 "x" pushlike)~", R"~(  text 124 "I:")~", R"~(  ctext 107 "7")~",
              R"~(  text 195 "关")~", R"~(  etched 137 "")~"}},
        {37, {R"~(dialog 37 "模拟量模拟工具" 73x73 caption sysmenu font "宋体" 9)~",
              R"~(  groupbox 113 "模拟量值" flat)~", R"~(  edit 114 "" uppercase readonly center border)~",
              R"~(  ctext 146 "^     ")~", R"~(  button 116 "->")~"}},
        {43, {R"~(dialog 43 "站号 : 01" 209x212 caption sysmenu minimizebox center font "宋体" 9)~",
              R"~(  checkbox 140 "S1" pushlike flat)~", R"~(  checkbox 151 "R2" pushlike flat)~",
              R"~(  button 2 "退 出")~", R"~(  edit 139 "" readonly border)~", R"~(  ctext 129 "")~"}},
        {45, {R"~(dialog 45 "" 76x12 noborder font "宋体" 9)~",
              R"~(  edit 101 "" uppercase border)~",
              R"~(  button 1 "确定")~",
              R"~(  button 2 "X")~"}},
        {47, {R"~(  text 146 "     ^")~", R"~(  button 101 "设置")~"}},
        {48, {R"~(  button 103 "文件&1 路径...")~", R"~(  edit 104 "" readonly border)~"}},
        {52, {R"~(  text 107 "打印行    =               到" hidden)~", R"~(  edit 109 "" hidden digits border)~"}},
        {53, {R"~(  ctext 101 "超时 !!\n继续下一个站号?")~", R"~(  button 2 "终止(&A)")~"}},
        {61, {R"~(dialog 61 "错误" 159x83 caption sysmenu center font "宋体" 9)~",
              R"~(  etched 101 "")~", R"~(  button 1 "确定")~", R"~(  text 104 "")~",
              R"~(  picture 102 "aa")~", R"~(  text 103 "写入模式错误!")~"}},
        {63, {R"~(  text 102 "请确认密码")~", R"~(  groupbox 103 "密码:")~", R"~(  edit 101 "" password center border)~"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("dialog " + std::to_string(c.id));
        std::vector<std::string> got = DialogLines(dump, c.id);
        // Without this, a dialog that is not in the dump would be reported as a missing control
        // line. It is fatal, so the cases after it are not run.
        ASSERT_FALSE(got.empty());
        ExpectInOrder(got, c.lines);
    }
    // Whole templates where the order of every control matters.
    EXPECT_EQ(DialogLines(dump, 45).size(), 4u);
    EXPECT_EQ(DialogLines(dump, 20).size(), 5u);
}

TEST(OrvresDump, MultiStationMonitorHasFivePanesAndTheScrollBar) {
    std::vector<std::string> lines = DialogLines(Dump("dialogs"), 51);
    // Fatal, because lines[0] is read next.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], R"~(dialog 51 "监控所有站号" 521x326 caption sysmenu minimizebox center font "宋体" 9)~");
    // Every control id of the five panes, pane 1 to pane 5.
    const int panes[][5] = {
        {126, 172, 208, 244, 280}, {101, 137, 182, 218, 254}, {103, 148, 185, 221, 257},
        {102, 139, 184, 220, 256}, {106, 138, 183, 219, 255}, {104, 149, 186, 222, 258},
        {105, 150, 187, 223, 259}, {165, 170, 188, 189, 194}, {108, 114, 120, 153, 159},
        {113, 119, 125, 158, 164}, {110, 155, 191, 227, 263}, {109, 154, 190, 226, 262},
        {111, 156, 192, 228, 264}, {112, 157, 193, 229, 265}, {116, 161, 197, 233, 269},
        {115, 160, 196, 232, 268}, {117, 162, 198, 234, 270}, {118, 163, 199, 235, 271},
        {122, 167, 203, 239, 275}, {121, 166, 202, 238, 274}, {123, 168, 204, 240, 276},
        {124, 169, 205, 241, 277}, {141, 127, 173, 209, 245}, {140, 128, 174, 210, 246},
        {142, 130, 175, 211, 247}, {143, 131, 176, 212, 248}, {144, 132, 177, 213, 249},
        {145, 133, 178, 214, 250}, {146, 134, 179, 215, 251}, {282, 283, 284, 285, 286},
        {147, 135, 180, 216, 252}, {151, 136, 181, 217, 253}, {129, 171, 207, 243, 279},
        {287, 288, 289, 290, 291}, {292, 297, 302, 307, 312}, {293, 298, 303, 308, 313},
        {294, 299, 304, 309, 314}, {296, 301, 306, 311, 316}, {295, 300, 305, 310, 315},
        {317, 324, 331, 338, 345}, {318, 325, 332, 339, 346}, {319, 326, 333, 340, 347},
        {320, 327, 334, 341, 348}, {322, 328, 335, 342, 349}, {321, 329, 336, 343, 350},
        {323, 330, 337, 344, 351}, {353, 355, 107, 152, 358}, {354, 352, 356, 357, 359},
    };
    std::map<int, std::string> byId;
    // Starts at 1 to leave out the head line, which has no control id in second place.
    for (size_t i = 1; i < lines.size(); ++i) {
        // Reading with >> skips the indent and takes the kind and the id; the text behind them is
        // not parsed. The map keeps the whole line, and if an id came twice the later line would
        // replace the earlier one.
        std::istringstream in(lines[i]);
        std::string kind;
        int id = 0;
        in >> kind >> id;
        byId[id] = lines[i];
    }
    // One head, five panes of 48 controls and the scroll bar: 1 + 240 + 1 = 242. The table has 48
    // rows, so a control added to the panes needs both a row there and a change here.
    EXPECT_EQ(lines.size(), 1u + 5 * 48 + 1);
    for (const auto &row : panes)
        for (int id : row) EXPECT_TRUE(byId.count(id)) << "missing control " << id;
    // Indexing an id that is not in the map gives an empty string, so a missing control shows as a
    // difference and not as a crash. 281 is the one control outside the panes.
    EXPECT_EQ(byId[281], R"~(  scrollbar 281 "")~");
    EXPECT_EQ(byId[104], R"~(  text 104 "设置频率")~");
    EXPECT_EQ(byId[186], R"~(  text 186 "设置频率 ")~");  // pane 3 keeps its trailing blank
    EXPECT_EQ(byId[222], R"~(  text 222 "设置频率")~");
    // These two come from neighbouring rows of the table but different panes: 107 is in pane 3 and
    // 352 in pane 2.
    EXPECT_EQ(byId[107], R"~(  button 107 "连接")~");
    EXPECT_EQ(byId[352], R"~(  button 352 "断开")~");
    EXPECT_EQ(byId[284], R"~(  checkbox 284 "AIN" pushlike flat)~");
    EXPECT_EQ(byId[263], R"~(  text 263 "输出频率          Hz")~");
    EXPECT_EQ(byId[346], R"~(  combobox 346 "" dropdownlist)~");
    EXPECT_EQ(byId[348], R"~(  edit 348 "" readonly border)~");
}

TEST(OrvresDump, FiftyTemplatesIncludingThoseNoCodeOpens) {
    // Collected in the order of the dump. The number starts at character 7, behind "dialog ", and
    // stoi stops at the blank after it.
    std::vector<int> ids;
    for (const std::string &line : Dump("dialogs"))
        if (line.rfind("dialog ", 0) == 0) ids.push_back(std::stoi(line.substr(7)));
    // Compared as a whole list, so the gaps count as much as the numbers: a dialog 7 or 10 would
    // fail, and so would the same ids in another order.
    EXPECT_EQ(ids, (std::vector<int>{1,  2,  3,  4,  5,  6,  9,  11, 12, 13, 14, 16, 18, 20, 21, 22, 24,
                                     26, 29, 30, 31, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46, 47,
                                     48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}));
}

TEST(OrvresDump, BadInputEndsWithAReasonOnStderr) {
    // No argument, an unknown name, two names at once, an option and an empty name. Each is
    // refused, even "strings" and "menus" together, which are both good on their own, and --help
    // ends as an error like the rest.
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {}, {"bitmaps"}, {"strings", "menus"}, {"--help"}, {""}}) {
        ProgramResult r = RunProgram(ORVRES_DUMP, args);
        EXPECT_NE(r.status, 0);
        // Nothing may reach stdout, so a script that reads the dump does not take the usage text
        // for data.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: orvres-dump"), std::string::npos) << r.err;
    }
}

TEST(OrvresDump, MissingLibraryNamesTheFileItLookedFor) {
    // A copy of the program in a folder without the library: it must not
    // find the one in the working directory either.
    ScratchDir scratch;
    // The library is expected beside the program, so the folder of the copy is also the folder
    // that the message must name.
    const std::filesystem::path dir = scratch.path();
    std::filesystem::path copy = dir / "orvres-dump";
    std::filesystem::copy_file(ORVRES_DUMP, copy, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::path old = std::filesystem::current_path();
    // Makes the original program's folder the working directory, so a lookup that went by the
    // working directory instead of the program's place would start there.
    std::filesystem::current_path(std::filesystem::path(ORVRES_DUMP).parent_path());
    ProgramResult r = RunProgram(copy.string(), {"strings"});
    // Put back before the checks: the fatal one below leaves the test at once, and the tests after
    // it in this process would run in the wrong folder.
    std::filesystem::current_path(old);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    std::vector<std::string> lines = SplitLines(r.err);
    // The report must be a single line. The check is fatal because lines[0] is read after it,
    // which an empty stderr would not have.
    ASSERT_EQ(lines.size(), 1u) << r.err;
    // The full path is wanted, not just the file's name, so that a user can see where the library
    // should have been.
    EXPECT_NE(lines[0].find((dir / "liborvres.so").string()), std::string::npos) << lines[0];
    // The system's reason must stand in the same line as the path.
    EXPECT_NE(lines[0].find("No such file"), std::string::npos) << lines[0];
}

}  // namespace

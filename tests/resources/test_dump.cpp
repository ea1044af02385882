// orvres-dump against the texts as the product defines them: expected lines
// are written out by hand, not derived from the tables.
#include "tests/resources/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Dump(const char *what) {
    ProgramResult r = RunProgram(ORVRES_DUMP, {what});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return SplitLines(r.out);
}

// Each expected line must appear in the dump, and in the order given.
void ExpectInOrder(const std::vector<std::string> &dump, const std::vector<std::string> &expected) {
    auto from = dump.begin();
    for (const std::string &line : expected) {
        auto it = std::find(from, dump.end(), line);
        ASSERT_NE(it, dump.end()) << "missing or out of order: " << line;
        from = it + 1;
    }
}

// The lines of one dialog template with the positions cut off, which are the
// layout's and not fixed by the product.
std::vector<std::string> DialogLines(const std::vector<std::string> &dump, int id) {
    std::vector<std::string> out;
    const std::string head = "dialog " + std::to_string(id) + " ";
    auto it = std::find_if(dump.begin(), dump.end(), [&](const std::string &l) { return l.rfind(head, 0) == 0; });
    if (it == dump.end()) return out;
    out.push_back(*it);
    for (++it; it != dump.end() && it->rfind("  ", 0) == 0; ++it) out.push_back(it->substr(0, it->rfind(" @ ")));
    return out;
}

TEST(OrvresDump, StringsKeepTheirTextsWithOnlyFourEscapes) {
    std::vector<std::string> dump = Dump("strings");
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
    EXPECT_EQ(dump.size(), 429u);
    EXPECT_EQ(dump.front(), R"~(- 1001 "梯形图状态:停止")~");
    EXPECT_EQ(dump.back(), R"~(- 9001 "RO2 状态:")~");
}

TEST(OrvresDump, MenusAreIndentedTrees) {
    std::vector<std::string> dump = Dump("menus");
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
    ASSERT_NE(at, dump.end());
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
    EXPECT_EQ(std::count_if(dump.begin(), dump.end(), [](const std::string &l) { return l.rfind("menu ", 0) == 0; }), 2);
}

TEST(OrvresDump, DialogsListFrameFontAndControlsInTabOrder) {
    std::vector<std::string> dump = Dump("dialogs");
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

TEST(OrvresDump, BadInputEndsWithAReasonOnStderr) {
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {}, {"bitmaps"}, {"strings", "menus"}, {"--help"}, {""}}) {
        ProgramResult r = RunProgram(ORVRES_DUMP, args);
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: orvres-dump"), std::string::npos) << r.err;
    }
}

TEST(OrvresDump, MissingLibraryNamesTheFileItLookedFor) {
    // A copy of the program in a folder without the library: it must not
    // find the one in the working directory either.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orvres-dump-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path copy = dir / "orvres-dump";
    std::filesystem::copy_file(ORVRES_DUMP, copy, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(ORVRES_DUMP).parent_path());
    ProgramResult r = RunProgram(copy.string(), {"strings"});
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    std::vector<std::string> lines = SplitLines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find((dir / "liborvres.so").string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("No such file"), std::string::npos) << lines[0];
}

}  // namespace

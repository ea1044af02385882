// string_ids.h - the names of the resource library's strings (strings.txt)
// that the program loads by id: one name an id, whichever folder loads it.
// A run of consecutive strings is named by its first. Header only: the model
// folders name their message texts here too and load them through their own
// string source.
#pragma once

// ---- status bar, file dialogs, save questions, captions -------------------------
inline constexpr int kStrLadderStopped = 1001;     // "梯形图状态:停止"
inline constexpr int kStrSaveChanges = 1002;       // "是否保存对当前文件的修改? ", before a new or opened document
inline constexpr int kStrInfoBoxCaption = 1003;    // "信息框"
inline constexpr int kStrSaveBeforeReplace = 1004; // "是否保存对当前文件的修改? ", before a recent file or a comparison
inline constexpr int kStrClickInfoCaption = 1005;  // "点击信息"
inline constexpr int kStrOpenFilter = 1006;        // "ORVEN文件(*.orv;*.cmp;*.plc)|...": every kind
inline constexpr int kStrOpenTitle = 1007;         // "打开"
inline constexpr int kStrFileError = 1010;         // "打开文件错误 !!"
inline constexpr int kStrError = 1011;             // "错误"
inline constexpr int kStrSaveAsTitle = 1012;       // "另存为"
inline constexpr int kStrNameTooLong = 1013;       // "文件名太长! (最大=255)"
inline constexpr int kStrSaveAsError = 1014;       // "另存为错误"
inline constexpr int kStrNotOrvenFile = 1015;      // "打开文件错误!!\n\n不是ORVEN(版本 1.9)的文件格式!!"
inline constexpr int kStrInfoCaption = 1016;       // "信息"
inline constexpr int kStrLadderRunning = 1018;     // "梯形图状态: 运行"
inline constexpr int kStrSimulationStops = 1020;   // "输入/输出模拟将自动停止..."
inline constexpr int kStrDeleteRow = 1022;         // "删除行%02d\n 是? 或 否?"
inline constexpr int kStrUsedMark = 1023;          // "*:程序中使用"
inline constexpr int kStrCapacity = 1024;          // "    容量:     空闲空间"
inline constexpr int kStrModelField = 1025;        // "模式:%s"
inline constexpr int kStrProgramMode = 1026;       // "PC 模式: 编程"
inline constexpr int kStrMonitorMode = 1027;       // "PC 模式: 监控"
inline constexpr int kStrSimulateMode = 1028;      // "PC 模式: 模拟"
inline constexpr int kStrCoilContact = 1029;       // "线圈/接点:"
inline constexpr int kStrDeviceLabel = 1030;       // "元件标注:"
inline constexpr int kStrStateOnMark = 1031;       // "*:状态 开"
inline constexpr int kStrLadderToolCaption = 1032; // "梯形图工具"
inline constexpr int kStrOldVersionConverted = 1033;  // "文件是旧版本格式!!..."
inline constexpr int kStrPreviewCaption = 1034;    // "打印预览"
inline constexpr int kStrNoStation = 1039;         // "没有建立连接的站号"
inline constexpr int kStrInverterParameters = 1040;  // "变频器参数"
inline constexpr int kStrPlcLadder = 1041;         // "PLC 梯形图"
inline constexpr int kStrLadderFilter = 1042;      // "梯形图文件(*.plc)|*.plc"
inline constexpr int kStrParameterFilter = 1043;   // "参数文件(*.orv)|*.orv"
inline constexpr int kStrCompareFilter = 1044;     // "比较文件(*.cmp)|*.cmp"
inline constexpr int kStrConnecting = 1045;        // "连接中"
inline constexpr int kStrStationSelect = 1046;     // "站号选择"
inline constexpr int kStrStation = 1047;           // "站号"
inline constexpr int kStrOfflineEdit = 1048;       // "离线编辑"
inline constexpr int kStrOnlineEdit = 1049;        // "在线编辑"
inline constexpr int kStrSetPassword = 1050;       // "设置密码"
inline constexpr int kStrClearPassword = 1051;     // "清空密码"
inline constexpr int kStrOld311 = 1052;            // "ORVEN变频器是旧版本!..." (3-11 out of range, keep it?)
inline constexpr int kStrNew311 = 1053;            // "ORVEN变频器是新版本!..." (3-11 out of range, replaced)

// ---- transfers: the progress line of each program module, read and written ---------
inline constexpr int kStrReadLadder = 2001;        // "读取梯形图....."
inline constexpr int kStrReadTimers = 2002;        // "读取定时器模块..."
inline constexpr int kStrReadCounters = 2003;      // "读取计数器模块..."
inline constexpr int kStrReadAnalog = 2004;        // "读取模拟量模块..."
inline constexpr int kStrReadEncoder = 2005;       // "读取编码器比较模块..."
inline constexpr int kStrWriteLadder = 2006;       // "写入梯形图....."
inline constexpr int kStrWriteTimers = 2007;       // "写入定时器模块....."
inline constexpr int kStrWriteCounters = 2008;     // "写入计数器模块....."
inline constexpr int kStrWriteAnalog = 2009;       // "写入模拟量模块....."
inline constexpr int kStrWriteEncoder = 2010;      // "写入编码器比较模块..."
inline constexpr int kStrReadFromDrive = 2011;     // "从主机读取程序吗?"
inline constexpr int kStrReadControlBlocks = 2014;   // "读取控制模块..."
inline constexpr int kStrWriteControlBlocks = 2015;  // "写入控制模块..."
inline constexpr int kStrReadParams = 2016;        // "读取变频器功能参数..."
inline constexpr int kStrWriteParams = 2017;       // "写入变频器功能参数..."

// ---- the drive link -----------------------------------------------------------------
// "错误": the caption of a drive's exception reply, and the first of the six
// texts 3001..3006 that the client loads for the exception codes.
inline constexpr int kStrCommError = 3001;
inline constexpr int kStrWrongPassword = 3009;     // "密码错误!!"
inline constexpr int kStrModelMismatch = 3010;     // "变频器参数 15-00:马力数代码错误！"
inline constexpr int kStrCommCaption = 3011;       // "通讯"
inline constexpr int kStrPortOpenFailed = 3012;    // "COM%d 端口打开失败"
inline constexpr int kStrPortSettingsFailed = 3016;  // "通讯协议错误"
inline constexpr int kStrRun = 3017;               // "运行"
inline constexpr int kStrStop = 3018;              // "停止"
inline constexpr int kStrForward = 3019;           // "正转 >>"
inline constexpr int kStrReverse = 3020;           // "反转 <<"
inline constexpr int kStrMonitorCommError = 3021;  // "通讯错误!!"

// ---- the contact, coil and function-block dialogs -------------------------------------
inline constexpr int kStrContactNumberOutOfRange = 5001;  // "接点编号超出范围!!"
inline constexpr int kStrCoilNumberOutOfRange = 5002;  // "线圈编号超出范围!!"
inline constexpr int kStrUsedTwice = 5003;         // "重复使用!!"
inline constexpr int kStrFrequencyOutOfRange = 5004;  // "超出范围!!\n\n0~650.00 Hz\n"
inline constexpr int kStrNoMode = 5005;            // "无此模式   "
// The first name of each block kind's modes; the others follow it.
inline constexpr int kStrFirstTimerMode = 5006;    // "延时导通定时器模式1", seven modes
inline constexpr int kStrFirstCounterMode = 5013;  // "计数不溢出且掉电不保持计数器", four modes
inline constexpr int kStrFirstAnalogMode = 5019;   // "当前值 <=参考值下限", three modes
inline constexpr int kStrFirstEncoderMode = 5026;  // "编码器比较(A1/C >= A2)", two modes
// The labels beside the block's fields.
inline constexpr int kStrTimeUnitLabel = 5028;     // "时间单位:"
inline constexpr int kStrMinutes = 5029;           // "分"
inline constexpr int kStrSeconds = 5030;           // "秒"
inline constexpr int kStrCurrentValueLabel = 5033;   // "当前值:"
inline constexpr int kStrPresetLabel = 5034;       // "预设值:"
inline constexpr int kStrDirectionLabel = 5035;    // "方向设置"
inline constexpr int kStrResetInputLabel = 5036;   // "复位输入"
inline constexpr int kStrAccelDecelLabel = 5037;   // "加速/减速时间:"
inline constexpr int kStrSetFrequencyLabel = 5038;   // "设定频率:"
inline constexpr int kStrSegmentFrequencyLabel = 5039;  // "段速频率:"
inline constexpr int kStrHertz = 5040;             // "Hz"
inline constexpr int kStrForwardReverseLabel = 5041;   // "正转/反转"
inline constexpr int kStrTerminalControlLabel = 5042;  // "端子台控制"
inline constexpr int kStrSelectLabel = 5043;       // "选择:"
inline constexpr int kStrUpDownLabel = 5044;       // "向上/向下:"
inline constexpr int kStrA1CLabel = 5045;          // "A1/C"
inline constexpr int kStrA2Label = 5046;           // "A2"
inline constexpr int kStrCLabel = 5047;            // "C"
inline constexpr int kStrPresetA2OutOfRange = 5048;  // "预设值超出范围 :(A2)0~65535!!"
inline constexpr int kStrPresetCOutOfRange = 5049;   // "预设值超出范围 :(C)1~65535!!"

// ---- parameter values ----------------------------------------------------------------
inline constexpr int kStrOutOfRange = 5050;        // "超出范围!!\n\n"
inline constexpr int kStrCode = 5051;              // "代码:"
inline constexpr int kStrRange = 5052;             // "范围值:"
inline constexpr int kStrAccelOutOfRange = 5053;   // "减速时间超出范围: 0.1~3600.0秒!!"
inline constexpr int kStrDecelOutOfRange = 5054;   // "超出范围!!\n\n减速时间: 0.1~3600.0秒"
inline constexpr int kStrCannotCopy = 6001;        // "不能复制!! 超出范围!!..." (40 program rows, 120 comment rows)

// ---- find and replace ------------------------------------------------------------------
inline constexpr int kStrDeviceNotFound = 6005;    // "搜索接点/线圈'%s'未找到."
inline constexpr int kStrLabelNotFound = 6006;     // "搜索元件编码'%s'未找到."
inline constexpr int kStrFindCaption = 6007;       // "搜索"
inline constexpr int kStrReplaceThis = 6008;       // "确实要将'%s'替换为'%s'?"
inline constexpr int kStrReplaceAsk = 6009;        // "确实要替换吗?"
inline constexpr int kStrReplaceCaption = 6010;    // "替换"
inline constexpr int kStrBadEntry = 6011;          // "输入'%s'数据错误!!"
inline constexpr int kStrBadEntryRange = 6012;     // "输入'%s'数据错误!!\n\n值不在范围%c 到 %c间."
inline constexpr int kStrBadFindDevice = 6014;     // "输入'要查找的接点/线圈'数据错误!!"
inline constexpr int kStrBadNewDevice = 6015;      // "输入'新接点/线圈'数据错误!!"
inline constexpr int kStrCannotReplace = 6016;     // "此处不能替换%s为%s!!"
inline constexpr int kStrContinueAsk = 6017;       // "继续…(是/否)??"
inline constexpr int kStrReadOnly = 6019;          // "只读功能, 不能写!!"
inline constexpr int kStrOnlineOnly = 6020;        // "在线编辑无效，无法写入!!"
// The three values of 15-06 that reset the drive, asked before an on-line write.
inline constexpr int kStrReset50Hz = 6021;         // "参数15-06:\n1110: 恢复为出厂设定50Hz"
inline constexpr int kStrReset60Hz = 6022;         // "参数15-06:\n1111: 恢复为出厂设定60Hz"
inline constexpr int kStrResetPlc = 6023;          // "参数15-06:\n1112: 重设PLC程序"
inline constexpr int kStrWriteInfo = 6024;         // "写信息"

// ---- print and preview labels ------------------------------------------------------------
// The title block.
inline constexpr int kStrPrintTitle = 7001;        // "标题"
inline constexpr int kStrPrintCompany = 7002;      // "公司名称"
inline constexpr int kStrPrintAuthor = 7003;       // "作者"
inline constexpr int kStrPrintComment = 7004;      // "注释"
inline constexpr int kStrPrintVersion = 7005;      // "版本号"
inline constexpr int kStrPrintDate = 7006;         // " 日期"
inline constexpr int kStrPrintPage = 7007;         // "  页": the page number in the title block
inline constexpr int kStrPrintPageLine = 7008;     // "  页:": the page number without the title block
// The function-block page.
inline constexpr int kStrPrintBlockKind = 7009;    // "功能号"
inline constexpr int kStrPrintBlockName = 7010;    // "标签"
inline constexpr int kStrPrintBlockMode = 7011;    // "模式"
inline constexpr int kStrPrintBlockPreset = 7012;  // "预设值"
inline constexpr int kStrPrintBlockUsed = 7013;    // "已使用"
inline constexpr int kStrPrintClock = 7014;        // "时钟" (not printed)
inline constexpr int kStrPrintWinter = 7015;       // "冬季" (not printed)
inline constexpr int kStrPrintSummer = 7016;       // "夏季" (not printed)
inline constexpr int kStrPrintTimers = 7017;       // "定时器"
inline constexpr int kStrPrintFirstTimerMode = 7018;  // "1: 延时导通定时器1", seven modes
inline constexpr int kStrPrintSeconds = 7025;      // "秒"
inline constexpr int kStrPrintMinutes = 7026;      // "分"
inline constexpr int kStrPrintReset = 7027;        // "复位:"
inline constexpr int kStrPrintYes = 7028;          // "是"
inline constexpr int kStrPrintNo = 7029;           // "否"
inline constexpr int kStrPrintCounters = 7030;     // "计数器"
inline constexpr int kStrPrintFirstCounterMode = 7031;  // "1: 计数不溢出", four modes
inline constexpr int kStrPrintCountDirection = 7035;    // "方向:"
inline constexpr int kStrPrintControlBlocks = 7036;     // "控制"
inline constexpr int kStrPrintAccelDecel = 7037;   // "加速/减速"
inline constexpr int kStrPrintSetSegment = 7038;   // "Set/Seg:"
inline constexpr int kStrPrintAnalog = 7039;       // "模拟量"
inline constexpr int kStrPrintFirstAnalogMode = 7040;  // "1: 当前值<=参考值下限", three modes
inline constexpr int kStrPrintNoMode = 7043;       // "无此模式"
inline constexpr int kStrPrintForwardReverse = 7044;  // "正转/反转:"
inline constexpr int kStrPrintTerminalControl = 7045;  // "TM 控制:"
inline constexpr int kStrPrintUpDown = 7046;       // "方向:"
inline constexpr int kStrPrintEncoder = 7047;      // "编码器"
inline constexpr int kStrPrintFirstEncoderMode = 7048;  // "1: (A1/C)>=A2", two modes
// The ladder and parameter pages.
inline constexpr int kStrPrintProgram = 7050;      // "程序"
inline constexpr int kStrPrintRow = 7051;          // "行"
inline constexpr int kStrPrintFunctionBlocks = 7052;  // "功能模块"
inline constexpr int kStrPrintRe = 7053;           // "Re:"
inline constexpr int kStrPrintFunction = 7054;     // "功能": the parameter pages' caption

// ---- fixed texts ------------------------------------------------------------------------
inline constexpr int kStrWebAddress = 8001;        // the About box's web address
inline constexpr int kStrFirstHeading = 8002;      // "描述": the five parameter column headings 8002..8006
inline constexpr int kStrFirstDescription = 8007;  // "控制模式": the parameter descriptions, in catalogue order
inline constexpr int kStrRelay2State = 9001;       // "RO2 状态:"

// message_box.cpp - message boxes over QMessageBox, with the button texts of
// a Chinese system.
#include "ui/message_box.h"

#include "ui/internal.h"
#include "ui/module.h"
#include "ui/seam_internal.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace ui {

namespace {

struct ButtonSpec {
    int id;
    const char* text;  // UTF-8
    QMessageBox::ButtonRole role;
};

std::vector<ButtonSpec> ButtonsOf(unsigned type) {
    switch (type & 0x0F) {
    case MB_OKCANCEL: return {{IDOK, "确定", QMessageBox::AcceptRole}, {IDCANCEL, "取消", QMessageBox::RejectRole}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "中止(&A)", QMessageBox::RejectRole},
                {IDRETRY, "重试(&R)", QMessageBox::AcceptRole},
                {IDIGNORE, "忽略(&I)", QMessageBox::AcceptRole}};
    case MB_YESNOCANCEL:
        return {{IDYES, "是(&Y)", QMessageBox::YesRole},
                {IDNO, "否(&N)", QMessageBox::NoRole},
                {IDCANCEL, "取消", QMessageBox::RejectRole}};
    case MB_YESNO: return {{IDYES, "是(&Y)", QMessageBox::YesRole}, {IDNO, "否(&N)", QMessageBox::NoRole}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "重试(&R)", QMessageBox::AcceptRole}, {IDCANCEL, "取消", QMessageBox::RejectRole}};
    default: return {{IDOK, "确定", QMessageBox::AcceptRole}};
    }
}

// What Esc and the close box give.
int EscapeResult(unsigned type) {
    switch (type & 0x0F) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
    }
}

}  // namespace

int MessageBox(Window* owner, Text text, Text caption, unsigned type) {
    test::MessageBoxSeen seen{text.ToUtf8(), caption.ToUtf8(), type};
    seam::RecordMessageBox(seen);
    if (std::optional<test::MessageBoxResponder> r = seam::TakeMessageBoxResponder()) return (*r)(seen);
    if (test::InTestMode()) {
        seam::RecordUnanswered("message box: " + seen.text);
        return EscapeResult(type);
    }
    QWidget* parent = owner && NativeOf(*owner) ? NativeOf(*owner)->window() : nullptr;
    QMessageBox box(parent);
    box.setWindowTitle(ToQString(caption));
    box.setText(ToQString(text));
    box.setTextFormat(Qt::PlainText);
    switch (type & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::vector<ButtonSpec> specs = ButtonsOf(type);
    std::vector<QPushButton*> buttons;
    for (const ButtonSpec& s : specs) buttons.push_back(box.addButton(QString::fromUtf8(s.text), s.role));
    std::size_t def = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
    if (def < buttons.size()) box.setDefaultButton(buttons[def]);
    int escape = EscapeResult(type);
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (specs[i].id == escape) box.setEscapeButton(buttons[i]);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return specs[i].id;
    return escape;
}

int MessageBox(Window* owner, const Module& module, int textId, int captionId, unsigned type) {
    return MessageBox(owner, Text(module.LoadString(textId)), Text(module.LoadString(captionId)), type);
}

void MessageBeep(unsigned type) {
    seam::RecordBeep(type);
    if (!test::InTestMode()) QApplication::beep();
}

}  // namespace ui

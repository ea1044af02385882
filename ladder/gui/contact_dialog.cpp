// contact_dialog.cpp - the contact dialog: the kind tabs, the number list of
// each kind, the contact type and the range check on OK.
#include "ladder/gui/contact_dialog.h"

#include <cctype>

#include "document/records.h"
#include "gui/modules.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/dc.h"
#include "ui/message_box.h"
#include "ui/module.h"

UI_DEFINE_RESPONSE_TABLE(ContactEdit, ui::Dialog,
    ui::OnCommand<&ContactEdit::CmOk>(ui::IDOK),
    ui::OnCommand<&ContactEdit::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&ContactEdit::CmStr>(kContactOpen),
    ui::OnCommand<&ContactEdit::CmStrNot>(kContactClosed),
    ui::OnNotify<&ContactEdit::EvTabSelChange>(kContactTabs, ui::TCN_SELCHANGE),
    ui::OnNotify<&ContactEdit::EvNumberSelChange>(kContactNumber, ui::CBN_SELCHANGE));

namespace {

struct KindRow {
    const char* label;
    char letter;
    const char* rangeText;  // nullptr: the kind has no number
};
constexpr KindRow kKinds[] = {
    {"I", 'I', "(1~7)"}, {"Q", 'Q', "(1~2)"}, {"M", 'M', "(1~9,A,B,C,D,E,F)"}, {"T", 'T', "(1~8)"},
    {"C", 'C', "(1~4)"}, {"G", 'G', "(1~4)"}, {"H", 'H', "(1~6)"},            {"F", 'F', "(1~8)"},
    {"D", 'D', nullptr}, {"'-'", '-', nullptr}, {"' '", ' ', nullptr},
};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

constexpr char kDigits[] = "0123456789ABCDEF";

}  // namespace

int ContactKindOf(char letter) {
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (int k = 0; k < kKindCount; ++k)
        if (kKinds[k].letter == up) return k;
    return kKindI;
}

ContactEdit::ContactEdit(ui::Window* parent, int resId, int kindIndex, int number, bool notFlag,
                         const ui::Module& module)
    : ui::Dialog(parent, resId, module),
      KindIndex(kindIndex >= 0 && kindIndex < kKindCount ? kindIndex : kKindI),
      ContactNumber(number),
      NotFlag(notFlag ? 1 : 0) {}

void ContactEdit::SetupWindow() {
    ui::Dialog::SetupWindow();
    ui::TabControl tabs(*this, kContactTabs);
    for (const KindRow& k : kKinds) tabs.Add(k.label);
    tabs.SetSel(KindIndex);
    KindChanged = 0;
    ShowKind();
}

void ContactEdit::ShowKind() {
    ui::RadioButton open(*this, kContactOpen), closed(*this, kContactClosed);
    ui::ComboBox number(*this, kContactNumber);
    RadiosEnabled = NumberEnabled = 1;
    open.Enable();
    closed.Enable();
    number.Enable();
    open.SetCheck(NotFlag ? 0 : 1);
    closed.SetCheck(NotFlag ? 1 : 0);
    number.ClearList();
    number.SetText("");
    ui::Static(*this, kContactRange).SetText("");

    const KindRow& kind = kKinds[KindIndex];
    KindLetter[0] = kind.letter;
    ui::Static(*this, kContactLetter).SetText(KindLetter);
    if (KindChanged) ContactNumber = 1;
    if (kind.letter == ' ' || kind.letter == '-') {
        ContactNumber = 0;
        RadiosEnabled = NumberEnabled = 0;
    } else if (kind.letter == 'D') {
        ContactNumber = 0;
        NumberEnabled = 0;
    } else {
        MaxNumber = DeviceNumberCount(kind.letter);
        for (int n = 1; n <= MaxNumber; ++n) number.AddString(std::string(1, kDigits[n]));
        ui::Static(*this, kContactRange).SetText(kind.rangeText);
    }
    if (ContactNumber != 0) {
        number.SetSelIndex(ContactNumber - 1 < number.GetCount() ? ContactNumber - 1 : -1);
        // A number beyond the kind's range shows as its digit; OK refuses it.
        number.SetText(std::string(1, kDigits[ContactNumber & 15]));
    } else {
        number.SetText("");
    }
    open.Enable(RadiosEnabled);
    closed.Enable(RadiosEnabled);
    number.Enable(NumberEnabled);
}

void ContactEdit::EvTabSelChange() {
    const int sel = ui::TabControl(*this, kContactTabs).GetSel();
    if (sel < 0 || sel >= kKindCount) return;
    KindIndex = sel;
    KindChanged = 1;
    ShowKind();
    KindChanged = 0;
}

void ContactEdit::EvNumberSelChange() { ContactNumber = ui::ComboBox(*this, kContactNumber).GetSelIndex() + 1; }

void ContactEdit::CmStr() {
    NotFlag = 0;
    ui::RadioButton(*this, kContactOpen).Check();
    ui::RadioButton(*this, kContactClosed).Uncheck();
}

void ContactEdit::CmStrNot() {
    NotFlag = 1;
    ui::RadioButton(*this, kContactClosed).Check();
    ui::RadioButton(*this, kContactOpen).Uncheck();
}

bool ContactEdit::CheckNumber() {
    // The whole text is the number: "12" is no number of one digit, not 1.
    const std::string text = ui::ComboBox(*this, kContactNumber).GetText();
    if (text.size() != 1) return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    ContactNumber = HexDigitValue(c);
    return ContactNumber >= 1 && ContactNumber <= MaxNumber;
}

void ContactEdit::CmOk() {
    if (DeviceNumberCount(KindLetter[0]) > 0 && !CheckNumber()) {
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        ui::MessageBox(this, GetModule(), kStrContactNumberOutOfRange, kStrError, ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    ui::Dialog::CmOk();
}

void ContactEdit::Paint(ui::DC& dc, bool erase, const ui::Rect& rect) {
    ui::Dialog::Paint(dc, erase, rect);
    // Each picture stands just right of its radio, centred on it: the
    // template's layout follows the font, so fixed pixel places would not.
    const struct {
        const char* name;
        int radio;
    } pictures[] = {{"STR", kContactOpen}, {"STRNOT", kContactClosed}};
    for (const auto& p : pictures) {
        const ui::Rect r = ui::RadioButton(*this, p.radio).GetRect();
        const ui::Bitmap picture(OwnModule(), p.name);
        ui::MemoryDC src;
        src.SelectObject(picture);
        dc.BitBlt(r.right + 4, (r.top + r.bottom) / 2 - 15, 30, 30, src, 0, 0);
    }
}

// symbol_list.cpp - the device-label dialog: the working copy in the dialog's
// kind order, moved to and from DeviceLabelTable's order at the ends.
#include "ladder/gui/symbol_list.h"

#include <cstring>
#include <string>

#include "document/mode_flags.h"
#include "text/gbk.h"
#include "ui/controls.h"

UI_DEFINE_RESPONSE_TABLE(SymbolList, ui::Dialog,
    ui::OnCommand<&SymbolList::CmOk>(ui::IDOK),
    ui::OnCommandRange<&SymbolList::CmKind>(kSymbolKindRadio, kSymbolKindRadio + kSymbolKinds - 1),
    ui::OnCommand<&SymbolList::CmShowName>(kShowNameRadio),
    ui::OnCommand<&SymbolList::CmShowLabel>(kShowLabelRadio),
    ui::OnCommand<&SymbolList::CmShowBoth>(kShowBothRadio));

namespace {

struct KindRow {
    char letter;
    int count;
    int tableBase;  // where the kind starts in DeviceLabelTable
};
// The order must follow the radio ids, since CmKind takes the index from the id: 104 gives 2, the
// M row.
constexpr KindRow kKinds[kSymbolKinds] = {
    {'I', DeviceNumberCount('I'), kLabelI}, {'Q', DeviceNumberCount('Q'), kLabelQ},
    {'M', DeviceNumberCount('M'), kLabelM}, {'T', DeviceNumberCount('T'), kLabelT},
    {'C', DeviceNumberCount('C'), kLabelC}, {'G', DeviceNumberCount('G'), kLabelG},
    {'H', DeviceNumberCount('H'), kLabelH}, {'F', DeviceNumberCount('F'), kLabelF},
};

// Where a kind starts in the working copy.
int CopyBase(int kind) {
    int base = 0;
    for (int k = 0; k < kind; ++k) base += kKinds[k].count;
    return base;
}

constexpr char kDigits[] = "0123456789ABCDEF";

}  // namespace

SymbolList::SymbolList(ui::Window* parent, int resId, const ui::Module& module) : ui::Dialog(parent, resId, module) {}

void SymbolList::SetupWindow() {
    ui::Dialog::SetupWindow();
    kind_ = 0;
    ui::RadioButton(*this, kSymbolKindRadio).Check();
    // mode_ indexes the three radios below, so a value outside 0 to 2 must be replaced first. The
    // correction goes into ModeFlags at once, not on OK.
    if (ModeFlags.LabelDisplayMode < 0 || ModeFlags.LabelDisplayMode > 2) ModeFlags.LabelDisplayMode = 0;
    mode_ = ModeFlags.LabelDisplayMode;
    const int modeRadio[3] = {kShowBothRadio, kShowNameRadio, kShowLabelRadio};
    ui::RadioButton(*this, modeRadio[mode_]).Check();
    for (int k = 0; k < kSymbolKinds; ++k)
        for (int n = 0; n < kKinds[k].count; ++n)
            std::memcpy(labels_[CopyBase(k) + n], Ladder.DeviceLabelTable[kKinds[k].tableBase + n], kDeviceLabelSize);
    for (int id : kSymbolEdits) ui::Edit(*this, id).SetTextLimit(kDeviceLabelSize - 1);
    // Must come after the copying above, because it fills the edits from labels_.
    ShowKind();
}

// Rows beyond the kind's count are blanked and disabled. The edits are overwritten, so typed text
// has to be taken with ReadShown first.
void SymbolList::ShowKind() {
    const KindRow& kind = kKinds[kind_];
    for (int i = 0; i < kSymbolRows; ++i) {
        ui::Edit edit(*this, kSymbolEdits[i]);
        const bool used = i < kind.count;
        // Row index 9 is device number 10 and shows as A, so a name stays at two characters up to
        // F.
        const char name[3] = {kind.letter, kDigits[i + 1], 0};
        ui::Static(*this, kSymbolNames[i]).SetText(used ? name : "");
        edit.SetText(used ? FieldText(labels_[CopyBase(kind_) + i]) : std::string_view());
        edit.Enable(used);
    }
}

// Stores the edits under the current kind_, so it must run before kind_ changes; otherwise the
// text would land on another kind's devices.
void SymbolList::ReadShown() {
    const KindRow& kind = kKinds[kind_];
    for (int i = 0; i < kind.count; ++i)
        CopyGbkText(labels_[CopyBase(kind_) + i], ui::Edit(*this, kSymbolEdits[i]).GetText());
}

void SymbolList::CmKind(int id) {
    ReadShown();
    kind_ = id - kSymbolKindRadio;
    ShowKind();
}

void SymbolList::CmOk() {
    // Text typed for the kind on screen is still only in its edits, so it is read before the copy
    // goes back to the table.
    ReadShown();
    for (int k = 0; k < kSymbolKinds; ++k)
        for (int n = 0; n < kKinds[k].count; ++n)
            std::memcpy(Ladder.DeviceLabelTable[kKinds[k].tableBase + n], labels_[CopyBase(k) + n], kDeviceLabelSize);
    ModeFlags.LabelDisplayMode = mode_;
    ui::Dialog::CmOk();
}

// contact_dialog.h - ContactEdit (dialog 30): what one contact cell holds, its
// device kind (one tab per kind), its number and normally open or closed.
#pragma once

#include <cstdint>

#include "ui/dialog.h"

inline constexpr int kContactDialogId = 30;

enum ContactDialogControl : int {
    kContactTabs = 101,
    kContactOpen = 102,
    kContactClosed = 103,
    kContactNumber = 105,
    kContactLetter = 106,
    kContactRange = 107,
};

// The kinds by tab: I Q M T C G H F D, the short "--" and the blank.
enum ContactKind : int { kKindI, kKindQ, kKindM, kKindT, kKindC, kKindG, kKindH, kKindF, kKindD, kKindShort, kKindBlank };

// The tab of a contact letter (either case); an unknown letter gives I.
int ContactKindOf(char letter);

class ContactEdit : public ui::Dialog {
public:
    ContactEdit(ui::Window* parent, int resId, int kindIndex, int number, bool notFlag, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void Paint(ui::DC& dc, bool erase, const ui::Rect& rect) override;

    // The result after OK: KindLetter[0] is I Q M T C G H F D, '-' or ' '.
    int KindIndex;
    int ContactNumber;
    int MaxNumber = 0;
    char KindLetter[2] = {' ', 0};
    uint8_t NotFlag;
    uint8_t RadiosEnabled = 1;
    uint8_t NumberEnabled = 1;
    uint8_t KindChanged = 0;

private:
    void ShowKind();
    bool CheckNumber();
    void EvTabSelChange();
    void EvNumberSelChange();
    void CmStr();
    void CmStrNot();

    UI_DECLARE_RESPONSE_TABLE();
};

// choice_lists.cpp - the shared drop-down lists.
#include "params/gui/choice_lists.h"

#include <cstdio>

#include "comm/records.h"
#include "document/model_table.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/module.h"

// Fills combo boxes whose entry positions carry meaning: dialogs turn a selected index back into a
// station number, a model table row or a 50 Hz flag, so the order of the AddString calls must not
// change.
void FillStationList(ui::ComboBox& combo) {
    for (int s = 1; s <= kMaxStation; ++s) {
        char number[8];
        std::snprintf(number, sizeof number, "%d", s);
        combo.AddString(number);
    }
}

// Walks kModelTable from front to back, so list entry k is table row k.
void FillModelList(ui::ComboBox& combo, const ui::Module& module) {
    for (const ModelEntry& m : kModelTable) {
        char name[40];
        module.LoadString(m.nameId, name, sizeof name);
        combo.AddString(name);
    }
}

void FillFrequencyList(ui::ComboBox& combo) {
    combo.AddString("50 Hz");
    combo.AddString("60 Hz");
}

void FillDocumentKindList(ui::ComboBox& combo, const ui::Module& module) {
    for (int id : {kStrInverterParameters, kStrPlcLadder}) {
        char text[80];
        module.LoadString(id, text, sizeof text);
        combo.AddString(text);
    }
}

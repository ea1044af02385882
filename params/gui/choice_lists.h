// choice_lists.h - the drop-down lists several dialogs share: the station
// numbers, the inverter models, the mains frequencies and the document kinds.
#pragma once

namespace ui {
class ComboBox;
class Module;
}

// "1" to "254".
void FillStationList(ui::ComboBox& combo);
// The 26 model names in the model table's order.
void FillModelList(ui::ComboBox& combo, const ui::Module& module);
// "50 Hz" (entry 0) and "60 Hz" (entry 1).
void FillFrequencyList(ui::ComboBox& combo);
// The two document kinds: inverter parameters (entry 0) and PLC ladder (entry 1).
void FillDocumentKindList(ui::ComboBox& combo, const ui::Module& module);

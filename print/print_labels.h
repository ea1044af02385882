// print_labels.h - the label strings that the page head and the page bodies
// draw: strings 7001-7013, 7017-7054 and 5043 of the resource library, each
// cut to the size of its buffer (20, 10, 30 or 50 bytes with the NUL) when
// loaded. The print dialog holds one set, the preview its own.
//
// Members: Load (all of them, through the given module); Text(id) the label
// as loaded, "" for an id that is not a print label (7014-7016 among them);
// BufferSize(id) the size the label is cut to, 0 for one that is not loaded.
#pragma once

namespace ui {
class Module;
}

class PrintLabels {
public:
    void Load(const ui::Module& module);
    const char* Text(int id) const;
    static int BufferSize(int id);

    static constexpr int kFirst = 7001;
    static constexpr int kLast = 7054;

private:
    char labels_[kLast - kFirst + 1][50] = {};
    char select_[20] = {};  // 5043
};

// cursor.h - mouse cursors: the standard arrow, or a cursor picture of a
// module. Cursor n of a module is its bitmap named "CURSOR<n>"; its hot spot
// is the top-left pixel, and pixels of pure magenta (255, 0, 255) are clear.
#pragma once

#include <memory>

namespace ui {

class Module;
struct CursorData;

class Cursor {
public:
    Cursor();  // the standard arrow
    Cursor(const Module& module, int id);
    static Cursor Arrow() { return Cursor(); }
    bool IsArrow() const { return !data_; }
    int Id() const { return id_; }  // 0 for the arrow
    const CursorData* Data() const { return data_.get(); }

private:
    std::shared_ptr<const CursorData> data_;
    int id_ = 0;
};

}  // namespace ui

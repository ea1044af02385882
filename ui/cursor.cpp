// cursor.cpp - cursors made from a module's cursor pictures.
#include "ui/cursor.h"

#include "ui/internal.h"
#include "ui/module.h"

#include <QBitmap>
#include <QCursor>
#include <QPixmap>

namespace ui {

struct CursorData {
    QCursor cursor;
};

Cursor::Cursor() = default;

Cursor::Cursor(const Module& module, int id) : id_(id) {
    const OrvresBitmap* b = module.FindBitmap("CURSOR" + std::to_string(id));
    QImage img = b ? DecodeBitmap(b->bmp, b->bmp_size) : QImage();
    // A missing or undecodable picture leaves data_ empty, so the result equals the standard
    // arrow, id 0 included.
    if (img.isNull()) {
        id_ = 0;
        return;
    }
    QPixmap pm = QPixmap::fromImage(img);
    // The match is exact: DecodeBitmap returns RGB32, whose pixels read as fully opaque, just as
    // qRgb does, so (254, 0, 255) stays visible.
    pm.setMask(QBitmap::fromImage(img.createMaskFromColor(qRgb(255, 0, 255), Qt::MaskInColor)));
    auto d = std::make_shared<CursorData>();
    d->cursor = QCursor(pm, 0, 0);
    data_ = d;
}

void Window::SetCursor(const Cursor& cursor) {
    QWidget* w = ChildParentWidget();
    // Without a widget nothing changes, not even the recorded cursorId.
    if (!w) return;
    if (cursor.Data()) w->setCursor(cursor.Data()->cursor);
    else w->setCursor(Qt::ArrowCursor);
    State().cursorId = cursor.Id();
}

}  // namespace ui

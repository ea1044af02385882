// placement.cpp - placing a top-level window by its outer rectangle, title bar
// and borders included. A window manager adds those only when it shows the
// window, so their size is not known before: the wanted rectangle is kept and
// applied once the window is shown, and again when its frame changes, until it
// holds on a framed window.
#include "ui/internal.h"

#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

class OuterPlacement : public QObject {
public:
    static constexpr const char* kName = "uiOuterPlacement";

    explicit OuterPlacement(QWidget* w) : QObject(w), widget_(w) { setObjectName(kName); }

    // A new wish; a part not given keeps what an earlier one asked.
    void Want(std::optional<QPoint> corner, std::optional<QSize> outer, bool fixedSize) {
        if (corner) corner_ = corner;
        if (outer) outer_ = outer;
        fixed_ = fixedSize;
        asked_.reset();
        tries_ = 0;
        if (!active_) {
            active_ = true;
            widget_->installEventFilter(this);
            Watch(widget_->windowHandle());
        }
    }

    // Places the window with the frame it has now. The manager may show the
    // window before it reports the frame, so the placement ends only once a
    // framed window stands as wanted; until then a frame that changes asks
    // again, and nothing else does, so the user may move the window.
    void Apply() {
        if (!active_) return;
        const QMargins m = Margins();
        const QRect outer = widget_->geometry().marginsAdded(m);
        if (!widget_->testAttribute(Qt::WA_Mapped)) {
            // Sized only once shown: a manager may take a window the size of
            // the screen for a full-screen one and leave off its title bar.
            if (corner_) widget_->move(*corner_);
            return;
        }
        const bool holds = (!corner_ || outer.topLeft() == *corner_) && (!outer_ || outer.size() == *outer_);
        const QSize inner = outer_ ? QSize(std::max(0, outer_->width() - m.left() - m.right()),
                                           std::max(0, outer_->height() - m.top() - m.bottom()))
                                   : widget_->size();
        const Request request{corner_.value_or(QPoint()), inner};
        if (holds) {
            if (m.isNull()) asked_ = request;  // a frame may yet come
            else End();
            return;
        }
        if (asked_ && *asked_ == request) return;  // asked already: answered, or still to be
        // A manager that will not have it so is not fought for ever.
        if (++tries_ > kMaxTries) {
            End();
            return;
        }
        asked_ = request;
        // A top-level window moves by its outer corner.
        if (corner_) widget_->move(*corner_);
        if (outer_) {
            if (fixed_) widget_->setFixedSize(inner);
            else widget_->resize(inner);
        }
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Show:  // the native window exists from here on
            if (obj == widget_) Watch(widget_->windowHandle());
            break;
        case QEvent::Expose:
            // The window counts as mapped once the expose has been handled.
            QMetaObject::invokeMethod(this, [this] { Apply(); }, Qt::QueuedConnection);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (obj == widget_ && widget_->isVisible()) Apply();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kMaxTries = 6;

    struct Request {
        QPoint corner;
        QSize inner;
        bool operator==(const Request&) const = default;
    };

    void Watch(QWindow* window) {
        if (!window || window == window_) return;
        if (window_) window_->removeEventFilter(this);
        window_ = window;
        window->installEventFilter(this);
    }

    void End() {
        active_ = false;
        corner_.reset();
        outer_.reset();
        asked_.reset();
        widget_->removeEventFilter(this);
        if (window_) window_->removeEventFilter(this);
        window_ = nullptr;
    }

    // The frame around the client area; none is known before the first map.
    QMargins Margins() const {
        QWindow* window = widget_->windowHandle();
        return window ? window->frameMargins() : QMargins();
    }

    QWidget* widget_;
    QPointer<QWindow> window_;
    std::optional<QPoint> corner_;
    std::optional<QSize> outer_;
    std::optional<Request> asked_;  // what was asked last
    bool fixed_ = false;
    bool active_ = false;
    int tries_ = 0;
};

}  // namespace

void PlaceTopLevel(QWidget* w, int x, int y, int cx, int cy, unsigned flags, bool fixedSize) {
    // Found by name: the class has no meta-object of its own to cast by.
    auto* placement =
        dynamic_cast<OuterPlacement*>(w->findChild<QObject*>(OuterPlacement::kName, Qt::FindDirectChildrenOnly));
    if (!placement) placement = new OuterPlacement(w);
    std::optional<QPoint> corner;
    std::optional<QSize> outer;
    if (!(flags & SWP_NOMOVE)) corner = QPoint(x, y);
    if (!(flags & SWP_NOSIZE)) outer = QSize(std::max(0, cx), std::max(0, cy));
    placement->Want(corner, outer, fixedSize);
    placement->Apply();
}

}  // namespace ui

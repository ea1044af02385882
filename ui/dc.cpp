// dc.cpp - device contexts over QPainter, fonts and bitmaps.
#include "ui/dc.h"

#include "ui/internal.h"
#include "ui/module.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QGlyphRun>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace ui {

// ---------------------------------------------------------------------------
// Screen

namespace detail {
// Set by tests (test_seam.cpp) to stand for a screen of another size.
QSize ScreenSizeOverride;
int ScreenDpiOverride = 0;
}  // namespace detail

QSize ScreenSize() {
    if (detail::ScreenSizeOverride.isValid()) return detail::ScreenSizeOverride;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(800, 600);
}

int ScreenDpi() {
    if (detail::ScreenDpiOverride > 0) return detail::ScreenDpiOverride;
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(std::lround(s->logicalDotsPerInchX())) : 96;
}

int GetSystemMetrics(int index) {
    QSize s = ScreenSize();
    if (index == SM_CXSCREEN) return s.width();
    if (index == SM_CYSCREEN) return s.height();
    return 0;
}

Rect GetWorkArea() {
    // A screen a test stands in has no panels.
    if (const QSize& o = detail::ScreenSizeOverride; o.isValid()) return Rect{0, 0, o.width(), o.height()};
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? FromQRect(s->availableGeometry()) : Rect{0, 0, 800, 600};
}

// ---------------------------------------------------------------------------
// Fonts

namespace {

bool HasFamily(const QString& family) {
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

QString ChineseFamily() {
    static const QString family = [] {
        for (const char* f : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC", "WenQuanYi Zen Hei",
                              "AR PL UMing CN", "Droid Sans Fallback"})
            if (HasFamily(QString::fromLatin1(f))) return QString::fromLatin1(f);
        const QStringList han = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        return han.isEmpty() ? QString() : han.first();
    }();
    return family;
}

// The templates' dialog font, "宋体" (SimSun), is a Song face with
// half-width Latin letters, whose base units at 9 points are 6 x 12 pixels
// at 96 dpi: the dialog units of the templates mean those. The Song (Ming)
// faces here that measure the same stand for it through the toolkit's font
// substitution; a sans face in its place would make every dialog a sixth
// wider and a quarter taller than its template.
bool SongSubstituted() {
    static const bool substituted = [] {
        QStringList song;
        for (const char* f : {"AR PL UMing CN", "AR PL UMing TW", "AR PL UMing HK"})
            if (HasFamily(QString::fromLatin1(f))) song << QString::fromLatin1(f);
        if (song.isEmpty()) return false;
        for (const QString& name : {QStringLiteral(u"宋体"), QStringLiteral(u"SimSun")})
            QFont::insertSubstitutions(name, song);
        return true;
    }();
    return substituted;
}

}  // namespace

QString MapFace(const QString& face) {
    QString f = face.trimmed();
    if ((f == QStringLiteral(u"宋体") || f.compare(u"SimSun", Qt::CaseInsensitive) == 0) && SongSubstituted())
        return f;
    auto pick = [](const char* preferred, const QString& fallback) {
        QString p = QString::fromLatin1(preferred);
        return HasFamily(p) ? p : fallback;
    };
    if (f.compare(u"Courier New", Qt::CaseInsensitive) == 0 || f.compare(u"Courier", Qt::CaseInsensitive) == 0)
        return pick("Liberation Mono", QStringLiteral("Monospace"));
    if (f.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return pick("Liberation Serif", QStringLiteral("Serif"));
    if (f.compare(u"Arial", Qt::CaseInsensitive) == 0) return pick("Liberation Sans", ChineseFamily());
    // The dialog and list fonts of a Chinese system ("宋体", "MS Sans Serif",
    // "System" and the like) show Chinese text: a Chinese face stands for them.
    if (HasFamily(f) && f != QStringLiteral("MS Sans Serif")) return f;
    QString cjk = ChineseFamily();
    return cjk.isEmpty() ? QStringLiteral("Sans Serif") : cjk;
}

namespace {

// Fonts already built, by their description: a paint that makes its fonts
// anew each time finds them here instead of measuring the family again.
struct FontCacheEntry {
    QFont font;
    int id;
};
// Face, height, width, weight, italic, underline, strike-out, points.
using FontKey = std::tuple<QString, int, int, int, bool, bool, bool, int>;
std::map<FontKey, FontCacheEntry>& FontCache() {
    static std::map<FontKey, FontCacheEntry> cache;
    return cache;
}

void ForgetTexts();

// The cached fonts and glyphs belong to the toolkit: they go with its
// application object, not after it.
void ForgetFontsAndTexts() {
    FontCache().clear();
    ForgetTexts();
}

void CleanUpWithTheApplication() {
    static const bool registered = (qAddPostRoutine(ForgetFontsAndTexts), true);
    (void)registered;
}

}  // namespace

const QFont& MakeFont(const FontData& d) {
    if (d.built) return d.font;
    const FontKey key{d.face, d.height, d.width, d.weight, d.italic, d.underline, d.strikeOut, d.points};
    auto& cache = FontCache();
    if (auto it = cache.find(key); it != cache.end()) {
        d.font = it->second.font;
        d.id = it->second.id;
        d.built = true;
        return d.font;
    }
    QFont f(MapFace(d.face));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(d.weight == 0 ? 400 : d.weight, 1, 1000)));
    f.setItalic(d.italic);
    f.setUnderline(d.underline);
    f.setStrikeOut(d.strikeOut);
    f.setStyleStrategy(QFont::NoAntialias);
    if (d.points > 0) {
        f.setPointSize(d.points);
    } else if (d.height < 0) {
        f.setPixelSize(-d.height);
    } else {
        // A positive height is the whole cell (ascent plus descent): find the
        // em size that gives that cell in this family.
        int cell = d.height > 0 ? d.height : 16;
        QFont probe = f;
        probe.setPixelSize(100);
        QFontMetricsF m(probe);
        double ratio = (m.ascent() + m.descent()) / 100.0;
        int px = std::max(1, static_cast<int>(std::lround(cell / (ratio > 0 ? ratio : 1.0))));
        // The largest size whose line is no taller than the cell.
        auto lineOf = [&f](int size) {
            QFont t = f;
            t.setPixelSize(size);
            return QFontMetrics(t).height();
        };
        while (px > 1 && lineOf(px) > cell) --px;
        while (lineOf(px + 1) <= cell) ++px;
        f.setPixelSize(px);
    }
    if (d.width > 0) {
        // The width asked for is that of an average Latin letter, as the
        // original platform's fonts measure it; Chinese characters stay twice
        // as wide.
        QFontMetricsF m(f);
        double avg = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
        if (avg > 0) f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * d.width / avg)), 1, 4000));
    }
    // Never reused, so that a font kept across a cleared cache names no other.
    static int lastId = 0;
    d.font = f;
    d.id = ++lastId;
    d.built = true;
    CleanUpWithTheApplication();
    cache.emplace(key, FontCacheEntry{f, d.id});
    return d.font;
}

QFont DialogFont(const char* faceUtf8, int points) {
    FontData d;
    d.face = QString::fromUtf8(faceUtf8 && *faceUtf8 ? faceUtf8 : "MS Sans Serif");
    d.points = points > 0 ? points : 9;
    QFont f = MakeFont(d);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

QSize DialogBaseUnits(const QFont& font) {
    // As the original platform measures a dialog font: the average width of
    // the 52 Latin letters, rounded, and the height of a text line - here the
    // step from one line of a text control to the next, so that a text of n
    // lines fits in 8n dialog units as it does there.
    QFontMetrics m(font);
    int w = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    QLabel one, two;
    one.setFont(font);
    two.setFont(font);
    one.setText(QStringLiteral("Ag"));
    two.setText(QStringLiteral("Ag\nAg"));
    int line = std::max(m.height(), two.sizeHint().height() - one.sizeHint().height());
    return QSize(std::max(1, (w / 26 + 1) / 2), std::max(1, line));
}

Font::Font(Text face, int height, int width, int weight, bool italic, bool underline, bool strikeOut) {
    auto d = std::make_shared<FontData>();
    d->face = ToQString(face);
    d->height = height;
    d->width = width;
    d->weight = weight;
    d->italic = italic;
    d->underline = underline;
    d->strikeOut = strikeOut;
    data_ = d;
}

Font Font::Points(Text face, int points, int weight) {
    Font f;
    auto d = std::make_shared<FontData>();
    d->face = ToQString(face);
    d->points = points;
    d->weight = weight;
    f.data_ = d;
    return f;
}

// ---------------------------------------------------------------------------
// Bitmaps

QImage DecodeBitmap(const unsigned char* bmp, unsigned size) {
    if (!bmp || size == 0) return QImage();
    QImage img = QImage::fromData(bmp, static_cast<int>(size), "BMP");
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height, Color fill) : data_(std::make_shared<BitmapData>()) {
    data_->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    data_->image.fill(ToQColor(fill));
}

Bitmap::Bitmap(const Module& module, Text name) {
    std::string n = name.ToUtf8();
    if (const OrvresBitmap* b = module.FindBitmap(n)) {
        QImage img = DecodeBitmap(b->bmp, b->bmp_size);
        if (!img.isNull()) {
            data_ = std::make_shared<BitmapData>();
            data_->image = img;
        }
    }
}

Bitmap::Bitmap(const Module& module, int id) : Bitmap(module, Text(std::to_string(id))) {}

bool Bitmap::IsValid() const { return data_ && !data_->image.isNull(); }
int Bitmap::Width() const { return IsValid() ? data_->image.width() : 0; }
int Bitmap::Height() const { return IsValid() ? data_->image.height() : 0; }

Color Bitmap::Pixel(int x, int y) const {
    if (!IsValid() || !data_->image.valid(x, y)) return RGB(0, 0, 0);
    return FromQColor(QColor::fromRgb(data_->image.pixel(x, y)));
}

bool Bitmap::SavePng(const std::string& path) const {
    return IsValid() && data_->image.save(QString::fromStdString(path), "PNG");
}

// ---------------------------------------------------------------------------
// DC

struct DCState {
    QPainter* p = nullptr;
    int width = 0, height = 0, dpiX = 96, dpiY = 96;
    Pen pen;
    Brush brush;
    std::optional<Font> font;
    Color textColor = RGB(0, 0, 0);
    Color bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    unsigned align = TA_LEFT | TA_TOP;
    QPoint pos;
};

namespace {

const Font& DefaultFont() {
    static const Font f(u8"MS Sans Serif", 16);
    return f;
}

QPen MakePen(const Pen& pen) {
    if (pen.GetStyle() == PS_NULL) return QPen(Qt::NoPen);
    int w = std::max(1, pen.GetWidth());
    QPen q(ToQColor(pen.GetColor()));
    q.setWidth(w);
    if (w == 1) {
        // A one-pixel line leaves out its end point, as on the original platform.
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
    } else {
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    if (pen.GetStyle() == PS_DOT) q.setDashPattern({3.0 / w, 3.0 / w});
    else if (pen.GetStyle() == PS_DASH) q.setDashPattern({18.0 / w, 6.0 / w});
    return q;
}

QPainter::CompositionMode ModeOf(unsigned rop) {
    switch (rop) {
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    default: return QPainter::CompositionMode_Source;
    }
}

// Angle in sixteenths of a degree, counter-clockwise from three o'clock, of
// the ray from the centre through (x, y), with y growing downwards.
int AngleOf(double cx, double cy, int x, int y) {
    double a = std::atan2(-(y - cy), x - cx) * 180.0 / std::numbers::pi;
    if (a < 0) a += 360.0;
    return static_cast<int>(std::lround(a * 16.0));
}

}  // namespace

DC::DC() : state_(std::make_unique<DCState>()) {}
DC::~DC() = default;

void DC::Begin(QPainter* painter, int width, int height, int dpiX, int dpiY) {
    DCState& s = *state_;
    s.p = painter;
    s.width = width;
    s.height = height;
    s.dpiX = dpiX;
    s.dpiY = dpiY;
    if (painter) painter->setRenderHint(QPainter::Antialiasing, false);
}

void DC::End() { state_->p = nullptr; }

void DC::SelectObject(const Pen& pen) { state_->pen = pen; }
void DC::SelectObject(const Brush& brush) { state_->brush = brush; }
void DC::SelectObject(const Font& font) { state_->font = font; }

void DC::SelectStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH: state_->brush = Brush(RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: state_->brush = Brush(RGB(192, 192, 192)); break;
    case GRAY_BRUSH: state_->brush = Brush(RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: state_->brush = Brush(RGB(64, 64, 64)); break;
    case BLACK_BRUSH: state_->brush = Brush(RGB(0, 0, 0)); break;
    case NULL_BRUSH: state_->brush = Brush::Null(); break;
    case WHITE_PEN: state_->pen = Pen(RGB(255, 255, 255)); break;
    case BLACK_PEN: state_->pen = Pen(RGB(0, 0, 0)); break;
    case NULL_PEN: state_->pen = Pen(RGB(0, 0, 0), 1, PS_NULL); break;
    default: break;
    }
}

void DC::RestorePen() { state_->pen = Pen(); }
void DC::RestoreBrush() { state_->brush = Brush(); }
void DC::RestoreFont() { state_->font.reset(); }
void DC::RestoreObjects() {
    RestorePen();
    RestoreBrush();
    RestoreFont();
}

Color DC::SetTextColor(Color c) { return std::exchange(state_->textColor, c); }
Color DC::SetBkColor(Color c) { return std::exchange(state_->bkColor, c); }
int DC::SetBkMode(int mode) { return std::exchange(state_->bkMode, mode); }
unsigned DC::SetTextAlign(unsigned align) { return std::exchange(state_->align, align); }
int DC::SetMapMode(int) { return MM_TEXT; }

namespace {

// Whether `p` draws pixels as the screen does (a window or an image, not a
// printer's page): unscaled, unantialiased, onto a raster. Only there may a
// shape be drawn by other means that give the same pixels.
bool DrawsPlainPixels(QPainter& p) {
    return p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
           p.transform().type() == QTransform::TxNone && !p.testRenderHint(QPainter::Antialiasing);
}

// A text laid out once in one font: its glyphs, its width, and the font's
// ascent and line height. A window repaints the same texts again and again,
// and shaping them is most of the cost of drawing them.
struct TextLayout {
    QList<QGlyphRun> runs;
    qreal lineAscent = 0;
    int width = 0, ascent = 0, height = 0;
    // The text drawn once per text and background colour (the background
    // transparent for a transparent text), with where it goes from the text's
    // top left: an unscaled paint draws it as one image.
    struct Sprite {
        QRgb text, background;
        bool opaque;
        QImage image;
        QPoint offset;
    };
    std::vector<Sprite> sprites;
};

// The glyphs at `origin` in `p`.
void DrawRuns(QPainter& p, const TextLayout& l, QPointF origin) {
    for (const QGlyphRun& run : l.runs) p.drawGlyphRun(origin, run);
}

const TextLayout::Sprite& SpriteOf(TextLayout& l, QRgb text, QRgb background, bool opaque) {
    for (const auto& sp : l.sprites)
        if (sp.text == text && sp.opaque == opaque && (!opaque || sp.background == background)) return sp;
    if (l.sprites.size() >= 4) l.sprites.erase(l.sprites.begin());
    const QPointF origin(0, l.ascent - l.lineAscent);
    QRect area(0, 0, l.width, l.height);
    for (const QGlyphRun& run : l.runs) area |= run.boundingRect().translated(origin).toAlignedRect().adjusted(-1, -1, 1, 1);
    TextLayout::Sprite sp{text, background, opaque, QImage(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied), area.topLeft()};
    sp.image.fill(Qt::transparent);
    QPainter p(&sp.image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-area.topLeft());
    if (opaque) p.fillRect(QRect(0, 0, l.width, l.height), QColor::fromRgb(background));
    p.setPen(QColor::fromRgb(text));
    DrawRuns(p, l, origin);
    p.end();
    if (opaque && l.width > 0 && l.height > 0) {
        // Nothing outside the background: the background's rectangle alone,
        // which is copied rather than blended.
        const QRect inner = QRect(0, 0, l.width, l.height).translated(-area.topLeft());
        bool outside = false;
        for (int y = 0; y < sp.image.height() && !outside; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(sp.image.constScanLine(y));
            for (int x = 0; x < sp.image.width(); ++x)
                if (qAlpha(row[x]) != 0 && !inner.contains(x, y)) {
                    outside = true;
                    break;
                }
        }
        if (!outside) {
            sp.image = sp.image.copy(inner).convertToFormat(QImage::Format_RGB32);
            sp.offset = QPoint(0, 0);
        }
    }
    l.sprites.push_back(std::move(sp));
    return l.sprites.back();
}

std::unordered_map<std::string, TextLayout>& TextCache() {
    static std::unordered_map<std::string, TextLayout> cache;
    return cache;
}

TextLayout& LayoutOf(const QFont& font, int fontId, const Text& text) {
    auto& cache = TextCache();
    std::string key(text.Bytes());
    key += text.GetEncoding() == Text::Encoding::Utf8 ? "\x01u" : "\x01c";
    key += std::to_string(fontId);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Bounded: a window full of changing values never grows it without end.
    if (cache.size() >= 4096) cache.clear();
    TextLayout l;
    const QString str = ToQString(text);
    const QFontMetrics m(font);
    l.width = m.horizontalAdvance(str);
    l.ascent = m.ascent();
    l.height = m.height();
    QTextLayout layout(str, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        l.lineAscent = line.ascent();
        l.runs = layout.glyphRuns();
    }
    return cache.emplace(std::move(key), std::move(l)).first->second;
}

void ForgetTexts() { TextCache().clear(); }

}  // namespace

bool DC::TextOut(int x, int y, Text text) {
    DCState& s = *state_;
    if (!s.p) return false;
    const FontData& fd = (s.font ? *s.font : DefaultFont()).Data();
    const QFont& f = MakeFont(fd);
    TextLayout& l = LayoutOf(f, fd.id, text);
    const int w = l.width, h = l.height;
    int left = x;
    if ((s.align & TA_CENTER) == TA_CENTER) left = x - w / 2;
    else if (s.align & TA_RIGHT) left = x - w;
    int top = y;
    if ((s.align & TA_BASELINE) == TA_BASELINE) top = y - l.ascent;
    else if (s.align & TA_BOTTOM) top = y - h;
    const bool opaque = s.bkMode == OPAQUE;
    if (DrawsPlainPixels(*s.p) && s.p->compositionMode() == QPainter::CompositionMode_SourceOver) {
        // Unantialiased glyphs at whole pixels: the image holds the same pixels.
        const TextLayout::Sprite& sp = SpriteOf(l, ToQColor(s.textColor).rgb(), ToQColor(s.bkColor).rgb(), opaque);
        s.p->drawImage(QPoint(left, top) + sp.offset, sp.image);
        return true;
    }
    // A printer's page lays the text out for itself.
    if (opaque) s.p->fillRect(QRect(left, top, w, h), ToQColor(s.bkColor));
    s.p->setFont(f);
    s.p->setPen(ToQColor(s.textColor));
    s.p->drawText(QPoint(left, top + l.ascent), ToQString(text));
    return true;
}

Size DC::GetTextExtent(Text text) {
    const QFont& f = MakeFont((state_->font ? *state_->font : DefaultFont()).Data());
    QFontMetrics m(f);
    return Size{m.horizontalAdvance(ToQString(text)), m.height()};
}

bool DC::MoveTo(int x, int y) {
    state_->pos = QPoint(x, y);
    return true;
}

namespace {

// A straight solid line of one or two pixels across or down, filled as the
// rectangle of pixels that stroking it with MakePen's pen covers (the one-pixel
// line without its end point, a lone point as one pixel; the two-pixel line
// with a pixel more at each end, a lone point as nothing). Stroking is the
// slow part of drawing a ladder page. False when the line is of another kind.
bool FillStraightLine(QPainter& p, const Pen& pen, QPoint a, QPoint b) {
    const int w = std::max(1, pen.GetWidth());
    if (pen.GetStyle() != PS_SOLID || w > 2 || (a.x() != b.x() && a.y() != b.y())) return false;
    if (!DrawsPlainPixels(p)) return false;
    const QColor c = ToQColor(pen.GetColor());
    if (a == b) {
        if (w == 1) p.fillRect(QRect(a.x(), a.y(), 1, 1), c);
        return true;
    }
    const bool across = a.y() == b.y();
    const int lo = across ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
    const int hi = across ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
    const int at = across ? a.y() : a.x();
    const int from = w == 1 ? lo : lo - 1, length = w == 1 ? hi - lo : hi - lo + 2, side = w == 1 ? at : at - 1;
    p.fillRect(across ? QRect(from, side, length, w) : QRect(side, from, w, length), c);
    return true;
}

}  // namespace

bool DC::LineTo(int x, int y) {
    DCState& s = *state_;
    QPoint to(x, y);
    if (s.p && s.pen.GetStyle() != PS_NULL && !FillStraightLine(*s.p, s.pen, s.pos, to)) {
        s.p->setPen(MakePen(s.pen));
        s.p->drawLine(s.pos, to);
    }
    s.pos = to;
    return s.p != nullptr;
}

Point DC::GetCurrentPosition() const { return Point{state_->pos.x(), state_->pos.y()}; }

bool DC::Rectangle(int l, int t, int r, int b) {
    DCState& s = *state_;
    if (!s.p || r <= l || b <= t) return false;
    if (!s.brush.IsNull()) s.p->fillRect(QRect(l, t, r - l, b - t), ToQColor(s.brush.GetColor()));
    if (s.pen.GetStyle() == PS_SOLID && std::max(1, s.pen.GetWidth()) == 1 && l >= 0 && t >= 0 && r - l >= 2 &&
        b - t >= 2 && DrawsPlainPixels(*s.p)) {
        // The one-pixel outline as its four sides: the pixels drawRect gives it.
        const QColor c = ToQColor(s.pen.GetColor());
        s.p->fillRect(QRect(l, t, r - l, 1), c);
        s.p->fillRect(QRect(l, b - 1, r - l, 1), c);
        s.p->fillRect(QRect(l, t, 1, b - t), c);
        s.p->fillRect(QRect(r - 1, t, 1, b - t), c);
    } else if (s.pen.GetStyle() != PS_NULL) {
        s.p->setPen(MakePen(s.pen));
        s.p->setBrush(Qt::NoBrush);
        s.p->drawRect(QRect(l, t, r - l - 1, b - t - 1));
    }
    return true;
}

bool DC::Ellipse(int l, int t, int r, int b) {
    DCState& s = *state_;
    if (!s.p || r <= l || b <= t) return false;
    s.p->setPen(MakePen(s.pen));
    s.p->setBrush(s.brush.IsNull() ? QBrush(Qt::NoBrush) : QBrush(ToQColor(s.brush.GetColor())));
    s.p->drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
    s.p->setBrush(Qt::NoBrush);
    return true;
}

bool DC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    DCState& s = *state_;
    if (!s.p || r <= l || b <= t) return false;
    double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    int a1 = AngleOf(cx, cy, x1, y1);
    int a2 = AngleOf(cx, cy, x2, y2);
    int span = ((a2 - a1) % 5760 + 5760) % 5760;
    if (span == 0) span = 5760;
    s.p->setPen(MakePen(s.pen));
    s.p->setBrush(Qt::NoBrush);
    s.p->drawArc(QRect(l, t, r - l - 1, b - t - 1), a1, span);
    return true;
}

bool DC::FillRect(const Rect& r, const Brush& brush) {
    DCState& s = *state_;
    if (!s.p || brush.IsNull()) return false;
    s.p->fillRect(ToQRect(r), ToQColor(brush.GetColor()));
    return true;
}

bool DC::SetPixel(int x, int y, Color c) {
    DCState& s = *state_;
    if (!s.p) return false;
    s.p->fillRect(QRect(x, y, 1, 1), ToQColor(c));
    return true;
}

bool DC::BitBlt(int x, int y, int width, int height, DC& src, int srcX, int srcY, unsigned rop) {
    DCState& s = *state_;
    const BitmapData* b = src.SelectedBitmap();
    if (!s.p || !b) return false;
    QPainter::CompositionMode old = s.p->compositionMode();
    if (s.p->paintEngine() && s.p->paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        s.p->setCompositionMode(ModeOf(rop));
    s.p->drawImage(QPoint(x, y), b->image, QRect(srcX, srcY, width, height));
    s.p->setCompositionMode(old);
    return true;
}

int DC::GetDeviceCaps(int index) const {
    const DCState& s = *state_;
    switch (index) {
    case HORZRES:
    case PHYSICALWIDTH: return s.width;
    case VERTRES:
    case PHYSICALHEIGHT: return s.height;
    case LOGPIXELSX: return s.dpiX;
    case LOGPIXELSY: return s.dpiY;
    case HORZSIZE: return s.dpiX > 0 ? static_cast<int>(std::lround(s.width * 25.4 / s.dpiX)) : 0;
    case VERTSIZE: return s.dpiY > 0 ? static_cast<int>(std::lround(s.height * 25.4 / s.dpiY)) : 0;
    case BITSPIXEL: return 32;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Memory, window and screen contexts

MemoryDC::MemoryDC() : own_(1, 1) { Target(own_); }
MemoryDC::MemoryDC(Bitmap& bitmap) : own_(1, 1) { Target(bitmap.IsValid() ? bitmap : own_); }

MemoryDC::~MemoryDC() {
    End();
    painter_.reset();
}

void MemoryDC::Target(const Bitmap& b) {
    End();
    painter_.reset();
    bitmap_ = b;
    painter_ = std::make_unique<QPainter>(&bitmap_.Data()->image);
    Begin(painter_.get(), bitmap_.Width(), bitmap_.Height(), 96, 96);
}

void MemoryDC::SelectObject(const Bitmap& bitmap) { Target(bitmap.IsValid() ? bitmap : own_); }
void MemoryDC::RestoreBitmap() { Target(own_); }
const BitmapData* MemoryDC::SelectedBitmap() const { return bitmap_.Data(); }

PainterDC::PainterDC(QPainter& p, QWidget*, QSize size) {
    int dpi = ScreenDpi();
    Begin(&p, size.width(), size.height(), dpi, dpi);
}

PainterDC::~PainterDC() { End(); }

ScreenDC::ScreenDC() {
    QSize s = ScreenSize();
    int dpi = ScreenDpi();
    Begin(nullptr, s.width(), s.height(), dpi, dpi);
}

}  // namespace ui

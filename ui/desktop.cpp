// desktop.cpp - the desktop's default handlers through QDesktopServices.
#include "ui/desktop.h"

#include "ui/cp936.h"
#include "ui/internal.h"
#include "ui/seam_internal.h"

#include <QDesktopServices>
#include <QUrl>

namespace ui {

bool OpenUrl(Text url) {
    QString u = ToQString(url).trimmed();
    seam::RecordDesktop(u.toStdString());
    if (test::InTestMode()) return !seam::DesktopHasNoProgram();
    return QDesktopServices::openUrl(QUrl(u, QUrl::StrictMode));
}

bool OpenFile(Text path) {
    QString p = ToQString(path);
    seam::RecordDesktop(p.toStdString());
    if (test::InTestMode()) return !seam::DesktopHasNoProgram();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(p));
}

}  // namespace ui

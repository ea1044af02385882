// desktop.cpp - the desktop's default handlers: xdg-open where there is one,
// else QDesktopServices.
#include "ui/desktop.h"

#include "ui/cp936.h"
#include "ui/internal.h"
#include "ui/seam_internal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace ui {

namespace {

// How long the window thread waits to learn whether the opener failed. An
// opener hands over and ends at once; one still running after this runs the
// program itself, which is a success.
constexpr int kOpenerWaitMs = 1000;

// QDesktopServices reports success whenever it can start xdg-open, even when
// xdg-open then finds no program for the address (exit 3, 4, ...); run it
// here to read how it ends.
bool HandOver(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!url.isValid() || url.scheme().isEmpty() || opener.isEmpty()) return QDesktopServices::openUrl(url);
    // Left to end on its own when it outlives the wait.
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(opener, {QString::fromUtf8(url.toEncoded())});
    if (!process->waitForStarted()) {
        process->deleteLater();
        return false;
    }
    if (!process->waitForFinished(kOpenerWaitMs)) return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

bool Faked() { return test::InTestMode() && !seam::DesktopIsReal(); }

}  // namespace

bool OpenUrl(Text url) {
    QString u = ToQString(url).trimmed();
    seam::RecordDesktop(u.toStdString());
    if (Faked()) return !seam::DesktopHasNoProgram();
    return HandOver(QUrl(u, QUrl::StrictMode));
}

bool OpenFile(Text path) {
    QString p = ToQString(path);
    seam::RecordDesktop(p.toStdString());
    if (Faked()) return !seam::DesktopHasNoProgram();
    return HandOver(QUrl::fromLocalFile(p));
}

}  // namespace ui

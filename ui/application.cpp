// application.cpp - the application object, the loop and its idle pass.
#include "ui/application.h"

#include "ui/internal.h"
#include "ui/window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

Application* CurrentApp = nullptr;
int DefaultArgc = 1;
char DefaultName[] = "cvorven";
char* DefaultArgv[] = {DefaultName, nullptr};

// The toolkit's own texts (the file, print and message dialogs' buttons and
// labels) in Simplified Chinese, as the rest of the program speaks. Without
// the translation installed they stay in English and nothing else changes.
void InstallToolkitTranslation() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    auto* t = new QTranslator(qApp);
    if (t->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

}  // namespace

struct Application::Owned {
    std::unique_ptr<QApplication> app;
};

Application::Application() : Application(DefaultArgc, DefaultArgv) {}

Application::Application(int& argc, char** argv) : owned_(std::make_unique<Owned>()) {
    if (!QCoreApplication::instance()) owned_->app = std::make_unique<QApplication>(argc, argv);
    InstallToolkitTranslation();
    CurrentApp = this;
}

Application::~Application() {
    if (CurrentApp == this) CurrentApp = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Application* Application::Current() { return CurrentApp; }

bool Application::ToolkitReady() { return QCoreApplication::instance() != nullptr; }

int Application::Run() {
    InitMainWindow();
    if (!main_ || !main_->Create()) return 1;
    main_->Show(SW_SHOW);
    QWidget* w = NativeOf(*main_);
    if (!w) return 0;  // the set-up closed it again
    QObject::connect(w, &QObject::destroyed, qApp, [] { QCoreApplication::exit(0); });
    int code = QCoreApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

void ProcessPendingMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace ui

// file_dialog.cpp - file dialogs over QFileDialog.
#include "ui/file_dialog.h"

#include "ui/cp936.h"
#include "ui/internal.h"
#include "ui/seam_internal.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ui {

namespace {

// "desc|*.a;*.b|..." as Qt's name filters "desc (*.a *.b)".
QStringList QtNameFilters(const QString& filter) {
    QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(u';', u' ');
        // Qt reads the patterns from the description's last parentheses:
        // give it ours in place of the description's own.
        qsizetype open = desc.lastIndexOf(u'(');
        if (open > 0 && desc.endsWith(u')')) desc = desc.left(open).trimmed();
        out << desc + QStringLiteral(" (") + patterns + u')';
    }
    return out;
}

}  // namespace

std::vector<std::string> NameFilters(const std::string& cp936Filter) {
    std::vector<std::string> out;
    for (const QString& f : QtNameFilters(ToQString(Text(cp936Filter)))) out.push_back(f.toStdString());
    return out;
}

namespace {

std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
    if (path.empty() || ext.empty() || ext == "*" || ext == "*.*") return path;
    std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find('.') != std::string::npos) return path;
    std::string e = ext[0] == '.' ? ext.substr(1) : ext;
    return path + "." + e;
}

bool Finish(FileDialogData& d, const std::string& chosen) {
    if (chosen.empty()) return false;
    d.path = WithDefaultExtension(chosen, d.defaultExt);
    d.pathCp936 = Utf8ToCp936(d.path);
    // A character code page 936 lacks would come back as '?', naming
    // another file: such a path has no code page 936 text at all.
    if (Cp936ToUtf8(d.pathCp936) != d.path) d.pathCp936.clear();
    return true;
}

bool Run(Window* parent, FileDialogData& d, bool save) {
    d.error = 0;
    test::FileDialogSeen seen{save, Cp936ToUtf8(d.title), Cp936ToUtf8(d.filter), d.defaultExt, d.initialDir};
    seam::RecordFileDialog(seen);
    if (std::optional<std::string> answer = seam::TakeFileAnswer()) return Finish(d, *answer);
    if (test::InTestMode()) {
        seam::RecordUnanswered(save ? "save dialog" : "open dialog");
        return false;
    }
    QWidget* owner = parent && NativeOf(*parent) ? NativeOf(*parent)->window() : nullptr;
    QFileDialog dlg(owner, ToQString(Text(d.title)), QString::fromStdString(d.initialDir));
    QStringList filters = QtNameFilters(ToQString(Text(d.filter)));
    dlg.setNameFilters(filters);
    if (d.filterIndex >= 1 && d.filterIndex <= filters.size()) dlg.selectNameFilter(filters[d.filterIndex - 1]);
    if (save) {
        // A save dialog takes a new name whatever the flags say; it asks
        // before replacing a file only when told to.
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !(d.flags & OFN_OVERWRITEPROMPT));
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(d.flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (d.defaultExt != "*" && !d.defaultExt.empty()) dlg.setDefaultSuffix(QString::fromStdString(d.defaultExt));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    d.filterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
    QByteArray chosen = dlg.selectedFiles().first().toUtf8();
    return Finish(d, std::string(chosen.constData(), static_cast<std::size_t>(chosen.size())));
}

}  // namespace

bool OpenFileDialog(Window* parent, FileDialogData& data) { return Run(parent, data, false); }
bool SaveFileDialog(Window* parent, FileDialogData& data) { return Run(parent, data, true); }

}  // namespace ui

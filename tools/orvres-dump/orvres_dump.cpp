// orvres-dump - prints the strings, menus or dialog templates of
// liborvres.so, bound the way the program binds it (beside the executable),
// in the same text form as the resource tables it was built from.
#include "resources/orvres_loader.h"
#include "resources/orvres_names.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A text between quotation marks; only \n, \t, \\ and \" are escaped.
std::string Quoted(const char *text) {
    // Bytes other than the four escaped below pass through unchanged, so text in any encoding
    // reaches the output as it was stored.
    std::string out = "\"";
    // A null text is read as an empty one, so it prints as "" and cannot be told apart from an
    // empty string.
    for (const char *p = text ? text : ""; *p; ++p) {
        switch (*p) {
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            default: out += *p;
        }
    }
    return out + "\"";
}

// Each match brings its own leading space, so the result goes straight after the previous field:
// matches a and b give " a b", and no match gives nothing. A set bit without an entry in the table
// adds no text.
template <class List>
std::string Flags(const List &names, unsigned bits) {
    std::string out;
    for (const orvres::NamedValue &n : names)
        if (bits & n.value) {
            out += ' ';
            out += n.name;
        }
    return out;
}

void DumpStrings(const OrvresModule &m) {
    for (int i = 0; i < m.string_count; ++i)
        std::printf("- %d %s\n", m.strings[i].id, Quoted(m.strings[i].text).c_str());
}

void DumpItems(const OrvresMenuItem *items, int count, int depth) {
    // Two spaces per level: DumpMenus starts at depth 1, so top items stand two spaces in and the
    // items of a popup among them four.
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    for (int i = 0; i < count; ++i) {
        const OrvresMenuItem &it = items[i];
        switch (it.kind) {
            case ORVRES_MENU_SEPARATOR:
                std::printf("%sseparator\n", indent.c_str());
                break;
            case ORVRES_MENU_POPUP:
                // A popup line carries no id; its children follow at once, one level deeper, which
                // keeps the output in menu order.
                std::printf("%spopup %s\n", indent.c_str(), Quoted(it.text).c_str());
                DumpItems(it.children, it.child_count, depth + 1);
                break;
            default:
                std::printf("%s%d %s\n", indent.c_str(), it.id, Quoted(it.text).c_str());
        }
    }
}

void DumpMenus(const OrvresModule &m) {
    for (int i = 0; i < m.menu_count; ++i) {
        std::printf("menu %d\n", m.menus[i].id);
        DumpItems(m.menus[i].items, m.menus[i].item_count, 1);
    }
}

void DumpDialogs(const OrvresModule &m) {
    for (int i = 0; i < m.dialog_count; ++i) {
        const OrvresDialog &d = m.dialogs[i];
        // The %s for the flags touches the size before it because Flags supplies the space.
        std::printf("dialog %d %s %dx%d%s font %s %d\n", d.id, Quoted(d.caption).c_str(), d.cx, d.cy,
                    Flags(orvres::kDialogFrameNames, d.frame).c_str(), Quoted(d.font).c_str(), d.font_points);
        for (int k = 0; k < d.control_count; ++k) {
            const OrvresControl &c = d.controls[k];
            std::string kind(orvres::NameOf(orvres::kControlKindNames, static_cast<unsigned>(c.kind)));
            // A kind without a name still prints, with its number: 42 would become kind42.
            if (kind.empty()) kind = "kind" + std::to_string(c.kind);
            std::printf("  %s %d %s%s @ %d,%d,%d,%d\n", kind.c_str(), c.id, Quoted(c.text).c_str(),
                        Flags(orvres::kControlStyleNames, c.styles).c_str(), c.x, c.y, c.cx, c.cy);
        }
    }
}

int Usage() {
    std::fputs("usage: orvres-dump strings|menus|dialogs\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    // The argument is settled before the library is opened, so a wrong one gives exit code 2 even
    // where the library cannot be loaded; 1 is kept for load and output failures.
    if (argc != 2) return Usage();
    void (*dump)(const OrvresModule &) = nullptr;
    if (std::strcmp(argv[1], "strings") == 0)
        dump = DumpStrings;
    else if (std::strcmp(argv[1], "menus") == 0)
        dump = DumpMenus;
    else if (std::strcmp(argv[1], "dialogs") == 0)
        dump = DumpDialogs;
    else
        return Usage();

    orvres::Library lib = orvres::Library::OpenBesideExecutable();
    // module() is dereferenced only after this check has passed.
    if (!lib.ok()) {
        std::fprintf(stderr, "orvres-dump: %s\n", lib.Diagnostic().c_str());
        return 1;
    }
    dump(*lib.module());
    // stdout is buffered, so a full disk or a closed pipe may show only at the flush; ferror also
    // catches a write that failed earlier.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

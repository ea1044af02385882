/* orvres_names.h - the words that name control kinds, control styles and
 * dialog frames in the resource tables and in orvres-dump's output. One list,
 * so the tables and the dump read the same. No logic beyond look-up. */
#ifndef ORVRES_NAMES_H
#define ORVRES_NAMES_H

#include "resources/orvres.h"

#include <string_view>

namespace orvres {

struct NamedValue {
    std::string_view name;
    unsigned value;
};

inline constexpr NamedValue kControlKindNames[] = {
    {"text", ORVRES_TEXT},         {"ctext", ORVRES_CTEXT},
    {"rtext", ORVRES_RTEXT},       {"edit", ORVRES_EDIT},
    {"combobox", ORVRES_COMBOBOX}, {"radio", ORVRES_RADIO},
    {"checkbox", ORVRES_CHECKBOX}, {"groupbox", ORVRES_GROUPBOX},
    {"etched", ORVRES_ETCHED},     {"picture", ORVRES_PICTURE},
    {"tab", ORVRES_TAB},           {"scrollbar", ORVRES_SCROLLBAR},
    {"button", ORVRES_BUTTON},     {"defbutton", ORVRES_DEFBUTTON},
    {"gauge", ORVRES_GAUGE},       {"listbox", ORVRES_LISTBOX},
};

/* In bit order, which is also the order the dump writes them in. */
inline constexpr NamedValue kControlStyleNames[] = {
    {"hidden", ORVRES_S_HIDDEN},
    {"uppercase", ORVRES_S_UPPERCASE},
    {"digits", ORVRES_S_DIGITS},
    {"password", ORVRES_S_PASSWORD},
    {"readonly", ORVRES_S_READONLY},
    {"multiline", ORVRES_S_MULTILINE},
    {"wantreturn", ORVRES_S_WANTRETURN},
    {"center", ORVRES_S_CENTER},
    {"dropdownlist", ORVRES_S_DROPDOWNLIST},
    {"dropdown", ORVRES_S_DROPDOWN},
    {"pushlike", ORVRES_S_PUSHLIKE},
    {"flat", ORVRES_S_FLAT},
    {"disabled", ORVRES_S_DISABLED},
    {"border", ORVRES_S_BORDER},
};

inline constexpr NamedValue kDialogFrameNames[] = {
    {"caption", ORVRES_F_CAPTION},
    {"sysmenu", ORVRES_F_SYSMENU},
    {"minimizebox", ORVRES_F_MINIMIZEBOX},
    {"center", ORVRES_F_CENTER},
    {"noborder", ORVRES_F_NOBORDER},
    {"border", ORVRES_F_BORDER},
};

/* The name of a value, or an empty view when the list has none. */
template <class List>
constexpr std::string_view NameOf(const List &list, unsigned value) {
    for (const NamedValue &n : list)
        if (n.value == value) return n.name;
    return {};
}

/* The value of a name; false when the list has no such name. */
template <class List>
constexpr bool ValueOf(const List &list, std::string_view name, unsigned &value) {
    for (const NamedValue &n : list)
        if (n.name == name) {
            value = n.value;
            return true;
        }
    return false;
}

}  // namespace orvres

#endif /* ORVRES_NAMES_H */

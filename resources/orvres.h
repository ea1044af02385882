/* orvres.h - the data interface of the resource library liborvres.so.
 *
 * The library holds the program's menus, strings, dialog templates and two
 * bitmaps, and no logic. Every text is UTF-8; the window layer converts it to
 * code page 936 where a caller asks for bytes. All pointers stay valid while
 * the library is loaded. The program's own resources (splash, progress
 * dialog, glyphs, cursors, icons) use the same types, built into the program.
 */
#ifndef ORVRES_H
#define ORVRES_H

#ifdef __cplusplus
extern "C" {
#endif

#define ORVRES_EXPORT __attribute__((visibility("default")))

/* Raised whenever a type below changes shape; the loader refuses a mismatch. */
#define ORVRES_ABI_VERSION 1

/* ---- strings ---------------------------------------------------------- */

typedef struct OrvresString {
    int id;
    const char *text; /* UTF-8, "\n" a line break */
} OrvresString;

/* ---- menus ------------------------------------------------------------ */

enum OrvresMenuKind {
    ORVRES_MENU_COMMAND = 0,
    ORVRES_MENU_SEPARATOR = 1,
    ORVRES_MENU_POPUP = 2
};

typedef struct OrvresMenuItem {
    int kind;       /* OrvresMenuKind */
    int id;         /* command id; 0 for separators and pop-ups */
    const char *text; /* "&" marks the mnemonic, "\t" starts the shortcut text */
    int child_count;  /* pop-ups only */
    const struct OrvresMenuItem *children;
} OrvresMenuItem;

typedef struct OrvresMenu {
    int id;
    int item_count; /* top-level items, in order */
    const OrvresMenuItem *items;
} OrvresMenu;

/* ---- dialog templates ------------------------------------------------- */

enum OrvresControlKind {
    ORVRES_TEXT = 0,        /* left-aligned static text */
    ORVRES_CTEXT = 1,       /* centred static text */
    ORVRES_RTEXT = 2,       /* right-aligned static text */
    ORVRES_EDIT = 3,
    ORVRES_COMBOBOX = 4,
    ORVRES_RADIO = 5,       /* automatic; consecutive radios form one group */
    ORVRES_CHECKBOX = 6,    /* automatic */
    ORVRES_GROUPBOX = 7,
    ORVRES_ETCHED = 8,      /* etched rectangle, or a rule when one unit high */
    ORVRES_PICTURE = 9,     /* text names a bitmap of the same module */
    ORVRES_TAB = 10,
    ORVRES_SCROLLBAR = 11,  /* vertical */
    ORVRES_BUTTON = 12,
    ORVRES_DEFBUTTON = 13,  /* the button Enter presses */
    ORVRES_GAUGE = 14,      /* progress bar */
    ORVRES_LISTBOX = 15
};

/* Control styles, OR-ed. */
enum OrvresControlStyle {
    ORVRES_S_HIDDEN = 1 << 0,
    ORVRES_S_UPPERCASE = 1 << 1,   /* edit: typed letters become capitals */
    ORVRES_S_DIGITS = 1 << 2,      /* edit: accepts digits only */
    ORVRES_S_PASSWORD = 1 << 3,    /* edit: hides the text */
    ORVRES_S_READONLY = 1 << 4,
    ORVRES_S_MULTILINE = 1 << 5,   /* edit or button */
    ORVRES_S_WANTRETURN = 1 << 6,  /* edit: Enter enters a line break */
    ORVRES_S_CENTER = 1 << 7,      /* edit: centred text */
    ORVRES_S_DROPDOWNLIST = 1 << 8,/* combo box: choice only */
    ORVRES_S_DROPDOWN = 1 << 9,    /* combo box: choice or typed text */
    ORVRES_S_PUSHLIKE = 1 << 10,   /* check box drawn as a button that stays down */
    ORVRES_S_FLAT = 1 << 11,
    ORVRES_S_DISABLED = 1 << 12,
    ORVRES_S_BORDER = 1 << 13      /* edit or static with a frame */
};

typedef struct OrvresControl {
    int kind;        /* OrvresControlKind */
    int id;
    const char *text; /* UTF-8; for ORVRES_PICTURE the bitmap name */
    unsigned styles; /* OrvresControlStyle bits */
    short x, y, cx, cy; /* dialog units; a combo box's cy is its closed field */
} OrvresControl;

/* Dialog frame bits, OR-ed. */
enum OrvresDialogFrame {
    ORVRES_F_CAPTION = 1 << 0,
    ORVRES_F_SYSMENU = 1 << 1,
    ORVRES_F_MINIMIZEBOX = 1 << 2,
    ORVRES_F_CENTER = 1 << 3,      /* the system centres it */
    ORVRES_F_NOBORDER = 1 << 4,
    ORVRES_F_BORDER = 1 << 5       /* a plain border without a caption */
};

typedef struct OrvresDialog {
    int id;
    const char *caption;  /* UTF-8, may be empty */
    unsigned frame;       /* OrvresDialogFrame bits */
    short cx, cy;         /* dialog units */
    const char *font;     /* face name, UTF-8 */
    int font_points;
    int control_count;    /* in tab and creation order */
    const OrvresControl *controls;
} OrvresDialog;

/* ---- bitmaps ---------------------------------------------------------- */

typedef struct OrvresBitmap {
    const char *name;    /* matched without regard to case */
    int width, height, bits_per_pixel;
    const unsigned char *bmp; /* a whole Windows BMP file */
    unsigned bmp_size;
} OrvresBitmap;

/* ---- the table of contents -------------------------------------------- */

typedef struct OrvresModule {
    int abi_version; /* ORVRES_ABI_VERSION */
    int string_count;  const OrvresString *strings;  /* ascending ids */
    int menu_count;    const OrvresMenu *menus;      /* ascending ids */
    int dialog_count;  const OrvresDialog *dialogs;  /* ascending ids */
    int bitmap_count;  const OrvresBitmap *bitmaps;
} OrvresModule;

/* The library's one entry: its whole table of contents. */
ORVRES_EXPORT const OrvresModule *orvres_module(void);

/* Kept so the library has the export its users have always found; does nothing. */
ORVRES_EXPORT void DummyFunc(void);

#ifdef __cplusplus
}
#endif

#endif /* ORVRES_H */

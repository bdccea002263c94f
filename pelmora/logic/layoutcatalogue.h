#ifndef LAYOUTCATALOGUE_H
#define LAYOUTCATALOGUE_H

#include <QString>
#include <QStringList>

// The 21 keyboard layouts the Pelmora row can show, keyed by the index of
// their page in the keyboard editor: the names of every widget and slot that
// belongs to a layout, its captions, the names it is saved and shown under, and
// the key texts of the 20 built-in layouts. The editor's form is captioned from
// here, and the layout loaders read the same texts, so a layout can be loaded
// before the editor has been built.
namespace layoutcatalogue {

constexpr int LayoutCount = 21;
constexpr int CustomPage = 4;
// Keys 1..47 carry a layout's characters; 48..54 the special-key captions.
constexpr int TableKeyCount = 47;
constexpr int KeyCount = 54;

struct LayoutEntry
{
    int page;                  // index of the page in the editor's tab widget
    const char *tabText;       // tab title, never seen (the tab bar is off screen)
    const char *pageObject;    // object name of the page widget
    int labelSuffix;           // preview labels u<K>_<suffix>; 0: the Custom page's u<K>
    const char *selectButton;  // the language button above the pages
    const char *selectCaption;
    const char *loadButton;    // the button on the page that loads the layout
    const char *loadCaption;
    const char *radio;         // the hidden radio that records the selected layout
    const char *radioCaption;
    const char *lineOneName;   // line 1 of the default settings file
    const char *shownName;     // the layout's name in the main window; nullptr for
                               // Custom, whose name is the text of its name field
    const char *const *table;  // key texts K1..K47 (index K - 1); nullptr for Custom
};

extern const LayoutEntry entries[LayoutCount];

// The entry of page 0..20.
const LayoutEntry &entry(int page);

// The text of key 1..54 on a built-in page, exactly as the layout has it,
// blanks included; keys 48..54 give the special-key captions every page shares.
// Empty for the Custom page, which has no table, and for keys out of range.
QString keyText(int page, int key);

// Key texts K1..K47 of a built-in page, in key-number order; empty for Custom.
QStringList keyTexts(int page);

// The caption of special key 48..54 ("Backspace" .. "Space Bar").
const char *specialKeyCaption(int key);

// The object name of the preview label of key K on a page: u<K>_<suffix>, or
// u<K> on the Custom page.
QString previewLabelName(int page, int key);

// The page whose line-1 name is exactly name, or -1.
int pageOfLineOneName(const QString &name);

} // namespace layoutcatalogue

#endif

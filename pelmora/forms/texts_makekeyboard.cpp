/*
 * Sets the captions of the keyboard selection window: one tab page per catalogue entry, each with
 * a key preview and three captions, plus a Custom page built from the fixed captions below.
 * retranslateUi sets the window title, then walks the pages in index order. Each page gets its tab
 * text and three captions from its entry. Preview keys come from the entry's table, except on the
 * Custom page, which retranslateCustomPage fills. All texts go through the local tr under the
 * makeKeyboard context.
 */
#include "forms/ui_makekeyboard.h"

#include "logic/layoutcatalogue.h"

#include <QCoreApplication>

namespace {

using layoutcatalogue::entries;

// Translates under the makeKeyboard context with no disambiguation.
QString tr(const char *text)
{
    return QCoreApplication::translate("makeKeyboard", text, nullptr);
}

// The Custom page's keys carry the US keyboard's keys: the capital letters,
// the number row unshifted, [ ] \ unshifted and the shifted signs of ; , . /
// (the apostrophe key shows a colon too).
const char *const customCaptions[layoutcatalogue::TableKeyCount] = {
    " A ", " B ", " C ", " D ", " E ", " F ", " G ", " H ", " I ", " J ", " K ", " L ", " M ",
    " N ", "O ",  "P ",  " Q ", " R ", " S ", " T ", " U ", " V ", " W ", " X ", " Y ", "Z  ",
    u8"\u0060 ", "1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 ", "0 ", "- ", "= ",
    "[ ", "] ", "\\ ", " : ", ": ", " < ", " > ", "  ? ",
};

} // namespace

void Ui_makeKeyboard::retranslateWindow(QMainWindow *makeKeyboard)
{
    makeKeyboard->setWindowTitle(tr("Select Keyboard"));
}

void Ui_makeKeyboard::retranslateUi(QMainWindow *makeKeyboard)
{
    retranslateWindow(makeKeyboard);
    closeMakeKeyboard->setText(tr("Close Window"));

    // entries must hold at least PageCount items. page, load, select, radio and the first index of
    // preview all use this same index.
    for (int index = 0; index < PageCount; ++index) {
        const layoutcatalogue::LayoutEntry &e = entries[index];
        // indexOf finds the page's current tab position, so the caption follows the page rather
        // than a fixed tab number.
        tabWidget->setTabText(tabWidget->indexOf(page[index]), tr(e.tabText));
        // The Custom page takes its key captions from customCaptions instead of its entry's table.
        // It still gets its tab text above and its three captions below.
        if (index == CustomPage) {
            retranslateCustomPage();
        } else {
            for (int key = 1; key <= KeyCount; ++key) {
                // Keys count from 1. Key k up to TableKeyCount reads table entry k - 1, so key 1
                // reads entry 0; keys above TableKeyCount take specialKeyCaption(key).
                const char *text = key <= layoutcatalogue::TableKeyCount
                                       ? e.table[key - 1]
                                       : layoutcatalogue::specialKeyCaption(key);
                // An empty table string gives an empty caption without a translation lookup. text
                // is dereferenced, so it must never be null.
                preview[index][key]->setText(*text ? tr(text) : QString());
            }
        }
        load[index]->setText(tr(e.loadCaption));
        select[index]->setText(tr(e.selectCaption));
        radio[index]->setText(tr(e.radioCaption));
    }
    label_19->setText(QString());
    radioSwedish->setText(tr("Swedish"));

    defaultKeyboard->setText(tr(" Set as default keyboard for next time"));
    label_2->setText(tr("Click a language to select"));
    label_9->setText(tr("Click button to load keyboard"));
    label_14->setText(QString());
    label_18->setText(QString());
}

void Ui_makeKeyboard::retranslateCustomPage()
{
    // Same key split as in retranslateUi, but every caption is translated, with no empty check.
    // The initializer gives 47 captions, so TableKeyCount is at least 47.
    for (int key = 1; key <= KeyCount; ++key) {
        const char *text = key <= layoutcatalogue::TableKeyCount
                               ? customCaptions[key - 1]
                               : layoutcatalogue::specialKeyCaption(key);
        preview[CustomPage][key]->setText(tr(text));
    }

    label->setText(tr("Create Custom Keyboard"));
    label_5->setText(QString());
    label_7->setText(tr("Enter the characters with your keyboard"));
    label_13->setText(tr(" i.e. type them in."));
    label_15->setText(tr("Auto advances to next key."));
    label_10->setText(tr("or"));
    label_11->setText(tr("Drag letters into\nblue frames above."));
    label_3->setText(tr("Save\n for\nnext\ntime"));
    label_16->setText(tr("1"));
    label_12->setText(tr("Name you\nkeyboard"));
    nameOfLanguage->setText(tr("Awesome Mix 1"));
    label_17->setText(tr("2"));
    saveCustomKeyboard->setText(tr("Save"));
    openCustomKeyboard->setText(tr("Open"));
    saveFolder->setText(QString());
    openFolder->setText(QString());
    clearKeyboard->setText(tr("Clear Custom Keyboard"));
    // Of the cells only these three are given a text, an empty one.
    cell[1]->setText(QString());
    cell[14]->setText(QString());
    cell[32]->setText(QString());
}

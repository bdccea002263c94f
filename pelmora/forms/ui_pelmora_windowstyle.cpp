#include "forms/ui_pelmora.h"

#include "logic/charmap.h"

namespace {

// Appends one rule per selector, each with the same declaration block (the
// text after the selector, from the blank or brace that opens it).
void addRules(QString &sheet, const QStringList &selectors, const char *block)
{
    for (const QString &selector : selectors)
        sheet += selector + QLatin1String(block) + QLatin1Char('\n');
}

void addNumberedRules(QString &sheet, const char *prefix, int first, int last, const char *suffix,
                      const char *block)
{
    for (int n = first; n <= last; ++n) {
        sheet += QLatin1String(prefix) + QString::number(n) + QLatin1String(suffix)
                 + QLatin1String(block) + QLatin1Char('\n');
    }
}

} // namespace

// Rules by object name reach every widget of the main window and of the
// secondary windows (its children); a widget's own style sheet wins over them.
QString Ui_pelmora::windowStyleSheet()
{
    QString sheet;

    // Panel frames and the colour tab widget: rounded, with a thin black border.
    addRules(sheet,
             {"QFrame#frameFonts", "QFrame#frameVandrixKeyboard", "QFrame#tableOfContents",
              "QFrame#frameShadows", "QFrame#frameFinishedImages", "QFrame#frameFade",
              "QFrame#framePhotos", "QFrame#frameGamePlayS", "QFrame#frameGamePlayS_2",
              "QFrame#frameGamePlayCM", "QFrame#frameKeyShape", "QFrame#frame_29",
              "QFrame#frame_30", "QFrame#frame_32", "QFrame#frame_33", "QFrame#frame_34",
              "QFrame#frame_35", "QFrame#frame_10", "QFrame#frameAudio",
              "QFrame#frameLinehighlight", "QTabWidget#tabWidget"},
             "{  border-radius:  15px;  border:1px solid black;}");

    // Every label: white 20 px Calibri on a transparent background.
    sheet += QLatin1String(" QLabel\n{ \nfont-size: 20px;\nbackground-color: transparent;\n"
                           "color: white;\nborder-width:  1px;\nborder-color: black; \n"
                           "border-radius: 10px; \nfont-family: Calibri;\n}\n");

    addRules(sheet, {"QLabel#wallpaper"}, "{     border:none;   border-radius: 0px; }");
    addRules(sheet,
             {"QLabel#rEverything", "QLabel#rUppercase", "QLabel#rLowercase",
              "QLabel#rNumberLinePlus", "QLabel#rVowels"},
             "{    color: blue;                font: 10.5pt \"MS Shell Dlg 2\";     "
             "font-weight: bold;       }");

    // Walk buttons draw their captions as glyphs of symbol fonts.
    addRules(sheet,
             {"QPushButton#pbForwardVowels", "QPushButton#pbForwardConsonants",
              "QPushButton#pbForwardVarious", "QPushButton#pbForwardNumberLine",
              "QPushButton#pbForwardAll", "QPushButton#pbReverseVowels",
              "QPushButton#pbReverseConsonants", "QPushButton#pbReverseVarious",
              "QPushButton#pbReverseNumberLine", "QPushButton#pbReverseAll"},
             "{  font: 18pt \"Wingdings 3\";      }");
    // The family name really ends in a blank.
    addRules(sheet,
             {"QPushButton#pbRandomVowels", "QPushButton#pbRandomConsonants",
              "QPushButton#pbRandomVarious", "QPushButton#pbRandomNumberLine",
              "QPushButton#pbRandomAll"},
             "{  font: 16pt \"Webdings \";      }");
    addRules(sheet, {"QPushButton#pbForwardVowels_2", "QPushButton#pbReverseVowels_2"},
             "{  font: 18pt \"Wingdings 3\";      }");
    addRules(sheet, {"QPushButton#pbRandomVowels_2"}, "{  font: 16pt \"Webdings \";      }");

    addRules(sheet, {"QPushButton"}, "{ text-align: center; font: 9pt \"MS Shell Dlg 2\"; }");
    addRules(sheet, {"QLineEdit#leMatch", "QLineEdit#leUser"},
             " { border: 2px solid grey; background-color: white; color: black;}");
    addRules(sheet, {"QLabel#labelCorrect", "QLabel#labelIncorrect"},
             " { border: 2px solid grey; background-color: white; color: black; }");

    // Key backgrounds start black.
    const char *const keyBackground = "{ background-color:  black; }";
    addRules(sheet,
             {"QLabel#bgTab", "QLabel#bgBackSpace", "QLabel#bgCapsLock", "QLabel#bgShiftLeft",
              "QLabel#bgShiftRight", "QLabel#bgEnter", "QLabel#bgSpacebar"},
             keyBackground);
    addNumberedRules(sheet, "QLabel#bg", 1, charmap::CharacterKeyCount, "", keyBackground);

    addRules(sheet, {"QLabel#rcRussian", "QLabel#rc11", "QLabel#rcEnglish"},
             "{ background-color: black;                font: 10pt \"arial unicode ms\"; }");
    addRules(sheet, {"QLabel#rcBoth"},
             "{                                                           "
             "font: 10pt \"arial unicode ms\"; }");

    // Alphabet Bar cells and key legends; the legend of u is a size smaller.
    addNumberedRules(sheet, "QLabel#r", 1, charmap::CharacterCount, "",
                     "{ background-color: transparent;   color: rgb(255, 255, 255);    "
                     "font: 13.5pt Calibri; }");
    const char *const legend = " { background-color: transparent;     font: 16pt Calibri;    }";
    addNumberedRules(sheet, "QLabel#r", 1, 20, "_2", legend);
    addRules(sheet, {"QLabel#r21_2"},
             " { background-color: transparent;     font: 14pt Calibri;    }");
    addNumberedRules(sheet, "QLabel#r", 22, charmap::CharacterCount, "_2", legend);

    // Sample names of the fonts panel.
    addNumberedRules(sheet, "QLabel#f", 1, 19, "", "{ color:#6e6e6e;}");

    return sheet;
}

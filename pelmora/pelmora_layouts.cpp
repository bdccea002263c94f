// The Pelmora row: the layout it shows, its name and look, its options, and
// the default layout read at start-up and after each click of the editor's
// default box.

#include "pelmora.h"

#include "logic/gradients.h"

#include "keylooks.h"
#include "makekeyboard.h"
#include "openingwindow.h"
#include "restyle.h"

#include "forms/ui_makekeyboard.h"
#include "forms/ui_openingwindow.h"
#include "forms/ui_pelmora.h"
#include "logic/layoutcatalogue.h"
#include "logic/names.h"
#include "logic/filebytes.h"
#include "logic/settingsfile.h"

#include <QAbstractButton>
#include <QLabel>

namespace lc = layoutcatalogue;

namespace {

constexpr int RowKeys = lc::TableKeyCount; // u1..u47 carry a layout

// The layout the row shows before any default is applied: Dayi.
constexpr int StartLayoutPage = 2;

const QString defaultSettingsName = QStringLiteral("./default settings.txt");

// Pages whose state radio changes the row's look.
constexpr int ArabicPage = 0;
constexpr int PersianPage = 13;
constexpr int TibetanPage = 17;
constexpr int UrduPage = 20;

// Keys whose label stands right-aligned, in the order they are set.
constexpr int urduRightKeys[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 47};
constexpr int arabicRightKeys[] = {2, 14, 7, 8, 10, 20, 25, 16, 47};
constexpr int persianRightKeys[] = {26, 24, 3, 22, 13, 18, 2, 14, 10, 8, 7, 25, 47};

// The labels that show key 1 of the row as a sample, in the order they get it.
const char *const sampleLabelNames[] = {
    "demoLetter1_Pelmora", "demoLetterPelmKeypress", "demoLetterPelmMouseover",
    "demoLetterPelmHighlight", "demoLetter4Pelm", "themePelm1", "themePelm2", "themePelm3",
    "pelmShow", "aKeysMapPelm", "tnFadeExamplePelm", "linePosition1Pelm", "linePosition2Pelm"};

// The editor's load buttons, in the order the window connects them.
constexpr int loadButtonOrder[] = {15, 14, 5, 7, 4, 0, 8, 6, 10, 17, 9,
                                   19, 18, 20, 16, 1, 2, 3, 11, 12, 13};

// The title endings of colour targets 31..34, after the layout's name.
const char *const colourTitleEndings[] = {" Key", " Keypress Color", " Mouseover Color",
                                          " Highlight Color"};

// What "./default settings.txt" names now, or nothing when it does not open.
std::optional<settingsfile::DefaultSettings> readDefaultSettingsFile()
{
    const Checked<QByteArray> bytes = filebytes::read(defaultSettingsName, settingsfile::maxFileBytes);
    return bytes ? settingsfile::readDefaultSettings(*bytes) : std::nullopt;
}

// Colour targets 31..34: the fragment each one writes. Its sample label is
// the sample of the same place among the first four above.
QString pelmora::*const pelmoraColourFragments[] = {
    &pelmora::pelmoraColorCss, &pelmora::pelmoraKeypressColorCss,
    &pelmora::pelmoraMouseoverColorCss, &pelmora::pelmoraHighlightColorCss};

} // namespace

// ---------------------------------------------------------------------------
// Constructor steps

void pelmora::setUpPelmoraRowLook()
{
    connect(ui->rbLive, &QRadioButton::clicked, this, &pelmora::setPelmoraSettingsOn);
    connect(ui->rbDead, &QRadioButton::clicked, this, &pelmora::setPelmoraSettingsOff);
    pelmoraFontSizeCss = QStringLiteral(" font-size: 20px; ");

    // The name places and samples a load rewrites, found once.
    for (const char *name : sampleLabelNames)
        pelmoraSampleLabels << findChild<QLabel *>(QLatin1String(name));
    pelmoraShadowBox = findChild<QAbstractButton *>(QStringLiteral("textShadowEnglish"));
    // A layout's name is plain text wherever a label shows it.
    ui->lettersDisplayedPelmora->setTextFormat(Qt::PlainText);
    ui->pelmFonts->setTextFormat(Qt::PlainText);
}

void pelmora::loadStartLayouts()
{
    keyboardEditor->setDialogs([this]() -> FileDialogs & { return dialogs(); });
    recieveLayout(StartLayoutPage);
    // The load buttons and the default box exist once the editor's form is
    // built; their connections follow the editor's own.
    if (keyboardEditor->isBuilt())
        connectEditorButtons();
    else
        connect(keyboardEditor, &makeKeyboard::formBuilt, this, &pelmora::connectEditorButtons);
    // The file as the start read it, once for the whole start.
    applyDefaultSettings(openingWin->defaultSettingsAtStart());
}

void pelmora::connectEditorButtons()
{
    const Ui_makeKeyboard *editor = keyboardEditor->ui;
    for (int page : loadButtonOrder)
        connect(editor->load[page], &QPushButton::clicked, this, [this, page] { recieveLayout(page); });
    connect(editor->defaultKeyboard, &QCheckBox::clicked, this, &pelmora::loadDefaultSettings);
}

// ---------------------------------------------------------------------------
// Loading a layout

void pelmora::recieveLayout(int page)
{
    if (page == lc::CustomPage) {
        for (int k = 1; k <= RowKeys; ++k)
            ui->u[k]->setText(QLatin1Char(' ') + keyboardEditor->cellText(k));
    } else {
        for (int k = 1; k <= RowKeys; ++k)
            ui->u[k]->setText(keyboardEditor->previewText(page, k));
    }
    // The row is named after the layout just loaded, whatever radio was checked.
    keyboardEditor->checkRadio(page);
    setPelmoraText();
}

void pelmora::setPelmoraText()
{
    const QString key1 = ui->u[1]->text();
    const int radio = keyboardEditor->checkedRadio();

    pelmoraFontSizeCss = radio == TibetanPage ? QStringLiteral(" font-size: 26px;")
                                              : QStringLiteral(" font-size: 20px;");
    const QString rowStyle = keylooks::pelmoraLabel(pelmoraColorCss, pelmoraFontCss, pelmoraFontSizeCss);
    for (int k = 1; k <= RowKeys; ++k)
        ui->u[k]->setStyleSheet(rowStyle);

    pelmoraLayoutName = QStringLiteral("Dayi");
    if (radio == lc::CustomPage)
        pelmoraLayoutName = names::plainName(keyboardEditor->customName());
    else if (radio >= 0)
        pelmoraLayoutName = QString::fromUtf8(lc::entry(radio).shownName);

    ui->rainbowPelmora->setText(names::caption(pelmoraLayoutName));
    for (int i = 0; i < 4; ++i)
        setColorDialogTitle(31 + i, names::windowTitle(pelmoraLayoutName) + tr(colourTitleEndings[i]));
    ui->lettersDisplayedPelmora->setText(pelmoraLayoutName);
    if (pelmoraShadowBox)
        pelmoraShadowBox->setText(names::caption(pelmoraLayoutName));
    ui->pelmFonts->setText(pelmoraLayoutName);

    for (int k = 1; k <= RowKeys; ++k)
        ui->u[k]->setAlignment(Qt::AlignLeft);

    const auto alignRight = [this](const auto &keys) {
        for (int k : keys)
            ui->u[k]->setAlignment(Qt::AlignRight);
    };
    const bool urdu = radio == UrduPage;
    const QString sampleText = urdu ? key1 + QLatin1Char(' ') : key1;
    for (QLabel *sample : qAsConst(pelmoraSampleLabels)) {
        sample->setText(sampleText);
        sample->setAlignment(urdu ? Qt::AlignRight : Qt::AlignLeft | Qt::AlignTop);
    }
    if (urdu) {
        alignRight(urduRightKeys);
    } else if (radio == ArabicPage) {
        alignRight(arabicRightKeys);
        ui->u[27]->setText(QLatin1Char(' ') + keyboardEditor->previewText(ArabicPage, 27));
    } else if (radio == PersianPage) {
        alignRight(persianRightKeys);
    }
}

// ---------------------------------------------------------------------------
// The default layout

void pelmora::loadDefaultSettings()
{
    applyDefaultSettings(readDefaultSettingsFile());
}

void pelmora::applyDefaultSettings(const std::optional<settingsfile::DefaultSettings> &settings)
{
    // Without a file the layout in use is the default: it loads again.
    QString lineOne = pelmoraLayoutName;
    QString customName;
    if (settings) {
        lineOne = settings->layoutName;
        customName = settings->customName;
    }

    // The line-1 names differ from one another: at most one layout loads.
    // A line that names none (an empty file, another word) loads nothing,
    // and the row, its name and the start window go on naming the layout
    // in use.
    const int page = lc::pageOfLineOneName(lineOne);
    if (page >= 0) {
        keyboardEditor->checkRadio(page);
        recieveLayout(page);
        keyboardEditor->setCurrentPage(page);
    }
    for (int i = 0; i < 4; ++i)
        setColorDialogTitle(31 + i, names::windowTitle(pelmoraLayoutName) + tr(colourTitleEndings[i]));

    setDefaultKeyboardLine(defaultKeyboardText(pelmoraLayoutName, customName));
}

QString pelmora::defaultKeyboardText(const QString &layoutName, const QString &customName)
{
    if (layoutName == QLatin1String("Custom"))
        return layoutName + QStringLiteral(" - ") + customName;
    return layoutName;
}

QString pelmora::layoutNameOnceLoaded(const QString &lineOne, const QString &customFieldName)
{
    // A load names the row as setPelmoraText does: a built-in layout by its
    // own name, the Custom layout after the editor's name field. A line that
    // names no layout loads none: the start layout stays in use.
    const int page = lc::pageOfLineOneName(lineOne);
    if (page == lc::CustomPage)
        return customFieldName;
    return QString::fromUtf8(lc::entry(page >= 0 ? page : StartLayoutPage).shownName);
}

void pelmora::showDefaultKeyboardBeforeBuilding()
{
    // As the start window read it, the file gives what the start's
    // applyDefaultSettings will write once the window is built; without it
    // the start layout loads a second time. The editor's name field still
    // holds its first text then.
    const std::optional<settingsfile::DefaultSettings> &settings = openingWin->defaultSettingsAtStart();
    const QString lineOne =
        settings ? settings->layoutName : QString::fromUtf8(lc::entry(StartLayoutPage).lineOneName);
    const QString name = layoutNameOnceLoaded(lineOne, makeKeyboard::initialCustomName());
    setDefaultKeyboardLine(defaultKeyboardText(name, settings ? settings->customName : QString()));
}

void pelmora::setDefaultKeyboardLine(const QString &text)
{
    // Only the text: the line keeps the style the start window gave it.
    QLabel *defaultLine = openingWin->ui->currentDefaultKeybaord;
    defaultLine->setTextFormat(Qt::PlainText);
    defaultLine->setText(text);
}

// ---------------------------------------------------------------------------
// The row's options

void pelmora::pelmHide_function()
{
    for (int k = 0; k < RowKeys; ++k)
        keyPelmoraLabels.at(k)->hide();
}

void pelmora::pelmShow_function()
{
    for (int k = 0; k < RowKeys; ++k)
        keyPelmoraLabels.at(k)->show();
}

void pelmora::restylePelmoraPreviews()
{
    // Targets 32..34: the second to fourth samples and fragments.
    for (int i = 1; i < 4; ++i)
        restyle(pelmoraSampleLabels.at(i),
                keylooks::sampleLetter(this->*pelmoraColourFragments[i], upperPreviewFontSizeCss,
                                       pelmoraFontCss));
}

void pelmora::newPelmoraColor(int target, const QColor &color)
{
    const QString fragment = gradients::colorCss(color, gradients::Ending::Semicolon);
    this->*pelmoraColourFragments[target - 31] = fragment;
    const QString letter =
        keylooks::sampleLetter(fragment, upperPreviewFontSizeCss, pelmoraFontCss);
    restyle(pelmoraSampleLabels.at(target - 31), letter);
    if (target == 31) {
        restyle(ui->demoLetter4Pelm, letter);
        restyleSamples(SampleRow::Pelmora, fragment);
        const QString rowStyle = keylooks::pelmoraLabel(fragment, pelmoraFontCss, pelmoraFontSizeCss);
        for (int k = 1; k <= RowKeys; ++k)
            restyle(ui->u[k], rowStyle);
    }
    // The highlighted key takes a new highlight colour at once.
    if (target == 34 && goldHighlightOn)
        goldHighOn();
}

void pelmora::connectLayoutColorDialog(int target, QColorDialog &dialog)
{
    // Live while the player moves through the dialog, and once more with the
    // colour chosen on OK.
    connect(&dialog, &QColorDialog::currentColorChanged, this,
            [this, target](const QColor &color) { newPelmoraColor(target, color); });
    connect(&dialog, &QDialog::accepted, this,
            [this, target, &dialog] { newPelmoraColor(target, dialog.selectedColor()); });
}

void pelmora::setPelmoraSettingsOn()
{
    if (goldHighlightOn)
        goldHighOn();
}

void pelmora::setPelmoraSettingsOff()
{
    if (!goldHighlightOn)
        return;
    const QString rowStyle = keylooks::pelmoraLabel(pelmoraColorCss, pelmoraFontCss, pelmoraFontSizeCss);
    for (QLabel *label : qAsConst(keyPelmoraLabels))
        label->setStyleSheet(rowStyle);
}

void pelmora::displayFlags()
{
    const std::pair<bool, QLabel *> marks[] = {
        {displayBothOn(), ui->checkBoth},         {displayEnglishOn(), ui->checkEnglish},
        {displayDevanagariOn(), ui->checkRussian}, {displayNoneOn(), ui->checkNone},
        {pelmoraRowHidden, ui->checkHide},         {pelmoraRowShown(), ui->checkShow}};
    for (const auto &mark : marks) {
        if (mark.first)
            mark.second->show();
    }
}

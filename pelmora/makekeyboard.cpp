#include "makekeyboard.h"
#include "fonts.h"
#include "givebackwhilehidden.h"
#include "seams.h"
#include "windowplacement.h"

#include "filechooser.h"
#include "forms/formkit.h"
#include "forms/ui_makekeyboard.h"
#include "logic/customlayoutfile.h"
#include "logic/layoutcatalogue.h"
#include "logic/filebytes.h"
#include "logic/names.h"
#include "logic/settingsfile.h"

#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace {

const QString defaultSettingsFile = QStringLiteral("./default settings.txt");

} // namespace

const int makeKeyboard::cellChain[47] = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                         17, 23, 5,  18, 20, 25, 21, 9,  15, 16, 40, 41, 42,
                                         1,  19, 4,  6,  7,  8,  10, 11, 12, 43, 44,
                                         26, 24, 3,  22, 2,  14, 13, 45, 46, 47};

makeKeyboard::makeKeyboard(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_makeKeyboard)
{
    // Its pages show every layout's script.
    installLayoutFontCopies();
    // What the window shows of itself before its form exists: the form's
    // window settings and title, then the fixed size and the place.
    Ui_makeKeyboard::setupWindow(this);
    Ui_makeKeyboard::retranslateWindow(this);
    setFixedSize(width(), height());
    centerWindow();
    giveBackWhileHidden(this);
    // The main window hands its own seam over; alone, the editor asks the
    // desktop's dialogs.
    fileDialogs = []() -> FileDialogs & {
        static QtFileDialogs desktopDialogs;
        return desktopDialogs;
    };
}

makeKeyboard::~makeKeyboard()
{
    delete ui;
}

void makeKeyboard::ensureBuilt()
{
    if (built)
        return;
    built = true;
    ui->setupForm(this);
    // The selection so far, put on the form before any connection exists, so
    // no page-change reaction runs for it (they ran when it was made).
    ui->tabWidget->setCurrentIndex(unbuiltPage);
    ui->radio[unbuiltRadio]->setChecked(true);
    connectForm();
    connect(ui->closeMakeKeyboard, &QPushButton::clicked, this, &makeKeyboard::closeRequested);
    emit formBuilt();
}

void makeKeyboard::connectForm()
{
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &makeKeyboard::setRadio);
    connect(ui->load[layoutcatalogue::CustomPage], &QPushButton::clicked, this,
            &makeKeyboard::setRadio);
    connect(ui->saveCustomKeyboard, &QPushButton::clicked, this, &makeKeyboard::saveCustom);
    connect(ui->openCustomKeyboard, &QPushButton::clicked, this, &makeKeyboard::openCustom);
    connect(ui->defaultKeyboard, &QCheckBox::clicked, this, &makeKeyboard::setDefaultKeyboard);
    // The language buttons in page order, Persian's last.
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 13})
        connect(ui->select[page], &QPushButton::clicked, this, [this, page] { chooseLayout(page); });
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &makeKeyboard::clearDefaultKeyboard);
    connect(ui->clearKeyboard, &QPushButton::clicked, this, &makeKeyboard::clearKeyboard);
}

void makeKeyboard::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QMainWindow::setVisible(visible);
}

// ---------------------------------------------------------------------------
// The selection and the Custom page

int makeKeyboard::currentPage() const
{
    return built ? ui->tabWidget->currentIndex() : unbuiltPage;
}

void makeKeyboard::setCurrentPage(int page)
{
    if (built) {
        ui->tabWidget->setCurrentIndex(page);
        return;
    }
    if (page == unbuiltPage)
        return;
    unbuiltPage = page;
    unbuiltRadio = page;
}

int makeKeyboard::checkedRadio() const
{
    if (!built)
        return unbuiltRadio;
    for (int page = 0; page < layoutcatalogue::LayoutCount; ++page) {
        if (ui->radio[page]->isChecked())
            return page;
    }
    return -1;
}

void makeKeyboard::checkRadio(int page)
{
    if (built)
        ui->radio[page]->setChecked(true);
    else
        unbuiltRadio = page;
}

QString makeKeyboard::previewText(int page, int key) const
{
    // The form captions its preview labels from the catalogue.
    return built ? ui->preview[page][key]->text() : layoutcatalogue::keyText(page, key);
}

QString makeKeyboard::cellText(int key) const
{
    return built ? settingsfile::wholeCharacters(ui->cell[key]->text()) : QString();
}

QString makeKeyboard::customName() const
{
    return built ? settingsfile::wholeCharacters(ui->nameOfLanguage->text())
                 : initialCustomName();
}

QString makeKeyboard::initialCustomName()
{
    return tr("Awesome Mix 1");
}

// ---------------------------------------------------------------------------
// Slots

void makeKeyboard::setRadio()
{
    const int page = ui->tabWidget->currentIndex();
    ui->radio[page]->setChecked(true);
    if (page == layoutcatalogue::CustomPage)
        ui->cell[cellChain[0]]->setFocus();
}

void makeKeyboard::clearKeyboard()
{
    for (int key = 1; key <= customlayoutfile::CellCount; ++key)
        ui->cell[key]->clear();
    ui->cell[cellChain[0]]->setFocus();
}

void makeKeyboard::clearDefaultKeyboard()
{
    ui->defaultKeyboard->setChecked(false);
}

void makeKeyboard::chooseLayout(int page)
{
    ui->tabWidget->setCurrentIndex(page);
    ui->defaultKeyboard->setChecked(false);
}

void makeKeyboard::setDefaultKeyboard()
{
    // A failed write leaves the old file: the read that follows applies it.
    const QString name = QString::fromUtf8(layoutcatalogue::entry(currentPage()).lineOneName);
    const Checked<> written = filebytes::write(
        defaultSettingsFile, settingsfile::writeDefaultSettings({name, customName()}));
    if (written)
        formkit::clearNote(ui->fileNote);
    else
        formkit::showNote(ui->fileNote, tr("Could not save the default: ") + written.whyNot());
}

void makeKeyboard::saveCustom()
{
    // The dialog proposes the name as the file will hold it; a name that
    // shows nothing to find the file by (none, or dots alone) would make a
    // hidden file, and a layout's file is proposed instead.
    QString name = names::plainName(customName());
    if (!names::showsAsFileName(name))
        name = tr("Layout");
    const QString file = fileDialogs().saveFileNameWithSuffix(
        this, tr("Save Custom Keybaord"), customlayoutfile::proposedFileName(name),
        tr("Text Files (*.txt)"), QStringLiteral("txt"));
    if (file.isEmpty())
        return;
    // The layout takes the file's name, and the file carries it; a write that
    // fails leaves the old file and the old name, and says why.
    customlayoutfile::CustomLayout layout;
    for (int key = 1; key <= customlayoutfile::CellCount; ++key)
        layout.cells << cellText(key);
    layout.name = customlayoutfile::nameFromFileName(file);
    const Checked<> written = filebytes::write(file, customlayoutfile::writeCustomLayout(layout));
    if (!written) {
        formkit::showNote(ui->fileNote, filebytes::couldNotSave(written.whyNot()));
        return;
    }
    ui->nameOfLanguage->setText(layout.name);
    formkit::clearNote(ui->fileNote);
}

void makeKeyboard::openCustom()
{
    // A file that does not open or is not a custom layout changes no cell:
    // the note is the whole reason.
    FileKind<customlayoutfile::CustomLayout> kind;
    kind.question = {tr("Open Custom Keyboard"), QStringLiteral("."), tr("Text Files (*.txt)")};
    const QString notALayout = tr("This is not a custom keyboard.");
    kind.readChecked = [notALayout](const QString &file) {
        using Result = Checked<customlayoutfile::CustomLayout>;
        const Checked<QByteArray> bytes = filebytes::read(file, settingsfile::maxFileBytes);
        if (!bytes)
            return Result::refused(filebytes::couldNotOpen(bytes.whyNot()));
        const std::optional<customlayoutfile::CustomLayout> layout =
            customlayoutfile::readCustomLayout(*bytes);
        if (!layout)
            return Result::refused(notALayout);
        return Result(*layout);
    };
    const Picked<customlayoutfile::CustomLayout> picked =
        pickFile(fileDialogs(), this, ui->fileNote, kind);
    if (!picked.checked)
        return;
    const customlayoutfile::CustomLayout &layout = *picked.checked;
    for (int key = 1; key <= customlayoutfile::CellCount; ++key)
        ui->cell[key]->setText(layout.cells.at(key - 1));
    ui->nameOfLanguage->setText(layout.name);
}


// ---------------------------------------------------------------------------
// Events

void makeKeyboard::mousePressEvent(QMouseEvent *event)
{
    if (!built)
        return;
    // The two pictures act as the Save and Open buttons.
    if (event->buttons() == Qt::LeftButton && ui->saveFolder->underMouse())
        saveCustom();
    if (event->buttons() == Qt::LeftButton && ui->openFolder->underMouse())
        openCustom();
}

void makeKeyboard::keyReleaseEvent(QKeyEvent *)
{
    if (!built || !ui->radio[layoutcatalogue::CustomPage]->isChecked())
        return;
    // Only while a cell is being typed into: the name field keeps the focus.
    QWidget *focused = focusWidget();
    const int *const chainEnd = std::end(cellChain);
    if (std::none_of(std::begin(cellChain), chainEnd,
                     [&](int key) { return ui->cell[key] == focused; }))
        return;
    // The focus goes to the successor of the last filled cell of the chain.
    for (int i = customlayoutfile::CellCount - 1; i >= 0; --i) {
        if (cellText(cellChain[i]).size() == 1) {
            QWidget *next = i + 1 < customlayoutfile::CellCount
                                ? static_cast<QWidget *>(ui->cell[cellChain[i + 1]])
                                : ui->nameOfLanguage;
            next->setFocus();
            return;
        }
    }
}

void makeKeyboard::centerWindow()
{
    centerOnPrimaryScreen(this);
}

/*
 * Shows the print options for a grid and writes the choices straight into the GridPrintRun it was
 * given, so cancelling does not undo them but sets run_.abort. build makes and wires the controls,
 * loadSettings fills them, and openReadable settles the first page numbers. Title, effect and
 * numbering choices then go through readChoices into the layout options, after which countPages,
 * showPageCounts and showPageStatus bring the sheet counts and status bar up to date.
 * initialising_ keeps handlers quiet while code sets controls. Ask runs the dialog and tells
 * whether to print.
 */
#include "printing/graphical/frmPrintOptions.h"

#include "core/reports/FastPrint.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "printing/graphical/PrintProgress.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace printing {

namespace {

// Every choice has a key of its own on its tab (and none taken by the controls below the tabs).
const char* const kPlacements[] = {"O&mit", "First &page only", "Print o&n all pages", "First ro&w only", "Onc&e each row"};
// The position of a caption is the stored value: readChoices writes the index into the options and
// loadSettings uses it to pick the button. The same holds for the placements, the numbering and
// the locations, so reordering a list changes what a stored number means.
const char* const kJustify[] = {"&Left Justify", "&Centre Justify", "Ri&ght Justify"};
const char* const kNumbering[] = {"&Omit page numbers", "Number pages &after first", "&Number all pages"};
const char* const kLocations[] = {"Top Right", "Top Centre", "Top Left", "Bottom Left", "Bottom Centre", "Bottom Right"};

// The pattern limits what can be typed, but the patterns used here also accept an empty box, so
// the readers have to cope with blank text; toInt gives 0 for it.
QLineEdit* numberBox(const QString& pattern, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    return box;
}

// The papers a printer offers; a PDF file (or a driver that names none) the common ones.
QList<QPageSize> papersOf(const QString& printer)
{
    QList<QPageSize> sizes;
    if (!printer.isEmpty())
        sizes = QPrinterInfo::printerInfo(printer).supportedPageSizes();
    if (sizes.isEmpty())
        for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
            sizes << QPageSize(id);
    return sizes;
}

}  // namespace

// The order matters: the controls must exist before loadSettings fills them, and openReadable
// works on the sheet counts shown by then. A selection that the rule chooses at once changes what
// is printed, so the pages are counted anew for it.
frmPrintOptions::frmPrintOptions(GridPrintRun& run, QWidget* parent) : QDialog(parent), run_(run)
{
    setWindowTitle(QStringLiteral("Print Options"));
    setModal(true);
    build();
    loadSettings();
    if (run_.layout().printSelection)
        countPages();
    openReadable();
}

// Settles the opening choice between full size and scaled from the page numbers in the layout
// after fitReadably. It leaves at once if showPageCounts has already gone over to full size, as it
// does for a single sheet. With 3 sheets needed across, 3 pages wide switches to full size, while
// 2 stays scaled and shows 2.
void frmPrintOptions::openReadable()
{
    if (!optScaleToFit->isChecked())
        return;
    GridPageLayout& l = run_.layout();
    if (run_.fitReadably())
        showPaperInfo();
    const bool was = initialising_;
    // Keeps printSizeChosen from running when the button is set; showPageCounts fills the boxes
    // instead, once the flag is back to its earlier value.
    initialising_ = true;
    if (l.pagesWide >= l.pagesWideNeeded()) {
        optFullSize->setChecked(true);
        initialising_ = was;
        showPageCounts();
        return;
    }
    initialising_ = was;
    // setText does not emit editingFinished, so leaveWideHigh does not run and the layout keeps
    // these numbers.
    txtWide->setText(QString::number(l.pagesWide));
    txtHigh->setText(QString::number(l.pagesHigh));
    showPageStatus();
}

frmPrintOptions::~frmPrintOptions() { mdlControlManager::DetachWindowHandlers(this); }

// Makes the tabs, the buttons and the status bar, then connects the signals. The connections stand
// last so that texts and list entries set here, such as those of cboLocation, set off no handler.
// Radio buttons exclude one another by common parent, so a set of choices needs a parent widget of
// its own.
void frmPrintOptions::build()
{
    auto* outer = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    outer->addWidget(tabs);

    // Selection
    auto* sel = new QWidget;
    auto* sg = new QGridLayout(sel);
    optFullSize = new QRadioButton(QStringLiteral("Print &Full Size"));
    optScaleToFit = new QRadioButton(QStringLiteral("&Scale To Fit"));
    optSections = new QRadioButton(QStringLiteral("&Print 3 up on 2 pages"));
    txtWide = numberBox(QStringLiteral("\\d*"), sel);
    txtHigh = numberBox(QStringLiteral("\\d*"), sel);
    lblSheetsWide = new QLabel;
    lblSheetsHigh = new QLabel;
    sg->addWidget(optFullSize, 0, 0, 1, 2);
    sg->addWidget(optScaleToFit, 1, 0, 1, 2);
    auto* lblWide = new QLabel(QStringLiteral("&Wide"));
    // Alt with the label's letter moves the focus to its buddy, as an edit box has no caption to
    // carry a letter.
    lblWide->setBuddy(txtWide);
    sg->addWidget(lblWide, 2, 0);
    sg->addWidget(txtWide, 2, 1);
    sg->addWidget(lblSheetsWide, 2, 2);
    auto* lblHigh = new QLabel(QStringLiteral("&High"));
    lblHigh->setBuddy(txtHigh);
    sg->addWidget(lblHigh, 3, 0);
    sg->addWidget(txtHigh, 3, 1);
    sg->addWidget(lblSheetsHigh, 3, 2);
    sg->addWidget(optSections, 4, 0, 1, 3);
    auto* paper = new QGroupBox(QStringLiteral("Paper Size"));
    auto* pg = new QGridLayout(paper);
    optPortrait = new QRadioButton(QStringLiteral("P&ortrait"));
    optLandscape = new QRadioButton(QStringLiteral("&Landscape"));
    cboPaper = new QComboBox;
    lblPaperCaption = new QLabel(QStringLiteral("Size N"));
    picPaper = new QFrame;
    picPaper->setFrameShape(QFrame::Box);
    // A starting size; showPaperInfo gives the frame the shape of the paper in use.
    picPaper->setFixedSize(40, 56);
    lblPaperWidth = new QLabel;
    lblPaperHeight = new QLabel;
    pg->addWidget(optPortrait, 0, 0);
    pg->addWidget(optLandscape, 1, 0);
    pg->addWidget(cboPaper, 2, 0, 1, 2);
    pg->addWidget(picPaper, 0, 1, 2, 1);
    pg->addWidget(lblPaperCaption, 3, 0, 1, 2);
    pg->addWidget(lblPaperWidth, 4, 0);
    pg->addWidget(lblPaperHeight, 4, 1);
    sg->addWidget(paper, 0, 3, 5, 1);
    auto* range = new QGroupBox(QStringLiteral("Print Range"));
    auto* rg = new QHBoxLayout(range);
    optAll = new QRadioButton(QStringLiteral("&All"));
    optSelectedRange = new QRadioButton(QStringLiteral("Selected &Range"));
    optPages = new QRadioButton(QStringLiteral("Pa&ges"));
    // The pattern checks characters, not their order: "5-" can be typed, and it is ParsePageList,
    // called from readPageList, that judges the list.
    txtPages = numberBox(QStringLiteral("[0-9, -]*"), range);
    rg->addWidget(optAll);
    rg->addWidget(optSelectedRange);
    rg->addWidget(optPages);
    rg->addWidget(txtPages);
    sg->addWidget(range, 5, 0, 1, 4);
    tabs->addTab(sel, QStringLiteral("Selection"));
    // Tool tips go by tab position, so a tab that is moved or inserted means renumbering these
    // calls.
    tabs->setTabToolTip(0, QStringLiteral("Select pages to print"));

    // Title
    auto* title = new QWidget;
    auto* tg = new QGridLayout(title);
    cmdFont = new QPushButton(QStringLiteral("F&ont..."));
    chkRowCaptions = new QCheckBox(QStringLiteral("Print &Row Captions on all pages"));
    chkColumnHeadings = new QCheckBox(QStringLiteral("Print Column &Headings on all pages"));
    txtTitle = new QLineEdit;
    // The untitled box keeps the placement buttons a group apart from the justify buttons; under
    // one parent, choosing a placement would clear the justification.
    auto* placement = new QGroupBox;
    auto* plg = new QVBoxLayout(placement);
    for (int i = 0; i < 5; ++i)
        plg->addWidget(optPlacement[i] = new QRadioButton(QString::fromLatin1(kPlacements[i])));
    auto* justify = new QGroupBox;
    auto* jg = new QVBoxLayout(justify);
    for (int i = 0; i < 3; ++i)
        jg->addWidget(optJustify[i] = new QRadioButton(QString::fromLatin1(kJustify[i])));
    auto* lblTitle = new QLabel(QStringLiteral("&Title"));
    lblTitle->setBuddy(txtTitle);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(lblTitle);
    titleRow->addWidget(txtTitle);
    tg->addLayout(titleRow, 0, 0, 1, 2);
    tg->addWidget(cmdFont, 0, 2);
    tg->addWidget(chkRowCaptions, 1, 0, 1, 3);
    tg->addWidget(chkColumnHeadings, 2, 0, 1, 3);
    tg->addWidget(placement, 3, 0);
    tg->addWidget(justify, 3, 1);
    tabs->addTab(title, QStringLiteral("Title"));
    tabs->setTabToolTip(1, QStringLiteral("Control the titles shown on the printed pages"));

    // Printer
    auto* prn = new QWidget;
    auto* prg = new QGridLayout(prn);
    txtCopies = numberBox(QStringLiteral("\\d*"), prn);
    txtCopies->setText(QStringLiteral("1"));
    cmdSetup = new QPushButton(QStringLiteral("&Set-Up..."));
    lstPrinters = new QListWidget;
    auto* lblCopies = new QLabel(QStringLiteral("Number Of &Copies"));
    lblCopies->setBuddy(txtCopies);
    prg->addWidget(lblCopies, 0, 0);
    prg->addWidget(txtCopies, 0, 1);
    prg->addWidget(cmdSetup, 0, 2);
    prg->addWidget(lstPrinters, 1, 0, 1, 3);
    tabs->addTab(prn, QStringLiteral("Printer"));
    tabs->setTabToolTip(2, QStringLiteral("Select the printer and change printer settings"));

    // Effects
    auto* fx = new QWidget;
    auto* fg = new QVBoxLayout(fx);
    chkCellGraphics = new QCheckBox(QStringLiteral("Print &Cell Graphics"));
    chkBackColours = new QCheckBox(QStringLiteral("Print &Background Colours"));
    chkTextColours = new QCheckBox(QStringLiteral("Print &Text Colours"));
    chkGridLines = new QCheckBox(QStringLiteral("Print &Grid Lines"));
    // Not "&Grid" a second time: one key would then take two boxes.
    chkLineColours = new QCheckBox(QStringLiteral("Print Grid Line C&olours"));
    chkShade = new QCheckBox(QStringLiteral("Shade Col&umn Headings"));
    fraMerged = new QGroupBox(QStringLiteral("Merged Cells"));
    auto* mcg = new QVBoxLayout(fraMerged);
    mcg->addWidget(optWithinPage = new QRadioButton(QStringLiteral("&Within each page only")));
    mcg->addWidget(optAcrossPages = new QRadioButton(QStringLiteral("&Across horizontal page breaks")));
    fg->addWidget(chkCellGraphics);
    fg->addWidget(fraMerged);
    for (QCheckBox* b : {chkBackColours, chkTextColours, chkGridLines, chkLineColours, chkShade})
        fg->addWidget(b);
    tabs->addTab(fx, QStringLiteral("Effects"));
    tabs->setTabToolTip(3, QStringLiteral("Set colour and other presentation options"));

    // Page
    auto* page = new QWidget;
    auto* pgl = new QGridLayout(page);
    auto* numbering = new QGroupBox(QStringLiteral("Page Numbering"));
    auto* ng = new QVBoxLayout(numbering);
    for (int i = 0; i < 3; ++i)
        ng->addWidget(optNumbering[i] = new QRadioButton(QString::fromLatin1(kNumbering[i])));
    // showMargins greys this box and the next when the margin leaves no room for a line of text.
    chkAboveTop = new QCheckBox(QStringLiteral("Print a&bove top margin"));
    chkBelowBottom = new QCheckBox(QStringLiteral("Print be&low bottom margin"));
    chkPageOfN = new QCheckBox(QStringLiteral("&Format as Page n of n"));
    cboLocation = new QComboBox;
    for (const char* l : kLocations)
        cboLocation->addItem(QString::fromLatin1(l));
    ng->addWidget(chkAboveTop);
    ng->addWidget(chkBelowBottom);
    ng->addWidget(chkPageOfN);
    auto* lblLocation = new QLabel(QStringLiteral("Lo&cation"));
    lblLocation->setBuddy(cboLocation);
    ng->addWidget(lblLocation);
    ng->addWidget(cboLocation);
    auto* margins = new QGroupBox(QStringLiteral("Page Margins"));
    auto* mg = new QGridLayout(margins);
    // This order, top, bottom, left, right, is the side number used by txtMargin, marginOf,
    // applyMarginText, arrow and showMargins; change it in all of them or in none.
    const char* const sides[] = {"&Top", "Botto&m", "L&eft", "&Right"};
    for (int i = 0; i < 4; ++i) {
        // Digits with at most one dot, so no minus sign can be typed. A lone "." passes the
        // pattern but is no number, and applyMarginText turns it into the printer's least margin.
        txtMargin[i] = numberBox(QStringLiteral("\\d*\\.?\\d*"), margins);
        auto* side = new QLabel(QString::fromLatin1(sides[i]));
        side->setBuddy(txtMargin[i]);
        mg->addWidget(side, i, 0);
        mg->addWidget(txtMargin[i], i, 1);
    }
    lblUnits = new QLabel(QStringLiteral("mm"));
    cmdDefault = new QPushButton(QStringLiteral("&Default"));
    mg->addWidget(lblUnits, 4, 0);
    mg->addWidget(cmdDefault, 4, 1);
    pgl->addWidget(numbering, 0, 0);
    pgl->addWidget(margins, 0, 1);
    tabs->addTab(page, QStringLiteral("Page"));
    tabs->setTabToolTip(4, QStringLiteral("Set Page Margins and Page Numbering"));

    // Fast
    auto* fast = new QWidget;
    auto* fsg = new QGridLayout(fast);
    optWindows = new QRadioButton(QStringLiteral("&Windows"));
    optDos = new QRadioButton(QStringLiteral("DO&S"));
    cboFastPrinter = new QComboBox;
    // Editable, so that a saved printer name missing from the list can still be shown, and another
    // one typed.
    cboFastPrinter->setEditable(true);
    txtFastPages = numberBox(QStringLiteral("[0-9 -]*"), fast);
    txtLinesPerPage = numberBox(QStringLiteral("\\d*"), fast);
    txtBottomMargin = numberBox(QStringLiteral("\\d*"), fast);
    auto* lp = new QLabel(QStringLiteral("&Default Printer:"));
    lp->setBuddy(cboFastPrinter);
    auto* lpg = new QLabel(QStringLiteral("Pages T&o Print:"));
    lpg->setBuddy(txtFastPages);
    auto* ll = new QLabel(QStringLiteral("&Lines Per Page:"));
    ll->setBuddy(txtLinesPerPage);
    auto* lb = new QLabel(QStringLiteral("&Bottom Margin:"));
    lb->setBuddy(txtBottomMargin);
    fsg->addWidget(optWindows, 0, 0);
    fsg->addWidget(optDos, 0, 1);
    fsg->addWidget(lp, 1, 0);
    fsg->addWidget(cboFastPrinter, 1, 1);
    fsg->addWidget(lpg, 2, 0);
    fsg->addWidget(txtFastPages, 2, 1);
    fsg->addWidget(ll, 3, 0);
    fsg->addWidget(txtLinesPerPage, 3, 1);
    fsg->addWidget(lb, 4, 0);
    fsg->addWidget(txtBottomMargin, 4, 1);
    fsg->addWidget(new QLabel(QStringLiteral("Enter Pages To Print as '1' or PageRanges  ' 1-10' ")), 5, 0, 1, 2);
    tabs->addTab(fast, QStringLiteral("Fast"));
    tabs->setTabToolTip(5, QStringLiteral("Fast"));

    auto* buttons = new QHBoxLayout;
    chkProgress = new QCheckBox(QStringLiteral("Show Pr&int Progress"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    cmdPrint = new QPushButton(QStringLiteral("Print"));
    buttons->addWidget(chkProgress);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdPrint);
    // Adding the row to the outer layout makes the window the parent of its buttons. findChildren
    // below would miss Print and Cancel if this came later.
    outer->addLayout(buttons);
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    // Taken by reference so that the new labels are stored in panel: 0 shows the printer, 1 the
    // pages, 2 the copies.
    for (QLabel*& p : panel)
        status->addWidget(p = new QLabel, 1);
    outer->addWidget(status);
    // Enter presses the button that has the focus (the filter below), never another one.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }

    // These boxes answer the arrow keys. On a key press eventFilter casts whatever is not a push
    // button to QLineEdit, so no other kind of control may be given this filter.
    for (QLineEdit* b : {txtWide, txtHigh, txtCopies, txtMargin[0], txtMargin[1], txtMargin[2], txtMargin[3]})
        b->installEventFilter(this);
    mdlControlManager::WireEntryControls(this);

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintOptions::cmdPrint_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintOptions::cmdCancel_Click);
    // A change of choice toggles two buttons, the one going off and the one coming on; reacting to
    // the latter alone runs printSizeChosen once.
    for (QRadioButton* b : {optFullSize, optScaleToFit, optSections})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !initialising_)
                printSizeChosen();
        });
    connect(txtWide, &QLineEdit::editingFinished, this, [this] { leaveWideHigh(txtWide); });
    connect(txtHigh, &QLineEdit::editingFinished, this, [this] { leaveWideHigh(txtHigh); });
    connect(txtCopies, &QLineEdit::editingFinished, this, [this] {
        // A blank box gives 0 here, so leaving it empty or at 0 puts 1 back before the number
        // reaches the run.
        if (txtCopies->text().toInt() <= 0)
            txtCopies->setText(QStringLiteral("1"));
        run_.members.printCopies = txtCopies->text().toInt();
        panel[2]->setText(QStringLiteral("Copies: ") + txtCopies->text());
    });
    for (int i = 0; i < 4; ++i)
        connect(txtMargin[i], &QLineEdit::editingFinished, this, [this, i] { applyMarginText(i); });
    connect(txtPages, &QLineEdit::editingFinished, this, [this] {
        readPageList();
        showPageStatus();
    });
    // readPageList switches Print off for a list it cannot read; typing in the box switches it on
    // again.
    connect(txtPages, &QLineEdit::textEdited, this, [this] { cmdPrint->setEnabled(true); });
    connect(optAll, &QRadioButton::toggled, this, [this](bool on) {
        if (!on || initialising_)
            return;
        // Both the page list and the selection are dropped before the recount, which would
        // otherwise still cover the selection.
        txtPages->setEnabled(false);
        run_.selectedPages.clear();
        run_.layout().printSelection = false;
        countPages();
    });
    connect(optSelectedRange, &QRadioButton::toggled, this, [this](bool on) {
        if (initialising_)
            return;
        // This handler also listens for the button going off, since printSelection has to fall
        // when another range is chosen. The recount is made just when it comes on.
        run_.layout().printSelection = on;
        if (!on)
            return;
        txtPages->setEnabled(false);
        run_.selectedPages.clear();
        countPages();
    });
    connect(optPages, &QRadioButton::toggled, this, [this](bool on) {
        if (!on || initialising_)
            return;
        const GridPageLayout& l = run_.layout();
        // The pages offered are those of the chosen print size: 2 wide by 6 high fills the box
        // with "1-12". A total below 2 gives "1" and a locked box.
        const int total = run_.sectionMode ? l.sectionPages() : l.pagesWide * l.pagesHigh;
        txtPages->setText(total < 2 ? QStringLiteral("1") : QStringLiteral("1-%1").arg(total));
        txtPages->setEnabled(total >= 2);
        if (total >= 2)
            txtPages->setFocus();
        // Text set by code emits no editingFinished, so the list is read here directly.
        readPageList();
        showPageStatus();
    });
    for (QRadioButton* b : {optPortrait, optLandscape})
        connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
            if (!on || initialising_)
                return;
            // 2 is landscape, 1 portrait. The page has to be measured in the new orientation
            // before the sheets are counted.
            run_.metrics().setOrientation(b == optLandscape ? 2 : 1);
            run_.layout().measurePage();
            countPages();
            showPaperInfo();
        });
    // activated fires for the user's choice alone, so fillPaperList can refill the box and set its
    // entry without coming here.
    connect(cboPaper, &QComboBox::activated, this, [this](int i) {
        // The "Unknown" entry carries no page size; it yields an invalid one and changes nothing.
        const QPageSize size = cboPaper->itemData(i).value<QPageSize>();
        auto* paperMetrics = dynamic_cast<PaperMetrics*>(&run_.metrics());
        if (!size.isValid() || !paperMetrics)
            return;
        // The printer's smallest margins stay as they were on the new paper.
        const QSizeF old = paperMetrics->orientation() == 2 ? paperMetrics->paper().transposed() : paperMetrics->paper();
        // The printable area is read upright, to match the upright paper size above, and the
        // orientation is then put back.
        const int o = paperMetrics->orientation();
        paperMetrics->setOrientation(1);
        const QRectF area = paperMetrics->printable();
        paperMetrics->setOrientation(o);
        // Points times 20 are twips: 595 points are 11900. The unprintable strip is carried over
        // as a difference: an old paper 11900 wide with 11500 printable loses 400, so a new one
        // 12240 wide gets 11840. The top left corner of the area stays where it was.
        const QSizeF paper = size.size(QPageSize::Point) * 20.0;
        paperMetrics->setPaper(paper, QRectF(area.topLeft(), QSizeF(paper.width() - (old.width() - area.width()),
                                                                     paper.height() - (old.height() - area.height()))));
        run_.layout().measurePage();
        countPages();
        showPaperInfo();
    });
    // Moving through the list changes nothing; an entry has to be activated and the question
    // answered with Yes.
    connect(lstPrinters, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (initialising_ || !item)
            return;
        if (sd::MsgBox(QStringLiteral("Do you want to change default printer. (Changing default printer is essential to count "
                                      "pages according the new printers paper size)"),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes)
            choosePrinter(item->text());
    });
    connect(cmdSetup, &QPushButton::clicked, this, [this] {
        sd::MsgBox(QStringLiteral("changing in printer will change your default printer"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        // The program's printer changes; the computer's default printer stays as it is.
        if (!ChooseCurrentPrinter())
            return;
        if (currentPrinterSetup()) {
            // Copies set in the printer dialog are written to the run here, as setText does not
            // set off the handler of the box.
            run_.members.printCopies = std::max(1, currentPrinterSetup()->copies);
            txtCopies->setText(QString::number(run_.members.printCopies));
        }
        choosePrinter(currentPrinterName());
        // Comes after choosePrinter, which keeps the old orientation; checking the other button
        // then runs its handler, which measures and counts again.
        if (currentPrinterSetup())
            (currentPrinterSetup()->landscape ? optLandscape : optPortrait)->setChecked(true);
    });
    connect(cmdDefault, &QPushButton::clicked, this, [this] {
        // The flag falls before the page is measured, and the boxes are refilled from the margins
        // that stand after it. Editing a margin raises the flag again.
        run_.layout().userMargins.userSet = false;
        run_.layout().measurePage();
        showMargins();
        countPages();
    });
    connect(cmdFont, &QPushButton::clicked, this, [this] {
        // A reference into the layout, so the assignments below change the layout's own font; the
        // run's members get a copy of it.
        GridFont& f = run_.layout().titleFont;
        QFont start(f.name);
        start.setBold(f.bold);
        start.setItalic(f.italic);
        start.setUnderline(f.underline);
        start.setPointSizeF(f.size);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, start, this, QStringLiteral("Select Title Font"));
        if (!ok)
            return;
        f.name = chosen.family();
        f.bold = chosen.bold();
        f.italic = chosen.italic();
        f.underline = chosen.underline();
        run_.members.titleFont = f;
        countPages();
    });
    connect(txtTitle, &QLineEdit::editingFinished, this, [this] {
        // Leaving the box also ends here when nothing was typed; an unchanged title saves the
        // recount.
        if (run_.layout().title == txtTitle->text())
            return;
        run_.layout().title = txtTitle->text();
        run_.members.reportTitle = txtTitle->text();
        countPages();
    });
    // Wires a button whose change needs a new count. readChoices reads the whole set of choices
    // again, so the handler need not know which button changed, and it must come before
    // countPages, which works on the options.
    auto recountOn = [this](QAbstractButton* b) {
        connect(b, &QAbstractButton::toggled, this, [this] {
            if (!initialising_) {
                readChoices();
                countPages();
            }
        });
    };
    for (QRadioButton* b : optPlacement)
        recountOn(b);
    // One button tells both cases, as its going off means within each page. No recount follows.
    connect(optAcrossPages, &QRadioButton::toggled, this, [this](bool on) { run_.layout().options.mergeAcrossPages = on; });
    for (QRadioButton* b : optNumbering)
        recountOn(b);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             chkRowCaptions, chkColumnHeadings, optJustify[0], optJustify[1], optJustify[2], chkBackColours, chkTextColours,
             chkGridLines, chkLineColours, chkShade, chkAboveTop, chkBelowBottom, chkPageOfN})
        recountOn(b);
    connect(cboLocation, &QComboBox::currentIndexChanged, this, [this] {
        if (!initialising_) {
            readChoices();
            countPages();
        }
    });
    // This also runs while loadSettings ticks the box, but then writes back the value the tick
    // came from.
    connect(chkProgress, &QCheckBox::toggled, this, [this](bool on) { run_.members.showProgress = on; });
    connect(chkCellGraphics, &QCheckBox::toggled, this, [this](bool on) {
        if (initialising_)
            return;
        run_.members.printCellImages = on;
        run_.layout().options.cellImages = on;
        // Pictures keep their shape when the print is squeezed.
        if (on)
            run_.members.proportionalCompression = run_.layout().proportionalCompression = true;
    });
}

// Fills the controls from the run. initialising_ stays up until they are filled, so that setting a
// button neither recounts the pages nor reads half-filled controls back into the options.
void frmPrintOptions::loadSettings()
{
    initialising_ = true;
    GridPageLayout& l = run_.layout();
    const GridPrintOptions& o = l.options;
    // The printer source may be unset; the list is then empty.
    const QStringList printers = printerPlatform().printers ? printerPlatform().printers() : QStringList();
    lstPrinters->addItems(printers);
    for (int i = 0; i < lstPrinters->count(); ++i)
        if (lstPrinters->item(i)->text().compare(run_.printerName, Qt::CaseInsensitive) == 0)
            lstPrinters->setCurrentRow(i);
    panel[0]->setText(run_.printerName.isEmpty() ? QStringLiteral("No printer: a PDF file") : run_.printerName);
    // Must come before showPaperInfo, whose caption takes the paper's name from this box.
    fillPaperList();

    // The dialog starts out scaled to one page across; showPageCounts and openReadable go over to
    // full size where nothing has to be squeezed.
    optScaleToFit->setChecked(true);
    txtWide->setText(QStringLiteral("1"));
    optSections->setVisible(false);
    // Headings can be repeated only where the table has fixed rows, and row captions only where it
    // has fixed columns.
    chkColumnHeadings->setEnabled(l.table().fixedRows > 0);
    chkColumnHeadings->setChecked(o.repeatHeadings);
    chkRowCaptions->setEnabled(l.table().fixedCols > 0);
    chkRowCaptions->setChecked(o.repeatRowCaptions);
    // The stored numbers are used as array positions without a check: 0 to 4 for the placement, 0
    // to 2 for the justification and the numbering.
    optPlacement[o.titlePlacement]->setChecked(true);
    optJustify[o.titleJustify]->setChecked(true);
    txtTitle->setText(l.title);
    // The lowest bit decides whether the title can be edited. A stored 0 is taken as 3141, which
    // is odd and leaves the controls enabled; 2 would grey them.
    const int tp = run_.members.titlePages == 0 ? 3141 : run_.members.titlePages;
    for (QWidget* w : std::initializer_list<QWidget*>{txtTitle, cmdFont, optPlacement[0], optPlacement[1], optPlacement[2],
                                                       optPlacement[3], optPlacement[4], optJustify[0], optJustify[1], optJustify[2]})
        w->setEnabled(tp & 1);
    // Merged cells are chosen where the table merges; a selection is never printed then.
    fraMerged->setVisible(l.table().mergeCells > 0);
    (o.mergeAcrossPages ? optAcrossPages : optWithinPage)->setChecked(true);
    chkGridLines->setChecked(o.gridLines);
    chkLineColours->setChecked(o.lineColours);
    // Line colours need grid lines, and a shade of its own is offered only while background
    // colours are off; readChoices keeps both rules when the boxes change.
    chkLineColours->setEnabled(o.gridLines);
    chkTextColours->setChecked(o.textColours);
    chkBackColours->setChecked(o.backColours);
    chkCellGraphics->setChecked(o.cellImages);
    chkShade->setChecked(o.shadeHeadings);
    chkShade->setEnabled(!o.backColours);
    optNumbering[o.numbering]->setChecked(true);
    cboLocation->setCurrentIndex(o.numberPlace);
    chkPageOfN->setChecked(o.pageOfN);
    chkAboveTop->setChecked(o.aboveTop);
    chkBelowBottom->setChecked(o.belowBottom);
    // The step of the arrow keys in a margin box, in twips: 144 is a tenth of an inch, at 1440 to
    // the inch, and kGridMm stands for one millimetre.
    arrowStep_ = run_.usMeasure ? 144 : kGridMm;
    lblUnits->setText(run_.usMeasure ? QStringLiteral("In") : QStringLiteral("mm"));

    // The selection is offered by the caller's rule, and chosen at once when the rule says so.
    const bool selection = run_.selectionOffered();
    optSelectedRange->setEnabled(selection);
    // Bit 8 of the rule counts only when a selection is offered; without one the dialog falls back
    // to All.
    run_.layout().printSelection = selection && (run_.selectionRule & 8);
    (run_.layout().printSelection ? optSelectedRange : optAll)->setChecked(true);
    txtPages->clear();
    txtPages->setEnabled(false);
    run_.selectedPages.clear();
    chkProgress->setChecked(run_.members.showProgress);
    txtCopies->setText(QString::number(std::max(1, run_.members.printCopies)));

    const mdlReports::FastPrintBoxes fast = mdlReports::LoadFastPrintBoxes();
    cboFastPrinter->addItems(printers);
    // With no saved printer the box shows the run's own. The saved page list is not loaded, so
    // that box starts empty.
    cboFastPrinter->setCurrentText(fast.printerName.isEmpty() ? run_.printerName : fast.printerName);
    txtLinesPerPage->setText(fast.linesPerPage);
    txtBottomMargin->setText(fast.bottomMargin);
    optWindows->setChecked(true);

    // showPaperInfo ends, by way of showMargins, in readChoices, which does not heed
    // initialising_. The option controls must be filled by now, or their blank state would
    // overwrite the options.
    showPaperInfo();
    initialising_ = false;
    // The window is not on screen yet, which makes showPageCounts put 1 wide and the needed number
    // high into the boxes of a scaled print.
    showPageCounts();
    tabs->setCurrentIndex(0);
    // The printer list or "Windows" when their tab is the one shown; else Print, so that Enter
    // prints with the choices as they stand.
    QWidget* first = cmdPrint;
    for (QWidget* w : {static_cast<QWidget*>(lstPrinters), static_cast<QWidget*>(optWindows)})
        if (first == cmdPrint && w->isEnabled() && w->isVisibleTo(this))
            first = w;
    first->setFocus();
}

// Copies the title, numbering and effect controls into the layout options, and greys the boxes
// that depend on others. If no button of a group is checked, the stored number stays. It does not
// count pages; the callers do that where needed.
void frmPrintOptions::readChoices()
{
    GridPrintOptions& o = run_.layout().options;
    for (int i = 0; i < 5; ++i)
        if (optPlacement[i]->isChecked())
            o.titlePlacement = i;
    for (int i = 0; i < 3; ++i)
        if (optJustify[i]->isChecked())
            o.titleJustify = i;
    for (int i = 0; i < 3; ++i)
        if (optNumbering[i]->isChecked())
            o.numbering = i;
    o.numberPlace = cboLocation->currentIndex();
    o.repeatHeadings = chkColumnHeadings->isChecked();
    o.repeatRowCaptions = chkRowCaptions->isChecked();
    o.gridLines = chkGridLines->isChecked();
    chkLineColours->setEnabled(o.gridLines);
    // A greyed box keeps its tick but counts as off, so line colours come back by themselves when
    // grid lines are switched on again. The enabled state is therefore set first.
    o.lineColours = chkLineColours->isEnabled() && chkLineColours->isChecked();
    o.textColours = chkTextColours->isChecked();
    o.backColours = chkBackColours->isChecked();
    chkShade->setEnabled(!o.backColours);
    // Printing background colours brings the shading along whatever the greyed box shows; without
    // them the tick decides.
    o.shadeHeadings = o.backColours || chkShade->isChecked();
    o.pageOfN = chkPageOfN->isChecked();
    // showMargins decides whether these two boxes are enabled, so a tick is ignored while the
    // margin is too small.
    o.aboveTop = chkAboveTop->isEnabled() && chkAboveTop->isChecked();
    o.belowBottom = chkBelowBottom->isEnabled() && chkBelowBottom->isChecked();
}

// The one way this dialog has the sheets counted again; callers first write their change into the
// run. It does nothing during filling. Clearing settingsEdited_ tells cmdPrint_Click that the
// count is up to date.
void frmPrintOptions::countPages()
{
    if (initialising_)
        return;
    run_.layout().interactive = true;
    run_.count();
    settingsEdited_ = false;
    showPageCounts();
}

// Brings the sheet boxes, the size buttons and the layout's pagesWide and pagesHigh in line with
// the last count. The guard is raised because buttons are set here, and put back to its earlier
// value so that a caller's own guard survives.
void frmPrintOptions::showPageCounts()
{
    GridPageLayout& l = run_.layout();
    const int wide = l.pagesWideNeeded(), high = l.pagesHighNeeded();
    lblSheetsWide->setText(QStringLiteral("%1 Sheets Wide").arg(wide));
    lblSheetsHigh->setText(QStringLiteral("%1 Sheets High").arg(high));
    cmdPrint->setEnabled(wide * high > 0);
    const bool initial = initialising_;
    initialising_ = true;
    // A single sheet cannot be spread over fewer, so scaling is greyed and full size chosen;
    // progress is neither offered nor shown.
    if (wide * high == 1) {
        optFullSize->setChecked(true);
        optScaleToFit->setEnabled(false);
        chkProgress->setVisible(false);
        run_.members.showProgress = false;
    } else {
        optScaleToFit->setEnabled(true);
        chkProgress->setVisible(true);
    }
    // Full size takes the needed numbers as they are. The scaled cases below keep the user's
    // numbers while these still fit the new count.
    if (optFullSize->isChecked()) {
        txtWide->setText(QString::number(wide));
        txtHigh->setText(QString::number(high));
        l.pagesWide = wide;
        l.pagesHigh = high;
    } else if (txtWide->text().toInt() > wide || txtHigh->text().toInt() > high || !isVisible()) {
        // Numbers above what is now needed, and the first filling before the window is visible, go
        // back to one page across: with 3 by 4 sheets needed, the boxes show 1 and 4.
        txtWide->setText(QStringLiteral("1"));
        txtHigh->setText(QString::number(high));
        l.pagesWide = 1;
        l.pagesHigh = high;
    } else {
        // A blank box gives 0 and counts as 1.
        l.pagesWide = std::max(1, txtWide->text().toInt());
        l.pagesHigh = std::max(1, txtHigh->text().toInt());
    }
    const bool sized = optScaleToFit->isChecked();
    txtWide->setEnabled(sized);
    txtHigh->setEnabled(sized);
    optPages->setEnabled(wide * high > 1);
    // Printing sections side by side is offered where the table has more than one section across
    // and needs more than one sheet down. With 3 sections on 2 pages the caption reads "Print 3 up
    // on 2 pages".
    if (l.sectionsWide() > 1 && high > 1) {
        const int pages = l.sectionPages();
        optSections->setText(QStringLiteral("&Print %1 up on %2 page%3").arg(l.sectionsWide()).arg(pages).arg(pages > 1 ? "s" : ""));
        optSections->setVisible(true);
        if (run_.members.multiColumnPrint & 1)
            optSections->setChecked(true);
    } else {
        // The choice is moved to full size before the button is hidden, so that no hidden button
        // stays chosen.
        if (optSections->isChecked())
            optFullSize->setChecked(true);
        optSections->setVisible(false);
    }
    // isVisible is false until the window itself is on screen, so the first filling leaves
    // sectionMode off; cmdPrint_Click sets it again from the button.
    run_.sectionMode = optSections->isChecked() && optSections->isVisible();
    initialising_ = initial;
    showPageStatus();
}

// Writes the page total of the chosen size into the status bar. With a page list the panel gives
// both numbers: 3 pages picked from 12 show as "Pages: 3 of 12".
void frmPrintOptions::showPageStatus()
{
    const GridPageLayout& l = run_.layout();
    const int total = run_.sectionMode ? l.sectionPages() : l.pagesWide * l.pagesHigh;
    if (optPages->isChecked() && !run_.selectedPages.empty())
        panel[1]->setText(QStringLiteral("Pages: %1 of %2").arg(run_.selectedPages.size()).arg(total));
    else
        panel[1]->setText(QStringLiteral("Pages: %1").arg(total));
}

// Runs when the user picks another print size. The sheets needed stay as counted; only the numbers
// aimed at change. Full size takes the needed ones, scaling starts at one across and keeps the
// height box, and sections leave both alone, as their total comes from sectionPages.
void frmPrintOptions::printSizeChosen()
{
    GridPageLayout& l = run_.layout();
    run_.sectionMode = optSections->isChecked();
    if (optFullSize->isChecked()) {
        l.pagesWide = l.pagesWideNeeded();
        l.pagesHigh = l.pagesHighNeeded();
        txtWide->setText(QString::number(l.pagesWide));
        txtHigh->setText(QString::number(l.pagesHigh));
    } else if (optScaleToFit->isChecked()) {
        txtWide->setText(QStringLiteral("1"));
        l.pagesWide = 1;
        l.pagesHigh = std::max(1, txtHigh->text().toInt());
    }
    txtWide->setEnabled(optScaleToFit->isChecked());
    txtHigh->setEnabled(optScaleToFit->isChecked());
    showPageStatus();
}

// Holds the number between 1 and the sheets needed: with 3 needed, 9 becomes 3 and a blank box 1.
// The inner max keeps the limit at 1 when the count is 0.
void frmPrintOptions::leaveWideHigh(QLineEdit* box)
{
    GridPageLayout& l = run_.layout();
    const int needed = box == txtWide ? l.pagesWideNeeded() : l.pagesHighNeeded();
    int n = box->text().toInt();
    if (n <= 0)
        n = 1;
    n = std::min(n, std::max(1, needed));
    box->setText(QString::number(n));
    (box == txtWide ? l.pagesWide : l.pagesHigh) = n;
    showPageStatus();
}

// One press of Up (step 1) or Down (step -1) in a sheet, copies or margin box. The new value goes
// to the run at once, because text set by code emits no editingFinished.
void frmPrintOptions::arrow(QLineEdit* box, int step)
{
    GridPageLayout& l = run_.layout();
    if (box == txtWide || box == txtHigh) {
        const int needed = box == txtWide ? l.pagesWideNeeded() : l.pagesHighNeeded();
        // An empty box starts from 0 going up and from 1 going down, so either way it arrives at 1
        // while a sheet is needed.
        if (box->text().isEmpty())
            box->setText(step > 0 ? QStringLiteral("0") : QStringLiteral("1"));
        int n = box->text().toInt();
        // Up stops at the sheets needed, Down at 1.
        if (step > 0 && n < needed)
            ++n;
        else if (step < 0 && n >= 2)
            --n;
        box->setText(QString::number(n));
        (box == txtWide ? l.pagesWide : l.pagesHigh) = std::max(1, n);
        showPageStatus();
        return;
    }
    if (box == txtCopies) {
        bool number = false;
        int n = box->text().toInt(&number);
        if (box->text().isEmpty())
            n = step > 0 ? 1 : 1;
        else if (!number)
            n = 2;
        else if (step > 0)
            ++n;
        else if (n >= 2)
            --n;
        box->setText(QString::number(n));
        run_.members.printCopies = n;
        panel[2]->setText(QStringLiteral("Copies: ") + box->text());
        return;
    }
    // Down moves a margin by arrowStep_ and stops at the printer's own: with a least of 300 and a
    // step of 144, 500 goes to 356 and 356 to 300. Every press marks the margins as the user's and
    // counts the sheets again.
    for (int side = 0; side < 4; ++side) {
        if (box != txtMargin[side])
            continue;
        const PageMargins& p = l.printerMargins();
        const double least = side == 0 ? p.top : side == 1 ? p.bottom : side == 2 ? p.left : p.right;
        const double room = side < 2 ? p.printableHeight : p.printableWidth;
        double& m = marginOf(side);
        if (step > 0 && m < least + room + arrowStep_)
            m += arrowStep_;
        else if (step < 0)
            m = m > least + arrowStep_ ? m - arrowStep_ : least;
        l.userMargins.userSet = true;
        showMargins();
        countPages();
    }
}

// Returns a reference into userMargins, so callers change the margin through it. 0 is top, 1
// bottom, 2 left, and any other number right.
double& frmPrintOptions::marginOf(int side)
{
    PageMargins& u = run_.layout().userMargins;
    return side == 0 ? u.top : side == 1 ? u.bottom : side == 2 ? u.left : u.right;
}

// Turns the typed inches or millimetres into twips: 0.5 inch is 720. Text that is no number, and a
// value below the printer's own margin, give that margin.
void frmPrintOptions::applyMarginText(int side)
{
    GridPageLayout& l = run_.layout();
    const PageMargins& p = l.printerMargins();
    const double least = side == 0 ? p.top : side == 1 ? p.bottom : side == 2 ? p.left : p.right;
    double& m = marginOf(side);
    const double old = m;
    bool number = false;
    const double value = txtMargin[side]->text().toDouble(&number);
    m = number ? std::max(least, value * (run_.usMeasure ? 1440 : kGridMm)) : least;
    l.userMargins.userSet = true;
    showMargins();
    // The box holds a rounded figure, so leaving it untouched can shift the margin a little; 0.01
    // inch is 14.4 twips. Shifts up to 25 twips are not counted here, but settingsEdited_ stays
    // set and cmdPrint_Click counts then.
    if (std::abs(m - old) > 25)
        countPages();
}

// Writes the user margins into the boxes, inches with two decimals or whole millimetres, and
// settles whether page numbers fit outside them.
void frmPrintOptions::showMargins()
{
    const PageMargins& u = run_.layout().userMargins;
    const double values[] = {u.top, u.bottom, u.left, u.right};
    for (int i = 0; i < 4; ++i)
        txtMargin[i]->setText(run_.usMeasure ? QString::number(values[i] / 1440, 'f', 2)
                                             : QString::number(qRound(values[i] / kGridMm)));
    const PageMargins& p = run_.layout().printerMargins();
    const double number = run_.metrics().textHeight(run_.layout().gridFont, QStringLiteral("P"));
    // The number needs the strip between the printer's margin and the user's to be higher than a
    // line: with 720 and 300 the strip is 420, enough for a line of 240.
    chkAboveTop->setEnabled(u.top - p.top > number);
    chkBelowBottom->setEnabled(u.bottom - p.bottom > number);
    // Enabling or greying the two boxes changes what their ticks count for, so the options are
    // read again.
    readChoices();
}

// Lists the printer's papers and selects the one in use. Sizes are compared upright, so a
// landscape print finds its paper too.
void frmPrintOptions::fillPaperList()
{
    cboPaper->clear();
    const QSizeF current = run_.metrics().orientation() == 2 ? run_.metrics().paper().transposed() : run_.metrics().paper();
    int chosen = -1;
    for (const QPageSize& s : papersOf(run_.printerName)) {
        cboPaper->addItem(s.name(), QVariant::fromValue(s));
        // The sizes may differ by less than 20 twips, one point, as points are rounded: a paper of
        // 11906 by 16838 matches an A4 entry of 595 by 842 points, or 11900 by 16840. If several
        // entries match, the last one wins.
        const QSizeF twips = s.size(QPageSize::Point) * 20.0;
        if (std::abs(twips.width() - current.width()) < 20 && std::abs(twips.height() - current.height()) < 20)
            chosen = cboPaper->count() - 1;
    }
    if (chosen < 0) {
        // Added without a page size, so that a paper not on the list has an entry to show;
        // choosing it does nothing.
        cboPaper->addItem(QStringLiteral("Unknown"));
        chosen = cboPaper->count() - 1;
    }
    cboPaper->setCurrentIndex(chosen);
}

// Refreshes what the dialog shows of the paper, after a change of size, orientation or printer.
// The page is measured first because the margins and the picture take their figures from the
// layout.
void frmPrintOptions::showPaperInfo()
{
    GridPageLayout& l = run_.layout();
    l.measurePage();
    const bool us = run_.usMeasure;
    const int o = run_.metrics().orientation();
    const QSizeF portrait = o == 2 ? run_.metrics().paper().transposed() : run_.metrics().paper();
    // Width and height are those of the upright sheet even in landscape; the caption names the
    // orientation.
    const double w = portrait.width() / (us ? 1440 : kGridMm), h = portrait.height() / (us ? 1440 : kGridMm);
    lblPaperWidth->setText(QString::number(w, 'f', us ? 2 : 1) + (us ? QStringLiteral(" in Wide") : QStringLiteral(" mm Wide")));
    lblPaperHeight->setText(QString::number(h, 'f', us ? 2 : 1) + (us ? QStringLiteral(" in High") : QStringLiteral(" mm High")));
    panel[2]->setText(QStringLiteral("Copies: ") + txtCopies->text());
    showMargins();
    // The picture keeps the paper's shape, its longer side 64 pixels.
    const double k = 64 / std::max(l.paperHeightMm(), l.paperWidthMm());
    // A page 210 mm wide and 297 high comes to about 45 by 64 pixels. The floor of 8 keeps a long
    // narrow paper visible.
    picPaper->setFixedSize(std::max(8, int(l.paperWidthMm() * k)), std::max(8, int(l.paperHeightMm() * k)));
    const bool was = initialising_;
    // Without the guard, checking the button could run the orientation handler, which measures,
    // counts and calls this method again.
    initialising_ = true;
    (o == 2 ? optLandscape : optPortrait)->setChecked(true);
    initialising_ = was;
    lblPaperCaption->setText(cboPaper->currentText() + (o == 2 ? QStringLiteral(" Landscape") : QStringLiteral(" Portrait")));
}

// Makes name the current printer of the program and of the run, then refreshes what depends on it.
// The page is measured before the count, which needs it, and the paper list is refilled before
// showPaperInfo takes its caption from there.
void frmPrintOptions::choosePrinter(const QString& name)
{
    currentPrinterName() = name;
    run_.printerName = name;
    if (auto* paperMetrics = dynamic_cast<PaperMetrics*>(&run_.metrics())) {
        const std::unique_ptr<PaperMetrics> chosen = PrinterPaperMetrics(name);
        // The new printer's paper is read upright and handed over upright; the run's orientation
        // is then set again, so a landscape print stays landscape.
        chosen->setOrientation(1);
        const int o = paperMetrics->orientation();
        paperMetrics->setPaper(chosen->paper(), chosen->printable());
        paperMetrics->setOrientation(o);
    }
    fillPaperList();
    panel[0]->setText(name);
    run_.layout().measurePage();
    countPages();
    showPaperInfo();
}

// Reads the page box into selectedPages. A blank box leaves the list empty without a message,
// while text that yields no page brings one.
void frmPrintOptions::readPageList()
{
    run_.selectedPages.clear();
    if (txtPages->text().trimmed().isEmpty())
        return;
    run_.selectedPages = ParsePageList(txtPages->text());
    if (run_.selectedPages.empty()) {
        sd::MsgBox(QStringLiteral("Selected page range invalid, please try again."), sd::MsgButtons::Ok, sd::MsgIcon::Information,
                   QStringLiteral("Selected Pages"));
        // Print stays off until the user edits the box, whose textEdited handler switches it on
        // again.
        cmdPrint->setEnabled(false);
    }
}

// Keeps the printer, the lines and the bottom margin of the Fast tab, on cancelling as well as on
// printing. The page list is not handed over.
void frmPrintOptions::saveFastBoxes()
{
    mdlReports::FastPrintBoxes b;
    b.printerName = cboFastPrinter->currentText();
    b.bottomMargin = txtBottomMargin->text();
    b.linesPerPage = txtLinesPerPage->text();
    mdlReports::SaveFastPrintBoxes(b);
}

// Checks the choices in turn and closes the dialog only when they hold. A step that fails returns
// early and leaves the window open for a correction, with printChosen_ still unset.
void frmPrintOptions::cmdPrint_Click()
{
    GridPageLayout& l = run_.layout();
    // The DOS way prints from here with the boxes of the Fast tab and leaves the dialog open; the
    // checks below do not apply to it.
    if (optDos->isChecked()) {
        mdlReports::FastPrintBoxes b;
        b.printerName = cboFastPrinter->currentText();
        b.pagesToPrint = txtFastPages->text();
        b.linesPerPage = txtLinesPerPage->text();
        b.bottomMargin = txtBottomMargin->text();
        mdlReports::PrintGridFast(l.table(), run_.members.subHeadings, b);
        return;
    }
    if (optPages->isChecked()) {
        // The list is read again at the moment of printing. A bad one has brought its message by
        // then and stops the print; a blank one goes on with no pages picked out.
        readPageList();
        if (run_.selectedPages.empty() && !txtPages->text().trimmed().isEmpty())
            return;
    }
    // Only a print squeezed across is changed to fit; a full-size print keeps its pages.
    if (optScaleToFit->isChecked() && l.pagesWide < l.pagesWideNeeded() &&
        sd::MsgBox(QStringLiteral("Number of Columns are more. SD Automatically changed print mode to 'Scale to fit'. This may "
                                  "affect your print Quality. Do you want to Proceed anyway"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return;
    // Set when a margin box had the focus since the last count, which may have left a small change
    // uncounted. The user is told if the sheets needed come out differently.
    if (settingsEdited_) {
        const int before = l.pagesWideNeeded() * l.pagesHighNeeded();
        countPages();
        if (l.pagesWideNeeded() * l.pagesHighNeeded() != before)
            sd::MsgBox(QStringLiteral("Your last action resulted in a change to the\ntotal number of pages to be printed.\nPlease "
                                      "check your settings before printing"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Information, QStringLiteral("Page Count Change"));
        settingsEdited_ = false;
    }
    // Worked out after the recount, which can reset the page numbers. A print is scaled when fewer
    // pages are asked for than needed in either direction: with 3 by 4 needed, 1 by 4 is scaled
    // and 3 by 4 is not.
    l.scaled = optScaleToFit->isChecked() && (l.pagesWide < l.pagesWideNeeded() || l.pagesHigh < l.pagesHighNeeded());
    // Too few pages would make the text unreadable, so the dialog stays open for another number.
    if (l.scaled && !l.scaleReadable()) {
        sd::MsgBox(QStringLiteral("You have elected to scale the print. Unfortunately the\nnumber of pages you have chosen is too "
                                  "few to allow\nthe text to be visible.\nPlease adjust the number of pages before proceeding."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information, QStringLiteral("Text Font Too Small To Read"));
        return;
    }
    run_.sectionMode = optSections->isVisible() && optSections->isChecked();
    run_.members.printCopies = std::max(1, txtCopies->text().toInt());
    // Ask returns this flag, and nothing is printed on this path before the dialog closes.
    printChosen_ = true;
    saveFastBoxes();
    accept();
}

void frmPrintOptions::cmdCancel_Click() { reject(); }

// Cancel and Escape both arrive here. abort tells the run to stop, and the Fast boxes are kept all
// the same.
void frmPrintOptions::reject()
{
    run_.abort = true;
    saveFastBoxes();
    QDialog::reject();
}

// Closing by the window frame counts as cancelling, so it sets the same flag and keeps the same
// boxes.
void frmPrintOptions::closeEvent(QCloseEvent* e)
{
    run_.abort = true;
    saveFastBoxes();
    QDialog::closeEvent(e);
}

void frmPrintOptions::keyPressEvent(QKeyEvent* e)
{
    // Alt with a caption's letter reaches its choice however the window was opened.
    if (e->modifiers() == Qt::AltModifier && mdlControlManager::RunMnemonic(this, e->key()))
        return;
    QDialog::keyPressEvent(e);
}

// Sees the events of the push buttons and the number boxes before they do; returning true ends the
// event here.
bool frmPrintOptions::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button->isEnabled()) {
                // The key is used up by this click, so the dialog does not get it as well.
                button->click();
                return true;
            }
            return QDialog::eventFilter(watched, e);
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // The base class is not asked, as the arrows have no other use in a one-line box.
            arrow(static_cast<QLineEdit*>(watched), key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    // Entering a margin box is enough to mark the count as doubtful, whether or not anything is
    // typed; countPages clears the mark.
    if (e->type() == QEvent::FocusIn)
        for (int i = 0; i < 4; ++i)
            if (watched == txtMargin[i])
                settingsEdited_ = true;
    return QDialog::eventFilter(watched, e);
}

// Runs the dialog modally on the caller's run. The changes stay in run whatever the answer, so
// false must be taken as no print.
bool frmPrintOptions::Ask(GridPrintRun& run)
{
    // Without a QApplication no window can be shown; the print then goes ahead with the settings
    // as they are.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    frmPrintOptions w(run, QApplication::activeWindow());
    w.exec();
    return w.printChosen_ && !run.abort;
}

void InstallGridPrint()
{
    // Ask and ShowPrintProgress go in as callbacks, so PrintGridJob gets its dialog and progress
    // display from here; its result goes back to whoever asked for the print.
    sd::gridprint::setHandler([](const sd::gridprint::GridPrintJob& job) { return PrintGridJob(job, frmPrintOptions::Ask, ShowPrintProgress); });
}

}  // namespace printing

/*
 * Builds the window common to the VAT returns and runs its Refresh, Save and workbook commands,
 * leaving the figures to virtual methods of the derived return. The constructor only creates the
 * controls; the derived constructor adds its own pages and registers its fields with keep(), then
 * calls finish(), which appends the shared pages, lays the window out and installs the key
 * filters. Refresh loads the stored scheme, lets fillSteps() read the books over it and then works
 * out the tax. The enabled state of the buttons is the shared lock: the commands, the function
 * keys and closeEvent all test it.
 */
#include "vat/window/VatReturnFrame.h"

#include "core/ReportPeriod.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"
#include "platform/Tray.h"
#include "reports/statements/StatementKit.h"
#include "vat/engine/VatSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace vat {

using sdui::named;

namespace {

// Gives the cell's item, making an empty one where the grid has none, so callers can write to the
// result without a null test. The grid owns the item after setItem.
QTableWidgetItem* item(QTableWidget* grid, int row, int col)
{
    QTableWidgetItem* it = grid->item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        grid->setItem(row, col, it);
    }
    return it;
}

}  // namespace

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab turn the return's pages while the focus is in its window; the main
// window's work area, which watches the whole program for them, would go to the next window. So
// they are watched on the program too, and this watcher, put in after the work area's, sees them
// first.
class PageKeys : public QObject {
public:
    PageKeys(QWidget* window, QTabWidget* pages) : QObject(window), window_(window), pages_(pages)
    {
        // Qt runs the filter installed last first, so the moment this object is created decides
        // whether it gets the key ahead of the work area.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Qt usually reports Shift+Tab as Key_Backtab, so both key codes are accepted here and
        // either Backtab or the Shift modifier means backwards below.
        if (!(k->modifiers() & Qt::ControlModifier) || (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab))
            return false;
        const QWidget* f = QApplication::focusWidget();
        // Keys pressed while the focus is elsewhere, or while there are no pages, go on to the
        // other filters.
        if (!f || (f != window_ && !window_->isAncestorOf(f)) || pages_->count() == 0)
            return false;
        const int step = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier) ? -1 : 1;
        // Skips disabled and hidden pages and wraps at both ends. Adding the count keeps the sum
        // from going negative: with 12 pages, page 0 current and step -1, the first try is (0 - 1
        // + 12) % 12 = 11. The last try is the current page itself.
        for (int i = 1; i <= pages_->count(); ++i) {
            const int page = (pages_->currentIndex() + step * i + pages_->count()) % pages_->count();
            if (pages_->isTabEnabled(page) && pages_->isTabVisible(page)) {
                pages_->setCurrentIndex(page);
                break;
            }
        }
        // The key is used up even when no other page could be opened, so it does not turn the main
        // window's windows instead.
        return true;
    }

private:
    QWidget* window_;
    QTabWidget* pages_;
};

}  // namespace

// Creates the controls without placing them: a layout comes only with finish(), and the two grids
// are moved to their pages later. It is protected because a return must add its pages between this
// constructor and finish().
VatReturnFrame::VatReturnFrame(const char* objectName, const QString& caption)
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    dtpFrom = named(new QDateEdit(this), "dtpFrom");
    dtpTo = named(new QDateEdit(this), "dtpTo");
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
        d->setCalendarPopup(true);
    }
    // The period starts as the whole month of the working date, or of today when no valid working
    // date is set.
    const Period month = MonthOf(AppState.gdtAppDate.isValid() ? AppState.gdtAppDate : QDate::currentDate());
    dtpFrom->setDate(month.from);
    dtpTo->setDate(month.to);
    cboVATScheme = named(new QComboBox(this), "cboVATScheme");
    cboVATScheme->setEditable(true);
    // Puts the text in the edit field only; it adds no entry to the list.
    cboVATScheme->setEditText(QString::fromLatin1(kDefaultScheme));
    cboVATScheme->setMinimumWidth(160);
    tabMain = named(new QTabWidget(this), "tabMain");
    cmdSave = sdui::button(this, "cmdSave", QStringLiteral("Save as [F5]"));
    cmdREfresh = sdui::button(this, "cmdREfresh", QStringLiteral("Refresh[F8]"));
    cmdPrint = sdui::button(this, "cmdPrint", QStringLiteral("&Excel[F6]"));
    cmdClose = sdui::button(this, "cmdClose", QStringLiteral("&Close"));
    connect(cmdSave, &QPushButton::clicked, this, &VatReturnFrame::cmdSave_Click);
    connect(cmdREfresh, &QPushButton::clicked, this, &VatReturnFrame::cmdREfresh_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &VatReturnFrame::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (cmdClose->isEnabled())
            close();
    });
    buildTaxPayGrid();
    msgPaymentDetails = named(new QTableWidget(1, 4, this), "msgPaymentDetails");
    msgPaymentDetails->setHorizontalHeaderLabels(
        {QStringLiteral("No & Date of Chalan/DD/Cheque  "), QStringLiteral("Amount    "), QStringLiteral("Name of Bank / Treasury "), {}});
    // The editor is a child of the viewport, not of the grid, so its position is in the same
    // coordinates as the cells and it is clipped at the heading.
    txtPaymentFloat = named(new QLineEdit(msgPaymentDetails->viewport()), "txtPaymentFloat");
    handFilled(msgPaymentDetails, txtPaymentFloat);
}

VatReturnFrame::~VatReturnFrame()
{
    // The child controls still exist at this point; QWidget's own destructor deletes them after
    // this body has run.
    mdlControlManager::DetachWindowHandlers(this);
}

// Fills the fixed captions in column 0 and connects the one floating editor that serves the
// amounts in column 1. The grid's own editing is off, so amounts are typed only through
// txtNavTabE.
void VatReturnFrame::buildTaxPayGrid()
{
    msgTaxPayDetails = named(new QTableWidget(kTaxPayRows, 2, this), "msgTaxPayDetails");
    msgTaxPayDetails->horizontalHeader()->hide();
    msgTaxPayDetails->verticalHeader()->hide();
    // Integer division drops the fraction: 7000 / 15 gives 466 pixels and 2200 / 15 gives 146.
    msgTaxPayDetails->setColumnWidth(0, 7000 / kTwipsPerPixel);
    msgTaxPayDetails->setColumnWidth(1, 2200 / kTwipsPerPixel);
    msgTaxPayDetails->setWordWrap(true);
    msgTaxPayDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList captions = TaxPayCaptions();
    for (int r = 0; r < kTaxPayRows; ++r) {
        item(msgTaxPayDetails, r, 0)->setText(captions[r]);
        // Called only to create the amount item. Form 10's fillSteps() uses item(row, 1) without a
        // null test, so these items must exist from the start.
        item(msgTaxPayDetails, r, 1);
        // The two rows that only head a section get the button colour in both columns.
        if (r == 0 || r == kTaxPayOutputHeadRow)
            for (int c = 0; c < 2; ++c)
                item(msgTaxPayDetails, r, c)->setBackground(QApplication::palette().button());
    }
    msgTaxPayDetails->resizeRowsToContents();
    // Must follow resizeRowsToContents, which would undo it. Row 6 gets at least 500 / 15 = 33
    // pixels and keeps a greater height if its text needs one.
    msgTaxPayDetails->setRowHeight(6, std::max(msgTaxPayDetails->rowHeight(6), 500 / kTwipsPerPixel));
    txtNavTabE = named(new QLineEdit(msgTaxPayDetails->viewport()), "txtNavTabE");
    txtNavTabE->hide();
    mdlControlManager::AcceptPlainNumbers(txtNavTabE);
    connect(msgTaxPayDetails, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { taxCellEntered(row, col); });
    // Every change typed is in the cell at once, and the net tax follows it.
    connect(txtNavTabE, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes from typing only, not from setText, so loading a cell's text into the
        // editor does not run this. A negative row means no cell is being edited.
        const int row = GridCellEditor::EditingRow(msgTaxPayDetails);
        if (row < 0)
            return;
        item(msgTaxPayDetails, row, 1)->setText(text);
        CalculateTax();
    });
    // Scrolling closes the open editor instead of carrying it along with the rows.
    connect(msgTaxPayDetails->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { GridCellEditor::MoveEditor(msgTaxPayDetails, GridCellEditor::LeaveCell, {}); });
}

// Runs for each change of the current cell. The editor is closed first, whatever the new cell is,
// and opened again only in the amount column below the heading in row 0. The editor list has one
// entry per column, and its null entry leaves column 0 without an editor.
void VatReturnFrame::taxCellEntered(int row, int col)
{
    GridCellEditor::MoveEditor(msgTaxPayDetails, GridCellEditor::LeaveCell, {});
    if (taxPayEditor_ && row > 0 && col == 1)
        GridCellEditor::MoveEditor(msgTaxPayDetails, GridCellEditor::EnterCell, {nullptr, txtNavTabE});
}

void VatReturnFrame::handFilled(QTableWidget* grid, QLineEdit* editor, bool addRows, int firstRow)
{
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    editor->hide();
    GridCellEditor::Options o;
    o.addRowAtEnd = addRows;
    o.allowRemoveRow = false;
    GridCellEditor::SetOptions(grid, o);
    // The callback is asked by row: an empty list makes the rows above firstRow read-only, and the
    // others get the same editor in each column. With firstRow 1, as for Form 10's special rebate
    // grid, row 0 cannot be typed in. The column count is read at the call, not when the grid is
    // set up.
    GridCellEditor::Attach(grid, [grid, editor, firstRow](int row) {
        return row < firstRow ? GridCellEditor::Editors() : GridCellEditor::Editors(grid->columnCount(), editor);
    });
}

// Row 0 of the table holds the captions and becomes the header, so table row r lands in grid row r
// - 1: a table of 8 rows fills 7 grid rows, and its cell (3, 2) goes to (2, 2). Earlier contents
// are dropped.
void VatReturnFrame::showTable(QTableWidget* grid, const reports::ReportTable& table)
{
    grid->clear();
    grid->setColumnCount(table.columnCount());
    grid->setRowCount(table.rowCount() - 1);
    QStringList captions;
    for (int c = 0; c < table.columnCount(); ++c)
        captions << table.caption(c);
    grid->setHorizontalHeaderLabels(captions);
    for (int r = 1; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c) {
            auto* it = new QTableWidgetItem(table.text(r, c));
            // Leaving out the editable flag is what makes the cell read-only; it can still be
            // selected.
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (table.column(c).align == u'>')
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (table.style(r, c).bold.value_or(false)) {
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
            }
            grid->setItem(r - 1, c, it);
        }
}

// Call it after showTable(), which sets the row and column counts; the limits tested here skip
// whatever the grid does not have yet.
void VatReturnFrame::layOutLoadGrids(QTableWidget* sales, QTableWidget* purchases, int purchaseHeading)
{
    const auto twips = [](int t) { return t / kTwipsPerPixel; };
    // The form's row 0 is the grid's heading; its rows 1, 2, 5, 6 and 7 are the grid's 0 .. 6.
    sales->horizontalHeader()->setMinimumHeight(twips(690));
    static const int salesWidths[] = {1750, 1275, 1140, 600, 975, 870, 750, 975, 990};
    for (int c = 0; c < 9 && c < sales->columnCount(); ++c)
        sales->setColumnWidth(c, twips(salesWidths[c]));
    // The pairs are grid row and height in twips: 500 gives 33 pixels and 800 gives 53. Grid row 4
    // is the taller one.
    for (const auto& [row, height] : {std::pair{0, 500}, {1, 500}, {5, 500}, {6, 500}, {4, 800}})
        if (row < sales->rowCount())
            sales->setRowHeight(row, twips(height));
    static const int purchaseWidths[] = {870, 1275, 1320, 1005, 855, 960, 1215, 1060};
    // The widths start at column 1, hence c - 1; column 0 keeps the width it has.
    for (int c = 1; c <= 8 && c < purchases->columnCount(); ++c)
        purchases->setColumnWidth(c, twips(purchaseWidths[c - 1]));
    if (purchases->columnCount() > 9)
        purchases->setColumnHidden(9, true);
    if (purchaseHeading > 0)
        purchases->horizontalHeader()->setMinimumHeight(twips(purchaseHeading));
}

// The derived constructor calls this once, after its last addTab and keep(). A field kept later
// would miss the multi-line wiring, and a page added later would stand after the office page.
void VatReturnFrame::finish()
{
    tabMain->addTab(enclosuresPage(), QStringLiteral("Enclosures"));
    tabMain->addTab(declarationPage(), QStringLiteral("Declaration"));
    tabMain->addTab(sealPage(), QStringLiteral(".Seal"));
    tabMain->addTab(officePage(), QStringLiteral("10.Office"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("From"), this));
    top->addWidget(dtpFrom);
    top->addWidget(new QLabel(QStringLiteral("To"), this));
    top->addWidget(dtpTo);
    top->addWidget(new QLabel(QStringLiteral("Scheme"), this));
    top->addWidget(cboVATScheme);
    top->addStretch();
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(tabMain, 1);
    all->addLayout(sdui::buttonRow({cmdSave, cmdREfresh, cmdPrint, cmdClose}));
    // Connected after the pages are in, so that adding them does not call tabOpened().
    connect(tabMain, &QTabWidget::currentChanged, this, [this](int index) { tabOpened(index); });
    mdlControlManager::WireEntryControls(this);
    for (QWidget* f : fields_)
        if (auto* box = qobject_cast<QPlainTextEdit*>(f))
            mdlControlManager::WireMultilineBox(box, 4);
    // The tax-payment editor moves by its own rows: its keys come here before the entry wiring's.
    txtNavTabE->installEventFilter(this);
    // The window is its parent and deletes it, which also removes it from the application's
    // filters.
    new PageKeys(this, tabMain);
    mdlControlManager::ApplyWindowStyle(this);
    tabMain->setCurrentIndex(0);
    resize(1100, 640);
}

QWidget* VatReturnFrame::page(int index) { return tabMain->widget(index); }

QLabel* VatReturnFrame::rulesHeading(QWidget* page)
{
    auto* heading = named(new QLabel(RulesHeading(AppState.gstrCompanyState), page), "lblHeading1");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QPlainTextEdit* VatReturnFrame::multiLineBox(QWidget* page, const char* name)
{
    auto* b = named(new QPlainTextEdit(page), name);
    b->setTabChangesFocus(true);
    b->setMaximumHeight(60);
    return b;
}

// Reads the company before touching a box, so if the read throws, the boxes keep their text; the
// caller catches it. An invalid working date leaves the date box empty.
Dealer VatReturnFrame::fillDealer(QLineEdit* name, QPlainTextEdit* address, QLineEdit* date, QLineEdit* tin)
{
    const Dealer d = ReadDealer(sd::gcnCompany());
    name->setText(d.name);
    address->setPlainText(d.address);
    date->setText(AppState.gdtAppDate.toString(QStringLiteral("dd-MMM-yyyy")));
    tin->setText(d.tin);
    return d;
}

QWidget* VatReturnFrame::enclosuresPage()
{
    auto* p = new QWidget;
    auto* g = new QGridLayout(p);
    auto* paid = new QLabel(QStringLiteral("Details Of Payment:"), p);
    g->addWidget(paid, 0, 0);
    // The grid was made as a child of the frame in the constructor and is moved to this page here.
    msgPaymentDetails->setParent(p);
    g->addWidget(msgPaymentDetails, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("ENCLOSERS ATTACHED"), p), 0, 1);
    lstEnclosers = named(new QListWidget(p), "lstEnclosers");
    // A click turns one line on or off without clearing the others. The selection is the only
    // record of what is enclosed, and Form 10 reads it for the workbook.
    lstEnclosers->setSelectionMode(QAbstractItemView::MultiSelection);
    lstEnclosers->addItems(Enclosures());
    lstEnclosers->setWordWrap(true);
    g->addWidget(lstEnclosers, 1, 1);
    g->setColumnStretch(1, 1);
    return p;
}

QWidget* VatReturnFrame::declarationPage()
{
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    lblDeclaration1 = named(new QLabel(QString::fromUtf8(kDeclaration1), p), "lblDeclaration1");
    lblDeclaration2 = named(new QLabel(Declaration2(AppState.gstrCompanyState), p), "lblDeclaration2");
    lblDeclaration3 = named(new QLabel(QString::fromUtf8(kDeclaration3), p), "lblDeclaration3");
    for (QLabel* l : {lblDeclaration1, lblDeclaration2, lblDeclaration3}) {
        l->setWordWrap(true);
        // Plain text keeps the label from taking characters such as < in the wording for markup.
        l->setTextFormat(Qt::PlainText);
        v->addWidget(l);
    }
    v->addStretch();
    return p;
}

QWidget* VatReturnFrame::sealPage()
{
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    for (const char* line : {"ACKNOWLEDGEMENT",
                             "The undersigned acknowledges having received the original of this return on the date "
                             "mentioned below.",
                             "Date of receipt of return.          Seal          Signature of the receiving officer."}) {
        auto* l = new QLabel(QString::fromLatin1(line), p);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addStretch();
    return p;
}

QWidget* VatReturnFrame::officePage()
{
    auto* p = new QWidget;
    auto* v = new QVBoxLayout(p);
    for (const char* line : {"FOR OFFICE USE", "[Counterfoil to be issued to the dealer within 15 days of the filing of returns]",
                             "1. Date of filling of return: [Counterfoil to be issued to the dealer within 15 days)",
                             "2. Whether return accepted/ found defective:", "3. If the return is defective, defects in.",
                             "4. Date of issue of notice:", "5. Date of compliance :",
                             "6. State whether revised return filed and if so details:",
                             "7. Details of payments (of additional demand):",
                             "8. Signature of the official making data entry", "9. Signature of the assessing authority"})
        v->addWidget(new QLabel(QString::fromLatin1(line), p));
    v->addStretch();
    return p;
}

Period VatReturnFrame::period() const { return {dtpFrom->date(), dtpTo->date()}; }

// A second field kept under the same key replaces the first, and only the later one is then filled
// and saved.
void VatReturnFrame::keep(const QString& key, QWidget* field) { fields_.insert(key, field); }

// A null field, or one of another type, gives empty text. cmdSave_Click relies on this: a saved
// key with no field kept for it is stored empty instead of failing.
QString VatReturnFrame::fieldText(const QWidget* field)
{
    if (auto* e = qobject_cast<const QLineEdit*>(field))
        return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(field))
        return p->toPlainText();
    return {};
}

// Setting the text from code does not send textEdited, so stored values keep their letter case and
// start no calculation.
void VatReturnFrame::setFieldText(QWidget* field, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(field))
        p->setPlainText(text);
}

void VatReturnFrame::upperCase(QLineEdit* box)
{
    connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // setText moves the cursor to the end, so its place is put back. Typing b between A and C
        // gives AbC with the cursor at 2; the box becomes ABC with the cursor still at 2.
        const int at = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(at);
    });
}

// A stored value goes to a field if its key is both kept and in savedKeys(); otherwise it goes to
// the tax-payment rows listed under that key. Keys that match neither are passed over, and fields
// with no stored value keep their text. A failed read is told to the user and the method returns
// normally.
void VatReturnFrame::FillSchemeValues(const QString& scheme)
{
    try {
        for (const auto& [key, value] : SchemeValues(sd::gcnCompany(), scheme)) {
            if (QWidget* f = fields_.value(key); f && savedKeys().contains(key)) {
                setFieldText(f, value);
                continue;
            }
            for (const auto& [cellKey, row] : savedCells())
                if (cellKey == key)
                    item(msgTaxPayDetails, row, 1)->setText(value);
        }
    } catch (const std::exception& e) {
        reports::statements::Tell(e);
    }
}

void VatReturnFrame::cmdSave_Click()
{
    // F5 calls this method directly, without the button, so the button's state has to be tested
    // here.
    if (!cmdSave->isEnabled())
        return;
    QVector<std::pair<QString, QString>> values;
    for (const QString& key : savedKeys())
        values.push_back({key, fieldText(fields_.value(key))});
    for (const auto& [key, row] : savedCells())
        values.push_back({key, StoredCell(item(msgTaxPayDetails, row, 1)->text())});
    try {
        SaveScheme(sd::gcnCompany(), cboVATScheme->currentText(), values);
    } catch (const std::exception& e) {
        reports::statements::Tell(e);
        // Save stays enabled after a failure, so the user can try again; after success it is
        // turned off until Refresh or a tax calculation enables it.
        return;
    }
    cmdSave->setEnabled(false);
}

// Holds all four commands at once while the books are read. closeEvent() also reads cmdClose, so
// this keeps the window open too.
void VatReturnFrame::setButtons(bool enabled)
{
    for (QPushButton* b : {cmdSave, cmdPrint, cmdREfresh, cmdClose})
        b->setEnabled(enabled);
}

void VatReturnFrame::cmdREfresh_Click()
{
    if (!cmdREfresh->isEnabled())
        return;
    // Both tests come before anything is disabled or changed, so a refused period leaves the
    // return as it was, with the focus on the from date.
    if (!period().valid()) {
        sd::ShowInfo(QString::fromLatin1(kDatesWrong));
        dtpFrom->setFocus();
        return;
    }
    if (const QString refused = mdlMain::ReportPeriodRefusal(period().from, period().to); !refused.isEmpty()) {
        sd::ShowInfo(refused);
        dtpFrom->setFocus();
        return;
    }
    setButtons(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The stored values go in first so that figures read from the books replace them where both
    // write to the same place, as with Form 10's output tax cell.
    FillSchemeValues(cboVATScheme->currentText());
    fillSteps();
    QApplication::restoreOverrideCursor();
    setButtons(true);
    // Needs the totals that fillSteps() has just set, so it comes after it.
    CalculateTax();
    cmdSave->setEnabled(true);
    // Most of the return lies on other pages: the window says it read the books.
    Module2::ShowTrayInfo(QStringLiteral("Refresh"), QStringLiteral("%1 is filled from the books for %2 to %3.")
                                                          .arg(windowTitle(), period().from.toString(QStringLiteral("dd-MMM-yyyy")),
                                                               period().to.toString(QStringLiteral("dd-MMM-yyyy"))));
}

void VatReturnFrame::cmdPrint_Click()
{
    if (!cmdPrint->isEnabled())
        return;
    // Turned off so that another F6 during the export does nothing. The override cursor is a
    // stack, so the set below needs its matching restore.
    cmdPrint->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    writeWorkbook();
    QApplication::restoreOverrideCursor();
    cmdPrint->setEnabled(true);
}

// The page is found by its caption, since the number of pages before it depends on the return.
// Changing the caption in finish() means changing it here. A return that overrides this passes on
// the captions it does not handle.
void VatReturnFrame::tabOpened(int index)
{
    if (tabMain->tabText(index) == QLatin1String("Enclosures")) {
        msgPaymentDetails->setFocus();
        msgPaymentDetails->setCurrentCell(0, 0);
    }
}

bool VatReturnFrame::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtNavTabE && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The row is read before the editor closes, because afterwards there is no row being
            // edited to ask for.
            const int row = GridCellEditor::EditingRow(msgTaxPayDetails);
            const int to = TaxPayMove(k->modifiers() & Qt::ShiftModifier, row);
            GridCellEditor::MoveEditor(msgTaxPayDetails, GridCellEditor::LeaveCell, {});
            // Setting the cell that is already current sends no currentCellChanged, so the editor
            // is reopened directly; in the other case the signal opens it.
            if (to == row)
                taxCellEntered(row, 1);
            else
                msgTaxPayDetails->setCurrentCell(to, 1);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Gets only the keys that the focused control did not use. The function keys call the same methods
// as the buttons, and those check the enabled state themselves.
void VatReturnFrame::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F10:
        if (dtpFrom->isEnabled() && dtpFrom->isVisible())
            dtpFrom->setFocus();
        return;
    case Qt::Key_F5:
        cmdSave_Click();
        return;
    case Qt::Key_F6:
        cmdPrint_Click();
        return;
    case Qt::Key_F8:
        cmdREfresh_Click();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void VatReturnFrame::closeEvent(QCloseEvent* e)
{
    // The books are being read: the window stays until Refresh is done.
    if (!cmdClose->isEnabled()) {
        // The close button's enabled state serves as the busy flag, so closing by the title bar is
        // refused as well.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

}  // namespace vat

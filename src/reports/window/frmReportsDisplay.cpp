/*
 * Shows a report in a grid while its rows are still being read, and offers printing, export, mail
 * and search once it is whole. ReportFill does the reading and reports through four callbacks:
 * first page, more rows, finished and failed; the model asks it for further rows through
 * moreWanted. DisplayOptions chooses between the reports and the accounts form of the same window.
 * Toolbar buttons and the export menu meet in tlbMainButtonClick, which picks the action by a key
 * string. shown_ and the state of fill_ together decide which outputs are enabled.
 */
#include "reports/window/frmReportsDisplay.h"

#include "core/AppState.h"
#include "core/reports/GridWorkbook.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WorkArea.h"
#include "core/ui/frmInitialize.h"
#include "platform/Messages.h"
#include "reports/window/ReportFill.h"
#include "reports/window/ReportModel.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace reportwin {

namespace {

// A rule is a run of underscores as long as the widest column; cut to its column it is a line,
// never a line ending in "...".
class RuleCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call fills option->text from the model, so the rule test has to follow it.
        // Other cells keep the elide mode they were given.
        QStyledItemDelegate::initStyleOption(option, index);
        if (mdlReports::IsRuleText(option->text))
            option->textElideMode = Qt::ElideNone;
    }
};

}  // namespace

// The reports form: search and mail have buttons of their own, and Excel is a plain button without
// a menu.
DisplayOptions DisplayOptions::Reports()
{
    DisplayOptions o;
    o.windowClass = QStringLiteral("frmReportsDisplay");
    o.exportCaption = QStringLiteral("Excel   ");
    o.fitCaption = QStringLiteral("Fit To Screen");
    o.search = true;
    o.email = true;
    o.sayWhenEmpty = true;
    return o;
}

// The accounts form: the export button carries a menu, which is the way to the PDF export, and the
// grid uses the Accounts style.
DisplayOptions DisplayOptions::Accounts()
{
    DisplayOptions o;
    o.windowClass = QStringLiteral("frmAccDisplay");
    o.exportCaption = QStringLiteral("Export");
    o.fitCaption = QStringLiteral("Fit to Screen");
    o.exportMenu = true;
    o.advanced = true;
    o.style = reports::GridStyle::Accounts;
    return o;
}

namespace {

// A caption with the letter Alt takes marked before it.
QString marked(const QString& caption, QChar letter)
{
    // The first match counts, and case matters: "Excel" with x becomes "E&xcel", and "Refresh"
    // with R becomes "&Refresh". A caption without the letter is returned unchanged and gets no
    // Alt key.
    const qsizetype at = caption.indexOf(letter);
    return at < 0 ? caption : QString(caption).insert(at, u'&');
}

}  // namespace

frmReportsDisplay::frmReportsDisplay(const DisplayOptions& options, QWidget* parent)
    : QWidget(parent), options_(options), model_(new ReportModel(this))
{
    sd::ui::FillWorkAreaWhenShown(this);
    setObjectName(options_.windowClass);
    setWindowTitle(QStringLiteral("Accounts Display"));
    // The window deletes itself once closed, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);

    // Made before the toolbar and search box because isFilling() reads fill_ without a null check.
    // The callbacks hold this window's address, so the fill must be abandoned before the window
    // goes.
    fill_ = new ReportFill({[this](auto t) { onFirstPage(std::move(t)); }, [this](auto rows) { onMorePages(std::move(rows)); },
                            [this](auto t) { onFinished(std::move(t)); }, [this](const QString& m) { onFailed(m); }},
                           this);

    auto* lay = new QVBoxLayout(this);
    buildToolbar();
    lay->addWidget(tlbMain);
    buildSearch();
    lay->addWidget(Search);

    msgDetails = new QTableView(this);
    msgDetails->setObjectName(QStringLiteral("msgDetails"));
    msgDetails->setModel(model_);
    msgDetails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgDetails->setSelectionMode(QAbstractItemView::SingleSelection);
    msgDetails->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control and does not step through the cells.
    msgDetails->setTabKeyNavigation(false);
    msgDetails->setWordWrap(false);
    msgDetails->setItemDelegate(new RuleCells(msgDetails));
    msgDetails->verticalHeader()->hide();
    // Fixed keeps the header from sizing rows itself; heights come from applyRowHeights.
    msgDetails->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    msgDetails->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    msgDetails->horizontalHeader()->setHighlightSections(false);
    // A saved or reported width as narrow as a few pixels is kept as it is.
    msgDetails->horizontalHeader()->setMinimumSectionSize(1);
    lay->addWidget(msgDetails, 1);
    // Rows arrive in pages, so heights are set for the newly inserted range alone and earlier rows
    // are not gone over again.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        applyRowHeights(first, last);
    });
    connect(model_, &ReportModel::moreWanted, this, [this](int rows) { fill_->want(rows + 1); });
    // The view's row numbers are not the table's: tableRow converts them before OpenRow, here and
    // for Enter in eventFilter.
    connect(msgDetails, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { OpenRow(ReportModel::tableRow(i.row()), i.column()); });

    mdlControlManager::ApplyWindowStyle(this);
    for (QDateEdit* d : {dtpFrom, DtpTo})
        d->setDate(AppState.gdtAppDate);
    // Comes after the controls are built, since it installs event filters on the search box, the
    // date box and the grid.
    wireKeys();
    resize(1000, 600);
}

// closeEvent abandons the fill too, but a window can be destroyed without being closed, for
// instance by its parent. After a normal close abandon() therefore runs twice and must allow for
// that.
frmReportsDisplay::~frmReportsDisplay()
{
    mdlControlManager::DetachWindowHandlers(this);
    fill_->abandon();
}

void frmReportsDisplay::buildToolbar()
{
    tlbMain = new QWidget(this);
    tlbMain->setObjectName(QStringLiteral("tlbMain"));
    auto* bar = new QHBoxLayout(tlbMain);
    bar->setContentsMargins(0, 0, 0, 0);
    // Makes one button and names it "cmd" plus its key. tlbMainButtonClick finds the button again
    // by that name, so the name and the key must change together.
    auto button = [&](const QString& key, const QString& caption, QChar letter, bool checkable = false) {
        auto* b = new QToolButton(tlbMain);
        b->setObjectName(QStringLiteral("cmd") + key);
        b->setProperty("Key", key);
        b->setText(marked(caption, letter));
        b->setCheckable(checkable);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The button can be reached with Tab, but a mouse click does not take the focus from the
        // control in use.
        b->setFocusPolicy(Qt::TabFocus);
        bar->addWidget(b);
        // key is a reference to the caller's temporary string, so the handler keeps its own copy.
        connect(b, &QToolButton::clicked, this, [this, key] { tlbMainButtonClick(key); });
        return b;
    };
    cmdDayBook = button(QStringLiteral("DayBook"), QStringLiteral("DayBook"), u'B');
    cmdRefresh = button(QStringLiteral("Refresh"), QStringLiteral("Refresh"), u'R');
    cmdDetail = button(QStringLiteral("Detail"), QStringLiteral("Detail"), u'D', true);
    cmdPrint = button(QStringLiteral("Print"), QStringLiteral("Print"), u'P');
    // One letter a button, the one its caption shows: E is Email's, so the workbook is "E&xcel", as
    // in every other window that exports one.
    cmdExcel = button(QStringLiteral("Excel"), options_.exportCaption, u'x');
    cmdAdvanced = button(QStringLiteral("Advanced"), QStringLiteral("Advanced"), u'A', true);
    cmdFittoscreen = button(QStringLiteral("Fittoscreen"), options_.fitCaption, u'F');
    cmdSearchShow = button(QStringLiteral("Search"), QStringLiteral("Search"), u'S');
    cmdEmail = button(QStringLiteral("Email"), QStringLiteral("Email"), u'E');
    if (options_.exportMenu) {
        mnuExport = new QMenu(cmdExcel);
        mnuExcel = mnuExport->addAction(QStringLiteral("&Excel"));
        mnuMail = mnuExport->addAction(QStringLiteral("&Mail"));
        mnuPDF = mnuExport->addAction(QStringLiteral("&PDF"));
        connect(mnuExcel, &QAction::triggered, this, [this] { tlbMainButtonClick(QStringLiteral("Excel")); });
        connect(mnuPDF, &QAction::triggered, this, [this] { tlbMainButtonClick(QStringLiteral("PDF")); });
        cmdExcel->setMenu(mnuExport);
        // The button has two parts: its face still exports the workbook directly, and the arrow
        // opens the menu.
        cmdExcel->setPopupMode(QToolButton::MenuButtonPopup);
    }
    cmdAdvanced->setVisible(false);
    cmdSearchShow->setVisible(options_.search);
    cmdEmail->setVisible(options_.email);
    bar->addSpacing(12);
    Text1 = new QLabel(QStringLiteral("Fr&om:"), tlbMain);
    Text1->setObjectName(QStringLiteral("Text1"));
    dtpFrom = new QDateEdit(tlbMain);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    Text2 = new QLabel(QStringLiteral("&To:"), tlbMain);
    Text2->setObjectName(QStringLiteral("Text2"));
    DtpTo = new QDateEdit(tlbMain);
    DtpTo->setObjectName(QStringLiteral("DtpTo"));
    for (QDateEdit* d : {dtpFrom, DtpTo})
        d->setCalendarPopup(true);
    // With the label as buddy, Alt+O goes to the From date and Alt+T to the To date.
    Text1->setBuddy(dtpFrom);
    Text2->setBuddy(DtpTo);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, dtpFrom, Text2, DtpTo})
        bar->addWidget(w);
    bar->addStretch(1);
    showToolbarOf(QString());
}

// The search box is built hidden. The Search button or Ctrl+F brings it up, and its own Close
// button is kept apart from closing the window.
void frmReportsDisplay::buildSearch()
{
    Search = new QGroupBox(QStringLiteral("Search"), this);
    Search->setObjectName(QStringLiteral("Search"));
    auto* row = new QHBoxLayout(Search);
    Label1 = new QLabel(QStringLiteral("Search Strin&g:"), Search);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtSearch = new QLineEdit(Search);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    Label1->setBuddy(txtSearch);
    cmdSearch = new QPushButton(QStringLiteral("Search"), Search);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    // Not "cmdClose": this one closes the search box, not the window.
    cmdClose = new QPushButton(QStringLiteral("C&lose"), Search);
    cmdClose->setObjectName(QStringLiteral("cmdCloseSearch"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, txtSearch, cmdSearch, cmdClose})
        row->addWidget(w);
    row->addStretch(1);
    connect(cmdSearch, &QPushButton::clicked, this, &frmReportsDisplay::cmdSearchClick);
    connect(cmdClose, &QPushButton::clicked, this, &frmReportsDisplay::cmdCloseClick);
    Search->setVisible(false);
}

void frmReportsDisplay::wireKeys()
{
    // Qt calls the event filter installed last first. The filters below must therefore follow this
    // call to see a key before the entry wiring does.
    mdlControlManager::WireEntryControls(this);
    // Installed after the entry wiring, so that Enter in the search box searches.
    txtSearch->installEventFilter(this);
    dtpFrom->installEventFilter(this);
    msgDetails->installEventFilter(this);
    // Key presses reach the table itself while mouse presses reach its viewport, so both need the
    // filter.
    msgDetails->viewport()->installEventFilter(this);
    // Ctrl+F searches both displays, the accounts display too, which shows no Search button.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    // The shortcut works while the focus is inside this window, so two open displays do not
    // compete for the same keys.
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        // The first Ctrl+F opens the box and the next one runs the search.
        if (Search->isVisible())
            cmdSearchClick();
        else if (options_.search)
            tlbMainButtonClick(QStringLiteral("Search"));
        else
            Search->setVisible(true);
        // refreshOutputButtons disables the box while a report is being read, and a disabled field
        // cannot take the focus.
        if (txtSearch->isEnabled() && txtSearch->isVisible())
            txtSearch->setFocus();
    });
}

// Returning true ends the event here, so neither the control nor a filter installed earlier sees
// it. The members compared below must exist by the time wireKeys installs this filter.
bool frmReportsDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
        if (watched == txtSearch && enter) {
            cmdSearchClick();
            return true;
        }
        // Enter does what a double click does. It is swallowed even with no current cell, so it
        // does not pass on to the table.
        if (watched == msgDetails && enter) {
            if (msgDetails->currentIndex().isValid())
                OpenRow(ReportModel::tableRow(msgDetails->currentIndex().row()), msgDetails->currentIndex().column());
            return true;
        }
        // Insert lowers the earliest date the From box accepts to 1 January 1900.
        if (watched == dtpFrom && k->key() == Qt::Key_Insert) {
            dtpFrom->setMinimumDate(QDate(1900, 1, 1));
            return true;
        }
    }
    // The right press is taken before the table sees it, so asking about the widths does not move
    // the current cell.
    if (watched == msgDetails->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        AskDefaultWidths();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmReportsDisplay::keyPressEvent(QKeyEvent* e)
{
    // Escape goes through close(), so the column layout is saved as with any other way of closing.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmReportsDisplay::closeEvent(QCloseEvent* e)
{
    SaveColumnLayout();
    fill_->abandon();
    progress_.reset();
    e->accept();
}

// Null until a report is shown, so callers must test the result.
reports::ReportTable* frmReportsDisplay::table() const { return shown_ ? model_->table() : nullptr; }

bool frmReportsDisplay::isFilling() const { return fill_->running(); }

void frmReportsDisplay::tlbMainButtonClick(const QString& key)
{
    // Not every key has a button: "PDF" comes from the export menu, so b is null and the action
    // runs without one.
    auto* b = tlbMain->findChild<QToolButton*>(QStringLiteral("cmd") + key);
    // The button waits while its action runs, and comes back whatever the action met.
    const bool wasEnabled = b && b->isEnabled();
    if (b)
        b->setEnabled(false);
    // A checkable button has already changed its state when clicked arrives, so a rerun after
    // Detail can read the new state.
    if (key == QLatin1String("DayBook") || key == QLatin1String("Refresh") || key == QLatin1String("Detail"))
        rerun();
    else if (key == QLatin1String("Advanced"))
        advanced();
    else if (key == QLatin1String("Fittoscreen"))
        mdlControlManager::FitGridColumns(msgDetails);
    else if (key == QLatin1String("Print"))
        printReport();
    else if (key == QLatin1String("Excel"))
        exportWorkbook();
    else if (key == QLatin1String("PDF"))
        exportPdf();
    else if (key == QLatin1String("Email"))
        emailReport();
    else if (key == QLatin1String("Search") && options_.search)
        Search->setVisible(true);
    if (b && wasEnabled)
        b->setEnabled(true);
    // Has the last word on the output buttons. If Refresh has started a new read, or Excel was
    // just enabled again above, they are set here by whether the report is whole.
    refreshOutputButtons();
}

void frmReportsDisplay::refreshOutputButtons()
{
    // What is printed, exported, mailed or searched is a whole report, never one still being read.
    const bool whole = shown_ && !isFilling();
    for (QToolButton* b : {cmdPrint, cmdExcel, cmdSearchShow})
        b->setEnabled(whole);
    // Mailing needs the mail-a-grid service, which its own window registers.
    cmdEmail->setEnabled(whole && sd::isWindowRegistered(QStringLiteral("SendReportEmail")));
    // Disabling the group disables the search field and buttons inside it as well.
    Search->setEnabled(whole);
}

}  // namespace reportwin

/*
 * Builds the four-page designer window and routes its clicks, keys and focus changes to the
 * methods that do the work. buildPages creates the controls and connects them, so it has to run
 * before anything touches a control. goToPage leaves a single page enabled, and the step buttons
 * follow from the page it sets. The grid cells hold the working state: floating editors write into
 * them, and text typed into the field grid passes through setFieldCell. eventFilter adds the
 * keyboard handling, default texts and value lists, and registerReportDesigner hands out one
 * window at a time.
 */
#include "reports/window/frmReportDesigner.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "reports/engine/designer/ReportPackage.h"
#include "reports/engine/designer/ReportStore.h"
#include "reports/window/QueryReport.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include "reports/window/frmReportDesignerParts.h"

namespace reportwin {

using namespace designerwin;

frmReportDesigner::frmReportDesigner(QWidget* parent) : QWidget(parent)
{
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("ReportDesigner"));
    // The control pointers have no value until buildPages has run, so goToPage and the two hide
    // calls must come after it.
    buildPages();
    goToPage(0);
    lblFilters->hide();
    msgwhere->hide();
    // The entry controls wear the focus colours; combos are not dropped down by it (New drops the
    // type list itself, and a grid's editor combo opening on every cell would hide the grid).
    focusLook_ = {txtReportName, txtHeading,       trvMain,          cboreportType,      txtFloat, txtFloatSubTotal,
                  lstSubTotalValue, cboFunction, dtpFrom, dtpTo, cbo, lstConditionValues};
    // Some of these controls already got this filter in buildPages. Qt keeps a filter object once
    // per watched object and only moves it to the front, so eventFilter still sees each event
    // once.
    for (QWidget* w : focusLook_)
        w->installEventFilter(this);
}

// The editor callbacks given to Attach capture this window. They are detached here, while the
// members they use (filters_ among them) still exist; Qt deletes the child grids only later, in
// the QWidget destructor.
frmReportDesigner::~frmReportDesigner()
{
    GridCellEditor::Detach(msgFields);
    GridCellEditor::Detach(msgwhere);
    GridCellEditor::Detach(msgSubTotal);
}

// Creates the pages in step order: 0 Report, 1 Report Area, 2 Field Selection, 3 Sub Total.
// goToPage and validate address pages by these indexes, so a page added or moved here changes
// their meaning. Signals are connected after all the controls exist, and the grid editors are
// attached last.
void frmReportDesigner::buildPages()
{
    auto* outer = new QVBoxLayout(this);
    sstMain = new QTabWidget(this);
    outer->addWidget(sstMain);

    // Report: the tree, the filters and the buttons.
    auto* p0 = new QWidget;
    auto* g0 = new QGridLayout(p0);
    trvMain = new QTreeWidget;
    trvMain->setHeaderHidden(true);
    trvMain->installEventFilter(this);
    g0->addWidget(trvMain, 0, 0, 6, 1);
    lblFilters = new QLabel(QStringLiteral("Fi&lters:"));
    g0->addWidget(lblFilters, 0, 1);
    msgwhere = new QTableWidget(0, 3);
    msgwhere->setHorizontalHeaderLabels({QStringLiteral("Fields"), QStringLiteral("Input"), QStringLiteral("Input")});
    msgwhere->verticalHeader()->hide();
    g0->addWidget(msgwhere, 1, 1, 1, 2);
    lblFilters->setBuddy(msgwhere);
    lblVchtype = new QLabel(QStringLiteral("&Voucher Type:"));
    lstVchtype = new QListWidget;
    lblVchtype->setBuddy(lstVchtype);
    lblItemClass = new QLabel(QStringLiteral("Item Cl&ass:"));
    lstItemClass = new QListWidget;
    lblItemClass->setBuddy(lstItemClass);
    g0->addWidget(lblVchtype, 2, 1);
    g0->addWidget(lstVchtype, 3, 1);
    g0->addWidget(lblItemClass, 2, 2);
    g0->addWidget(lstItemClass, 3, 2);
    for (QListWidget* l : {lstVchtype, lstItemClass})
        l->installEventFilter(this);
    lblInputcaption = new QLabel;
    g0->addWidget(lblInputcaption, 4, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    // Each button's letter works from every box of the window, the grids' editors too.
    cmdShow = new QPushButton(QStringLiteral("&Show[F6]"));
    cmdClose = new QPushButton(QStringLiteral("&Close"));
    cmdNew = new QPushButton(QStringLiteral("&New"));
    cmdEdit = new QPushButton(QStringLiteral("&Edit"));
    cmdImport = new QPushButton(QStringLiteral("&Import"));
    cmdExport = new QPushButton(QStringLiteral("E&xport"));
    cmdWebReports = new QPushButton(QStringLiteral("&Web Reports"));
    for (QPushButton* b : {cmdShow, cmdNew, cmdEdit, cmdImport, cmdExport, cmdWebReports, cmdClose})
        buttons->addWidget(b);
    g0->addLayout(buttons, 5, 1, 1, 2);
    // This combo and the two date boxes are children of the grid's viewport, not of the layout, so
    // they can be laid over a cell and scroll with the grid's contents. They stay hidden until a
    // cell needs them.
    cbo = new QComboBox(msgwhere->viewport());
    cbo->setEditable(true);
    cbo->hide();
    cbo->installEventFilter(this);
    dtpFrom = new QDateEdit(msgwhere->viewport());
    dtpTo = new QDateEdit(msgwhere->viewport());
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        d->setCalendarPopup(true);
        d->hide();
    }
    // The default range runs from the first of the month to the application date: with 17 March as
    // that date, the boxes start at 1 March and 17 March.
    dtpFrom->setDate(QDate(AppState.gdtAppDate.year(), AppState.gdtAppDate.month(), 1));
    dtpTo->setDate(AppState.gdtAppDate);
    // The casts give the braced list one element type, which the loop needs. These labels and
    // lists stay hidden until buildFilterGrid finds that the chosen report wants them.
    for (QWidget* w : {static_cast<QWidget*>(lblVchtype), static_cast<QWidget*>(lstVchtype),
                       static_cast<QWidget*>(lblItemClass), static_cast<QWidget*>(lstItemClass)})
        w->hide();
    sstMain->addTab(p0, QStringLiteral("Report"));

    // Report Area.
    auto* p1 = new QWidget;
    auto* g1 = new QGridLayout(p1);
    cboreportType = new QComboBox;
    // A stock voucher kind the main window's menu hides is not offered either.
    cboreportType->addItems(ReportTypes([](const QString& kind) { return sd::launcher::MenuEntryShown(kind); }));
    // Adding items to an empty combo selects the first one; -1 undoes that, so no type counts as
    // chosen yet.
    cboreportType->setCurrentIndex(-1);
    txtReportName = new QLineEdit;
    txtHeading = new QLineEdit;
    // Name and heading: letters, digits and blanks.
    for (QLineEdit* e : {txtReportName, txtHeading}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 ]*")), e));
        e->setMaxLength(200);
        e->installEventFilter(this);
    }
    // Makes a label whose underlined letter moves the focus to the box, since a QLabel shortcut
    // works only through its buddy.
    const auto caption = [](const QString& text, QWidget* box) {
        auto* l = new QLabel(text);
        l->setBuddy(box);
        return l;
    };
    g1->addWidget(caption(QStringLiteral("Report &Type:"), cboreportType), 0, 0);
    g1->addWidget(cboreportType, 0, 1);
    g1->addWidget(caption(QStringLiteral("Report Na&me:"), txtReportName), 1, 0);
    g1->addWidget(txtReportName, 1, 1);
    g1->addWidget(caption(QStringLiteral("&Heading:"), txtHeading), 2, 0);
    g1->addWidget(txtHeading, 2, 1);
    g1->setRowStretch(3, 1);
    sstMain->addTab(p1, QStringLiteral("Report Area"));

    // Field Selection.
    auto* p2 = new QWidget;
    auto* g2 = new QGridLayout(p2);
    msgFields = new QTableWidget(0, cCount);
    g2->addWidget(caption(QStringLiteral("&Field Selection:"), msgFields), 0, 0);
    // The captions are in the order of the column constants used throughout the window (cView
    // first, cTable last), so a new column needs its caption at the same position.
    msgFields->setHorizontalHeaderLabels({QStringLiteral("View"), QStringLiteral("Input"), QStringLiteral("Sort"),
                                          QStringLiteral("Field Name"), QStringLiteral("DisplayName"), QStringLiteral("DataType"),
                                          QStringLiteral("Format"), QStringLiteral("Alignment"), QStringLiteral("Function"),
                                          QStringLiteral("ConditionField"), QStringLiteral("Table")});
    msgFields->verticalHeader()->hide();
    msgFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hidden, but still in use: definition reads the format and the table from these columns, and
    // validate stores its aggregated ticks in the condition column.
    for (int c : {cFormat, cCondition, cTable})
        msgFields->setColumnHidden(c, true);
    for (int c : {cView, cInput, cSort})
        msgFields->setColumnWidth(c, 44);
    msgFields->setColumnWidth(cField, 220);
    msgFields->setColumnWidth(cDisplay, 200);
    msgFields->installEventFilter(this);
    g2->addWidget(msgFields, 1, 0, 1, 4);
    txtFloat = new QLineEdit(msgFields->viewport());
    txtFloat->hide();
    txtFloat->installEventFilter(this);
    cboFunction = new QComboBox(msgFields->viewport());
    cboFunction->addItems({QStringLiteral("None"), QStringLiteral("Sum"), QStringLiteral("Avg"), QStringLiteral("Min"),
                           QStringLiteral("Max")});
    cboFunction->hide();
    cmdPreview = new QPushButton(QStringLiteral("&Preview"));
    cmdUp = new QPushButton(QStringLiteral("&Up"));
    cmdDown = new QPushButton(QStringLiteral("&Down"));
    chkShowSelected = new QCheckBox(QStringLiteral("Show Se&lected Items"));
    chkDistinct = new QCheckBox(QStringLiteral("Show Only Dis&tinct Fields In Report"));
    chkDeactivated = new QCheckBox(QStringLiteral("Show Deacti&vated Items"));
    // Shown again by typeChosen, for the Stock type only.
    chkDeactivated->hide();
    g2->addWidget(cmdPreview, 2, 0);
    g2->addWidget(cmdUp, 2, 1);
    g2->addWidget(cmdDown, 2, 2);
    g2->addWidget(chkShowSelected, 3, 0);
    g2->addWidget(chkDistinct, 3, 1);
    g2->addWidget(chkDeactivated, 3, 2);
    sstMain->addTab(p2, QStringLiteral("Field Selection"));

    // Sub Total.
    auto* p3 = new QWidget;
    auto* g3 = new QGridLayout(p3);
    TabMain = new QTabBar;
    TabMain->addTab(QStringLiteral("S&imple"));
    TabMain->setTabToolTip(0, QStringLiteral("Simple Mode"));
    TabMain->addTab(QStringLiteral("&Advanced"));
    TabMain->setTabToolTip(1, QStringLiteral("Advanced Mode"));
    g3->addWidget(TabMain, 0, 0, 1, 2);
    msgSubTotal = new QTableWidget(1, 2);
    msgSubTotal->setHorizontalHeaderLabels({QStringLiteral("Grouping Fields"), QStringLiteral("Sub Total")});
    msgSubTotal->verticalHeader()->hide();
    msgSubTotal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgSubTotal->setColumnWidth(0, 266);
    msgSubTotal->setColumnWidth(1, 266);
    g3->addWidget(msgSubTotal, 1, 0, 1, 2);
    txtFloatSubTotal = new QLineEdit(msgSubTotal->viewport());
    // Names are not typed here. A letter or F2 is caught in eventFilter, which opens the lists,
    // and applySubTotals writes the picked names into the cells.
    txtFloatSubTotal->setReadOnly(true);
    txtFloatSubTotal->hide();
    txtFloatSubTotal->installEventFilter(this);
    fraSimple = new QFrame;
    auto* gf = new QGridLayout(fraSimple);
    gf->addWidget(new QLabel(QStringLiteral("Simple Mode Sub Totalling")), 0, 0, 1, 2);
    lstConditionValues = new QListWidget;
    lstSubTotalValue = new QListWidget;
    gf->addWidget(caption(QStringLiteral("Fields that are &grouped for sub totalling"), lstConditionValues), 1, 0);
    gf->addWidget(caption(QStringLiteral("Fields that are to be sub t&otalled"), lstSubTotalValue), 1, 1);
    for (QListWidget* l : {lstConditionValues, lstSubTotalValue}) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->installEventFilter(this);
    }
    gf->addWidget(lstConditionValues, 2, 0);
    gf->addWidget(lstSubTotalValue, 2, 1);
    cmdApply = new QPushButton(QStringLiteral("A&pply"));
    cmdFrameClose = new QPushButton(QStringLiteral("C&lose"));
    gf->addWidget(cmdApply, 3, 0);
    gf->addWidget(cmdFrameClose, 3, 1);
    g3->addWidget(fraSimple, 2, 0, 1, 2);
    sstMain->addTab(p3, QStringLiteral("Sub Total"));

    auto* steps = new QHBoxLayout;
    cmdBack = new QPushButton(QStringLiteral("<< &Back"));
    cmdNext = new QPushButton(kNextCaption);
    steps->addStretch();
    steps->addWidget(cmdBack);
    steps->addWidget(cmdNext);
    outer->addLayout(steps);

    connect(cmdNew, &QPushButton::clicked, this, &frmReportDesigner::cmdNewClick);
    connect(cmdEdit, &QPushButton::clicked, this, &frmReportDesigner::cmdEditClick);
    connect(cmdNext, &QPushButton::clicked, this, &frmReportDesigner::cmdNextClick);
    connect(cmdBack, &QPushButton::clicked, this, &frmReportDesigner::cmdBackClick);
    connect(cmdClose, &QPushButton::clicked, this, &frmReportDesigner::cmdCloseClick);
    connect(cmdShow, &QPushButton::clicked, this, &frmReportDesigner::cmdShowClick);
    connect(cmdPreview, &QPushButton::clicked, this, &frmReportDesigner::cmdPreviewClick);
    connect(cmdExport, &QPushButton::clicked, this, &frmReportDesigner::cmdExportClick);
    connect(cmdImport, &QPushButton::clicked, this, &frmReportDesigner::cmdImportClick);
    connect(cmdWebReports, &QPushButton::clicked, this, &frmReportDesigner::cmdWebReportsClick);
    connect(cmdUp, &QPushButton::clicked, this, [this] { cmdUpDown(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { cmdUpDown(1); });
    connect(cmdApply, &QPushButton::clicked, this, &frmReportDesigner::applySubTotals);
    // Closing the frame only hides it; the cells of msgSubTotal change through Apply.
    connect(cmdFrameClose, &QPushButton::clicked, fraSimple, &QWidget::hide);
    connect(chkShowSelected, &QCheckBox::toggled, this, [this] { applyRowFilter(); });
    // The activated signal comes only from a choice by the user. Setting the combo from code
    // therefore does not reach typeChosen, which would replace the field rows.
    connect(cboreportType, &QComboBox::activated, this, [this] { typeChosen(); });
    connect(trvMain, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { nodeClick(n); });
    // Simple mode (0) shows the two lists and no grid. Advanced mode (1) shows the grid and hides
    // the frame, which eventFilter brings back over it for one cell; Apply and Close belong to
    // that use.
    connect(TabMain, &QTabBar::currentChanged, this, [this](int mode) {
        msgSubTotal->setVisible(mode == 1);
        fraSimple->setVisible(mode == 0);
        cmdApply->setVisible(mode == 1);
        cmdFrameClose->setVisible(mode == 1);
    });
    connect(msgFields, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c <= cSort)
            toggleCheck(r, c);
    });
    // Any change of a cell's text is put through the window's checks. setFieldCell blocks the
    // grid's signals while it writes, otherwise its own corrections would come back here without
    // end.
    connect(msgFields, &QTableWidget::cellChanged, this, [this](int r, int c) {
        setFieldCell(r, c, text(msgFields, r, c));
    });
    connect(cboFunction, &QComboBox::activated, this, [this] {
        // Only a number takes a function; other rows keep theirs.
        const int r = msgFields->currentRow();
        // Setting the text raises cellChanged, and through it setFieldCell remembers the function
        // as the last accepted one. For a row that is not numeric the combo is put back to what
        // the cell holds.
        if (r >= 0 && text(msgFields, r, cType) == kNumeric)
            cell(msgFields, r, cFunction)->setText(cboFunction->currentText());
        else if (r >= 0)
            cboFunction->setCurrentText(text(msgFields, r, cFunction));
    });
    connect(cbo, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        const int r = msgwhere->currentRow();
        // Without the focus test, a text set by code while the combo is placed on another row
        // would be written into that row. One picked value fills both Input columns, so a range
        // starts out as that single value.
        if (cbo->hasFocus() && r >= 0) {
            cell(msgwhere, r, 1)->setText(t);
            cell(msgwhere, r, 2)->setText(t);
        }
    });
    for (QDateEdit* d : {dtpFrom, dtpTo})
        connect(d, &QDateEdit::dateChanged, this, [this, d](const QDate& day) {
            const int r = msgwhere->currentRow();
            // Only a date changed by the user goes to the grid. dtpFrom writes column 1 and dtpTo
            // column 2, in the same format the boxes display.
            if (d->hasFocus() && r >= 0)
                cell(msgwhere, r, d == dtpFrom ? 1 : 2)->setText(day.toString(QStringLiteral("dd-MMM-yyyy")));
        });
    // textEdited comes from typing and not from setText, so loading the editor with a cell's text
    // does not count as an edit. Each keystroke goes to setFieldCell at once.
    connect(txtFloat, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int r = msgFields->currentRow(), c = msgFields->currentColumn();
        if (r >= 0 && c >= 0)
            setFieldCell(r, c, t);
    });

    // Rows are managed by the window itself: setFieldCell and applySubTotals append the blank
    // ones, and the filter grid has to keep exactly one row for each entry of filters_.
    GridCellEditor::Options plain;
    plain.addRowAtEnd = false;
    plain.allowRemoveRow = false;
    plain.plainArrowsMove = true;
    for (QTableWidget* g : {msgFields, msgwhere, msgSubTotal})
        GridCellEditor::SetOptions(g, plain);
    GridCellEditor::Attach(msgFields, [this](int r) {
        GridCellEditor::Editors e(cCount, nullptr);
        if (r < 0 || r >= msgFields->rowCount())
            return e;
        e[cDisplay] = txtFloat;
        e[cFunction] = cboFunction;
        // A positive number marks a field that comes from the view, whose name is fixed. Zero (a
        // blank row) or a negative number (a computed field) opens the name for typing, the same
        // test setFieldCell makes.
        if (cell(msgFields, r, cField)->data(kNumberRole).toInt() <= 0)
            e[cField] = txtFloat;
        return e;
    });
    GridCellEditor::Attach(msgwhere, [this](int r) {
        GridCellEditor::Editors e(3, nullptr);
        // The row is used as an index into filters_, so a row outside it gets no editor. Below, a
        // date filter takes two date boxes, while other types take the combo in the first Input
        // column only.
        if (r < 0 || r >= static_cast<int>(filters_.size()))
            return e;
        if (filters_[r].dataType == kDate) {
            e[1] = dtpFrom;
            e[2] = dtpTo;
        } else {
            e[1] = cbo;
        }
        return e;
    });
    GridCellEditor::Attach(msgSubTotal, [this](int) { return GridCellEditor::Editors{txtFloatSubTotal, txtFloatSubTotal}; });
    // The bar already stands at 0, so setting 0 alone would raise no currentChanged. Going to 1
    // and back runs the handler above and leaves the grid and the frame set up for simple mode.
    TabMain->setCurrentIndex(1);
    TabMain->setCurrentIndex(0);
}

void frmReportDesigner::goToPage(int page)
{
    // The steps go in order: a page is reached by Next and Back, never by its tab, so no page is
    // met before the one it needs has been filled.
    for (int i = 0; i < sstMain->count(); ++i)
        sstMain->setTabEnabled(i, i == page);
    sstMain->setCurrentIndex(page);
    // Must follow setCurrentIndex, because the buttons are worked out from the current page.
    showStepButtons();
}

// The Report page has neither Back nor Next. On the other pages both are shown, and Next carries
// the save caption on the last step.
void frmReportDesigner::showStepButtons()
{
    const int page = sstMain->currentIndex();
    cmdBack->setVisible(page > 0);
    cmdNext->setVisible(page > 0);
    cmdNext->setText(page == kLastStep ? kSaveCaption : kNextCaption);
}

// Asks before closing on any page but the first, as a report may be half entered there. An answer
// other than Yes ignores the event and the window stays open. With closing_ set, the question is
// skipped.
void frmReportDesigner::closeEvent(QCloseEvent* e)
{
    if (!closing_ && sstMain->currentIndex() != 0 &&
        sd::MsgBox(QStringLiteral("You are in the middle of a report creation, Do you want to close it now"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes) {
        e->ignore();
        return;
    }
    // The flag covers a single close; a window that is shown again asks as before.
    closing_ = false;
    QWidget::closeEvent(e);
}

// Reached by keys the focused control has not used up itself. F6 shows the report and Escape
// closes, whichever page is current.
void frmReportDesigner::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F6) {
        cmdShowClick();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        cmdCloseClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Watches the controls that buildPages and the constructor registered. Returning true swallows the
// event, so the control never sees it; whatever is not handled goes on to QWidget. The focus steps
// return nothing, so the control still gets its own focus handling after them.
bool frmReportDesigner::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString typed = k->text();
        if (o == trvMain && k->key() == Qt::Key_Delete) {
            deleteSelected();
            return true;
        }
        // With filters on show, Enter in the tree goes straight to the Input cell of the first
        // filter; without any, the tree handles the key itself.
        if (o == trvMain && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && msgwhere->rowCount() > 0) {
            GridCellEditor::WaitInCell(msgwhere, 0, 1);
            return true;
        }
        if (o == msgFields && k->key() == Qt::Key_Space) {
            toggleCheck(msgFields->currentRow(), msgFields->currentColumn());
            return true;
        }
        if (o == txtFloat && !typed.isEmpty() && typed[0].isPrint()) {
            // Names keep letters and digits; a computed field's name takes its signs too.
            const QChar c = typed[0];
            // Keys without printable text, such as Backspace, never get here. A plus sign is
            // dropped in the DisplayName column but passes in Field Name, where a computed field
            // like Rate*Qty is written; the format column takes any printable character.
            const bool field = msgFields->currentColumn() == cField;
            const bool ok = (c.isLetterOrNumber() && c.unicode() < 128) ||
                            (field && QStringLiteral("+-*/(). ").contains(c)) || msgFields->currentColumn() == cFormat;
            if (!ok)
                return true;
        }
        if (o == txtFloatSubTotal && ((!typed.isEmpty() && typed[0].isLetter()) || k->key() == Qt::Key_F2)) {
            const int c = msgSubTotal->currentColumn();
            // The cell holds names joined by commas. They are split to preselect the list, so
            // opening it and applying at once keeps the known names: "Party,Item" selects those
            // two entries and clears the rest. Column 0 uses the grouping list, column 1 the sum
            // list.
            const QStringList names = text(msgSubTotal, msgSubTotal->currentRow(), c).split(u',');
            QListWidget* list = c == 0 ? lstConditionValues : lstSubTotalValue;
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setSelected(names.contains(list->item(i)->text()));
            fraSimple->show();
            fraSimple->raise();
            list->setFocus();
            return true;
        }
        // Enter and Shift+Enter move on within the window, as in every other.
        if ((o == txtReportName || o == txtHeading || o == lstConditionValues || o == lstSubTotalValue) &&
            mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(o)))
            return true;
        if (o == cboreportType && mdlControlManager::ComboChangeFocus(cboreportType, k->key(), k->modifiers()))
            return true;
    }
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && focusLook_.contains(o))
        mdlControlManager::FocusTo(static_cast<QWidget*>(o), e->type() == QEvent::FocusIn, false, false);
    if (e->type() == QEvent::FocusIn) {
        // Blank boxes are filled on entry, each from the step before: type Sales gives the name
        // Sales, and that in turn the heading Sales. Text already entered is left alone.
        if (o == txtReportName && txtReportName->text().isEmpty())
            txtReportName->setText(cboreportType->currentText());
        if (o == txtHeading && txtHeading->text().isEmpty())
            txtHeading->setText(txtReportName->text());
        if (o == cbo) {
            const int r = msgwhere->currentRow();
            if (r >= 0 && r < static_cast<int>(filters_.size())) {
                try {
                    const QString keep = cbo->currentText();
                    // The combo has the focus by now, so clear() would send an empty text through
                    // currentTextChanged and wipe both Input cells of the row. Signals are blocked
                    // for the refill, and the kept text is put back afterwards.
                    const QSignalBlocker block(cbo);
                    cbo->clear();
                    cbo->addItems(ValueList(*sd::CompanyDb(), definition(), filters_, filters_[r]));
                    cbo->setCurrentText(keep);
                } catch (const sd::DbError& e) {
                    sd::ShowWarning(e.message());
                }
            }
        }
    }
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (o == lstVchtype || o == lstItemClass) {
            // Every entry takes the tick of the current one.
            auto* l = static_cast<QListWidget*>(o);
            const Qt::CheckState s = l->currentItem() ? l->currentItem()->checkState() : Qt::Checked;
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setCheckState(s);
            return true;
        }
        if (o == lstSubTotalValue &&
            sd::MsgBox(QStringLiteral("All the fields will be selected for subtotal. Are you sure to continue."),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Information) == sd::MsgResult::Yes) {
            lstSubTotalValue->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Tells the window registry how to open the designer; nothing is created until a request arrives.
void registerReportDesigner()
{
    sd::registerWindow(kWindow, [](const sd::OpenRequest& r) -> QWidget* {
        // The QPointer turns null when the window deletes itself on closing, so the next request
        // builds a new one. While it is open, every request gets the same window.
        static QPointer<frmReportDesigner> w;
        if (!w) {
            w = new frmReportDesigner;
            w->setAttribute(Qt::WA_DeleteOnClose);
        }
        // A request without this option loads the reports; only an explicit false leaves the tree
        // as it is.
        if (r.options.value(QStringLiteral("LoadReports"), true).toBool())
            w->LoadReports();
        return w;
    });
}

}  // namespace reportwin

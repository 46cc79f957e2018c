#include "reports/window/frmReportDesigner.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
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

namespace reportwin {

using namespace reports::designer;

namespace {

const QString kForm = QStringLiteral("Report Designer");
const QString kWindow = QStringLiteral("frmReportDesigner");
const QString kFilter = QStringLiteral("Report Data file (*.rdf);;All Files (*)");
enum FieldCol { cView, cInput, cSort, cField, cDisplay, cType, cFormat, cAlign, cFunction, cCondition, cTable, cCount };
constexpr int kIdRole = Qt::UserRole;       // a tree node's report id
constexpr int kCheckRole = Qt::UserRole;    // a check cell's "R" or "£"
constexpr int kNumberRole = Qt::UserRole;   // the field's row number (on its Field Name cell)
constexpr int kFunctionRole = Qt::UserRole; // the last function written to a Function cell

QString boxOf(const QString& mark) { return mark == kTicked ? QStringLiteral("\u2611") : QStringLiteral("\u2610"); }

QTableWidgetItem* cell(QTableWidget* g, int r, int c)
{
    QTableWidgetItem* it = g->item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        g->setItem(r, c, it);
    }
    return it;
}

QString text(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

bool ticked(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it && it->data(kCheckRole).toString() == kTicked;
}

void setTick(QTableWidget* g, int r, int c, bool on)
{
    QTableWidgetItem* it = cell(g, r, c);
    it->setData(kCheckRole, on ? kTicked : kUnticked);
    it->setText(boxOf(on ? kTicked : kUnticked));
    it->setTextAlignment(Qt::AlignCenter);
}

QStringList selectedTexts(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected() && !l->item(i)->text().trimmed().isEmpty())
            out << l->item(i)->text();
    return out;
}

QStringList checkedTexts(const QListWidget* l)
{
    QStringList out;
    if (l->isHidden())
        return out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            out << l->item(i)->text();
    return out;
}

void fillCheckList(QListWidget* l, const QStringList& entries)
{
    l->clear();
    for (const QString& e : entries) {
        auto* it = new QListWidgetItem(e, l);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

void tell(const Failure& f, sd::MsgIcon icon = sd::MsgIcon::Information) { sd::MsgBox(f.message, sd::MsgButtons::Ok, icon); }

}  // namespace

frmReportDesigner::frmReportDesigner(QWidget* parent) : QWidget(parent)
{
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("ReportDesigner"));
    buildPages();
    goToPage(0);
    lblFilters->hide();
    msgwhere->hide();
}

frmReportDesigner::~frmReportDesigner()
{
    GridCellEditor::Detach(msgFields);
    GridCellEditor::Detach(msgwhere);
    GridCellEditor::Detach(msgSubTotal);
}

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
    lblFilters = new QLabel(QStringLiteral("Filters:"));
    g0->addWidget(lblFilters, 0, 1);
    msgwhere = new QTableWidget(0, 3);
    msgwhere->setHorizontalHeaderLabels({QStringLiteral("Fields"), QStringLiteral("Input"), QStringLiteral("Input")});
    msgwhere->verticalHeader()->hide();
    g0->addWidget(msgwhere, 1, 1, 1, 2);
    lblVchtype = new QLabel(QStringLiteral("Voucher Type:"));
    lstVchtype = new QListWidget;
    lblItemClass = new QLabel(QStringLiteral("Item Class:"));
    lstItemClass = new QListWidget;
    g0->addWidget(lblVchtype, 2, 1);
    g0->addWidget(lstVchtype, 3, 1);
    g0->addWidget(lblItemClass, 2, 2);
    g0->addWidget(lstItemClass, 3, 2);
    for (QListWidget* l : {lstVchtype, lstItemClass})
        l->installEventFilter(this);
    lblInputcaption = new QLabel;
    g0->addWidget(lblInputcaption, 4, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    cmdShow = new QPushButton(QStringLiteral("Show[F6]"));
    cmdClose = new QPushButton(QStringLiteral("Close"));
    cmdNew = new QPushButton(QStringLiteral("New"));
    cmdEdit = new QPushButton(QStringLiteral("Edit"));
    cmdImport = new QPushButton(QStringLiteral("Import"));
    cmdExport = new QPushButton(QStringLiteral("Export"));
    cmdWebReports = new QPushButton(QStringLiteral("Web Reports"));
    for (QPushButton* b : {cmdShow, cmdNew, cmdEdit, cmdImport, cmdExport, cmdWebReports, cmdClose})
        buttons->addWidget(b);
    g0->addLayout(buttons, 5, 1, 1, 2);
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
    dtpFrom->setDate(QDate(AppState.gdtAppDate.year(), AppState.gdtAppDate.month(), 1));
    dtpTo->setDate(AppState.gdtAppDate);
    for (QWidget* w : {static_cast<QWidget*>(lblVchtype), static_cast<QWidget*>(lstVchtype),
                       static_cast<QWidget*>(lblItemClass), static_cast<QWidget*>(lstItemClass)})
        w->hide();
    sstMain->addTab(p0, QStringLiteral("Report"));

    // Report Area.
    auto* p1 = new QWidget;
    auto* g1 = new QGridLayout(p1);
    cboreportType = new QComboBox;
    cboreportType->addItems(ReportTypes());
    cboreportType->setCurrentIndex(-1);
    txtReportName = new QLineEdit;
    txtHeading = new QLineEdit;
    // Name and heading: letters, digits and blanks.
    for (QLineEdit* e : {txtReportName, txtHeading}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 ]*")), e));
        e->setMaxLength(200);
        e->installEventFilter(this);
    }
    g1->addWidget(new QLabel(QStringLiteral("Report Type:")), 0, 0);
    g1->addWidget(cboreportType, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("Report Name:")), 1, 0);
    g1->addWidget(txtReportName, 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("Heading:")), 2, 0);
    g1->addWidget(txtHeading, 2, 1);
    g1->setRowStretch(3, 1);
    sstMain->addTab(p1, QStringLiteral("Report Area"));

    // Field Selection.
    auto* p2 = new QWidget;
    auto* g2 = new QGridLayout(p2);
    g2->addWidget(new QLabel(QStringLiteral("Field Selection:")), 0, 0);
    msgFields = new QTableWidget(0, cCount);
    msgFields->setHorizontalHeaderLabels({QStringLiteral("View"), QStringLiteral("Input"), QStringLiteral("Sort"),
                                          QStringLiteral("Field Name"), QStringLiteral("DisplayName"), QStringLiteral("DataType"),
                                          QStringLiteral("Format"), QStringLiteral("Alignment"), QStringLiteral("Function"),
                                          QStringLiteral("ConditionField"), QStringLiteral("Table")});
    msgFields->verticalHeader()->hide();
    msgFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    cmdPreview = new QPushButton(QStringLiteral("Preview"));
    cmdUp = new QPushButton(QStringLiteral("Up"));
    cmdDown = new QPushButton(QStringLiteral("Down"));
    chkShowSelected = new QCheckBox(QStringLiteral("Show Selected Items"));
    chkDistinct = new QCheckBox(QStringLiteral("Show Only Distinct Fields In Report"));
    chkDeactivated = new QCheckBox(QStringLiteral("Show Deactivated Items"));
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
    TabMain->addTab(QStringLiteral("Simple"));
    TabMain->setTabToolTip(0, QStringLiteral("Simple Mode"));
    TabMain->addTab(QStringLiteral("Advanced"));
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
    txtFloatSubTotal->setReadOnly(true);
    txtFloatSubTotal->hide();
    txtFloatSubTotal->installEventFilter(this);
    fraSimple = new QFrame;
    auto* gf = new QGridLayout(fraSimple);
    gf->addWidget(new QLabel(QStringLiteral("Simple Mode Sub Totalling")), 0, 0, 1, 2);
    gf->addWidget(new QLabel(QStringLiteral("Fields that are grouped for sub totalling")), 1, 0);
    gf->addWidget(new QLabel(QStringLiteral("Fields that are to be sub totalled")), 1, 1);
    lstConditionValues = new QListWidget;
    lstSubTotalValue = new QListWidget;
    for (QListWidget* l : {lstConditionValues, lstSubTotalValue}) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->installEventFilter(this);
    }
    gf->addWidget(lstConditionValues, 2, 0);
    gf->addWidget(lstSubTotalValue, 2, 1);
    cmdApply = new QPushButton(QStringLiteral("Apply"));
    cmdFrameClose = new QPushButton(QStringLiteral("Close"));
    gf->addWidget(cmdApply, 3, 0);
    gf->addWidget(cmdFrameClose, 3, 1);
    g3->addWidget(fraSimple, 2, 0, 1, 2);
    sstMain->addTab(p3, QStringLiteral("Sub Total"));

    // Report Heading: the composed parts.
    auto* p4 = new QWidget;
    auto* g4 = new QGridLayout(p4);
    const auto part = [&](const QString& caption, QLineEdit*& box, int r) {
        box = new QLineEdit;
        box->setReadOnly(true);
        g4->addWidget(new QLabel(caption), r, 0);
        g4->addWidget(box, r, 1);
    };
    part(QStringLiteral("Select Fields Query:"), txtQuery, 0);
    part(QStringLiteral("Select Fields Table:"), txtTable, 1);
    part(QStringLiteral("Group By Fields:"), txtGroupBy, 2);
    part(QStringLiteral("Order By Fields:"), txtOrderBy, 3);
    part(QStringLiteral("Select Fields SubQuery:"), txtSubQuery, 4);
    g4->setRowStretch(5, 1);
    sstMain->addTab(p4, QStringLiteral("Report Heading"));

    auto* steps = new QHBoxLayout;
    cmdBack = new QPushButton(QStringLiteral("<< Back"));
    cmdNext = new QPushButton(QStringLiteral("Next>>"));
    steps->addStretch();
    steps->addWidget(cmdBack);
    steps->addWidget(cmdNext);
    outer->addLayout(steps);

    connect(sstMain, &QTabWidget::currentChanged, this, [this](int page) {
        cmdBack->setVisible(page > 0);
        cmdNext->setVisible(page > 0);
    });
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
    connect(cmdFrameClose, &QPushButton::clicked, fraSimple, &QWidget::hide);
    connect(chkShowSelected, &QCheckBox::toggled, this, [this] { applyRowFilter(); });
    connect(cboreportType, &QComboBox::activated, this, [this] { typeChosen(); });
    connect(trvMain, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { nodeClick(n); });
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
    connect(msgFields, &QTableWidget::cellChanged, this, [this](int r, int c) {
        setFieldCell(r, c, text(msgFields, r, c));
    });
    connect(cboFunction, &QComboBox::activated, this, [this] {
        // Only a number takes a function; other rows keep theirs.
        const int r = msgFields->currentRow();
        if (r >= 0 && text(msgFields, r, cType) == kNumeric)
            cell(msgFields, r, cFunction)->setText(cboFunction->currentText());
        else if (r >= 0)
            cboFunction->setCurrentText(text(msgFields, r, cFunction));
    });
    connect(cbo, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        const int r = msgwhere->currentRow();
        if (cbo->hasFocus() && r >= 0) {
            cell(msgwhere, r, 1)->setText(t);
            cell(msgwhere, r, 2)->setText(t);
        }
    });
    for (QDateEdit* d : {dtpFrom, dtpTo})
        connect(d, &QDateEdit::dateChanged, this, [this, d](const QDate& day) {
            const int r = msgwhere->currentRow();
            if (d->hasFocus() && r >= 0)
                cell(msgwhere, r, d == dtpFrom ? 1 : 2)->setText(day.toString(QStringLiteral("dd-MMM-yyyy")));
        });
    connect(txtFloat, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int r = msgFields->currentRow(), c = msgFields->currentColumn();
        if (r >= 0 && c >= 0)
            setFieldCell(r, c, t);
    });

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
        if (cell(msgFields, r, cField)->data(kNumberRole).toInt() <= 0)
            e[cField] = txtFloat;
        return e;
    });
    GridCellEditor::Attach(msgwhere, [this](int r) {
        GridCellEditor::Editors e(3, nullptr);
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
    TabMain->setCurrentIndex(1);
    TabMain->setCurrentIndex(0);
}

void frmReportDesigner::goToPage(int page)
{
    sstMain->setCurrentIndex(page);
    cmdBack->setVisible(page > 0);
    cmdNext->setVisible(page > 0);
    cmdNext->setText(QStringLiteral("Next>>"));
}

qint64 frmReportDesigner::selectedId() const
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    return n ? n->data(0, kIdRole).toLongLong() : 0;
}

int frmReportDesigner::fieldRowOf(const QString& field) const
{
    for (int r = 0; r < msgFields->rowCount(); ++r)
        if (text(msgFields, r, cField).compare(field, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

void frmReportDesigner::styleCheckCells(int row)
{
    if (row < 0)
        return;
    for (int c : {cView, cInput, cSort, cCondition})
        if (cell(msgFields, row, c)->data(kCheckRole).toString().isEmpty())
            setTick(msgFields, row, c, false);
}

void frmReportDesigner::showFieldRows(const std::vector<FieldRow>& rows)
{
    const QSignalBlocker block(msgFields);
    GridCellEditor::DiscardEditor(msgFields);
    msgFields->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const FieldRow& f = rows[r];
        setTick(msgFields, r, cView, f.view);
        setTick(msgFields, r, cInput, f.input);
        setTick(msgFields, r, cSort, f.sort);
        setTick(msgFields, r, cCondition, f.aggregated);
        const QStringList texts{QString(), QString(), QString(), f.field, f.display, f.dataType, f.format, f.alignment,
                                f.empty() && f.rowNumber == 0 ? QString() : f.function, QString(), f.table};
        for (int c : {cField, cDisplay, cType, cFormat, cAlign, cFunction, cTable})
            cell(msgFields, r, c)->setText(texts[c]);
        cell(msgFields, r, cField)->setData(kNumberRole, f.rowNumber);
        cell(msgFields, r, cFunction)->setData(kFunctionRole, f.function);
    }
    applyRowFilter();
}

Definition frmReportDesigner::definition() const
{
    Definition d;
    d.id = loadedId_;
    d.name = txtReportName->text().trimmed();
    d.heading = txtHeading->text().trimmed();
    d.type = cboreportType->currentText();
    for (int r = 0; r < msgFields->rowCount(); ++r) {
        FieldRow f;
        f.view = ticked(msgFields, r, cView);
        f.input = ticked(msgFields, r, cInput);
        f.sort = ticked(msgFields, r, cSort);
        f.field = text(msgFields, r, cField);
        f.display = text(msgFields, r, cDisplay);
        f.dataType = text(msgFields, r, cType);
        f.format = text(msgFields, r, cFormat);
        f.alignment = text(msgFields, r, cAlign);
        f.function = text(msgFields, r, cFunction);
        f.table = text(msgFields, r, cTable);
        f.rowNumber = msgFields->item(r, cField) ? msgFields->item(r, cField)->data(kNumberRole).toInt() : 0;
        if (f.function.isEmpty() && f.empty())
            f.function = QStringLiteral("None");
        d.rows.push_back(f);
    }
    d.distinct = chkDistinct->isChecked();
    d.showDeactivated = chkDeactivated->isChecked();
    d.subMode = TabMain->currentIndex() == 0 ? 1 : 2;
    for (int r = 0; r < msgSubTotal->rowCount(); ++r)
        if (!text(msgSubTotal, r, 0).isEmpty() || !text(msgSubTotal, r, 1).isEmpty())
            d.subTotals.push_back({text(msgSubTotal, r, 0), text(msgSubTotal, r, 1)});
    d.customGrouping = customGrouping_;
    return d;
}

void frmReportDesigner::setFieldCell(int row, int col, const QString& value)
{
    if (row < 0 || row >= msgFields->rowCount())
        return;
    const QSignalBlocker block(msgFields);
    const bool computed = cell(msgFields, row, cField)->data(kNumberRole).toInt() <= 0;
    if (col == cField && !computed)
        return;  // a view's field keeps its name
    if (col == cFunction) {
        // Only a number takes a function; other rows keep theirs.
        if (text(msgFields, row, cType) != kNumeric || !IsFunction(value)) {
            cell(msgFields, row, cFunction)->setText(cell(msgFields, row, cFunction)->data(kFunctionRole).toString());
            return;
        }
        cell(msgFields, row, cFunction)->setData(kFunctionRole, value);
    }
    cell(msgFields, row, col)->setText(value);
    if (col == cField && computed) {
        cell(msgFields, row, cField)->setData(kNumberRole, -(row + 1));
        cell(msgFields, row, cType)->setText(kNumeric);
        cell(msgFields, row, cFormat)->setText(kComputedFormat);
        cell(msgFields, row, cAlign)->setText(QStringLiteral("right"));
        if (text(msgFields, row, cFunction).isEmpty()) {
            cell(msgFields, row, cFunction)->setText(QStringLiteral("None"));
            cell(msgFields, row, cFunction)->setData(kFunctionRole, QStringLiteral("None"));
        }
        styleCheckCells(row);
        // Typing into the last row makes it a computed field: a new blank row follows.
        if (row == msgFields->rowCount() - 1 && !value.trimmed().isEmpty()) {
            msgFields->insertRow(msgFields->rowCount());
            const int last = msgFields->rowCount() - 1;
            styleCheckCells(last);
            cell(msgFields, last, cField)->setData(kNumberRole, 0);
        }
    }
}

void frmReportDesigner::toggleCheck(int row, int col)
{
    if (row < 0 || row >= msgFields->rowCount() || col > cSort)
        return;
    const QSignalBlocker block(msgFields);
    setTick(msgFields, row, col, !ticked(msgFields, row, col));
}

void frmReportDesigner::applyRowFilter()
{
    for (int r = 0; r < msgFields->rowCount(); ++r) {
        const bool none = !ticked(msgFields, r, cView) && !ticked(msgFields, r, cInput) && !ticked(msgFields, r, cSort);
        msgFields->setRowHidden(r, chkShowSelected->isChecked() && none);
    }
}

bool frmReportDesigner::validate()
{
    if (sstMain->currentIndex() != 2)
        return true;
    Definition d = definition();
    if (const std::optional<Failure> f = ValidateFields(d)) {
        tell(*f);
        if (f->row >= 0)
            msgFields->setCurrentCell(f->row, f->column >= 0 ? f->column : msgFields->currentColumn());
        cmdNext->setEnabled(true);
        return false;
    }
    customGrouping_ = d.customGrouping;
    const QSignalBlocker block(msgFields);
    for (int r = 0; r < msgFields->rowCount() && r < static_cast<int>(d.rows.size()); ++r)
        setTick(msgFields, r, cCondition, d.rows[r].aggregated);
    return true;
}

void frmReportDesigner::typeChosen()
{
    const QString t = cboreportType->currentText();
    chkDeactivated->setVisible(t == QLatin1String("Stock"));
    if (t == typeTag_)
        return;
    typeTag_ = t;
    showFieldRows({FieldRow{}});
}

void frmReportDesigner::clearData()
{
    showFieldRows({FieldRow{}});
    txtReportName->clear();
    txtHeading->clear();
    txtQuery->clear();
    cbo->hide();
    cmdNext->setText(QStringLiteral("Next>>"));
    lblInputcaption->clear();
    chkDistinct->setChecked(false);
    chkDeactivated->setChecked(false);
    lstConditionValues->clear();
    lstSubTotalValue->clear();
    customGrouping_.clear();
}

void frmReportDesigner::LoadReports(const QString& type)
{
    trvMain->clear();
    try {
        const ReportList list = ListReports(*sd::CompanyDb(), type);
        for (const QString& t : list.types) {
            auto* top = new QTreeWidgetItem(trvMain, {t});
            top->setData(0, kIdRole, 0);
        }
        for (const ReportEntry& e : list.reports) {
            const auto found = trvMain->findItems(e.type.trimmed(), Qt::MatchFixedString);
            if (found.isEmpty())
                continue;
            auto* n = new QTreeWidgetItem(found.front(), {e.name});
            n->setData(0, kIdRole, e.id);
        }
        if (trvMain->topLevelItemCount() > 0)
            trvMain->topLevelItem(0)->setExpanded(true);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    if (trvMain->topLevelItemCount() == 0)
        goToPage(1);
}

void frmReportDesigner::nodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const qint64 id = node->data(0, kIdRole).toLongLong();
    if (id != loadedId_)
        clearData();
    loadedId_ = id;
    if (id <= 0)
        return;
    trvMain->setEnabled(false);
    try {
        Definition d;
        if (LoadReport(*sd::CompanyDb(), id, d)) {
            cboreportType->setCurrentText(d.type);
            typeTag_ = d.type;
            chkDeactivated->setVisible(d.type == QLatin1String("Stock"));
            txtReportName->setText(d.name);
            txtHeading->setText(d.heading);
            chkDistinct->setChecked(d.distinct);
            chkDeactivated->setChecked(d.showDeactivated);
            customGrouping_ = d.customGrouping;
            showFieldRows(d.rows);
            subTotalTag_ = SubTotalText(d.subTotals);
            FillSubTotals(subTotalTag_, d.subMode);
            QueryParts q;
            if (!BuildQuery(d, q)) {
                txtQuery->setText(q.select);
                txtTable->setText(q.from);
                txtGroupBy->setText(q.groupBy);
                txtOrderBy->setText(q.orderBy);
            }
            buildFilterGrid();
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    cmdBack->hide();
    cmdNext->hide();
    trvMain->setEnabled(true);
    trvMain->setFocus();
}

void frmReportDesigner::buildFilterGrid()
{
    GridCellEditor::DiscardEditor(msgwhere);
    for (QWidget* w : {static_cast<QWidget*>(cbo), static_cast<QWidget*>(dtpFrom), static_cast<QWidget*>(dtpTo),
                       static_cast<QWidget*>(lstVchtype), static_cast<QWidget*>(lstItemClass),
                       static_cast<QWidget*>(lblVchtype), static_cast<QWidget*>(lblItemClass)})
        w->hide();
    const Definition d = definition();
    filters_ = BuildFilterRows(d, AppState.gdtAppDate);
    msgwhere->setRowCount(static_cast<int>(filters_.size()));
    for (int r = 0; r < static_cast<int>(filters_.size()); ++r) {
        cell(msgwhere, r, 0)->setText(filters_[r].field);
        cell(msgwhere, r, 1)->setText(filters_[r].value1);
        cell(msgwhere, r, 2)->setText(filters_[r].value2);
    }
    if (WantsList(d, QStringLiteral("ProductType"))) {
        fillCheckList(lstItemClass, ItemClassList());
        lblItemClass->setText(QStringLiteral("ProductType"));
        lblItemClass->show();
        lstItemClass->show();
    }
    if (WantsList(d, QStringLiteral("VchType"))) {
        try {
            fillCheckList(lstVchtype, VoucherTypeList(*sd::CompanyDb(), d.type));
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        lblVchtype->setText(QStringLiteral("VchType"));
        lblVchtype->show();
        lstVchtype->show();
    }
    lblFilters->setVisible(!filters_.empty());
    msgwhere->setVisible(!filters_.empty());
}

QString frmReportDesigner::filterText(int row, int col) const { return text(msgwhere, row, col); }

void frmReportDesigner::cmdShowClick()
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    if (!n || !n->parent()) {
        sd::ShowInfo(QStringLiteral("Please select a report to display."));
        return;
    }
    GridCellEditor::MoveEditor(msgwhere, GridCellEditor::LeaveCell, {});
    RunOptions run;
    run.filters = filters_;
    for (int r = 0; r < static_cast<int>(run.filters.size()); ++r) {
        run.filters[r].value1 = filterText(r, 1);
        run.filters[r].value2 = filterText(r, 2);
    }
    run.voucherTypes = checkedTexts(lstVchtype);
    run.itemClasses = checkedTexts(lstItemClass);
    run.showDeactivatedShown = chkDeactivated->isVisibleTo(this) || cboreportType->currentText() == QLatin1String("Stock");
    run.reportName = n->text(0);
    reports::DesignedQuery q;
    if (const std::optional<Failure> f = ShowQuery(definition(), run, q)) {
        tell(*f, sd::MsgIcon::Exclamation);
        return;
    }
    lblInputcaption->setText(q.displayName);
    FillQueryReport(q);
}

void frmReportDesigner::cmdPreviewClick()
{
    reports::DesignedQuery q;
    const QTreeWidgetItem* n = trvMain->currentItem();
    if (const std::optional<Failure> f = PreviewQuery(definition(), n ? n->text(0) : txtReportName->text(), q)) {
        tell(*f, sd::MsgIcon::Exclamation);
        return;
    }
    FillQueryReport(q);
}

void frmReportDesigner::cmdNewClick()
{
    if (!mdlControlManager::CheckPermission(mdlRights::New, kForm))
        return;
    edit_ = false;
    loadedId_ = 0;
    clearData();
    goToPage(1);
    TabMain->setCurrentIndex(0);
    subTotalTag_.clear();
    cboreportType->setFocus();
}

void frmReportDesigner::cmdEditClick()
{
    // A type node names no report: saving it would write a report under id 0.
    if (selectedId() <= 0 || loadedId_ != selectedId()) {
        sd::ShowInfo(QStringLiteral("Please select a report to edit."));
        return;
    }
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, kForm))
        return;
    edit_ = true;
    goToPage(1);
    cboreportType->setFocus();
}

bool frmReportDesigner::ProcessStep(int step)
{
    cmdBack->show();
    cmdNext->show();
    cmdNext->setText(QStringLiteral("Next>>"));
    try {
        switch (step) {
        case 0: {
            Definition d = definition();
            QueryParts q;
            if (const std::optional<Failure> f = BuildQuery(d, q)) {
                tell(*f, sd::MsgIcon::Critical);
                goToPage(2);
                return false;
            }
            if (q.select.isEmpty()) {
                sd::MsgBox(QStringLiteral("Please check the view fields"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                goToPage(2);
                return false;
            }
            if (d.name.isEmpty()) {
                sd::ShowWarning(QStringLiteral("Enter Report Name"));
                return false;
            }
            if (d.heading.isEmpty()) {
                sd::ShowWarning(QStringLiteral("Enter Report Heading"));
                return false;
            }
            if (TabMain->currentIndex() == 0) {
                msgSubTotal->setRowCount(1);
                msgSubTotal->setCurrentCell(0, 0);
                applySubTotals();
                d = definition();
            }
            const bool edit = edit_ && loadedId_ > 0;
            if (!mdlControlManager::CheckPermission(edit ? mdlRights::Edit : mdlRights::New, kForm))
                return false;
            try {
                SaveReport(*sd::CompanyDb(), d, edit);
            } catch (const sd::DbError& e) {
                sd::ShowWarning(e.message());
                return false;
            }
            mdlMain::LogUserAction(edit ? 1 : 2, kForm, kWindow, QString(), d.name, QString(), QString(), d.id);
            subTotalTag_ = SubTotalText(d.subTotals);
            edit_ = false;
            goToPage(0);
            LoadReports();
            for (QTreeWidgetItemIterator it(trvMain); *it; ++it)
                if ((*it)->data(0, kIdRole).toLongLong() == d.id) {
                    trvMain->setCurrentItem(*it);
                    loadedId_ = 0;
                    nodeClick(*it);
                    break;
                }
            return true;
        }
        case 1: {
            const QString name = txtReportName->text().trimmed();
            if (name.isEmpty()) {
                sd::ShowInfo(QStringLiteral("Please enter reportname to continue."));
                cmdNext->setEnabled(true);
                return false;
            }
            if (NameTaken(*sd::CompanyDb(), name, edit_ ? selectedId() : 0)) {
                sd::ShowInfo(QStringLiteral("This reportname already exists. Please use another reportname."));
                cmdNext->setEnabled(true);
                return false;
            }
            if (cboreportType->currentIndex() < 0 || cboreportType->currentText().isEmpty())
                return false;
            typeChosen();
            return true;
        }
        case 2:
            if (msgFields->rowCount() < 2) {
                showFieldRows(ReadFieldList(*sd::CompanyDb(), cboreportType->currentText()));
                for (int r = 0; r < msgFields->rowCount(); ++r)
                    styleCheckCells(r);
                validate();
                applyRowFilter();
                return true;
            }
            applyRowFilter();
            msgFields->setFocus();
            return validate();
        case 3:
            FillSubTotals(subTotalTag_, TabMain->currentIndex() + 1);
            return true;
        case 4: {
            QueryParts q;
            if (!BuildQuery(definition(), q)) {
                txtQuery->setText(q.select);
                txtTable->setText(q.from);
                txtGroupBy->setText(q.groupBy);
                txtOrderBy->setText(q.orderBy);
            }
            return true;
        }
        default:
            return false;
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        if (trvMain->isEnabled() && trvMain->isVisible())
            trvMain->setFocus();
        return false;
    }
}

void frmReportDesigner::cmdNextClick()
{
    cmdNext->setEnabled(false);
    const int page = sstMain->currentIndex();
    if (page == 3) {
        ProcessStep(0);
    } else if (page < 4 && ProcessStep(page)) {
        goToPage(page + 1);
        ProcessStep(page + 1);
    }
    cmdNext->setEnabled(true);
}

void frmReportDesigner::cmdBackClick()
{
    const int page = sstMain->currentIndex();
    if (page == 3 && (!lstConditionValues->selectedItems().isEmpty() || !lstSubTotalValue->selectedItems().isEmpty()) &&
        sd::MsgBox(QStringLiteral("Are you sure to navigate back. The changes made in this section will be lost."),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Information) != sd::MsgResult::Yes)
        return;
    if (page > 0)
        goToPage(page - 1);
}

void frmReportDesigner::cmdCloseClick()
{
    if (sstMain->currentIndex() != 0 &&
        sd::MsgBox(QStringLiteral("You are in the middle of a report creation, Do you want to close it now"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return;
    closing_ = true;
    close();
}

void frmReportDesigner::closeEvent(QCloseEvent* e)
{
    if (!closing_ && sstMain->currentIndex() != 0 &&
        sd::MsgBox(QStringLiteral("You are in the middle of a report creation, Do you want to close it now"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes) {
        e->ignore();
        return;
    }
    closing_ = false;
    QWidget::closeEvent(e);
}

void frmReportDesigner::cmdUpDown(int by)
{
    if (txtFloat->isVisible()) {
        sd::ShowInfo(QStringLiteral("Please focus on the view column to navigate up and down."));
        return;
    }
    const int r = msgFields->currentRow(), to = r + by;
    if (r < 0 || to < 0 || to >= msgFields->rowCount())
        return;
    const QSignalBlocker block(msgFields);
    for (int c = 0; c < cCount; ++c) {
        QTableWidgetItem* a = msgFields->takeItem(r, c);
        QTableWidgetItem* b = msgFields->takeItem(to, c);
        msgFields->setItem(r, c, b);
        msgFields->setItem(to, c, a);
    }
    msgFields->setCurrentCell(to, msgFields->currentColumn());
    msgFields->scrollToItem(msgFields->item(to, 0));
}

void frmReportDesigner::FillSubTotals(const QString& subTotalText, int mode)
{
    GridCellEditor::DiscardEditor(msgSubTotal);
    msgSubTotal->clearContents();
    msgSubTotal->setRowCount(1);
    txtFloatSubTotal->clear();
    txtFloatSubTotal->hide();
    lstConditionValues->clear();
    lstSubTotalValue->clear();
    for (int r = 0; r < msgFields->rowCount(); ++r) {
        if (!ticked(msgFields, r, cView))
            continue;
        lstConditionValues->addItem(text(msgFields, r, cDisplay));
        if (text(msgFields, r, cType) == kNumeric) {
            lstSubTotalValue->addItem(text(msgFields, r, cDisplay));
            lstSubTotalValue->item(lstSubTotalValue->count() - 1)->setSelected(true);
        }
    }
    if (subTotalText.trimmed().isEmpty())
        return;
    TabMain->setCurrentIndex(mode == 1 ? 0 : 1);
    for (const SubTotalPair& p : SubTotalsOf(subTotalText)) {
        const int last = msgSubTotal->rowCount() - 1;
        cell(msgSubTotal, last, 0)->setText(p.groupBy);
        cell(msgSubTotal, last, 1)->setText(p.sum);
        if (mode == 1) {
            const QStringList groups = p.groupBy.split(u','), sums = p.sum.split(u',', Qt::SkipEmptyParts);
            for (int i = 0; i < lstConditionValues->count(); ++i)
                if (groups.contains(lstConditionValues->item(i)->text()))
                    lstConditionValues->item(i)->setSelected(true);
            if (!sums.isEmpty())
                for (int i = 0; i < lstSubTotalValue->count(); ++i)
                    lstSubTotalValue->item(i)->setSelected(sums.contains(lstSubTotalValue->item(i)->text()));
        }
        msgSubTotal->insertRow(msgSubTotal->rowCount());
    }
    msgSubTotal->setCurrentCell(0, 0);
}

void frmReportDesigner::applySubTotals()
{
    const int r = std::max(0, msgSubTotal->currentRow());
    if (msgSubTotal->rowCount() == 0)
        msgSubTotal->setRowCount(1);
    cell(msgSubTotal, r, 1)->setText(selectedTexts(lstSubTotalValue).join(u','));
    cell(msgSubTotal, r, 0)->setText(selectedTexts(lstConditionValues).join(u','));
    if (r == msgSubTotal->rowCount() - 1 && !text(msgSubTotal, r, 0).isEmpty())
        msgSubTotal->insertRow(msgSubTotal->rowCount());
    if (TabMain->currentIndex() == 1)
        fraSimple->hide();
}

void frmReportDesigner::deleteSelected()
{
    const qint64 id = selectedId();
    if (id <= 0)
        return;
    if (sd::MsgBox(QStringLiteral("Do you want to Delete this report"), sd::MsgButtons::YesNo) != sd::MsgResult::Yes)
        return;
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, kForm))
        return;
    try {
        if (DeleteReport(*sd::CompanyDb(), id)) {
            QTreeWidgetItem* n = trvMain->currentItem();
            mdlMain::LogUserAction(4, kForm, kWindow, n->text(0), QString(), QString(), QString(), id);
            delete n;
            if (loadedId_ == id) {
                loadedId_ = 0;
                clearData();
            }
        }
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    trvMain->setFocus();
}

void frmReportDesigner::cmdExportClick()
{
    const QTreeWidgetItem* n = trvMain->currentItem();
    if (!n || selectedId() <= 0) {
        sd::ShowInfo(QStringLiteral("Please select a report to export."));
        return;
    }
    const std::optional<QString> path = sd::ChooseSaveFile(ImportExportFolder() + u'/' + n->text(0), kFilter);
    if (!path)
        return;
    QString error;
    try {
        if (ExportReport(*sd::CompanyDb(), selectedId(), *path,
                         {AppState.gstrCompanyCode, AppState.gstrSystemName, AppState.gstrUserName, QDateTime::currentDateTime()},
                         &error)
                .isEmpty())
            sd::ShowInfo(error);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
}

void frmReportDesigner::cmdImportClick()
{
    if (sd::MsgBox(QStringLiteral("Do you want to import a report."), sd::MsgButtons::YesNo, sd::MsgIcon::Question) !=
        sd::MsgResult::Yes)
        return;
    if (!mdlControlManager::CheckPermission(mdlRights::New, kForm))
        return;
    const std::optional<QString> path = sd::ChooseOpenFile(ImportExportFolder(), kFilter);
    if (!path || !QFileInfo::exists(*path))
        return;
    try {
        const ImportResult r = ImportReports(*sd::CompanyDb(), *path);
        if (!r.message.isEmpty())
            sd::MsgBox(r.message, sd::MsgButtons::Ok, r.warning ? sd::MsgIcon::Exclamation : sd::MsgIcon::Information);
        if (r.imported > 0)
            mdlMain::LogUserAction(2, kForm, kWindow, QString(), QFileInfo(*path).fileName());
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    LoadReports();
}

void frmReportDesigner::cmdWebReportsClick()
{
    const QString address =
        sd::registry::GetSetting(sd::applicationTitle(), QStringLiteral("ReportDesigner"), QStringLiteral("WebReports")).trimmed();
    const QUrl url(address);
    if (address.isEmpty() || !(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))) {
        sd::ShowInfo(QStringLiteral("No address is set for Web Reports."));
        return;
    }
    QDesktopServices::openUrl(url);
}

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

bool frmReportDesigner::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString typed = k->text();
        if (o == trvMain && k->key() == Qt::Key_Delete) {
            deleteSelected();
            return true;
        }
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
            const bool field = msgFields->currentColumn() == cField;
            const bool ok = (c.isLetterOrNumber() && c.unicode() < 128) ||
                            (field && QStringLiteral("+-*/(). ").contains(c)) || msgFields->currentColumn() == cFormat;
            if (!ok)
                return true;
        }
        if (o == txtFloatSubTotal && ((!typed.isEmpty() && typed[0].isLetter()) || k->key() == Qt::Key_F2)) {
            const int c = msgSubTotal->currentColumn();
            const QStringList names = text(msgSubTotal, msgSubTotal->currentRow(), c).split(u',');
            QListWidget* list = c == 0 ? lstConditionValues : lstSubTotalValue;
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setSelected(names.contains(list->item(i)->text()));
            fraSimple->show();
            fraSimple->raise();
            list->setFocus();
            return true;
        }
        if ((o == txtReportName || o == txtHeading) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            focusNextPrevChild(!(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (e->type() == QEvent::FocusIn) {
        if (o == txtReportName && txtReportName->text().isEmpty())
            txtReportName->setText(cboreportType->currentText());
        if (o == txtHeading && txtHeading->text().isEmpty())
            txtHeading->setText(txtReportName->text());
        if (o == cbo) {
            const int r = msgwhere->currentRow();
            if (r >= 0 && r < static_cast<int>(filters_.size())) {
                try {
                    const QString keep = cbo->currentText();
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

void registerReportDesigner()
{
    sd::registerWindow(kWindow, [](const sd::OpenRequest& r) -> QWidget* {
        static QPointer<frmReportDesigner> w;
        if (!w) {
            w = new frmReportDesigner;
            w->setAttribute(Qt::WA_DeleteOnClose);
        }
        if (r.options.value(QStringLiteral("LoadReports"), true).toBool())
            w->LoadReports();
        return w;
    });
}

}  // namespace reportwin

/*
 * Runs the entry window for repacking vouchers: a header, a grid of packed goods, a grid of raw
 * materials and the totals, with loading, saving, deleting, printing, import and export. The
 * voucher v_ is the working copy: edits in boxes and cells go into it, the repack engine works on
 * it, and showVoucher writes it back to the screen. calc does that round trip after an edit. While
 * the screen is being written filling_ is true, so the change handlers don't take the program's
 * own writes for typing. The constructor needs build before wire, because wire connects the
 * widgets build creates.
 */
#include "stock/window/frmRepacking.h"
#include "stock/window/frmRepackingParts.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/SavedNotice.h"
#include "core/print/PrintService.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/ui/WorkArea.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "masters/items/GroupItems.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "purchase/window/ItemGridTable.h"
#include "shell/pickers/frmSerialNo.h"
#include "shell/pickers/frmSubWindow.h"
#include "stock/engine/RepackingLines.h"
#include "stock/engine/RepackingLoad.h"
#include "stock/engine/RepackingPrint.h"
#include "stock/engine/RepackingSave.h"
#include "voucher/SerialText.h"
#include "voucher/window/VoucherQuestions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace repack;

namespace {

// The position in this list is the column number, so it has to stay in step with the col
// constants. The blank captions stand over working columns; SetWindow hides the columns from
// colSerialList on.
const char* const kCaptions[kCols] = {"SlNo", "ItemCode", "ItemName", "BatchCode", "SerialNos", "MfgDate", "Expiry",
                                      "Qty",  "Prate",    "CRate",    "SRate",     "MRP",       "Amount",  "",
                                      "",     "",         "",         "",          "",          "",        ""};

// The buddy is what makes an "&" shortcut in the text work: with "Inv &No:", Alt+N puts the focus
// in the number box. The label has no parent yet; the layout it is added to gives it one.
QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

// Starts with two rows, of which row 1 is the first entry line. Row 0 holds no entry, and that is
// why the cell handlers turn away rows below 1.
QTableWidget* makeGrid(const char* name)
{
    auto* g = new QTableWidget(2, kCols);
    g->setObjectName(QString::fromLatin1(name));
    g->setToolTip(GridCellEditor::kKeyHelp);
    QStringList caps;
    for (const char* c : kCaptions)
        caps << QString::fromLatin1(c);
    g->setHorizontalHeaderLabels(caps);
    g->verticalHeader()->hide();
    // Qt's own cell editor stays off because typing goes through the floating boxes handed to
    // GridCellEditor; with both on, two editors could open over one cell.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setColumnWidth(colItemName, 220);
    return g;
}

// The box is a child of the viewport, not of the grid, so its position is counted in the same
// coordinates as the cells and it is clipped at the edge of the cell area. It stays hidden until a
// cell is edited.
QLineEdit* floating(QTableWidget* grid, const char* name)
{
    auto* e = new QLineEdit(grid->viewport());
    e->setObjectName(QString::fromLatin1(name));
    e->hide();
    return e;
}
}  // namespace

frmRepacking::frmRepacking(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRepacking"));
    // close() also destroys the window, so a caller must not go on using a pointer to it after a
    // close that was accepted.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Repacking"));
    build();
    wire();
    buildKeys();
    // A twip is 1/1440 inch, so at 96 dpi 15 of them make a pixel and the size comes to 1024 by
    // 603.
    resize(sd::screen::TwipsToPixels(15360), sd::screen::TwipsToPixels(9045));
    sd::ui::FillWorkAreaWhenShown(this);
}

// The child widgets outlive this body: QWidget's destructor deletes them after v_ and the other
// members are gone. Handlers that reach into this window are therefore detached here, while both
// sides still exist.
frmRepacking::~frmRepacking()
{
    mdlControlManager::DetachWindowHandlers(this);
    GridCellEditor::Detach(msgPacked);
    GridCellEditor::Detach(msgRaw);
}

void frmRepacking::build()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    txtVchNo = new QLineEdit;
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    txtVchNo->setMaximumWidth(110);
    lblInvNo = buddyLabel(QStringLiteral("Inv &No:"), txtVchNo);
    UpDInvoiceUp = new QToolButton;
    UpDInvoiceUp->setObjectName(QStringLiteral("UpDInvoiceUp"));
    UpDInvoiceUp->setArrowType(Qt::UpArrow);
    // Without focus of its own, the arrow leaves the cursor where it was. A click on it straight
    // from the number box therefore doesn't fire editingFinished and the duplicate question behind
    // it.
    UpDInvoiceUp->setFocusPolicy(Qt::NoFocus);
    UpDInvoiceDown = new QToolButton;
    UpDInvoiceDown->setObjectName(QStringLiteral("UpDInvoiceDown"));
    UpDInvoiceDown->setArrowType(Qt::DownArrow);
    UpDInvoiceDown->setFocusPolicy(Qt::NoFocus);
    dtpVchDate = new QDateEdit;
    dtpVchDate->setObjectName(QStringLiteral("dtpVchDate"));
    dtpVchDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    dtpStockdate = new QDateEdit;
    dtpStockdate->setObjectName(QStringLiteral("dtpStockdate"));
    dtpStockdate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    txtOrderDetails = new QLineEdit;
    txtOrderDetails->setObjectName(QStringLiteral("txtOrderDetails"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblInvNo, txtVchNo, UpDInvoiceUp, UpDInvoiceDown,
                                                      buddyLabel(QStringLiteral("Date [F10]:"), dtpVchDate), dtpVchDate,
                                                      buddyLabel(QStringLiteral("PackingDate"), dtpStockdate), dtpStockdate,
                                                      buddyLabel(QStringLiteral("Narration / Order Details"), txtOrderDetails),
                                                      txtOrderDetails})
        head->addWidget(w);
    top->addLayout(head);

    auto* tools = new QHBoxLayout;
    // These buttons never take the focus, so clicking one doesn't make an open cell editor lose
    // it. cmdsave_Click relies on its own LeaveCell calls for that reason.
    auto button = [](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    chkFillMaterials = new QCheckBox(QStringLiteral("Fill Materials"));
    chkFillMaterials->setObjectName(QStringLiteral("chkFillMaterials"));
    cmdShowSales = button("cmdShowSales", "ShowSales");
    cmdSearch = button("cmdSearch", "Search");
    cmdEditWindow = button("cmdEditWindow", "Edit Window");
    cmdImport = button("cmdImport", "Import");
    cmdExport = button("cmdExport", "Export");
    CmdSettings = button("CmdSettings", "Settings");
    for (QWidget* w : std::initializer_list<QWidget*>{chkFillMaterials, cmdShowSales, cmdSearch, cmdEditWindow, cmdImport,
                                                      cmdExport, CmdSettings})
        tools->addWidget(w);
    tools->addStretch();
    top->addLayout(tools);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    msgPacked = makeGrid("msgPacked");
    msgRaw = makeGrid("msgRaw");
    auto* packedTab = new QWidget;
    auto* pl = new QVBoxLayout(packedTab);
    pl->addWidget(msgPacked);
    pl->addWidget(new QLabel(GridCellEditor::kKeyHelp));
    SSTab1->addTab(packedTab, QStringLiteral(" Packed Materials"));
    auto* rawTab = new QWidget;
    auto* rl = new QVBoxLayout(rawTab);
    rl->addWidget(msgRaw);
    SSTab1->addTab(rawTab, QStringLiteral("Raw Materials"));
    top->addWidget(SSTab1, 1);
    cbo = floating(msgPacked, "cbo");
    txtBatch = floating(msgPacked, "txtBatch");
    txtBatch->setReadOnly(true);
    txtSerialNo = floating(msgPacked, "txtSerialNo");
    txtSerialNo->setMaxLength(32767);
    txtFloat = floating(msgPacked, "txtFloat");
    mskdate = floating(msgPacked, "mskdate");
    cbo2 = floating(msgRaw, "cbo2");
    txtSerialNo2 = floating(msgRaw, "txtSerialNo2");
    txtSerialNo2->setMaxLength(32767);
    txtfloat2 = floating(msgRaw, "txtfloat2");
    mskDate2 = floating(msgRaw, "mskDate2");
    cboBatchFloat = new QComboBox(msgRaw->viewport());
    cboBatchFloat->setObjectName(QStringLiteral("cboBatchFloat"));
    // Editable, so a batch outside the list can be typed; NoInsert keeps such text from becoming a
    // list entry. rawCellChanged deals with a typed batch that isn't listed.
    cboBatchFloat->setEditable(true);
    cboBatchFloat->setInsertPolicy(QComboBox::NoInsert);
    cboBatchFloat->hide();

    // Given the window as parent but put in no layout, so it lies over the other widgets when
    // shown and moves nothing aside.
    fraBatchCode = new QGroupBox(QStringLiteral("Batch Code Advanced"), this);
    fraBatchCode->setObjectName(QStringLiteral("fraBatchCode"));
    auto* fl = new QGridLayout(fraBatchCode);
    optExisting = new QRadioButton(QStringLiteral("Existing (Auto BatchCode)"));
    // The object names of the two options differ from their members, which matters to code that
    // finds widgets by object name.
    optExisting->setObjectName(QStringLiteral("optOwnBatchCode0"));
    optMnf = new QRadioButton(QStringLiteral("MNF Batch Code"));
    optMnf->setObjectName(QStringLiteral("optOwnBatchCode1"));
    cboBatchCode = new QComboBox;
    cboBatchCode->setObjectName(QStringLiteral("cboBatchCode"));
    txtMfgBatchCode = new QLineEdit;
    txtMfgBatchCode->setObjectName(QStringLiteral("txtMfgBatchCode"));
    lblBatchCodeStatus = new QLabel;
    lblBatchCodeStatus->setObjectName(QStringLiteral("lblBatchCodeStatus"));
    cmdOKBatchCode = new QPushButton(QStringLiteral("OK"));
    cmdOKBatchCode->setObjectName(QStringLiteral("cmdOKBatchCode"));
    cmdCancelBatchCode = new QPushButton(QStringLiteral("Close"));
    cmdCancelBatchCode->setObjectName(QStringLiteral("cmdCancelBatchCode"));
    fl->addWidget(optExisting, 0, 0);
    fl->addWidget(optMnf, 0, 1);
    fl->addWidget(cboBatchCode, 1, 0, 1, 2);
    fl->addWidget(txtMfgBatchCode, 2, 0, 1, 2);
    fl->addWidget(lblBatchCodeStatus, 3, 0, 1, 2);
    fl->addWidget(cmdOKBatchCode, 4, 0);
    fl->addWidget(cmdCancelBatchCode, 4, 1);
    fraBatchCode->hide();

    lstBillNos = new QListWidget;
    lstBillNos->setObjectName(QStringLiteral("lstBillNos"));
    lstBillNos->setMaximumHeight(140);
    // The list sits in the layout, but a hidden widget takes no room there; the grids give up
    // height only while it is shown.
    lstBillNos->hide();
    top->addWidget(lstBillNos);

    auto* totals = new QHBoxLayout;
    txtCostFactor = new QLineEdit;
    txtCostFactor->setObjectName(QStringLiteral("txtCostFactor"));
    txtCostFactor->setAlignment(Qt::AlignRight);
    txtCostFactor->setMaximumWidth(100);
    // The figures are labels despite their txt names: they only show what CalcTotals worked out
    // and can't be typed into.
    auto figure = [](const char* name) {
        auto* l = new QLabel(QStringLiteral("0.00"));
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        return l;
    };
    txtEsAmount = figure("txtEsAmount");
    txtBillAmt = figure("txtBillAmt");
    lblBalanceAmt = new QLabel(QStringLiteral("Packed goods value:"));
    lblBalanceAmt->setObjectName(QStringLiteral("lblBalanceAmt"));
    lblQtyTotal = new QLabel;
    lblQtyTotal->setObjectName(QStringLiteral("lblQtyTotal"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblQtyTotal, buddyLabel(QStringLiteral("Other Expenses:"), txtCostFactor),
                                                      txtCostFactor, new QLabel(QStringLiteral("Raw Material Value:")),
                                                      txtEsAmount, lblBalanceAmt, txtBillAmt})
        totals->addWidget(w);
    top->addLayout(totals);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave = button("cmdSave", "Save [F5]");
    cmdPrint = button("cmdPrint", " &Print [F6]");
    cmdcancel = button("cmdcancel", "Delete [F7]");
    cmdREfresh = button("cmdREfresh", "Refresh [F8]");
    cmdClose = button("cmdClose", "&Close");
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSave, cmdPrint, cmdcancel, cmdREfresh, cmdClose})
        buttons->addWidget(w);
    top->addLayout(buttons);
}

// Connects the widgets to the voucher. Handlers for signals that also fire when the program fills
// the screen check filling_; the others use signals that come from the user only, such as
// textEdited and clicked.
void frmRepacking::wire()
{
    for (QLineEdit* e : {txtFloat, txtfloat2})
        mdlControlManager::InstallKeyFilter(e, [](int& key, QWidget* box) { mdlControlManager::AllowNumericKey(key, box); });
    mdlControlManager::AcceptPlainNumbers(txtCostFactor, 0);
    GridCellEditor::Options opts;
    opts.noNegativeColumns = {colQty, colPRate, colCRate, colSRate, colMRP};
    // Tab goes from the packed goods on to the raw materials on their tab, and back.
    GridCellEditor::Options packedOpts = opts, rawOpts = opts;
    packedOpts.tabTarget = [this](bool forward) -> QWidget* {
        if (!forward)
            return nullptr;
        // Changing the tab fires currentChanged at once, and its handler puts the grid on row 1 at
        // the item code. Tab thus lands on the first raw line, whichever line was current there
        // before.
        SSTab1->setCurrentIndex(1);
        return msgRaw;
    };
    rawOpts.tabTarget = [this](bool forward) -> QWidget* {
        if (forward)
            return nullptr;
        SSTab1->setCurrentIndex(0);
        return msgPacked;
    };
    GridCellEditor::SetOptions(msgPacked, packedOpts);
    GridCellEditor::SetOptions(msgRaw, rawOpts);
    // A callback instead of a fixed list, because the editors depend on the line's expiry flag
    // and, for the raw grid, on whether it is filled from the packed lines.
    GridCellEditor::Attach(msgPacked, [this](int row) { return packedEditors(row); });
    GridCellEditor::Attach(msgRaw, [this](int row) { return rawEditors(row); });
    connect(msgPacked, &QTableWidget::cellChanged, this, &frmRepacking::packedCellChanged);
    connect(msgRaw, &QTableWidget::cellChanged, this, &frmRepacking::rawCellChanged);
    // A line removed (Alt+Delete) takes its figures with it.
    connect(msgPacked->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        // showLines can change the number of rows too; without this check the half-written grid
        // would be read back over the voucher.
        if (filling_)
            return;
        // The rows are already gone when this signal comes, so the voucher's lines are read afresh
        // from what is left. The raw materials are then worked out again from the remaining packed
        // lines.
        purchase::ReadItemGrid(msgPacked, v_.packed, kCols, colItemName);
        FillRawMaterials();
    });
    connect(msgRaw->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (filling_)
            return;
        purchase::ReadItemGrid(msgRaw, v_.raw, kCols, colItemName);
        calc();
    });
    // A packed line without a chosen code shows the automatic code of its place when it is reached.
    connect(msgPacked, &QTableWidget::currentCellChanged, this, [this](int r) {
        // The grid can have a row the voucher doesn't have yet, and the row is -1 when no cell is
        // current. Both are left alone, since AutoBatchCode needs an existing line.
        if (filling_ || r < 1 || r >= v_.packed.rows())
            return;
        readHeader();
        AutoBatchCode(v_, r);
        showLines();
    });
    // The quantity and the rate count as they are typed.
    auto live = [this](QTableWidget* grid, voucher::ItemGrid& g, bool packed, const QString& text) {
        // While a cell is edited the text is still in the floating box, so the row and column come
        // from the editor and not from the grid's items.
        const int r = GridCellEditor::EditingRow(grid), c = GridCellEditor::EditingColumn(grid);
        if (r < 1 || r >= g.rows() || (c != colQty && c != colPRate))
            return;
        // Written straight into the voucher, ahead of the cell. Typing 12 as a quantity counts
        // first as 1, then as 12; when the cell is left, packedCellChanged or rawCellChanged finds
        // the same text in the voucher and returns.
        g.setText(r, c, text);
        if (packed)
            repack::FillRawMaterials(db(), v_);
        calc();
    };
    connect(txtFloat, &QLineEdit::textEdited, this, [this, live](const QString& t) { live(msgPacked, v_.packed, true, t); });
    connect(txtfloat2, &QLineEdit::textEdited, this, [this, live](const QString& t) { live(msgRaw, v_.raw, false, t); });
    // textEdited fires for typing only, not for setText, so showVoucher can fill this box without
    // starting another calculation.
    connect(txtCostFactor, &QLineEdit::textEdited, this, [this] { calc(); });
    // toggled also fires for setChecked in showVoucher, hence the check. Switching off keeps the
    // raw lines as they stand; it only makes them open to typing, since rawEditors then gives out
    // boxes again.
    connect(chkFillMaterials, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_)
            return;
        if (on)
            FillRawMaterials();
        else
            v_.FillMaterials = false;
    });
    connect(cmdShowSales, &QPushButton::clicked, this, [this] {
        readHeader();
        try {
            ShowSales(db(), v_);
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        }
        // Shown with showVoucher and not calc: calc would first read the old boxes back and
        // overwrite header values the engine may have set.
        showVoucher();
    });
    // This also runs when the code changes the tab, so a caller that wants another cell has to set
    // it after setCurrentIndex, as cmdsave_Click does.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        QTableWidget* g = tab == 1 ? msgRaw : msgPacked;
        g->setFocus();
        g->setCurrentCell(1, colItemCode);
    });
    connect(UpDInvoiceUp, &QToolButton::clicked, this, [this] { UpdownInvoices(true); });
    connect(UpDInvoiceDown, &QToolButton::clicked, this, [this] { UpdownInvoices(false); });
    // Fires on Enter and also when the box loses the focus, so the number is checked however the
    // user leaves it.
    connect(txtVchNo, &QLineEdit::editingFinished, this, [this] { askDuplicate(); });
    connect(lstBillNos, &QListWidget::itemClicked, this, [this] { openListed(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdsave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrintClick(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancelClick(); });
    // Refresh has nothing to refresh in this window.
    connect(cmdREfresh, &QPushButton::clicked, this, [] {});
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // One connection serves both options: they share a parent and exclude each other, so choosing
    // the other one toggles this one off.
    connect(optExisting, &QRadioButton::toggled, this, [this](bool existing) {
        cboBatchCode->setVisible(existing);
        txtMfgBatchCode->setVisible(!existing);
        lblBatchCodeStatus->setVisible(!existing);
    });
    // The clash is looked up at each keystroke for line frameRow_, the packed line the frame
    // stands for, which has to be set before anything is typed here.
    connect(txtMfgBatchCode, &QLineEdit::textEdited, this, [this](const QString& t) {
        lblBatchCodeStatus->setText(purchase::CodeClashStatus(db(), v_.packed.rowData(frameRow_), t.trimmed()));
    });
    connect(cmdOKBatchCode, &QPushButton::clicked, this, [this] { batchFrameOk(); });
    connect(cmdCancelBatchCode, &QPushButton::clicked, this, [this] { closeBatchFrame(true); });
    // activated comes from a pick by the user, not from setCurrentIndex, so filling the list in
    // code doesn't choose a batch for the line.
    connect(cboBatchFloat, &QComboBox::activated, this, [this](int index) {
        const int r = GridCellEditor::EditingRow(msgRaw);
        if (r < 1 || index < 0)
            return;
        ChooseRawBatch(db(), v_, r, cboBatchFloat->itemText(index));
        msgRaw->horizontalHeaderItem(colQty)->setText(v_.RawQtyHeader);
        calc();
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search")))
            return;
        sd::launcher::OpenArgs a;
        a.windowClass = QStringLiteral("frmSearch");
        a.title = QStringLiteral("Search");
        a.vchType = v_.VchType;
        a.options.insert(QStringLiteral("Node"), v_.VchType);
        sd::launcher::OpenOrSay(a);
    });
    connect(cmdEditWindow, &QPushButton::clicked, this, [this] {
        sd::launcher::OpenArgs a;
        a.windowClass = QStringLiteral("frmEditWindow");
        a.title = QStringLiteral("Edit Window");
        a.vchType = v_.VchType;
        // The title is the plain type name after LoadWindow, but "Type(Description)" once
        // SetWindow has run, so the text passed on depends on which of them ran last.
        a.options.insert(QStringLiteral("cboVchType"), windowTitle());
        sd::launcher::OpenOrSay(a);
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        readHeader();
        // The name joins number and id: voucher 12 with id 345 gives "12_345". An empty path
        // coming back means there is no file to report.
        const QString path = mdlGridPrint::ExportWindowFile(this, v_.VchNo + u'_' + QString::number(v_.InvId), vch_.VchType);
        if (!path.isEmpty())
            sd::MsgBox(QStringLiteral("File uploded to ") + path, sd::MsgButtons::Ok, sd::MsgIcon::Information);
    });
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        const auto file = sd::ChooseOpenFile(sd::paths::temp() + u'/' + gstrDatabaseName,
                                             QStringLiteral("Voucher files (*.tra)"));
        if (!file)
            return;
        if (!mdlGridPrint::ImportWindowFile(*file, this, {QStringLiteral("msgPacked")}, QStringLiteral("Repacking")))
            return;
        // The import has changed the window, not the voucher. Both grids are read back before
        // calc, because calc ends by writing the voucher's lines over the grids and would wipe out
        // what was imported. LoadWindow enables the Save button again.
        purchase::ReadItemGrid(msgPacked, v_.packed, kCols, colItemName);
        purchase::ReadItemGrid(msgRaw, v_.raw, kCols, colItemName);
        // What a file brings is looked at, not saved.
        cmdSave->setEnabled(false);
        calc();
    });
    connect(CmdSettings, &QPushButton::clicked, this, [this] {
        QVariantMap typeOpts;
        typeOpts.insert(QStringLiteral("inherited"), false);
        if (QWidget* editor =
                sd::openRegisteredWindow({QStringLiteral("frmVoucherType"), vch_.VchType, true, vch_.VchTypeID, typeOpts})) {
            sd::launcher::Show(editor);
            editor->setFocus();
        }
    });
    // Enter moves on from every box; the boxes with an Enter of their own (the narration's leads
    // into the packed goods) see it first.
    mdlControlManager::WireEntryControls(this);
    // Qt asks the event filter installed last first. This loop therefore has to stay after
    // WireEntryControls, or the general Enter handling would get the key before this window's
    // eventFilter.
    for (QObject* o : std::initializer_list<QObject*>{cbo, cbo2, txtBatch, txtSerialNo, txtSerialNo2, cboBatchFloat,
                                                      lstBillNos, txtOrderDetails, msgPacked, cboBatchCode})
        o->installEventFilter(this);
}

// Gives one entry per column; a null entry means the cell has no box and can't be typed into, as
// with the item name and the amount. Batch and serial number boxes depend on the same settings by
// which SetWindow shows their columns.
QList<QWidget*> frmRepacking::packedEditors(int row) const
{
    QList<QWidget*> e(kCols, nullptr);
    e[colItemCode] = cbo;
    if (AppState.gblnBatchCode)
        e[colBatch] = txtBatch;
    if (AppState.gintSerialNoMode > 0)
        e[colSerials] = txtSerialNo;
    // Dates can be entered only on lines whose item carries the expiry flag. One box serves both
    // date columns, since only one cell is edited at a time.
    if (AppState.gblnExpiry && v_.packed.num(row, colExpiryFlag) == 1) {
        e[colMfgDate] = mskdate;
        e[colExpiry] = mskdate;
    }
    for (int c = colQty; c <= colMRP; ++c)
        e[c] = txtFloat;
    return e;
}

// Same layout as packedEditors, but the row plays no part: with expiry on, the dates are open on
// each raw line. When the raw grid is filled from the packed lines, the list comes back with
// nothing but nulls.
QList<QWidget*> frmRepacking::rawEditors(int) const
{
    QList<QWidget*> e(kCols, nullptr);
    // A raw grid filled from the packed lines is not typed into.
    if (v_.FillMaterials)
        return e;
    e[colItemCode] = cbo2;
    if (AppState.gblnBatchCode)
        e[colBatch] = cboBatchFloat;
    if (AppState.gintSerialNoMode > 0)
        e[colSerials] = txtSerialNo2;
    if (AppState.gblnExpiry) {
        e[colMfgDate] = mskDate2;
        e[colExpiry] = mskDate2;
    }
    for (int c = colQty; c <= colMRP; ++c)
        e[c] = txtfloat2;
    return e;
}

// Carries a changed cell into the voucher, refills the raw materials if the change affects them,
// and recalculates. Rewriting the grid from calc doesn't come back here, because showLines holds
// filling_ true.
void frmRepacking::packedCellChanged(int r, int c)
{
    if (filling_ || r < 1 || c < 0 || c >= kCols)
        return;
    const QTableWidgetItem* it = msgPacked->item(r, c);
    const QString text = it ? it->text() : QString();
    // The grid may be ahead of the voucher. With 2 voucher rows and an edit in row 3, two rows are
    // added, so that row 3 exists before it is written.
    while (v_.packed.rows() <= r)
        v_.packed.addRow();
    // Nothing to do when the voucher already has this text, as after a quantity was taken over
    // while it was typed.
    if (v_.packed.text(r, c) == text)
        return;
    v_.packed.setText(r, c, text);
    // Only the quantity and the purchase rate start a refill; changes in the other columns go
    // straight to the totals.
    if (c == colQty || c == colPRate)
        repack::FillRawMaterials(db(), v_);
    calc();
}

// The raw counterpart of packedCellChanged. It never touches the packed lines: material flows from
// packed to raw only.
void frmRepacking::rawCellChanged(int r, int c)
{
    if (filling_ || r < 1 || c < 0 || c >= kCols)
        return;
    const QTableWidgetItem* it = msgRaw->item(r, c);
    const QString text = it ? it->text() : QString();
    while (v_.raw.rows() <= r)
        v_.raw.addRow();
    if (v_.raw.text(r, c) == text)
        return;
    // Stored before the batch test below, which looks up the batches from the line as it now
    // stands. That test ignores case and outer blanks, so " ab1" matches "AB1". A reopened voucher
    // skips it and keeps its rates.
    v_.raw.setText(r, c, text);
    // A batch typed that is not one of the list leaves the line without rates until one is chosen.
    if (c == colBatch && !v_.EditMode && !RawBatches(db(), v_.raw.rowData(r)).contains(text.trimmed(), Qt::CaseInsensitive))
        for (int k = colPRate; k <= colMRP; ++k)
            v_.raw.setText(r, k, QString());
    calc();
}

// Copies the header boxes into the voucher. It has to run before the engine works on v_ and before
// showVoucher, which would otherwise put older values back over what the user typed. The type, the
// id and the lines aren't touched.
void frmRepacking::readHeader()
{
    v_.VchNo = txtVchNo->text();
    v_.VchDate = dtpVchDate->date();
    v_.StockDate = dtpStockdate->date();
    v_.OrderDet = txtOrderDetails->text();
    v_.CostFactor = txtCostFactor->text();
    v_.FillMaterials = chkFillMaterials->isChecked();
}

// The round trip after an edit: boxes into the voucher, totals worked out, everything shown again.
// Don't use it right after the engine has set header fields, since the first step replaces them
// with what the boxes still show.
void frmRepacking::calc()
{
    readHeader();
    CalcTotals(v_);
    showVoucher();
}

// Writes both grids from the voucher. It sets filling_ to false at its end, so it must not be
// called inside another stretch that still needs the flag; showVoucher calls it last for that
// reason.
void frmRepacking::showLines()
{
    filling_ = true;
    // The normal colour is set as well as the yellow one, so a cell goes back to plain when its
    // item is replaced by one without a raw-material list.
    const QColor back = msgPacked->palette().color(QPalette::Base);
    // A packed item with a raw-material list shows so in its cell.
    purchase::ShowItemGrid(msgPacked, v_.packed, kCols, {}, [this, back](int r, int c, QTableWidgetItem* item) {
        if (c == colItemCode)
            item->setBackground(masters::GroupItemsEngine::IsGroupItem(v_.packed.text(r, colGroupList)) ? QColor(Qt::yellow)
                                                                                                         : back);
    });
    purchase::ShowItemGrid(msgRaw, v_.raw, kCols);
    msgRaw->horizontalHeaderItem(colQty)->setText(v_.RawQtyHeader);
    filling_ = false;
}

void frmRepacking::showVoucher()
{
    filling_ = true;
    // setText moves the cursor to the end even when the text is the same, so the box is written
    // only if the number really differs.
    if (txtVchNo->text() != v_.VchNo)
        txtVchNo->setText(v_.VchNo);
    mdlControlManager::SetVoucherDate(dtpVchDate, v_.VchDate);
    mdlControlManager::SetVoucherDate(dtpStockdate, v_.StockDate);
    // A box being typed in is left alone: calc runs at each keystroke, and rewriting the text
    // would throw the cursor to the end. The cost box below is treated the same way.
    if (!txtOrderDetails->hasFocus())
        txtOrderDetails->setText(v_.OrderDet);
    if (!txtCostFactor->hasFocus())
        txtCostFactor->setText(v_.CostFactor);
    // This can fire toggled; filling_ keeps that handler from refilling the raw materials in the
    // middle of the display.
    chkFillMaterials->setChecked(v_.FillMaterials);
    txtBillAmt->setText(fig::amount(v_.BillAmt));
    txtEsAmount->setText(fig::amount(v_.RawValue));
    lblQtyTotal->setText(v_.QtyTotals);
    filling_ = false;
    showLines();
}

// Loads the voucher type and fits title and columns to it and to the program's settings. On a
// database error the message is shown and the steps after the failing one are skipped.
void frmRepacking::SetWindow()
{
    try {
        LoadType(db(), vch_);
        setWindowTitle(vch_.VchType + u'(' + vch_.Description + u')');
        for (QTableWidget* g : {msgPacked, msgRaw}) {
            for (int c = 0; c < kCols; ++c)
                g->setColumnHidden(c, c >= colSerialList);
            // The batch, serial and expiry settings used here also decide which boxes
            // packedEditors and rawEditors give out. Change both together, or a visible column
            // can't be edited.
            g->setColumnHidden(colBatch, !AppState.gblnBatchCode);
            g->setColumnHidden(colSerials, AppState.gintSerialNoMode == 0);
            g->setColumnHidden(colMfgDate, !AppState.gblnExpiry);
            g->setColumnHidden(colExpiry, !AppState.gblnExpiry);
        }
        GridCellEditor::RememberColumnLayout(AppState.gstrAppExeName, msgPacked, vch_.VchType);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Checks the right to open, then fills the window with a new or a saved voucher. False means the
// permission check failed and nothing was changed. A database error is shown, but the window still
// opens and the result is true.
bool frmRepacking::LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, const QString&,
                              bool blnSupressUserPermission)
{
    if (!OpenAllowed(VchType, blnSupressUserPermission))
        return false;
    // Skipped when permissions are suppressed, as loadSaved does, so stepping through vouchers
    // keeps the date box as the first load left it.
    if (!blnSupressUserPermission)
        dtpVchDate->setEnabled(DateEditable());
    v_.VchType = VchType;
    setWindowTitle(VchType);
    lblInvNo->setText(QStringLiteral("Inv &No:"));
    lblBalanceAmt->setText(QStringLiteral("Amount:"));
    // An open cell box still belongs to a line of the previous voucher; it is dropped before the
    // lines under it change.
    GridCellEditor::DiscardEditors(this);
    try {
        LoadType(db(), vch_);
        if (blnEditMode)
            Reopen(db(), v_, RefID);
        else
            NewEntry(db(), v_);
        showVoucher();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
    }
    cmdSave->setEnabled(true);
    lstBillNos->hide();
    // On a first load the window usually isn't visible yet, and then the focus isn't moved.
    if (!v_.EditMode && dtpVchDate->isEnabled() && dtpVchDate->isVisible())
        dtpVchDate->setFocus();
    // Taken last, when the screen shows the loaded voucher: unsaved compares against this state,
    // so anything filled in later would count as a change.
    loaded_.take(this);
    return true;
}

// Weighs the entries against those taken by LoadWindow. hasLines needs more than two rows, so row
// 0 and a single first line don't count as lines.
bool frmRepacking::unsaved() const
{
    return loaded_.unsaved(this, {msgPacked, msgRaw}, v_.EditMode, hasLines());
}

// The header is read first so that fields NewEntry leaves alone stay as the user typed them. The
// title, the permissions and the Save button aren't touched, unlike in LoadWindow.
void frmRepacking::newEntry()
{
    readHeader();
    GridCellEditor::DiscardEditors(this);
    try {
        NewEntry(db(), v_);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    showVoucher();
}

// An id of 0 stands for a new voucher. Permissions are suppressed because this window is already
// open.
void frmRepacking::loadSaved(qint64 id)
{
    LoadWindow(v_.VchType, id != 0, id, QString(), true);
}

// Saves the voucher and returns true only if that worked. After a new voucher the window stays for
// the next one; after a reopened voucher it closes. If the save fails, the focus goes to the place
// the engine names.
bool frmRepacking::cmdsave_Click()
{
    // Takes over what is still in an open cell box, in either grid. Without it the last value
    // typed would be missing, because neither the button nor F5 makes the box lose the focus.
    GridCellEditor::MoveEditor(msgPacked, GridCellEditor::LeaveCell, packedEditors(msgPacked->currentRow()));
    GridCellEditor::MoveEditor(msgRaw, GridCellEditor::LeaveCell, rawEditors(msgRaw->currentRow()));
    readHeader();
    RepackingSave save(db(), v_, vch_);
    // The picture of the window is taken before the save, so it shows the entries as the user left
    // them.
    save.windowSnapshot = mdlGridPrint::SerializeWindow(this);
    const bool edit = v_.EditMode;
    if (save.cmdsave_Click() != RepackingSave::Result::Saved) {
        showVoucher();
        QTableWidget* grid = save.focusHint == u"msgRaw" ? msgRaw : save.focusHint == u"msgPacked" ? msgPacked : nullptr;
        if (grid && save.focusRow > 0) {
            // The tab comes first: its handler jumps to row 1, which would undo a cell chosen
            // earlier.
            SSTab1->setCurrentIndex(grid == msgRaw ? 1 : 0);
            grid->setFocus();
            grid->setCurrentCell(save.focusRow, save.focusCol);
        } else if (QWidget* w = findChild<QWidget*>(save.focusHint)) {
            w->setFocus();
        }
        return false;
    }
    if (edit) {
        // closeEvent goes by the edit mode and the lines to decide if something would be lost.
        // Both are cleared first, so that the voucher just saved isn't taken for unsaved work.
        v_.EditMode = false;
        v_.packed.clearLines();
        close();
        return true;
    }
    // Kept because newEntry moves v_ on to the next voucher, while the notice has to name the one
    // just saved.
    const QString saved = v_.VchNo;
    newEntry();
    sdui::TellSaved(vch_.VchType + u' ' + saved);
    SSTab1->setCurrentIndex(0);
    GridCellEditor::WaitInCell(msgPacked, 1, colItemCode, packedEditors(1));
    return true;
}

// If AskAndDelete returns false, the window stays as it is. Otherwise edit mode and lines are
// cleared before closing, as after a save, so closeEvent doesn't weigh the deleted voucher as
// unsaved work.
void frmRepacking::cmdcancelClick()
{
    readHeader();
    if (!AskAndDelete(db(), v_, vch_))
        return;
    v_.EditMode = false;
    v_.packed.clearLines();
    close();
}

// Deletes without asking and leaves the window open and its boxes unchanged. It catches nothing,
// so a database error goes on to the caller.
bool frmRepacking::DeleteEntry(qint64)
{
    return repack::DeleteEntry(db(), v_);
}

// Wraps the engine call of the same name. Reading the header first brings the tick of the check
// box into the voucher before the engine runs, and calc shows the result even after an error.
void frmRepacking::FillRawMaterials()
{
    readHeader();
    try {
        repack::FillRawMaterials(db(), v_);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
    }
    calc();
}

// When Step finds no voucher in that direction there is no id; 0 is passed on, and loadSaved then
// starts a new voucher.
void frmRepacking::UpdownInvoices(bool BlnUP)
{
    try {
        const auto id = Step(db(), v_, BlnUP);
        loadSaved(id.value_or(0));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Prints from the voucher as it stands on the screen, saved or not. The totals are worked out
// again first, without rewriting the window.
void frmRepacking::cmdPrintClick()
{
    readHeader();
    if (!mdlControlManager::CheckPermission(mdlRights::Print, v_.VchType))
        return;
    CalcTotals(v_);
    if (!HasPrintableLines(v_)) {
        sd::MsgBox(QStringLiteral("There is no items to print"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return;
    }
    bool printed = false;
    try {
        // With batch codes the labels of the packed goods take the place of the voucher print.
        if (AppState.gblnBatchCode &&
            sd::MsgBox(QStringLiteral("Are you sure to Print Barcode. Make sure barcode printer is connected and turn on. "
                                      "Then click 'YES' to proceed"),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes) {
            printed = PrintBarCode(db(), v_);
        } else {
            FillPrintData(db(), v_, windowTitle(), QTime::currentTime());
            sd::print::PrintJob job;
            job.formType = QStringLiteral("Purchase");
            job.schemeName = QStringLiteral("WINDOWS PRINT");
            job.vchType = v_.VchType;
            job.preview = true;
            job.window = this;
            printed = sd::print::Run(job);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // Only a print that went through is logged. After a database error printed is still false, so
    // no entry is made.
    if (printed)
        mdlMain::LogUserAction(5, v_.VchType, objectName(), QStringLiteral("Printed ") + v_.VchType + PrintLogText(v_),
                               v_.LogOldData, PrintLogText(v_), QString(), QStringLiteral("0"));
}

// Works as a switch: a second call hides the list and returns to the number box. If reading the
// vouchers fails, the list stays hidden.
void frmRepacking::showVoucherList()
{
    if (lstBillNos->isVisible()) {
        lstBillNos->hide();
        txtVchNo->setFocus();
        return;
    }
    readHeader();
    lstBillNos->clear();
    try {
        for (const auto& e : BillList(db(), v_)) {
            auto* item = new QListWidgetItem(e.text, lstBillNos);
            // The id travels with the entry, so openListed doesn't have to work it out from the
            // text shown.
            item->setData(Qt::UserRole, e.id);
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    lstBillNos->show();
    lstBillNos->raise();
    // With no vouchers this selects nothing, and openListed then finds no current item and
    // returns.
    lstBillNos->setCurrentRow(0);
    lstBillNos->setFocus();
}

void frmRepacking::openListed()
{
    const QListWidgetItem* it = lstBillNos->currentItem();
    if (!it || !lstBillNos->isVisible())
        return;
    // LoadWindow hides the list on its way, which is why it has to be shown and given the focus
    // again afterwards.
    loadSaved(it->data(Qt::UserRole).toLongLong());
    // The list stays for walking through the vouchers.
    lstBillNos->show();
    lstBillNos->setFocus();
}

// Offers to open the voucher that already has the number typed. A reopened voucher isn't checked,
// as its number is in use by itself. Answering No leaves the number and the entries as they are.
void frmRepacking::askDuplicate()
{
    if (filling_ || v_.EditMode)
        return;
    readHeader();
    try {
        const auto id = DuplicateNumber(db(), v_);
        if (!id)
            return;
        if (sd::MsgBox(QStringLiteral("A Repacking with Similar Invoice Number Already Exists. Do you want to load that Repacking"),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes)
            loadSaved(*id);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void frmRepacking::changeEvent(QEvent* e)
{
    focus_.changed(this, e);
    QWidget::changeEvent(e);
}

// Closing can be refused: with entries that would be lost, the user may choose to stay, and the
// event is then ignored. The serial number window is closed only once it is certain that this one
// goes too.
void frmRepacking::closeEvent(QCloseEvent* e)
{
    if (!voucher::mayDropVoucher(unsaved())) {
        e->ignore();
        return;
    }
    frmSerialNo::CloseIfOpen();
    e->accept();
}

#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseLookup.h"
#include "purchase/engine/PurchaseSave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace purchase;

namespace {
// Captions of the item grid, by column.
const char* const kCaptions[kCols] = {
    "", "ItemCode", "ItemName", "BatchCode", "SerialNos", "MfgDate", "Expiry", "Qty", "Free", "PackInBox",
    "RateInclusive", "PRate", "CRate", "SRate%", "SRate", "MRP", "Item Discount%", "Item Discount", "Amount", "BillDisc",
    "Assessable Value", "ExiseDuty%", "ED Amt", "ED Cess", "TaxableAmount", " TaxPer", "TaxAmount", " CessPer",
    "CessAmt", "FreeTax", "NetAmount", "MRPPer", "HSerialNos", "UsedBatch", "BlnMNFBatchCode", "BlnTaxONMRP",
    "cBatchCodeHidden", "", "", "", "", ""};

sd::Db& db() { return sd::gcnCompany(); }

double boxValue(const QLineEdit* e)
{
    return mdlMain::ParseNumber(e->text()).value_or(0);
}
}  // namespace

frmPurchase::frmPurchase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPurchase"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildLayout();
}

frmPurchase::~frmPurchase()
{
    GridCellEditor::Detach(msg);
}

void frmPurchase::buildLayout()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    txtVchNo = new QLineEdit(this);
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    txtRefNo = new QLineEdit(this);
    txtRefNo->setObjectName(QStringLiteral("txtRefNo"));
    dtpVchDate = new QDateEdit(this);
    dtpVchDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    dtpVchDate->setCalendarPopup(true);
    dtpStockdate = new QDateEdit(this);
    dtpStockdate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    dtpStockdate->setCalendarPopup(true);
    cboParty = new QComboBox(this);
    cboParty->setObjectName(QStringLiteral("cboParty"));
    cboTaxMode = new QComboBox(this);
    for (int i = 0; i < kTaxModes; ++i)
        cboTaxMode->addItem(taxModeText(i));
    cboMOP = new QComboBox(this);
    cboMOP->addItems({mopText(MopCash), mopText(MopCredit)});
    left->addRow(QStringLiteral("&Invoice No"), txtVchNo);
    left->addRow(QStringLiteral("Ref No"), txtRefNo);
    left->addRow(QStringLiteral("&Date"), dtpVchDate);
    left->addRow(QStringLiteral("Stock Date"), dtpStockdate);
    right->addRow(QStringLiteral("&Supplier"), cboParty);
    right->addRow(QStringLiteral("&Tax Mode"), cboTaxMode);
    right->addRow(QStringLiteral("&Mode of Payment"), cboMOP);
    chkAutoCalcSRate = new QCheckBox(QStringLiteral("Auto Calc SRate"), this);
    chkeditSratePer = new QCheckBox(QStringLiteral("Edit SRate %"), this);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkAutoCalcSRate);
    checks->addWidget(chkeditSratePer);
    right->addRow(QString(), checks);
    head->addLayout(left);
    head->addLayout(right);
    top->addLayout(head);

    msg = new QTableWidget(2, kCols, this);
    msg->setObjectName(QStringLiteral("msg"));
    QStringList caps;
    for (const char* c : kCaptions)
        caps << QString::fromUtf8(c);
    msg->setHorizontalHeaderLabels(caps);
    msg->verticalHeader()->hide();
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msg->setToolTip(GridCellEditor::kKeyHelp);
    top->addWidget(msg, 1);
    // The cells' editors, laid over the current cell by the grid editor.
    auto lineEditor = [this](const char* name) {
        auto* e = new QLineEdit(msg->viewport());
        e->setObjectName(QString::fromLatin1(name));
        e->hide();
        return e;
    };
    cbo = lineEditor("cbo");
    txtfloat = lineEditor("txtfloat");
    txtBatch = lineEditor("txtBatch");
    txtSerialNo = lineEditor("txtSerialNo");
    mskdate = lineEditor("mskdate");
    // Digits, one point and Backspace: no letters and no negative figures in a cell.
    mdlControlManager::InstallKeyFilter(txtfloat, [](int& key, QWidget* box) {
        mdlControlManager::AllowNumericKey(key, box);
    });
    cboRateInclusive = new QComboBox(msg->viewport());
    cboRateInclusive->setObjectName(QStringLiteral("cboRateInclusive"));
    cboRateInclusive->setEditable(true);
    cboRateInclusive->setInsertPolicy(QComboBox::NoInsert);
    cboRateInclusive->addItems({QStringLiteral("YES"), QStringLiteral("NO")});
    cboRateInclusive->hide();
    GridCellEditor::Options gridKeys;
    gridKeys.plainArrowsMove = true;  // arrows leave a figure at its edges, Up and Down always
    GridCellEditor::SetOptions(msg, gridKeys);
    GridCellEditor::Attach(msg, [this](int row) { return editorsFor(row); });
    connect(msg, &QTableWidget::cellChanged, this, &frmPurchase::cellChanged);
    // Connected after the grid editor's own handler, which has written the left cell back by then.
    connect(msg, &QTableWidget::currentCellChanged, this, [this](int, int, int prevRow, int prevCol) {
        if (prevCol == colRateInclusive)
            checkRateInclusive(prevRow);
    });
    connect(msg->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (!filling_)
            CalcAmounts();  // Alt+Delete in a cell's editor took a line away
    });
    connect(txtfloat, &QLineEdit::textEdited, this, [this](const QString& t) { floatTyped(t); });
    auto rateInclusiveChanged = [this](const QString& t) {
        if (filling_ || GridCellEditor::ShownEditor(msg) != cboRateInclusive)
            return;
        const int r = GridCellEditor::EditingRow(msg);
        if (QTableWidgetItem* it = msg->item(r, colRateInclusive); it && it->text() != t)
            it->setText(t);  // recomputed through the cell's change
    };
    connect(cboRateInclusive, &QComboBox::editTextChanged, this, rateInclusiveChanged);
    connect(cboRateInclusive, &QComboBox::textActivated, this, rateInclusiveChanged);

    auto* foot = new QHBoxLayout;
    auto* boxes = new QFormLayout;
    auto* labels = new QFormLayout;
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    txtDiscPer = box("txtDiscPer");
    txtDiscountAmt = box("txtDiscountAmt");
    txtCashDisc = box("txtCashDisc");
    txtOtherExp = box("txtOtherExp");
    txtEntryTax = box("txtEntryTax");
    txtRoundOff = box("txtRoundOff");
    txtCostFactor = box("txtCostFactor");
    txtOrderDetails = new QLineEdit(this);
    boxes->addRow(QStringLiteral("Bill Discount %"), txtDiscPer);
    boxes->addRow(QStringLiteral("Bill Discount"), txtDiscountAmt);
    boxes->addRow(QStringLiteral("Cash Discount"), txtCashDisc);
    boxes->addRow(QStringLiteral("Freight"), txtOtherExp);
    boxes->addRow(QStringLiteral("Entry Tax"), txtEntryTax);
    boxes->addRow(QStringLiteral("Round Off"), txtRoundOff);
    boxes->addRow(QStringLiteral("Cost Factor"), txtCostFactor);
    boxes->addRow(QStringLiteral("Narration"), txtOrderDetails);
    auto label = [this](const char* name) {
        auto* l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    txtQtyTot = label("txtQtyTot");
    txtAmount = label("txtAmount");
    txtItemDisc = label("txtItemDisc");
    txtTaxAmount = label("txtTaxAmount");
    txtNetAmt = label("txtNetAmt");
    txtBalance = label("txtBalance");
    QFont big = txtBalance->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    txtBalance->setFont(big);
    txtBalance->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("9,99,99,99,999.00")));
    labels->addRow(QStringLiteral("Qty"), txtQtyTot);
    labels->addRow(QStringLiteral("Amount"), txtAmount);
    labels->addRow(QStringLiteral("Item Discount"), txtItemDisc);
    labels->addRow(QStringLiteral("Tax"), txtTaxAmount);
    labels->addRow(QStringLiteral("Net Amount"), txtNetAmt);
    labels->addRow(QStringLiteral("Bill Amount"), txtBalance);
    foot->addLayout(boxes);
    foot->addStretch();
    foot->addLayout(labels);
    top->addLayout(foot);
    auto* buttons = new QHBoxLayout;
    cmdSave_ = new QPushButton(QStringLiteral("Save [F5]"), this);
    cmdREfresh = new QPushButton(QStringLiteral("Refresh [F8]"), this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    buttons->addStretch();
    buttons->addWidget(cmdREfresh);
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdClose);
    top->addLayout(buttons);
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave(); });
    connect(cmdREfresh, &QPushButton::clicked, this, [this] { cmdREfreshClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    for (QLineEdit* e : {txtCashDisc, txtOtherExp, txtEntryTax, txtRoundOff, txtCostFactor})
        connect(e, &QLineEdit::textEdited, this, [this] { CalcAmounts(); });
    connect(txtDiscPer, &QLineEdit::textEdited, this, [this](const QString& t) {
        readHeader();
        PurchaseCalc(v_, vch_).discountPercentTyped(t);
        CalcAmounts();
    });
    connect(txtDiscountAmt, &QLineEdit::textEdited, this, [this](const QString& t) {
        readHeader();
        PurchaseCalc(v_, vch_).discountAmountTyped(t);
        showVoucher();
    });
    connect(chkAutoCalcSRate, &QCheckBox::toggled, this, [this] {
        showSRatePerColumn();
        CalcAmounts();
    });
    connect(chkeditSratePer, &QCheckBox::toggled, this, [this] { showSRatePerColumn(); });
    connect(cboTaxMode, &QComboBox::activated, this, [this] {
        readHeader();
        if (v_.Balance != 0 && sd::AskYesNo(QStringLiteral("Do you want to change tax percentages automatically. it may "
                                                           "affect your bill amount")))
            PurchaseCalc(v_, vch_).ChangeTaxPercentages(db());
        CalcAmounts();
    });
    resize(1100, 650);
}

QList<QWidget*> frmPurchase::editorsFor(int row)
{
    QList<QWidget*> eds;
    // A line that reopening marked as not to be edited takes no editor at all.
    const QTableWidgetItem* locked = msg->item(row, colLocked);
    if (locked && locked->text().trimmed() == u"1")
        return eds;
    const QTableWidgetItem* expiry = msg->item(row, colExpiryFlag);
    const bool dates = expiry && expiry->text().trimmed() == u"1";
    for (int c = 0; c <= colTaxable; ++c) {
        QWidget* e = nullptr;
        switch (c) {
        case colItemCode: e = cbo; break;
        case colBatchCode: e = txtBatch; break;
        case colSerialNos: e = txtSerialNo; break;
        case colMfgDate:
        case colExpiry: e = dates ? mskdate : nullptr; break;
        case colRateInclusive: e = vch_.BlnChangeTaxInclExcl ? cboRateInclusive : nullptr; break;
        case colSRatePer: e = chkeditSratePer->isChecked() ? txtfloat : nullptr; break;
        case colQty:
        case colFree:
        case colPackInBox:
        case colPRate:
        case colSRate:
        case colMRP:
        case colItemDiscPer:
        case colItemDisc:
        case colEDPer:
        case colEDAmt:
        case colEDCess: e = txtfloat; break;
        default: break;
        }
        eds << e;
    }
    return eds;
}

void frmPurchase::floatTyped(const QString& typed)
{
    if (GridCellEditor::ShownEditor(msg) != txtfloat)
        return;
    const int r = GridCellEditor::EditingRow(msg);
    const int c = GridCellEditor::EditingColumn(msg);
    readHeader();
    QString text = typed;
    if (!PurchaseCalc(v_, vch_).cellTyped(r, c, text))
        return;  // these reach the cell when the editor is left
    if (text != typed) {
        txtfloat->setText(text);
        txtfloat->setCursorPosition(int(text.size()));
    }
    if (c == colPRate)
        if (QTableWidgetItem* it = msg->item(r, colPRate))
            it->setBackground(QBrush());  // a typed rate is no longer the marked one
    recalc();
}

void frmPurchase::checkRateInclusive(int row)
{
    if (row < 1 || editorsFor(row).value(colRateInclusive) != cboRateInclusive)
        return;
    const QTableWidgetItem* it = msg->item(row, colRateInclusive);
    const QTableWidgetItem* item = msg->item(row, colItemCode);
    if (!item || item->data(Qt::UserRole).toLongLong() == 0)
        return;  // the empty entry row holds nothing to check
    const QString t = it ? it->text().trimmed().toUpper() : QString();
    if (t != u"YES" && t != u"NO")
        sd::MsgBox(QStringLiteral("Please Enter Yes Or No"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
}

void frmPurchase::showSRatePerColumn()
{
    // The margin column is there with automatic sales rates; it is edited with "Edit SRate %".
    msg->setColumnHidden(colSRatePer, !chkAutoCalcSRate->isChecked());
    if (chkAutoCalcSRate->isChecked())
        msg->setColumnWidth(colSRatePer, 60);
}

bool frmPurchase::LoadWindow(const QString& vchType, bool editMode, qint64 id)
{
    Q_UNUSED(id);
    if (editMode) {
        sd::ShowInfo(QStringLiteral("Please select an existing purchase"));
        return false;
    }
    // A user type is found by its own name: its kind id alone would be 0.
    const auto row = db().first(QStringLiteral("SELECT VchTypeID FROM tblVchType WHERE VchType = ? OR "
                                               "REPLACE(VchType, ' ', '') = ?"),
                                {vchType, vchType});
    if (!row) {
        sd::ShowWarning(QStringLiteral("The voucher type ") + vchType + QStringLiteral(" was not found."));
        return false;
    }
    vch_ = VchTypeClass();
    vch_.VchTypeID = row->integer(QStringLiteral("VchTypeID"));
    mdlStock::FillVchTypeClass(db(), vch_.VchTypeID, vch_);
    if (!mdlControlManager::CheckPermission(mdlRights::New, vch_.VchType, false, AppState.gdtAppDate))
        return false;
    setWindowTitle(vch_.VchType + QStringLiteral("(") + vch_.Description + QStringLiteral(")"));
    msg->setColumnHidden(colSlNo, false);
    for (int c : {colSerialNos, colPackInBox, colRateInclusive, colSRatePer, colAssValue, colEDPer, colEDAmt, colEDCess,
                  colCessPer, colCessAmt, colFreeTax, colMRPPer, colHSerialNos, colUsedBatch, colMnfBatch, colTaxOnMRP,
                  colBatchHidden, colBoardRate, colMfgBarcode, colExpiryFlag, colExpiryDays, colLocked})
        msg->setColumnHidden(c, true);
    msg->setColumnHidden(colRateInclusive, !vch_.BlnChangeTaxInclExcl);
    showSRatePerColumn();
    msg->setColumnHidden(colBatchCode, !AppState.gblnBatchCode);
    msg->setColumnHidden(colMfgDate, !AppState.gblnExpiry);
    msg->setColumnHidden(colExpiry, !AppState.gblnExpiry);
    cboParty->clear();
    for (const sd::Row& l : db().rows(QStringLiteral("SELECT LID, LName FROM tblLedger WHERE LID >= 100 ORDER BY LName")))
        cboParty->addItem(l.text(QStringLiteral("LName")), l.id(QStringLiteral("LID")));
    newEntry();
    return true;
}

void frmPurchase::cmdREfreshClick()
{
    cboMOP->setCurrentIndex(qBound(0, vch_.DEFMOPID, 1));
    cboTaxMode->setCurrentIndex(AppState.gblnTaxEnabled ? qBound(0, vch_.DEFTAXMODEID, kTaxModes - 1) : 0);
    cboTaxMode->setEnabled(!vch_.BLNLOCKTAXMODE);
    cboMOP->setEnabled(!vch_.BLNLOCKMOP);
    dtpVchDate->setEnabled(!vch_.BLNDisableDateEditing);
}

void frmPurchase::newEntry()
{
    v_.clear();
    v_.VchDate = v_.StockDate = AppState.gdtAppDate;
    dtpVchDate->setDate(v_.VchDate);
    dtpStockdate->setDate(v_.StockDate);
    // The number the voucher will most likely take; the save draws it again under its lock.
    const qint64 next = mdlControlManager::GetNextID(db(), QStringLiteral("tblPurchase"), QStringLiteral("AutoNumber"),
                                                     QStringLiteral("VchType = ?"), {vch_.VchType});
    const bool locked = vch_.numberingCode == 0;
    txtVchNo->setText(locked || vch_.numberingCode == 1 ? vch_.Prefix + QString::number(next) : QString());
    txtVchNo->setEnabled(!locked);
    txtRefNo->setText(QString::number(next));
    for (QLineEdit* e : {txtDiscPer, txtDiscountAmt, txtCashDisc, txtOtherExp, txtEntryTax, txtRoundOff, txtCostFactor,
                         txtOrderDetails})
        e->clear();
    const int supplier = cboParty->findData(101);
    cboParty->setCurrentIndex(supplier >= 0 ? supplier : 0);
    cmdREfreshClick();
    filling_ = true;
    msg->setRowCount(2);
    msg->setRowHidden(0, true);  // the engine's caption row
    for (int c = 0; c < kCols; ++c)
        msg->setItem(1, c, new QTableWidgetItem);
    filling_ = false;
    CalcAmounts();
    v_.Changed = false;
    if (txtVchNo->isEnabled())
        txtVchNo->setFocus();
    else
        msg->setFocus();
    msg->setCurrentCell(1, colItemCode);
}

void frmPurchase::readHeader()
{
    v_.VchNo = txtVchNo->text();
    v_.RefNo = txtRefNo->text();
    v_.VchDate = dtpVchDate->date();
    v_.StockDate = dtpStockdate->date();
    v_.PartyID = cboParty->currentData().toLongLong();
    v_.Party = cboParty->currentText();
    v_.TaxModeIdx = cboTaxMode->currentIndex();
    v_.MOP = cboMOP->currentIndex();
    v_.CashDisc = boxValue(txtCashDisc);
    v_.OtherExp = boxValue(txtOtherExp);
    v_.EntryTax = boxValue(txtEntryTax);
    v_.RoundOff = boxValue(txtRoundOff);
    v_.CostFactor = boxValue(txtCostFactor);
    v_.OrderDetails = txtOrderDetails->text();
    v_.DiscPer = txtDiscPer->text();
    v_.DiscountAmt = txtDiscountAmt->text();
    v_.AutoCalcSRate = chkAutoCalcSRate->isChecked();
    // The grid's rows as the engine keeps them: the window's rows are the voucher's.
    sales::ItemGrid& g = v_.msg;
    while (g.rows() < msg->rowCount())
        g.addRow();
    while (g.rows() > msg->rowCount())
        g.removeRow(g.rows() - 1);
    for (int r = 1; r < msg->rowCount(); ++r)
        for (int c = 0; c < kCols; ++c) {
            const QTableWidgetItem* it = msg->item(r, c);
            g.setText(r, c, it ? it->text() : QString());
        }
}

void frmPurchase::showVoucher()
{
    filling_ = true;
    const sales::ItemGrid& g = v_.msg;
    msg->setRowCount(g.rows());
    msg->setRowHidden(0, true);
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 0; c < kCols; ++c) {
            QTableWidgetItem* it = msg->item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                msg->setItem(r, c, it);
            }
            if (it->text() != g.text(r, c))
                it->setText(g.text(r, c));
            it->setData(Qt::UserRole, g.rowData(r));
        }
    txtDiscPer->setText(v_.DiscPer);
    txtDiscountAmt->setText(v_.DiscountAmt);
    txtDiscPer->setEnabled(v_.DiscPerEnabled);
    txtDiscountAmt->setEnabled(v_.DiscAmtEnabled);
    txtQtyTot->setText(fmt(v_.QtyTot));
    txtAmount->setText(fmt(v_.Amount));
    txtItemDisc->setText(fmt(v_.ItemDisc));
    txtTaxAmount->setText(fmt(v_.TaxAmount));
    txtNetAmt->setText(fmt(v_.NetAmt));
    txtBalance->setText(fmt(v_.Balance));
    filling_ = false;
}

void frmPurchase::CalcAmounts()
{
    readHeader();
    recalc();
}

void frmPurchase::recalc()
{
    // Row data lives with the window's items.
    for (int r = 1; r < msg->rowCount(); ++r)
        if (const QTableWidgetItem* it = msg->item(r, colItemCode))
            v_.msg.setRowData(r, it->data(Qt::UserRole).toLongLong());
    PurchaseCalc(v_, vch_).CalcAmounts();
    v_.Changed = true;
    showVoucher();
}

void frmPurchase::cellChanged(int row, int col)
{
    if (filling_ || row < 1)
        return;
    if (col == colItemCode) {
        const QTableWidgetItem* it = msg->item(row, col);
        const QString typed = it ? it->text().trimmed() : QString();
        if (!typed.isEmpty() && (!it || it->data(Qt::UserRole).toLongLong() == 0)) {
            readHeader();
            for (int r = 1; r < msg->rowCount(); ++r)
                if (const QTableWidgetItem* c = msg->item(r, colItemCode))
                    v_.msg.setRowData(r, c->data(Qt::UserRole).toLongLong());
            PurchaseLookup(db(), v_, vch_).FillItemInteli(row, typed);
            if (v_.msg.rowData(row) != 0 && row == v_.msg.rows() - 1)
                v_.msg.addRow();
            showVoucher();
            return;
        }
    }
    CalcAmounts();
}

bool frmPurchase::hasLines() const
{
    for (int r = 1; r < msg->rowCount(); ++r)
        if (const QTableWidgetItem* it = msg->item(r, colItemCode); it && it->data(Qt::UserRole).toLongLong() != 0)
            return true;
    return false;
}

void frmPurchase::removeLine()
{
    const int r = msg->currentRow();
    if (r < 1 || r >= msg->rowCount() - 1)
        return;
    msg->removeRow(r);
    CalcAmounts();
}

bool frmPurchase::cmdSave()
{
    if (!cmdSave_->isEnabled())
        return false;
    // An edit in the grid goes into its cell first.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
    CalcAmounts();
    PurchaseSave save(db(), v_, vch_);
    cmdSave_->setEnabled(false);
    const PurchaseSave::Result r = save.cmdSave();
    cmdSave_->setEnabled(true);
    if (r != PurchaseSave::Result::Saved) {
        showVoucher();
        if (save.focusHint == u"txtVchNo")
            txtVchNo->setFocus();
        else if (save.focusHint == u"cboMOP")
            cboMOP->setFocus();
        else if (save.focusHint == u"cboParty")
            cboParty->setFocus();
        else if (save.focusHint == u"msg") {
            msg->setFocus();
            msg->setCurrentCell(save.focusRow, save.focusCol);
        }
        return false;
    }
    newEntry();
    return true;
}

void frmPurchase::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (e->key()) {
    case Qt::Key_F5: cmdSave(); return;
    case Qt::Key_F8: cmdREfreshClick(); return;
    case Qt::Key_F9:
        msg->setFocus();
        msg->setCurrentCell(qMax(1, msg->rowCount() - 1), colItemCode);
        return;
    case Qt::Key_F7: sd::ShowInfo(QStringLiteral("Please select an existing purchase")); return;
    case Qt::Key_F3:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        sd::ShowInfo(QStringLiteral("Moving between saved purchases is not available in this window yet."));
        return;
    case Qt::Key_Delete:
        if (mods == Qt::AltModifier) {
            removeLine();
            return;
        }
        break;
    case Qt::Key_Escape: close(); return;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

void frmPurchase::closeEvent(QCloseEvent* e)
{
    if (hasLines() &&
        !sd::AskYesNo(QStringLiteral("You are in the middle of a transaction. are you sure to close it now"))) {
        e->ignore();
        return;
    }
    e->accept();
}

namespace purchase {

void registerWindows()
{
    sd::registerWindow(QStringLiteral("frmPurchase"), [](const sd::OpenRequest& req) -> QWidget* {
        const QString vchType = req.options.value(QStringLiteral("VchTypeName"), req.vchType).toString();
        auto* w = new frmPurchase;
        if (!w->LoadWindow(vchType, req.editMode, req.id)) {
            delete w;
            return nullptr;
        }
        return w;
    });
}

}  // namespace purchase

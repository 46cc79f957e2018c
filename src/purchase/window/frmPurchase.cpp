/*
 * Runs the purchase entry window, where the boxes and the line table are the input and v_ is the
 * voucher the engine works on. A full pass goes round: readHeader copies the window into v_,
 * PurchaseCalc computes, and showVoucher writes the result back with filling_ set, so that the
 * table's own change signals do not start another pass. LoadWindow has to come before any entry,
 * since it settles the voucher type and then clears the window through newEntry. cmdSave hands v_
 * to PurchaseSave, and registerWindows ties opening and deleting to the window's name.
 */
#include "purchase/window/frmPurchase.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/db/Connections.h"
#include "core/grid/ColumnEditors.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/ui/WorkArea.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "masters/MasterWidgets.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseAccounts.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseLookup.h"
#include "purchase/engine/PurchaseSave.h"
#include "purchase/window/ItemGridTable.h"
#include "core/ui/SavedNotice.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QTabWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace purchase;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

// Empty text, or text that does not parse as a number, counts as 0, so a half-typed figure does
// not stop the calculation.
double boxValue(const QLineEdit* e)
{
    return mdlMain::ParseNumber(e->text()).value_or(0);
}
}  // namespace

frmPurchase::frmPurchase(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPurchase"));
    // Closing the window does not by itself delete it; its lifetime is up to whoever holds the
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildLayout();
    buildKeys();
    // Enter moves on from every box as Tab does; boxes with an Enter of their own are wired after.
    mdlControlManager::WireEntryControls(this);
    wireEditors();
    wireAccountsAndPrint();
    wireReopen();
    wireNavigation();
    wireSupplier();
    buildBatchPanel();
    wireConversions();
    // The combo is created in wireEditors, so it can be filled only after that call.
    cboRateInclusive->clear();
    cboRateInclusive->addItems({QStringLiteral("YES"), QStringLiteral("NO")});
    // A twip is 1/1440 of an inch, so counted at 96 dpi this is 1024 by 595 pixels.
    resize(sd::screen::TwipsToPixels(15360), sd::screen::TwipsToPixels(8925));
    sd::ui::FillWorkAreaWhenShown(this);
}

frmPurchase::~frmPurchase()
{
    // Done here because the child widgets still exist in this body; QWidget's destructor deletes
    // them afterwards.
    mdlControlManager::DetachWindowHandlers(this);
    GridCellEditor::Detach(msg);
}

void frmPurchase::wireEditors()
{
    // The cells' editors, laid over the current cell by the grid editor.
    for (auto [editor, name] : {std::pair{&cbo, "cbo"}, {&txtfloat, "txtfloat"}, {&txtBatch, "txtBatch"},
                                {&txtSerialNo, "txtSerialNo"}, {&mskdate, "mskdate"}})
        *editor = GridCellEditor::NewLineEditor(msg, name);
    cbo->installEventFilter(this);
    msg->viewport()->installEventFilter(this);
    // Digits, one point and Backspace: no letters and no negative figures in a cell.
    mdlControlManager::InstallKeyFilter(txtfloat, [](int& key, QWidget* box) {
        mdlControlManager::AllowNumericKey(key, box);
    });
    cboRateInclusive = new QComboBox(msg->viewport());
    cboRateInclusive->setObjectName(QStringLiteral("cboRateInclusive"));
    cboRateInclusive->setEditable(true);
    // Text typed into the box does not join the list, which stays YES and NO.
    cboRateInclusive->setInsertPolicy(QComboBox::NoInsert);
    cboRateInclusive->hide();
    GridCellEditor::Options gridKeys;
    gridKeys.plainArrowsMove = true;  // arrows leave a figure at its edges, Up and Down always
    // Returns are vouchers of their own: no line figure is negative, pasted or not. The sales
    // rate percent alone may be (below the MRP).
    gridKeys.noNegativeColumns = {colQty, colFree, colPackInBox, colPRate, colSRate, colMRP,
                                  colItemDiscPer, colItemDisc, colEDPer, colEDAmt, colEDCess};
    // A row's two date cells qualify for the date editor when its colExpiryFlag cell reads 1. A
    // missing or blank flag cell counts as no.
    const auto datesKept = [this](int row) {
        const QTableWidgetItem* expiry = msg->item(row, colExpiryFlag);
        return expiry && expiry->text().trimmed() == u"1";
    };
    // Columns are paired with their editor, some with a condition on the row. The conditions read
    // vch_ and the check box when they are asked, not now, because the voucher type is settled
    // only later, in LoadWindow.
    editors_.add({colItemCode}, cbo)
        .add({colBatchCode}, txtBatch)
        .add({colSerialNos}, txtSerialNo)
        .add({colMfgDate, colExpiry}, mskdate, datesKept)
        .add({colRateInclusive}, cboRateInclusive, [this](int) { return vch_.BlnChangeTaxInclExcl; })
        .add({colSRatePer}, txtfloat, [this](int) { return chkeditSratePer->isChecked(); })
        .add({colQty, colFree, colPackInBox, colPRate, colSRate, colMRP, colItemDiscPer, colItemDisc, colEDPer, colEDAmt,
              colEDCess},
             txtfloat)
        // A line that reopening marked as not to be edited takes no editor at all.
        .lockRowsWhen([this](int row) {
            const QTableWidgetItem* locked = msg->item(row, colLocked);
            return locked && locked->text().trimmed() == u"1";
        });
    editors_.attach(msg, gridKeys);
    connect(msg, &QTableWidget::cellChanged, this, &frmPurchase::cellChanged);
    // Connected after the grid editor's own handler, which has written the left cell back by then.
    connect(msg, &QTableWidget::currentCellChanged, this, [this](int, int, int prevRow, int prevCol) {
        // The cell just left is the one to check, as its text is final by now. Installing the
        // filter below a second time does not make it run twice: Qt moves an installed filter to
        // the front.
        if (prevCol == colRateInclusive)
            checkRateInclusive(prevRow);
        // The item code box's own keys come before the grid editor's (which began watching the
        // box when it first showed it): the later filter is asked first.
        cbo->installEventFilter(this);
    });
    connect(msg->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        // Shrinking the table in newEntry or showVoucher removes rows too. Recomputing then would
        // read a half-filled table back into v_, so only removals outside filling count.
        if (!filling_)
            CalcAmounts();  // Alt+Delete in a cell's editor took a line away
    });
    connect(txtfloat, &QLineEdit::textEdited, this, [this](const QString& t) { floatTyped(t); });
    auto rateInclusiveChanged = [this](const QString& t) {
        if (filling_ || GridCellEditor::ShownEditor(msg) != cboRateInclusive)
            return;
        const int r = GridCellEditor::EditingRow(msg);
        // Picking from the list can raise both signals connected below. The comparison lets the
        // second one find the cell already equal, so the bill is not computed twice for one
        // choice.
        if (QTableWidgetItem* it = msg->item(r, colRateInclusive); it && it->text() != t)
            it->setText(t);  // recomputed through the cell's change
    };
    connect(cboRateInclusive, &QComboBox::editTextChanged, this, rateInclusiveChanged);
    connect(cboRateInclusive, &QComboBox::textActivated, this, rateInclusiveChanged);
    // Widths the user drags are kept for the next time the window opens.
    connect(msg->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { saveGridLayout(); });
    // Right button: the default widths, when the user wants them back.
    msg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(msg, &QWidget::customContextMenuRequested, this, [this](const QPoint&) {
        if (sd::AskYesNo(QStringLiteral("Do you want to restore columwidth to default")))
            restoreDefaultWidths();
    });
    connect(msg, &QTableWidget::cellDoubleClicked, this, &frmPurchase::gridDoubleClicked);

    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave(); });
    connect(cmdREfresh, &QPushButton::clicked, this, [this] { cmdREfreshClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancelClick(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrintClick(); });
    connect(cmdQS, &QPushButton::clicked, this, [this] { fraSearchSales->setVisible(!fraSearchSales->isVisible()); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExportClick(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImportClick(); });
    connect(CmdSettings, &QPushButton::clicked, this, [this] { CmdSettingsClick(); });
    connect(cmdUserLogs, &QPushButton::clicked, this, [this] { cmdUserLogsClick(); });
    connect(cmdEditWindow, &QPushButton::clicked, this, [this] { cmdEditWindowClick(); });

    // A typed figure recomputes the bill at once (textEdited: only what the user types).
    for (QLineEdit* e : {txtCashDisc, txtOtherExp, txtEntryTax, txtRoundOff, txtCostFactor, txtCessOnTax})
        connect(e, &QLineEdit::textEdited, this, [this] { CalcAmounts(); });
    connect(txtDiscPer, &QLineEdit::textEdited, this, [this](const QString& t) {
        readHeader();
        PurchaseCalc(v_, vch_).discountPercentTyped(t);
        // The boxes as the percent leaves them (above 100 it is 100, the amount follows it): the
        // bill is computed from what they show.
        if (txtDiscPer->text() != v_.DiscPer) {
            // setText does not emit textEdited, so correcting the box does not call this handler
            // again.
            txtDiscPer->setText(v_.DiscPer);
            txtDiscPer->setCursorPosition(int(v_.DiscPer.size()));
        }
        // Both boxes must hold the new values before CalcAmounts runs, because its readHeader
        // copies them over v_.DiscPer and v_.DiscountAmt. Left unwritten, the old amount would
        // replace the one just worked out.
        txtDiscountAmt->setText(v_.DiscountAmt);
        txtDiscountAmt->setEnabled(v_.DiscAmtEnabled);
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
    // The activated signal comes only from the user's own choice. The setCurrentIndex calls in
    // newEntry and cmdREfreshClick therefore leave the remembered PurchaseMOP setting alone.
    connect(cboMOP, &QComboBox::activated, this, [this](int index) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("PurchaseMOP"),
                                  QString::number(index));
        v_.Changed = true;
    });
    for (QDateEdit* d : {dtpVchDate, dtpStockdate})
        connect(d, &QDateEdit::userDateChanged, this, [this] { v_.Changed = true; });
    connect(cboTaxMode, &QComboBox::activated, this, [this] {
        showExciseColumns();
        readHeader();
        if (v_.Balance != 0 && sd::AskYesNo(QStringLiteral("Do you want to change tax percentages automatically. it may "
                                                           "affect your bill amount")))
            PurchaseCalc(v_, vch_).ChangeTaxPercentages(db());
        CalcAmounts();
    });
}

QList<QWidget*> frmPurchase::editorsFor(int row)
{
    return editors_.forRow(row);
}

// Recomputes the bill while a figure is still being typed in the cell editor. The engine gets the
// text by reference and may change it; the box then shows the changed text with the cursor at its
// end.
void frmPurchase::floatTyped(const QString& typed)
{
    if (GridCellEditor::ShownEditor(msg) != txtfloat)
        return;
    const int r = GridCellEditor::EditingRow(msg);
    const int c = GridCellEditor::EditingColumn(msg);
    // Brings v_ up to date with the window before the typed figure goes in; the other way round,
    // the table's text would replace it.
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
    // Calls recalc and not CalcAmounts: a second readHeader would copy the table over v_.msg and
    // undo what cellTyped put there.
    recalc();
}

// Only tells the user; the cell keeps whatever was typed. Case and outer spaces do not matter, so
// " yes " passes, while an empty cell on a line with an item brings the message.
void frmPurchase::checkRateInclusive(int row)
{
    // Row 0 is the caption and -1 means there was no previous cell. Rows that do not offer the
    // YES/NO box are skipped as well, since the user could not have typed there.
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


// Prepares the window for a new entry or for the saved voucher with the given id. False means that
// the type was not found or the right to open it was refused, and the opener registered below then
// deletes the window. A saved voucher that cannot be loaded turns into a new entry through a
// second call.
bool frmPurchase::LoadWindow(const QString& vchType, bool editMode, qint64 id, const QString& AdnlRefNO,
                             bool SupressUserPermission, qint64 SelItemID, bool SupressBeginTrans)
{
    Q_UNUSED(AdnlRefNO);
    try {
        bLNsUPRESSbEGINTRANS = SupressBeginTrans;
        blnSupressUserPermission = SupressUserPermission;
        // A name that VchKind does not know may still be a type in tblVchType. The query also
        // compares with the spaces taken out, so a stored "A B" is found by "A B" and by "AB".
        const int kind = VchKind::IdOfName(vchType);
        if (kind == 0 && !db().scalar(QStringLiteral("SELECT VchTypeID FROM tblVchType WHERE VchType = ? OR "
                                                     "REPLACE(VchType, ' ', '') = ?"),
                                      {vchType, vchType})
                              .isValid()) {
            sd::ShowWarning(QStringLiteral("The voucher type ") + vchType + QStringLiteral(" was not found."));
            return false;
        }
        // Every purchase kind is checked under its own name (the old window checked two of them).
        if (!SupressUserPermission) {
            if (!mdlControlManager::CheckPermission(mdlRights::Open, vchType, false, AppState.gdtAppDate))
                return false;
        }
        // SetWindow runs with edit mode off; the caller's mode is set further down, before
        // newEntry and loadSaved use vch_.
        vch_.blnEditMode = false;
        SetWindow(vchType);
        if (!vch_.blnFound && kind == 0) {
            sd::ShowWarning(QStringLiteral("The voucher type ") + vchType + QStringLiteral(" was not found."));
            return false;
        }
        // With permission checks suppressed the date can be edited whatever the type says.
        // Otherwise the user's right and the type's setting must both allow it.
        dtpVchDate->setEnabled(SupressUserPermission ||
                               (mdlControlManager::CheckPermission(mdlRights::DateEditable, vchType, true) &&
                                !vch_.BLNDisableDateEditing));
        setProperty("Tag", SupressUserPermission ? QStringLiteral("True") : QStringLiteral("False"));
        lblInvNo->setText(QStringLiteral("Inv &No:"));
        lblInvNo->setBuddy(txtVchNo);
        lblPArty->setText(QStringLiteral("S&upplier [F12]:"));
        lblPArty->setBuddy(cboParty);
        lblBalanceAmt->setText(QStringLiteral("Amount:"));
        for (QWidget* e : std::initializer_list<QWidget*>{txtfloat, txtSerialNo, cbo})
            e->hide();
        vch_.blnEditMode = editMode;
        // A reopened voucher starts from a cleared window: nothing of the last one stays behind.
        newEntry(false);
        if (editMode && !loadSaved(id, SelItemID)) {
            sd::MsgBox(QStringLiteral("The voucher you are trying to edit Could not be located. Changing to New Mode."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return LoadWindow(vchType);
        }
        // Without a stored setting, or with one that is not a number, this is scheme 0. An index
        // beyond the list leaves the combo with no selection, which cmdREfreshClick puts right by
        // choosing the first entry.
        cboInvScheme->setCurrentIndex(sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + vchType,
                                                               QStringLiteral("cboInvScheme"), QStringLiteral("0"))
                                          .toInt());
        // Must come after the filling above, since recalc marks the voucher as changed on every
        // pass, the one in newEntry included.
        v_.Changed = false;
        cmdSave_->setEnabled(true);
        return true;
    } catch (const std::exception& e) {
        cmdSave_->setEnabled(true);
        sd::MsgBox(QString::fromUtf8(e.what()));
        return true;
    }
}

// Puts the type's defaults into the payment, tax and print boxes and applies the type's locks to
// them.
void frmPurchase::cmdREfreshClick()
{
    if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(0);
    cboMOP->setCurrentIndex(qBound(0, vch_.DEFMOPID, 1));
    // Defaults outside the list are pulled to its nearest end: -1 becomes 0, and anything from
    // kTaxModes up becomes kTaxModes - 1. With tax switched off the mode is 0 whatever the type's
    // default.
    cboTaxMode->setCurrentIndex(AppState.gblnTaxEnabled ? qBound(0, vch_.DEFTAXMODEID, kTaxModes - 1) : 0);
    // The type's print scheme; a negative default is the one this user last had for the type.
    const int scheme =
        vch_.DEFPRINTID >= 0
            ? vch_.DEFPRINTID
            : sd::registry::GetSetting(QApplication::applicationName(), QStringLiteral("Settings"),
                                       QStringLiteral("PrintScheme") + AppState.gstrCompanyCode +
                                           QString::number(vch_.VchTypeID),
                                       QString::number(cboInvScheme->currentIndex()))
                  .toInt();
    // A scheme number that is not in the list, such as 7 when there are three schemes, leaves the
    // current choice standing.
    if (scheme >= 0 && scheme < cboInvScheme->count())
        cboInvScheme->setCurrentIndex(scheme);
    cboTaxMode->setEnabled(!vch_.BLNLOCKTAXMODE);
    cboMOP->setEnabled(!vch_.BLNLOCKMOP);
    // This only disables. Whether the box is otherwise open was decided in LoadWindow from the
    // user's rights and must not be overruled here.
    if (vch_.BLNDisableDateEditing)
        dtpVchDate->setEnabled(false);
    cboInvScheme->setEnabled(!vch_.BLNLOCKPRINT);
}

// Empties the window for the next voucher and gets its numbers. With blnFromDeliveryNote the
// supplier stays, in v_ and in the box, while everything else starts afresh.
void frmPurchase::newEntry(bool blnFromDeliveryNote)
{
    try {
        // An editor still open over a cell belongs to the old voucher, so it is discarded before
        // the rows are replaced.
        GridCellEditor::DiscardEditor(msg);
        filling_ = true;
        // Two rows are the smallest table: the hidden caption row and one empty entry row. Fresh
        // items are put into row 1 so that neither the text nor the item id of the old first line
        // remains.
        msg->setRowCount(2);
        msg->setRowHidden(0, true);  // the engine's caption row
        for (int c = 0; c < kCols; ++c)
            msg->setItem(1, c, new QTableWidgetItem);
        filling_ = false;
        mskdate->hide();
        // Taken before v_.clear() wipes them. The number is kept as well and handed to newNumbers
        // further down.
        const qint64 party = v_.PartyID;
        const QString partyName = v_.Party;
        const QString typedNo = txtVchNo->text();
        v_.clear();
        if (blnFromDeliveryNote) {
            v_.PartyID = party;
            v_.Party = partyName;
        } else {
            // The Tag holds the supplier's id, and readHeader takes v_.PartyID from it. The
            // CalcAmounts call below therefore already carries this value into v_.
            cboParty->setProperty("Tag", 101);
            cboParty->clear();
            lstReceiptNote->clear();
            showCaption();  // it named the last voucher's supplier
        }
        for (QLineEdit* e : {txtDiscountAmt, txtDiscPer, txtfloat, txtCashDisc, txtRefNo, txtOrderDetails, txtOtherExp,
                             txtEntryTax, txtCessOnTax, cbo})
            e->clear();
        txtBalance->clear();
        txtSaleAmt->clear();
        txtTaxAmount->clear();
        for (QLabel* l : {txtExciseDutyTot, txtEDCessTot, txtAsseableValue, txtTaxableAmt, txtQtyTot, txtAccountsAdd,
                          txtAccountsBalance, txtAccountsMinus})
            l->setText(QStringLiteral("0"));
        txtRoundOff->setText(QStringLiteral("0"));
        txtTaxableAmt->setProperty("Tag", 0);
        mdlControlManager::SetVoucherDate(dtpStockdate, AppState.gdtAppDate);
        for (QWidget* e : std::initializer_list<QWidget*>{txtfloat, cbo})
            e->hide();
        cboMOP->setCurrentIndex(qBound(0, vch_.DEFMOPID, 1));

        v_.VchNo = typedNo;
        // Everything shown in the next lines comes from this call. The number has to go back into
        // its box, because readHeader takes v_.VchNo from there and would otherwise bring the old
        // one back.
        v_.newNumbers(db(), vch_);
        txtVchNo->setProperty("Tag", v_.InvID);
        txtVchNo->setText(v_.VchNo);
        txtVchNo->setEnabled(v_.VchNoEnabled);
        txtRefNo->setText(v_.RefNo);
        // The window's own copy, which readHeader writes into v_.LastBatchID. Without this line
        // the last entry's value would replace the new one at the next pass.
        lngbatchCode = v_.LastBatchID;

        const bool tax = AppState.gblnTaxEnabled;
        for (QWidget* w : std::initializer_list<QWidget*>{lblEntryTax, txtEntryTax, txtTaxAmount, lblTaxableCaption,
                                                          txtTaxableAmt})
            w->setVisible(tax);
        if (!tax) {
            msg->setColumnHidden(colTaxable, true);
            msg->setColumnHidden(colTaxAmt, true);
        }
        lstOrderProcessing->clear();
        lstOrderProcessing->addItem(QStringLiteral("<None>"));
        lstOrderProcessing->setCurrentRow(0);
        tabPurchase->setTabVisible(TabAdvanced, true);
        tabPurchase->setCurrentIndex(TabGeneral);
        // The accounts are loaded and shown before CalcAmounts, whose readHeader reads them back
        // from the window; in another order it would pick up the previous voucher's figures.
        LoadAccounts(db(), vch_, v_, 0);
        showAccounts();
        CalcAmounts();
        v_.Changed = false;
        msg->setCurrentCell(1, colItemCode);
        // The number first when it may be typed (after the cell's editor, which takes the focus
        // as the cell is entered), else the lines.
        if (txtVchNo->isEnabled() && txtVchNo->isVisible()) {
            // isVisible is false until the window is on screen. When LoadWindow prepares a window
            // before it is shown, a number box that can be typed in does not take the focus here.
            txtVchNo->setFocus();
            txtVchNo->selectAll();
        } else if (!txtVchNo->isEnabled()) {
            msg->setFocus();
        }
    } catch (const std::exception& e) {
        // The failure may have come while the rows were being filled. Left set, the flag would
        // make cellChanged ignore every later edit.
        filling_ = false;
        sd::ShowWarning(QString::fromUtf8(e.what()));
    }
}

// Type "Purchase", description "Main" and supplier "ABC" give "Purchase(Main) [ ABC ] "; without a
// supplier the bracketed part is left out.
void frmPurchase::showCaption(const QString& supplier)
{
    QString caption = mstrVchType + u'(' + vch_.Description + u')';
    if (!supplier.isEmpty())
        caption += QStringLiteral(" [ ") + supplier + QStringLiteral(" ] ");
    setWindowTitle(caption);
}

// Copies what the user can enter into v_; the computed totals are not read, as they flow only the
// other way. The two discounts stay text, while other figures go through boxValue. The table is
// read without its row ids, so recalc and cellChanged copy those from the item code cells
// themselves.
void frmPurchase::readHeader()
{
    v_.VchNo = txtVchNo->text();
    v_.RefNo = txtRefNo->text();
    v_.VchDate = dtpVchDate->date();
    v_.StockDate = dtpStockdate->date();
    // The id comes from the Tag, not from the supplier's name; a Tag that was not set gives 0.
    v_.PartyID = cboParty->property("Tag").toLongLong();
    v_.Party = cboParty->text();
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
    v_.EditSRatePer = chkeditSratePer->isChecked();
    v_.CessOnTax = boxValue(txtCessOnTax);
    v_.LastBatchID = lngbatchCode;
    readAccounts();
    v_.ExpiryFormat = mstrExpiryFormat;
    // The grid's rows as the engine keeps them: the window's rows are the voucher's.
    purchase::ReadItemGrid(msg, v_.msg, kCols);
}

// Writes the engine's results to the window: the lines, the totals, the accounts and the two
// discounts with their enabled state. Boxes that hold plain input, such as the cash discount or
// the round-off, are left alone. The whole write runs under filling_, since setting a cell would
// otherwise call cellChanged and read a partly updated table.
void frmPurchase::showVoucher()
{
    filling_ = true;
    purchase::ShowItemGrid(msg, v_.msg, kCols);
    txtDiscPer->setText(v_.DiscPer);
    txtDiscountAmt->setText(v_.DiscountAmt);
    txtDiscPer->setEnabled(v_.DiscPerEnabled);
    txtDiscountAmt->setEnabled(v_.DiscAmtEnabled);
    txtQtyTot->setText(fig::amount(v_.QtyTot));
    txtAmount->setText(fig::amount(v_.Amount));
    txtItemDisc->setText(fig::amount(v_.ItemDisc));
    txtTaxAmount->setText(fig::amount(v_.TaxAmount));
    txtNetAmt->setText(fig::amount(v_.NetAmt));
    txtBalance->setText(fig::amount(v_.Balance));
    txtGrossAmount->setText(fig::amount(v_.GrossAmount));
    txtTaxableAmt->setText(fig::amount(v_.TaxableAmt));
    txtNTaxableAmt->setText(fig::amount(v_.NTaxableAmt));
    txtCessDisp->setText(fig::amount(v_.CessDisp));
    txtSaleAmt->setText(fig::amount(v_.SaleAmt));
    txtAsseableValue->setText(fig::amount(v_.AssValue));
    txtExciseDutyTot->setText(fig::amount(v_.ExciseDutyTot));
    txtEDCessTot->setText(fig::amount(v_.EDCessTot));
    showAccounts();
    filling_ = false;
}

// The full pass, for when the window holds the latest input. Where v_ is ahead of the window, as
// in floatTyped, recalc is called alone.
void frmPurchase::CalcAmounts()
{
    readHeader();
    recalc();
}

// Computes from v_ as it stands. The ids are taken from the table first because ReadItemGrid adds
// and drops rows at the end only. Take lines with ids 5, 6 and 7 and remove the second: the texts
// move up, but the grid still has ids 5 and 6. Copying from the items makes them 5 and 7, matching
// the texts.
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

// Handles a change made to a cell by the user or by an editor. Text in the item code cell of a row
// without an item id is looked up as an item; other changes just recompute the bill, including
// those to a code that already has its id.
void frmPurchase::cellChanged(int row, int col)
{
    if (filling_ || row < 1)
        return;
    if (col == colItemCode) {
        const QTableWidgetItem* it = msg->item(row, col);
        const QString typed = it ? it->text().trimmed() : QString();
        if (!typed.isEmpty() && (!it || it->data(Qt::UserRole).toLongLong() == 0)) {
            // The lookup works on v_, so the table's texts and row ids go there first.
            readHeader();
            for (int r = 1; r < msg->rowCount(); ++r)
                if (const QTableWidgetItem* c = msg->item(r, colItemCode))
                    v_.msg.setRowData(r, c->data(Qt::UserRole).toLongLong());
            PurchaseLookup(db(), v_, vch_).FillItemInteli(row, typed);
            // An item found on the last row uses up the entry row, so a new one is added. With
            // rows 0 and 1, filling row 1 gives row 2 for the next item.
            if (v_.msg.rowData(row) != 0 && row == v_.msg.rows() - 1)
                v_.msg.addRow();
            // Shown directly, without CalcAmounts, which would start by reading the table's old
            // cells over the line just filled.
            showVoucher();
            return;
        }
    }
    CalcAmounts();
}

// A line counts once its item code cell has an item id; typed text alone does not make one.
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
    // The last row is the empty entry row and has to remain. With four table rows, 1 and 2 can be
    // removed, but not 0 or 3.
    if (r < 1 || r >= msg->rowCount() - 1)
        return;
    msg->removeRow(r);
    CalcAmounts();
}

// Saves the voucher and returns true only when that succeeded. After a new purchase the window is
// ready for the next one; after an edit it closes.
bool frmPurchase::cmdSave()
{
    // The button is disabled while a save is running, so a second call arriving meanwhile, from a
    // key for instance, ends here.
    if (!cmdSave_->isEnabled())
        return false;
    // A code typed in the open batch panel is taken first; when it is refused the panel said why.
    if (fraBatchCode->isVisible()) {
        // The panel is still visible after this call when the code was not accepted.
        cmdOKBatchCodeClick();
        if (fraBatchCode->isVisible())
            return false;
    }
    // An edit in the grid goes into its cell first.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
    // Brings the cell just written, and all the boxes, into v_ before the save reads it. The
    // window snapshot below is taken after this, so it has the final figures.
    CalcAmounts();
    PurchaseSave save(db(), v_, vch_);
    save.bLNsUPRESSbEGINTRANS = bLNsUPRESSbEGINTRANS;
    save.windowSnapshot = mdlGridPrint::SerializeWindow(this);
    cmdSave_->setEnabled(false);
    const PurchaseSave::Result r = save.cmdSave();
    cmdSave_->setEnabled(true);
    if (r != PurchaseSave::Result::Saved) {
        // The save may have chosen for the user (the cash party for a cash bill without one).
        cboParty->setProperty("Tag", v_.PartyID);
        // Shows what the save changed in v_. The supplier's Tag was set just above for the same
        // reason: the next readHeader takes the id from there and would drop the save's choice.
        showVoucher();
        // The save names the box to correct, and for a line also its row and column. An unknown or
        // empty hint moves no focus.
        if (save.focusHint == u"txtVchNo")
            txtVchNo->setFocus();
        else if (save.focusHint == u"cboMOP")
            cboMOP->setFocus();
        else if (save.focusHint == u"cboParty")
            cboParty->setFocus();
        else if (save.focusHint == u"dtpVchDate")
            dtpVchDate->setFocus();
        else if (save.focusHint == u"dtpStockdate")
            dtpStockdate->setFocus();
        else if (save.focusHint == u"msg") {
            msg->setFocus();
            msg->setCurrentCell(save.focusRow, save.focusCol);
        }
        return false;
    }
    // Printing and the notice come before newEntry, which clears v_ and with it the number of the
    // purchase just saved.
    printAfterSave();
    // Told without a box to answer: the next bill is typed at once.
    sdui::TellSaved(vch_.VchType + u' ' + v_.VchNo);
    if (vch_.blnEditMode) {
        // An edited purchase is done with: its window closes.
        v_.Changed = false;
        close();
        return true;
    }
    // The saved number must not stay in the box: leaving it would offer the saved purchase again.
    // A typed number's type is offered the next running number, as the other numberings are.
    txtVchNo->clear();
    newEntry();
    // Has to follow newEntry, which writes its own number into the box. The box and v_ are set
    // alike, and the text is selected so that typing replaces it.
    if (vch_.numberingCode == 2) {
        txtVchNo->setText(v_.RefNo);
        txtVchNo->selectAll();
        v_.VchNo = v_.RefNo;
    }
    return true;
}

namespace purchase {

// Registers two handlers under the window's name: one deletes a purchase by its id without opening
// a window, the other creates and loads the window.
void registerWindows()
{
    // A purchase deleted for another window (the Edit Window): its right under its own type with
    // its date, the question, and the whole voucher in one unit of work with its log row.
    sd::registerVoucherDeleter(QStringLiteral("frmPurchase"), [](const sd::OpenRequest& r) {
        sd::Db& d = db();
        PurchaseVoucher v;
        VchTypeClass vch;
        if (!PurchaseSave::LoadHeader(d, r.id, v)) {
            sd::MsgBox(QStringLiteral("Please select an existing purchase"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
            return sd::DeleteOutcome::NotDeleted;
        }
        // The type's name is read from the purchase row itself, as the request brings only the id.
        // Its number comes from VchKind or, for a name not known there, from tblVchType.
        const QString type = d.scalar(QStringLiteral("SELECT VchType FROM tblPurchase WHERE InvId = ?"), {r.id}).toString();
        int id = VchKind::IdOfName(type);
        if (id == 0)
            id = d.scalar(QStringLiteral("SELECT VchTypeID FROM tblVchType WHERE VchType = ?"), {type}).toInt();
        vch.VchTypeID = id;
        mdlStock::FillVchTypeClass(d, id, vch);
        // Set after the fill, so that the name stored with the purchase is the one used for the
        // permission check and the delete.
        vch.VchType = type;
        if (!mdlControlManager::CheckPermission(mdlRights::Delete, type, false, v.VchDate))
            return sd::DeleteOutcome::NotDeleted;
        // The caller may supply its own wording under "Question". Any answer other than Yes leaves
        // the purchase in place.
        if (sd::MsgBox(r.options.value(QStringLiteral("Question"), QStringLiteral("Are  you sure to Delete this purchase")).toString(),
                       sd::MsgButtons::YesNo,
                       sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
            return sd::DeleteOutcome::NotDeleted;
        return PurchaseSave::DeleteEntry(d, vch, v) ? sd::DeleteOutcome::Deleted : sd::DeleteOutcome::NotDeleted;
    });
    sd::registerWindow(QStringLiteral("frmPurchase"), [](const sd::OpenRequest& req) -> QWidget* {
        // The VchTypeName option goes before the request's own type. Options that are not given
        // read as false or 0 below.
        const QString vchType = req.options.value(QStringLiteral("VchTypeName"), req.vchType).toString();
        auto* w = new frmPurchase;
        if (!w->LoadWindow(vchType, req.editMode, req.id, QString(),
                           req.options.value(QStringLiteral("blnSupressUserPermission")).toBool(),
                           req.options.value(QStringLiteral("SelItemID")).toLongLong(),
                           req.options.value(QStringLiteral("bLNsUPRESSbEGINTRANS")).toBool())) {
            // The window was created without a parent, so nothing else would free it when loading
            // is refused. On success the caller receives the pointer.
            delete w;
            return nullptr;
        }
        return w;
    });
}

}  // namespace purchase

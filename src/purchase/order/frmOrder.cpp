/*
 * Runs the window where a sales or purchase order is typed, reopened, saved, printed, cancelled or
 * deleted. The order lives in v_: readHeader copies the controls into it, a calculation, line-fill
 * or save object works on it, and showVoucher writes it back. A handler that changes the order has
 * to keep that sequence, or showVoucher puts old values over what was just typed. LoadWindow comes
 * first, because it fills vch_ and the lists the other methods use. The pickers leave their choice
 * in a global, which is taken when the focus returns to the box that opened them.
 */
#include "purchase/order/frmOrder.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/grid/ColumnEditors.h"
#include "core/grid/GridCellEditor.h"
#include "core/print/PrintService.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "masters/MasterWidgets.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Tray.h"
#include "purchase/order/OrderCalc.h"
#include "purchase/order/OrderLayout.h"
#include "purchase/order/OrderLines.h"
#include "purchase/order/OrderPrint.h"
#include "purchase/order/OrderSave.h"
#include "purchase/window/ItemGridTable.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"
#include "voucher/window/VoucherNavigator.h"
#include "voucher/window/VoucherQuestions.h"
#include "core/ui/SavedNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QToolButton>

using namespace orders;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

// Text that ParseNumber can't read counts as 0, so a half-typed box doesn't stop the calculation.
double boxValue(const QLineEdit* e) { return mdlMain::ParseNumber(e->text()).value_or(0); }

// Letter case is ignored but blanks are not: "salesorder" matches and "Sales Order" does not,
// which is why LoadWindow strips the blanks first.
bool isSalesOrder(const QString& t) { return t.compare(kSalesOrder, Qt::CaseInsensitive) == 0; }
}  // namespace

frmOrder::frmOrder(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOrder"));
    setWindowTitle(QStringLiteral("Order"));
    buildLayout();
    buildKeys();
    // A new window starts from the settings and lists of the company.
    s_ = OrderSettings::Read();
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("BalanceInfo"), QString());
}

// The handlers are detached while msg and the other child widgets still exist; QWidget's own
// destructor deletes the children after this body has run.
frmOrder::~frmOrder()
{
    mdlControlManager::DetachWindowHandlers(this);
    GridCellEditor::Detach(msg);
}

QList<QWidget*> frmOrder::editorsFor(int row)
{
    return editors_.forRow(row);
}

namespace {
LayoutSwitches layoutSwitches()
{
    return {AppState.gblnTaxEnabled, AppState.gintSerialNoMode >= 1};
}
}  // namespace

// A width of 0 hides the column, a positive one shows it at that width, and a negative one shows
// it at the width it already has. Columns beyond the end of a short list are left alone. The
// earlier flag value is put back rather than false, so a caller that already holds applyingWidths_
// keeps it.
void frmOrder::applyWidths(const QVector<int>& twips)
{
    const bool was = applyingWidths_;
    applyingWidths_ = true;
    for (int c = 0; c < kCols && c < twips.size(); ++c) {
        msg->setColumnHidden(c, twips[c] == 0);
        if (twips[c] > 0)
            msg->setColumnWidth(c, sd::screen::TwipsToPixels(twips[c]));
    }
    applyingWidths_ = was;
}

// Gives 0 for a hidden column, the same coding applyWidths reads, so the result can be adjusted
// and applied again. Adding 0.5 rounds to the nearest twip: 67 pixels at 14.4 twips make 964.8,
// which becomes 965.
QVector<int> frmOrder::shownWidths() const
{
    QVector<int> w(kCols, 0);
    const double perPixel = sd::screen::TwipsPerPixel();
    for (int c = 0; c < kCols; ++c)
        w[c] = msg->isColumnHidden(c) ? 0 : int(msg->columnWidth(c) * perPixel + 0.5);
    return w;
}

void frmOrder::setUpColumnWidths()
{
    // Once per window: the base widths, then what the user left on this computer, then the
    // columns the switches decide.
    applyWidths(BaseWidths(s_, layoutSwitches()));
    // Held while the stored widths are put in place, so that a save set off by the resizing can't
    // write a half-restored layout; saveColumnLayout does nothing while the flag is up.
    applyingWidths_ = true;
    GridEditHelper::GridLayout(AppState.gstrAppExeName, msg, QStringLiteral("frmOrder"), false);
    applyingWidths_ = false;
    // shownWidths reads back what the stored layout left in the grid, so this has to follow
    // GridLayout; the switches then have the last word.
    applyWidths(OpeningWidths(s_, layoutSwitches(), shownWidths()));
    // Until this is set, saveColumnLayout stores nothing and a resize of the grid fits nothing, so
    // the widths a bare grid starts with never replace the user's own.
    columnsSetUp_ = true;
    fitColumns();
}

// Leaves applyingWidths_ false whatever it was before, so it belongs after a block that holds the
// flag, not inside one.
void frmOrder::fitColumns()
{
    // Only a grid on the screen has its real width; a hidden one is fitted when it is shown.
    if (!msg->isVisible())
        return;
    applyingWidths_ = true;
    mdlControlManager::FitGridColumns(msg);
    applyingWidths_ = false;
}

// Stores only widths that come from the user: changes made by applyWidths or fitColumns, and those
// before the first setup, are passed over.
void frmOrder::saveColumnLayout()
{
    if (!applyingWidths_ && columnsSetUp_)
        GridEditHelper::GridLayout(AppState.gstrAppExeName, msg, QStringLiteral("frmOrder"), true);
}

// The save is called outright, because the flag keeps the programmed width changes above it from
// being stored.
void frmOrder::resetColumnWidths()
{
    applyWidths(ResetWidths(s_, layoutSwitches(), shownWidths()));
    fitColumns();
    saveColumnLayout();
}

// Opens the window for a new order or, with blnEditMode, for the stored order RefID. Returns false
// when the right to open is refused, with the order in the window untouched, and when the stored
// order can't be loaded, after a new entry has been started through loadNew.
bool frmOrder::LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, const QString& AdnlRefNO,
                          bool blnSupressUserPermission)
{
    Q_UNUSED(AdnlRefNO);
    QString type = VchType;
    type.remove(u' ');
    const bool sales = isSalesOrder(type);
    // An unknown kind gets type 0 and falls through to a new entry below, even when blnEditMode is
    // set.
    const int typeId = sales ? kSalesOrderID : type.compare(kPurchaseOrder, Qt::CaseInsensitive) == 0 ? kPurchaseOrderID : 0;
    const QString key = rightsKeyOf(type);
    if (!blnSupressUserPermission && !key.isEmpty()) {
        if (!mdlControlManager::CheckPermission(mdlRights::Open, key, false, AppState.gdtAppDate))
            return false;
        // Set only when the rights are checked; otherwise the date box stays enabled or disabled
        // as it was.
        dtpVchDate->setEnabled(mdlControlManager::CheckPermission(mdlRights::DateEditable, key, true, AppState.gdtAppDate));
    }
    v_.MVchType = sales ? kSalesOrder : typeId == kPurchaseOrderID ? kPurchaseOrder : type;
    // The price list stays from order to order; a kind opened afresh starts from its saved one.
    qint64 keepPLID = cboPriceList->currentData().toLongLong();
    // Opened for the other kind, the window takes that kind's voucher type.
    if (!vchLoaded_ || vch_.VchTypeID != typeId) {
        // Started afresh before it is filled, so nothing of the other kind's voucher type stays
        // behind in fields the fill doesn't reach.
        vch_ = VchTypeClass();
        vch_.VchTypeID = typeId;
        try {
            mdlStock::FillVchTypeClass(db(), typeId, vch_);
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation, QStringLiteral("FillVchTypeClass"));
        }
        vchLoaded_ = true;
        // The tax mode and price list saved for the kind.
        v_.TaxModeIdx = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings") + v_.MVchType,
                                                 QStringLiteral("SalesTaxMode"), QStringLiteral("1"))
                            .toInt();
        // Replaces the id just taken from the box, which belonged to the other kind or to a window
        // not yet filled. The stored value is the list's id, and 0 stands for none.
        keepPLID = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings") + v_.MVchType,
                                            QStringLiteral("PriceList"), QStringLiteral("0"))
                       .toLongLong();
    }
    v_.VchTypeID = typeId;
    setWindowTitle(vch_.VchType + QStringLiteral("(") + vch_.Description + QStringLiteral(")"));
    lblParty->setText(sales ? QStringLiteral("C&ustomer [F12]") : QStringLiteral("Supplier [F12]:"));
    // The box index is used directly as the TaxMode value, so this entry has to land at index 3.
    // The count test keeps it from being added again each time LoadWindow runs.
    if (cboTaxMode->count() < 4 && s_.TaxOnMRP)
        cboTaxMode->addItem(taxModeText(TaxOnMRP));
    // With tax switched off the box is hidden, so a mode saved earlier must not stay on in the
    // calculation.
    if (!AppState.gblnTaxEnabled)
        v_.TaxModeIdx = TaxNone;
    cboTaxMode->setVisible(AppState.gblnTaxEnabled);
    txtDiscPer->setEnabled(s_.InvoiceDiscount);
    txtDiscountAmt->setEnabled(s_.InvoiceDiscount);
    txtRoundOff->setVisible(s_.RoundOffMode != 0);
    // Mode 0 hides the box, mode 4 lets the user type in it, and the other modes show a computed
    // figure that can't be edited. readHeader makes the same distinction.
    txtRoundOff->setReadOnly(s_.RoundOffMode != 4);
    txtRoundOff->setEnabled(s_.RoundOffMode == 4);
    cboPriceList->setVisible(s_.PriceList);
    lblPriceList->setVisible(s_.PriceList);
    lblServiceTax->setText(QStringLiteral("Service Tax @") + mdlMain::NumberText(s_.ServiceTaxPer) + QStringLiteral("%:"));
    lblCess->setText(QStringLiteral("Cess @") + mdlMain::NumberText(s_.CessPer) + QStringLiteral("%:"));
    for (QWidget* c : std::initializer_list<QWidget*>{lblServiceTax, txtServiceTax, lblServiceDetails, lblServiceAmtCaption})
        c->setVisible(s_.ServiceTaxPer != 0);
    for (QWidget* c : std::initializer_list<QWidget*>{lblCess, txtCess})
        c->setVisible(s_.CessPer != 0);
    cmdREfresh();
    // Has to follow cmdREfresh, which refills the lists. The list is found again by id because its
    // position may have moved; if the id is gone, the choice made by the refresh stands.
    if (keepPLID > 0)
        for (int i = 0; i < v_.PriceLists.size(); ++i)
            if (v_.PriceLists[i].id == keepPLID) {
                v_.PriceListIdx = i;
                showLists();
            }
    cmdSave_->setText(QStringLiteral("Save [F5]"));
    cmdSave_->setEnabled(true);
    if (!columnsSetUp_)
        setUpColumnWidths();
    else
        applyWidths(OpeningWidths(s_, layoutSwitches(), shownWidths()));
    fitColumns();
    GridCellEditor::DiscardEditors(this);
    if (blnEditMode && typeId != 0) {
        cmdPrint_->setEnabled(true);
        v_.MVchType = sales ? kSalesOrder : kPurchaseOrder;
        bool loaded = false;
        try {
            loaded = OrderSave::Load(db(), v_, s_, vch_, RefID);
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        if (!loaded) {
            // Calls LoadWindow again with blnEditMode false, so it can't come back to this branch.
            loadNew();
            return false;
        }
        cmdSave_->setText(QStringLiteral("Update [F5]"));
        // An order delivered in full is only looked at.
        cmdSave_->setEnabled(!v_.Processed);
        showLists();
        showVoucher();
        keys_.refreshCaptions();
    } else {
        newEntry();
        cmdPrint_->setEnabled(false);
    }
    if (dtpVchDate->isEnabled() && dtpVchDate->isVisible())
        dtpVchDate->setFocus();
    // Cleared last, so that filling the controls doesn't count as a change by the user.
    v_.Changed = false;
    return true;
}

void frmOrder::loadNew()
{
    LoadWindow(v_.MVchType, false, 0, {}, false);
}

// The two reads have separate catches, so a failure in the party and staff lists still leaves the
// print schemes filled, and the other way round.
void frmOrder::cmdREfresh()
{
    try {
        OrderLines(db(), v_, s_, vch_).RefreshLists();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    cboInvScheme->clear();
    try {
        for (const ListEntry& e : OrderLines::PrintSchemes(db(), v_.MVchType))
            cboInvScheme->addItem(e.text, e.id);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // This section name has a backslash before the kind, unlike the one for the tax mode and price
    // list; joining the two would lose stored choices.
    const int scheme = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + v_.MVchType,
                                                QStringLiteral("cboInvScheme"), QStringLiteral("0"))
                           .toInt();
    // The stored value is a position, not an id. A stored 5 with three schemes falls back to 0;
    // with no schemes at all the box stays at -1, which printing allows for.
    cboInvScheme->setCurrentIndex(scheme >= 0 && scheme < cboInvScheme->count() ? scheme : 0);
    showLists();
}

// Refills the boxes from v_ with filling_ up, so that handlers can tell these changes from the
// user's. An index of -1 leaves a box with nothing chosen.
void frmOrder::showLists()
{
    filling_ = true;
    auto fill = [](QComboBox* box, const QVector<ListEntry>& entries, int idx) {
        box->clear();
        for (const ListEntry& e : entries)
            box->addItem(e.text, e.id);
        box->setCurrentIndex(idx);
    };
    fill(cboSalesMan, v_.SalesMen, v_.SalesManIdx);
    fill(cboAgent, v_.Agents, v_.AgentIdx);
    fill(cboPriceList, v_.PriceLists, v_.PriceListIdx);
    filling_ = false;
}

void frmOrder::newEntry()
{
    v_.clear();
    v_.VchDate = AppState.gdtAppDate;
    filling_ = true;
    mdlControlManager::SetVoucherDate(dtpVchDate, v_.VchDate);
    filling_ = false;
    if (v_.AgentIdx < 0 && !v_.Agents.isEmpty())
        v_.AgentIdx = 0;
    // Stays 1 if the number can't be read, and the order is then treated like the first of its
    // kind.
    qint64 next = 1;
    try {
        next = OrderSave::NextRunningNumber(db(), v_.MVchType);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    v_.VchNo = QString::number(next);
    // Only the first order of a kind lets its number be typed, as the starting number; after that
    // the number is given and the box is locked.
    v_.VchNoEnabled = next == 1;
    if (next == 1)
        Module2::ShowBalloon(QStringLiteral("Please enter the starting invoice no"));
    const qint64 salesman = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                                     QStringLiteral("SalesMan") + v_.MVchType, QStringLiteral("0"))
                                .toLongLong();
    // The first salesman stands in when the saved id is no longer in the list; an empty list gives
    // -1, which SalesManID turns into 0.
    v_.SalesManIdx = v_.SalesMen.isEmpty() ? -1 : 0;
    for (int i = 0; i < v_.SalesMen.size(); ++i)
        if (v_.SalesMen[i].id == salesman)
            v_.SalesManIdx = i;
    if (v_.MOP < 0)
        v_.MOP = MopCash;
    txtParty->setReadOnly(false);
    msgFIFORates->setRowCount(1);
    msgMargin->setRowCount(1);
    showLists();
    showVoucher();
    keys_.refreshCaptions();
    cmdSave_->setText(QStringLiteral("Save [F5]"));
    cmdSave_->setEnabled(true);
    // The grid, refilled, keeps no editor of the last order.
    GridCellEditor::DiscardEditors(this);
    if (txtVchNo->isEnabled() && txtVchNo->isVisible())
        txtVchNo->setFocus();
    else if (cboMOP->isEnabled() && cboMOP->isVisible())
        cboMOP->setFocus();
    v_.Changed = false;
}

// Copies what the user can type or choose from the controls into v_. The party's id and the totals
// are not touched, so typing another name doesn't by itself change PartyID.
void frmOrder::readHeader()
{
    v_.VchNo = txtVchNo->text();
    v_.VchDate = dtpVchDate->date();
    v_.Party = txtParty->text();
    v_.MOP = cboMOP->currentIndex();
    v_.TaxModeIdx = cboTaxMode->currentIndex();
    v_.SalesManIdx = cboSalesMan->currentIndex();
    v_.AgentIdx = cboAgent->currentIndex();
    // A price list added from F3 arrives in the box only.
    if (v_.PriceLists.size() != cboPriceList->count()) {
        v_.PriceLists.clear();
        for (int i = 0; i < cboPriceList->count(); ++i)
            v_.PriceLists.push_back({cboPriceList->itemData(i).toLongLong(), cboPriceList->itemText(i)});
    }
    v_.PriceListIdx = cboPriceList->currentIndex();
    v_.DiscPer = txtDiscPer->text();
    v_.OtherExp = boxValue(txtOtherExp);
    // A computed round-off stays as the calculation left it; reading it back from the box would
    // replace it with its formatted text.
    if (s_.RoundOffMode == 4)
        v_.RoundOff = boxValue(txtRoundOff);
    v_.Narration = txtNarration->toPlainText();
    v_.Terms = txtTermsOfDelivery->toPlainText();
    purchase::ReadItemGrid(msg, v_.msg, kCols, colItemCode);
}

// Writes v_ into every control, so anything typed since the last readHeader is lost. Serial
// numbers are shown with " : " between them but stay in their stored form in v_. A line with a
// purchase rate of 100 turns pink at a rate of 95 and loses the colour at 100, since the empty
// brush clears it; lines without row data are never coloured.
void frmOrder::showVoucher()
{
    filling_ = true;
    const voucher::ItemGrid& g = v_.msg;
    purchase::ShowItemGrid(
        msg, g, kCols,
        [](int, int c, const QString& text) { return c == colSerialNos ? shownSerials(text) : text; },
        [&g](int r, int c, QTableWidgetItem* it) {
            // A rate below the purchase rate stands out.
            if (c == colRate)
                it->setBackground(g.rowData(r) && g.num(r, colRate) < g.num(r, colPRate) ? QColor(0xFF, 0xC0, 0xC0)
                                                                                         : QBrush());
        });
    txtVchNo->setText(v_.VchNo);
    txtVchNo->setEnabled(v_.VchNoEnabled);
    if (v_.VchDate.isValid())
        mdlControlManager::SetVoucherDate(dtpVchDate, v_.VchDate);
    txtParty->setText(v_.Party);
    // 100 is the id a new OrderVoucher starts with, and real parties begin at 101. The name can be
    // typed for 100 but is locked once a real party is chosen.
    txtParty->setReadOnly(v_.PartyID > 100);
    lblAddress->setText(v_.PartyAddress);
    cboMOP->setCurrentIndex(v_.MOP);
    // An order stored with TaxOnMRP, reopened where the box lacks that entry, shows no mode
    // instead of a wrong one.
    cboTaxMode->setCurrentIndex(v_.TaxModeIdx < cboTaxMode->count() ? v_.TaxModeIdx : -1);
    cboSalesMan->setCurrentIndex(v_.SalesManIdx);
    cboAgent->setCurrentIndex(v_.AgentIdx);
    cboPriceList->setCurrentIndex(v_.PriceListIdx);
    // Written only when it differs, because setText moves the cursor to the end and would disturb
    // someone typing in the middle of the text. The narration and terms boxes are compared for the
    // same reason.
    if (txtDiscPer->text() != v_.DiscPer)
        txtDiscPer->setText(v_.DiscPer);
    txtDiscountAmt->setText(v_.DiscountAmt);
    // A box that has the focus keeps its raw text; formatting it after each recalculation would
    // rewrite the number while it is being typed.
    if (QApplication::focusWidget() != txtOtherExp)
        txtOtherExp->setText(v_.OtherExp == 0 ? QString() : fig::amount(v_.OtherExp));
    if (QApplication::focusWidget() != txtRoundOff)
        txtRoundOff->setText(fig::amount(v_.RoundOff));
    if (txtNarration->toPlainText() != v_.Narration)
        txtNarration->setPlainText(v_.Narration);
    if (txtTermsOfDelivery->toPlainText() != v_.Terms)
        txtTermsOfDelivery->setPlainText(v_.Terms);
    txtEsAmount->setText(fig::amount(v_.Gross));
    txtEsAmount->setToolTip(mdlMain::NumberText(v_.GrossTag));
    txtItemDiscount->setText(fig::amount(v_.ItemDiscount));
    txtTaxableAmt->setText(fig::amount(v_.TaxableAmt));
    txtNTaxableAmt->setText(fig::amount(v_.NTaxableAmt));
    txtSTamt->setText(fig::amount(v_.TaxAmt));
    txtCessOnTax->setText(fig::rate(v_.CessOnTax));
    txtNetEsAmt->setText(fig::amount(v_.NetAmt));
    txtTotQty->setText(fig::qty(v_.TotQty));
    lblMRPValue->setText(fig::amount(v_.MRPValue));
    lblOutStanding->setText(v_.OutStanding);
    txtBalance->setText(fig::amount(v_.Balance));
    lblServiceDetails->setText(v_.ServiceAmt == 0 && !v_.EditMode ? QStringLiteral("0") : fig::amount(v_.ServiceAmt));
    txtServiceTax->setText(fig::amount(v_.ServiceTax));
    txtCess->setText(fig::amount(v_.Cess));
    filling_ = false;
}

void frmOrder::CalcAmounts()
{
    readHeader();
    OrderCalc(v_, s_, vch_.BLNFREETAX).CalcAmounts();
    showVoucher();
}

void frmOrder::floatTyped(const QString& typed)
{
    // Text put into the editor while it is not the one open on the grid is no typing in a cell and
    // must not reach the order.
    if (GridCellEditor::ShownEditor(msg) != txtfloat)
        return;
    const int r = GridCellEditor::EditingRow(msg);
    const int c = GridCellEditor::EditingColumn(msg);
    readHeader();
    QString text = typed;
    OrderCalc(v_, s_, vch_.BLNFREETAX).cellTyped(r, c, text);
    // cellTyped may correct the text through its reference. It is written back only if it changed,
    // with the cursor at the end, so ordinary typing isn't interrupted.
    if (text != typed) {
        txtfloat->setText(text);
        txtfloat->setCursorPosition(int(text.size()));
    }
    v_.Changed = true;
    showVoucher();
}

void frmOrder::openItemPicker(const QString& typed)
{
    readHeader();
    // Builds a list such as ":0:12:57:" from the row data of the lines. With a colon on both sides
    // of every id, a search for ":12:" can't hit 112.
    QString items = QStringLiteral(":");
    for (int r = 0; r < v_.msg.rows(); ++r)
        items += QString::number(v_.msg.rowData(r)) + u':';
    frmSubWindow& picker = frmSubWindow::instance();
    picker.OpenFor(cbo, v_.MVchType, typed.toUpper(), false, QString(), items, v_.PLID() > 0 ? v_.PLID() : 0);
}

void frmOrder::takePickedItem()
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice item = *gcolSelectedItem;
    // Copied and cleared before anything else, so that a further focus event can't enter the same
    // item twice.
    gcolSelectedItem.reset();
    const int tagRow = cbo->property("Tag").toInt();
    cbo->setProperty("Tag", QVariant());
    int row = GridCellEditor::EditingRow(msg);
    if (row < 1)
        row = qMax(1, msg->currentRow());
    // The row kept in the Tag wins over the row being edited, which wins over the current row. The
    // Tag is cleared above so that it counts for one pick only, and row 0 is never used for an
    // item.
    if (tagRow > 0 && tagRow < msg->rowCount())
        row = tagRow;
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(row));
    readHeader();
    QStringList layers;
    int last = row;
    try {
        last = OrderLines(db(), v_, s_, vch_).TakePickedItem(row, item, &layers);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    OrderCalc(v_, s_, vch_.BLNFREETAX).CalcAmounts();
    v_.Changed = true;
    showVoucher();
    // Row 0 is kept, so the running number equals the row index. Each layer is tab-separated text
    // with that number put in front: a second layer "a, b" split at its tab fills the cells 2, a
    // and b, and cells beyond the last column are dropped.
    if (s_.ShowFIFORates) {
        msgFIFORates->setRowCount(1);
        for (const QString& l : std::as_const(layers)) {
            const int r = msgFIFORates->rowCount();
            msgFIFORates->insertRow(r);
            const QStringList cells = (QString::number(r) + u'\t' + l).split(u'\t');
            for (int c = 0; c < cells.size() && c < msgFIFORates->columnCount(); ++c)
                msgFIFORates->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
        tabSales->setCurrentWidget(msgFIFORates);
    }
    // A single item goes on to its quantity; a group item's lines are all there.
    const bool group = last != row || item.ProductGroupIDs.split(QChar(0x00A3)).size() > 1;
    // An item counts as a group when more than one line was filled or ProductGroupIDs splits into
    // at least two parts; an empty text gives one part and so a single item. The move is queued
    // because the grid has just been refilled and the focus change that started this should be
    // finished first.
    QTimer::singleShot(0, this, [this, row, group] {
        msg->setFocus();
        msg->setCurrentCell(group ? msg->rowCount() - 1 : row, group ? colItemCode : colQty);
    });
}

void frmOrder::openPartyPicker()
{
    txtParty->setFocus();
    frmLedgerSubWindow::instance().OpenFor(txtParty, v_.MVchType, !isSalesOrder(v_.MVchType));
}

// Runs each time the party box gets the focus, so finding no choice waiting is the usual case.
// When there is one, the header is read before TakeParty and the totals are calculated after it,
// so they rest on what the new party brought.
void frmOrder::takePickedParty()
{
    if (!gcolSelectedParty) {
        // A credit order asks for a real party at once.
        if (cboMOP->currentIndex() == MopCredit && v_.PartyID < 101)
            QTimer::singleShot(0, this, [this] { openPartyPicker(); });
        return;
    }
    const PartyChoice c = *gcolSelectedParty;
    gcolSelectedParty.reset();
    readHeader();
    try {
        OrderLines(db(), v_, s_, vch_).TakeParty(c);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    v_.Changed = true;
    OrderCalc(v_, s_, vch_.BLNFREETAX).CalcAmounts();
    showVoucher();
}

void frmOrder::showItemHistory()
{
    msgMargin->setRowCount(1);
    if (!s_.ShowRates)
        return;
    const int r = msg->currentRow();
    const QTableWidgetItem* it = r >= 1 ? msg->item(r, colItemCode) : nullptr;
    const qint64 item = it ? it->data(Qt::UserRole).toLongLong() : 0;
    try {
        const auto rows = OrderLines(db(), v_, s_, vch_).ItemHistory(item);
        msgMargin->setRowCount(int(rows.size()) + 1);
        // Cells are looked up by the heading's text, so the first eight captions of msgMargin must
        // match the column names of the history rows; renaming a caption breaks the lookup.
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < 8; ++c)
                msgMargin->setItem(i, c, new QTableWidgetItem(rows[i].text(msgMargin->horizontalHeaderItem(c)->text())));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Looks at the grid itself, because v_ is only as fresh as the last readHeader. A row with typed
// text but no item id doesn't count as a line.
bool frmOrder::hasLines() const
{
    for (int r = 1; r < msg->rowCount(); ++r)
        if (const QTableWidgetItem* it = msg->item(r, colItemCode); it && it->data(Qt::UserRole).toLongLong() != 0)
            return true;
    return false;
}

bool frmOrder::cmdSave()
{
    // The button's state also guards calls that don't come from a click, such as a key: an order
    // delivered in full, or a save already running, stops here.
    if (!cmdSave_->isEnabled())
        return false;
    // The open editor leaves its cell before readHeader copies the grid, so that the cell being
    // typed is part of what is saved.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
    readHeader();
    OrderSave save(db(), v_, s_, vch_);
    // Queued, because the window is disabled while the save runs and the picker needs it enabled
    // again.
    save.openPartyPicker = [this] {
        if (txtParty->isEnabled())
            QTimer::singleShot(0, this, [this] { openPartyPicker(); });
    };
    save.windowSnapshot = mdlGridPrint::SerializeWindow(this);
    cmdSave_->setEnabled(false);
    setEnabled(false);
    const OrderSave::Result r = save.cmdSave();
    setEnabled(true);
    cmdSave_->setEnabled(true);
    // Nothing was saved, so the order stays in the window and the cursor goes to the box the save
    // named. The window has to be enabled again by now, since a disabled widget can't take the
    // focus.
    if (r != OrderSave::Result::Saved) {
        showVoucher();
        if (save.focusHint == u"txtVchNo")
            txtVchNo->setFocus();
        else if (save.focusHint == u"txtParty")
            txtParty->setFocus();
        else if (save.focusHint == u"msg") {
            msg->setFocus();
            if (save.focusRow > 0)
                msg->setCurrentCell(save.focusRow, save.focusCol);
        }
        return false;
    }
    showVoucher();
    sdui::TellSaved(vch_.VchType + u' ' + v_.VchNo.trimmed());
    // Printing comes before LoadWindow, which empties v_. cmdPrint refuses an order marked
    // Changed, so this relies on the save having cleared the mark.
    if (vch_.BLNPRINTIMMEDIATELY || vch_.BLNSHOWPREVIEW)
        cmdPrint();
    LoadWindow(v_.MVchType, false, 0, {}, false);
    GridCellEditor::WaitInCell(msg, 1, colItemCode, editorsFor(1));
    return true;
}

void frmOrder::cmdPrint()
{
    const QString key = rightsKeyOf(v_.MVchType);
    if (!key.isEmpty() && !mdlControlManager::CheckPermission(mdlRights::Print, key, false, v_.VchDate))
        return;
    // The paper has to agree with the stored order, so one with unsaved changes is not printed.
    if (v_.Changed) {
        sd::MsgBox(QStringLiteral("This window has been changed. Please save the window and proceed. "), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return;
    }
    // A scheme has to be chosen before FillPrintData and the job take its name.
    if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(0);
    setEnabled(false);
    readHeader();
    FillPrintData(db(), v_, s_, {windowTitle(), cboInvScheme->currentText(), QTime::currentTime()}, false);
    sd::print::PrintJob job;
    // Purchase orders use this form type too; the kind itself travels in vchType.
    job.formType = kSalesOrder;
    job.schemeName = cboInvScheme->currentText();
    job.vchType = v_.MVchType;
    job.engine = cboInvScheme->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.printNow = vch_.BLNPRINTIMMEDIATELY;
    // The preview is skipped only when the type prints immediately and doesn't ask for a preview;
    // a type with neither switch gets the preview.
    job.preview = vch_.BLNSHOWPREVIEW || !vch_.BLNPRINTIMMEDIATELY;
    job.schemeList = cboInvScheme;
    const bool printed = sd::print::Run(job);
    setEnabled(true);
    if (printed)
        mdlMain::LogUserAction(5, vch_.VchType, QStringLiteral("frmOrder"),
                               QStringLiteral("Printed ") + v_.MVchType + QStringLiteral(" No : ") + v_.VchNo,
                               QStringLiteral(" No : ") + v_.VchNo + QStringLiteral(" Bill Amt : ") + txtBalance->text(),
                               QString(), QString(), qint64(0));
}

// Runs the job with design and preview both set. Unlike cmdPrint it also accepts an order with
// unsaved changes and writes no log entry.
void frmOrder::cmdPreview()
{
    const QString key = rightsKeyOf(v_.MVchType);
    if (!key.isEmpty() && !mdlControlManager::CheckPermission(mdlRights::Print, key, false, v_.VchDate))
        return;
    readHeader();
    FillPrintData(db(), v_, s_, {windowTitle(), cboInvScheme->currentText(), QTime::currentTime()}, true);
    if (cboInvScheme->currentIndex() < 0 && cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(0);
    sd::print::PrintJob job;
    job.formType = kSalesOrder;
    job.schemeName = cboInvScheme->currentText();
    job.vchType = v_.MVchType;
    job.engine = cboInvScheme->currentData().toInt() == 1 ? sd::print::EngineKind::TextMode : sd::print::EngineKind::Graphical;
    job.design = true;
    job.preview = true;
    job.schemeList = cboInvScheme;
    sd::print::Run(job);
}

void frmOrder::cmdcancel()
{
    // The button's caption decides: with "Cancel" in it the order is cancelled, with any other
    // text it is deleted. Rewording or translating the caption changes what the button does.
    const bool deleting = !cmdcancel_->text().contains(QStringLiteral("Cancel"));
    readHeader();
    if (OrderSave::CancelOrDelete(db(), v_, vch_, deleting, mdlGridPrint::SerializeWindow(this))) {
        v_.Changed = false;
        // The order is already dealt with, so closeEvent must not ask about dropping it.
        closingAsked_ = true;
        close();
        return;
    }
    keys_.refreshCaptions();
}

void frmOrder::FillBillList(bool blnAllComputers)
{
    nav_->FillBillList(blnAllComputers);
}

void frmOrder::UpdownInvoices(bool BlnUP)
{
    // Both buttons are off while the neighbouring order loads, so a second click can't start
    // another step in the middle.
    UpDInvoiceUp->setEnabled(false);
    UpDInvoiceDown->setEnabled(false);
    nav_->UpdownInvoices(BlnUP);
    UpDInvoiceUp->setEnabled(true);
    UpDInvoiceDown->setEnabled(true);
}

bool frmOrder::eventFilter(QObject* o, QEvent* e)
{
    // An editable combo box gets its typing in its line edit, so both objects are watched.
    if ((o == cboSalesMan || o == cboSalesMan->lineEdit()) && e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        GridEditHelper::ComboKeyUp(cboSalesMan, k->key(), GridEditHelper::ShiftState(k->modifiers()));
    } else if (o == cboSalesMan && e->type() == QEvent::FocusOut && !filling_) {
        // Only a salesman of the list leaves the box (an empty box too).
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // Opening the list or switching to another window isn't leaving the box. When the check
        // refuses the text, the focus is put back through a timer, because the focus change is
        // still under way here.
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason && GridEditHelper::CheckComboLeave(cboSalesMan))
            QTimer::singleShot(0, cboSalesMan, [this] { cboSalesMan->setFocus(); });
    } else if (o == txtTermsOfDelivery && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (mdlControlManager::MultilineEnter(k->key(), k->modifiers(), txtTermsOfDelivery, 5))
            return true;
    } else if (o == txtTermsOfDelivery && e->type() == QEvent::FocusOut) {
        mdlControlManager::TrimControlText(txtTermsOfDelivery, false);
    }
    if (o == msg->viewport() && e->type() == QEvent::Resize && columnsSetUp_)
        fitColumns();  // the columns keep their proportions across the grid's new width
    // Resize events can arrive before both side grids exist, hence the null test.
    if (e->type() == QEvent::Resize)
        for (QTableWidget* t : {msgMargin, msgFIFORates})
            if (t && o == t->viewport())
                mdlControlManager::FitGridColumns(t);
    // A letter or digit typed in the item cell opens the picker with that character as its search
    // text and is not passed on to the box. Ctrl and Alt combinations go through, so shortcuts
    // keep working.
    if (o == cbo && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (t.size() == 1 && t[0].isLetterOrNumber() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            openItemPicker(t);
            return true;
        }
    } else if (o == cbo && e->type() == QEvent::FocusIn) {
        // The picker gives the focus back here with its choice waiting. Taking it moves editors
        // and focus, so it is put off until this event is done.
        if (gcolSelectedItem && QApplication::focusWidget() != msg)
            QTimer::singleShot(0, this, [this] { takePickedItem(); });
    } else if (o == cboPriceList && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
        // A new price list; the list window adds it here and chooses it when saved.
        QVariantMap opts;
        opts.insert(QStringLiteral("CtlPassed"), QVariant::fromValue<QObject*>(cboPriceList));
        sd::launcher::OpenOrSay({QStringLiteral("frmPriceList"), QStringLiteral("Price List"), QString(), false, 0, opts});
        return true;
    } else if (o == txtParty && e->type() == QEvent::FocusIn) {
        takePickedParty();
    } else if (o == txtParty && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F12) {
            openPartyPicker();
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            // RowAfterPricedLines works on v_, so the grid is read first. qMin keeps the target
            // inside the grid when every row is priced.
            readHeader();
            const int row = OrderLines(db(), v_, s_, vch_).RowAfterPricedLines();
            msg->setFocus();
            msg->setCurrentCell(qMin(row, msg->rowCount() - 1), colItemCode);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void frmOrder::closeEvent(QCloseEvent* e)
{
    // A new order with lines, or a reopened one changed, is not given up without asking.
    const bool unsaved = v_.EditMode ? v_.Changed : hasLines();
    if (!closingAsked_ && !voucher::mayDropVoucher(unsaved)) {
        e->ignore();
        return;
    }
    closingAsked_ = false;
    // Kept per kind and only once the close goes ahead; LoadWindow reads both back when the window
    // opens for that kind. With no price list chosen 0 is stored, which LoadWindow takes as none.
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings") + v_.MVchType,
                              QStringLiteral("SalesTaxMode"), QString::number(cboTaxMode->currentIndex()));
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings") + v_.MVchType,
                              QStringLiteral("PriceList"), QString::number(cboPriceList->currentData().toLongLong()));
    e->accept();
}

namespace orders {

void registerWindows()
{
    // The keys are spelled with a blank, as rightsKeyOf returns them, not like the voucher type
    // names.
    for (const char* key : {"Sales Order", "Purchase Order"})
        mdlRights::RegisterRightsKey(QString::fromLatin1(key));
    // Deleted for the Edit Window: the order read as the window reads it, then the window's own
    // delete (its right, the refusal of a delivered order, the question, one unit with its log row).
    sd::registerVoucherDeleter(QStringLiteral("frmOrder"), [](const sd::OpenRequest& r) {
        sd::Db& d = sd::gcnCompany();
        // Blanks are removed as in LoadWindow, but here any name other than the purchase order
        // counts as a sales order.
        QString kind = r.vchType;
        kind.remove(u' ');
        OrderVoucher v;
        const bool purchase = kind.compare(kPurchaseOrder, Qt::CaseInsensitive) == 0;
        v.MVchType = purchase ? kPurchaseOrder : kSalesOrder;
        v.VchTypeID = purchase ? kPurchaseOrderID : kSalesOrderID;
        VchTypeClass vch;
        vch.VchTypeID = v.VchTypeID;
        try {
            mdlStock::FillVchTypeClass(d, vch.VchTypeID, vch);
            if (!OrderSave::Load(d, v, OrderSettings::Read(), vch, r.id))
                return sd::DeleteOutcome::NotDeleted;
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return sd::DeleteOutcome::NotDeleted;
        }
        // The snapshot is empty because no window is open for this order; the question to ask
        // comes from the request's options.
        return OrderSave::CancelOrDelete(d, v, vch, true, QString(), r.options.value(QStringLiteral("Question")).toString())
                   ? sd::DeleteOutcome::Deleted
                   : sd::DeleteOutcome::NotDeleted;
    });
    sd::registerWindow(QStringLiteral("frmOrder"), [](const sd::OpenRequest& req) -> QWidget* {
        // One window serves both kinds: opening the other kind reuses it.
        static QPointer<frmOrder> w;
        // The QPointer turns null when the window deletes itself on closing, so the next request
        // makes a new one.
        const bool made = !w;
        if (made) {
            w = new frmOrder;
            w->setAttribute(Qt::WA_DeleteOnClose);
        }
        const QString kind = req.options.value(QStringLiteral("VchTypeName"), req.vchType).toString();
        // If loading is refused, only a window made by this request is deleted; one that was
        // already open stays, and the caller gets null in both cases.
        if (!w->LoadWindow(kind.isEmpty() ? kSalesOrder : kind, req.editMode, req.id)) {
            if (made)
                delete w.data();
            return nullptr;
        }
        return w.data();
    });
}

}  // namespace orders

#include "purchase/order/OrderSave.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/SaveFailure.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "purchase/order/OrderCalc.h"
#include "voucher/BillRoutines.h"

#include <QHash>

namespace orders {

namespace {
constexpr double kMaxNumber = 2147483647;

QString digitsOf(const QString& text)
{
    QString d;
    for (QChar ch : text)
        if (ch >= u'0' && ch <= u'9')
            d += ch;
    return d;
}

bool rowBlank(const voucher::ItemGrid& g, int r)
{
    for (int c = 1; c < kCols; ++c)
        if (!g.text(r, c).trimmed().isEmpty())
            return false;
    return true;
}
}  // namespace

qint64 OrderSave::NextRunningNumber(sd::Db& db, const QString& MVchType)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(AutoNum), 0) + 1 FROM tblOrder WHERE VchType = ?"), {MVchType})
        .toLongLong();
}

bool OrderSave::checks()
{
    const QString key = rightsKeyOf(v_.MVchType);
    if (!key.isEmpty() &&
        !mdlControlManager::CheckPermission(v_.EditMode ? mdlRights::Edit : mdlRights::New, key, false, v_.VchDate))
        return false;
    // A cancelled order stays cancelled, and one delivered in full is only looked at.
    if (v_.EditMode && v_.Cancelled) {
        sd::MsgBox(QStringLiteral("This order is cancelled and can't be saved again."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    if (v_.EditMode && v_.Processed) {
        sd::MsgBox(QStringLiteral("This order has been delivered in full and can't be changed."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    OrderCalc(v_, s_, vch_.BLNFREETAX).CalcAmounts();
    if (v_.AgentIdx < 0 || v_.AgentIdx >= v_.Agents.size()) {
        sd::MsgBox(QStringLiteral("Please Select agent"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    if (v_.VchNo.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter the VoucherNumber"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    if (v_.MOP < 0)
        v_.MOP = MopCash;
    if (v_.SalesManIdx < 0 && !v_.SalesMen.isEmpty())
        v_.SalesManIdx = 0;
    if (v_.TaxModeIdx < 0)
        v_.TaxModeIdx = TaxNone;
    if (v_.MOP == MopCredit && v_.PartyID <= 101) {
        sd::MsgBox(QStringLiteral(".Credit order can't be done to One time customer. Create a party account and select a "
                                  "party for the credit "),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information);
        focusHint = QStringLiteral("txtParty");
        if (openPartyPicker)
            openPartyPicker();
        return false;
    }
    if (v_.MOP != MopCredit && v_.PartyID == 0) {
        sd::MsgBox(QStringLiteral("Select the Party Properly"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtParty");
        return false;
    }
    if (!voucher::CheckDupIngrid(v_.msg))
        return false;
    return lineChecks();
}

bool OrderSave::lineChecks()
{
    voucher::ItemGrid& g = v_.msg;
    for (int r = g.rows() - 2; r >= 1; --r)
        if (rowBlank(g, r))
            g.removeRow(r);
    for (int r = g.rows() - 2; r >= 1; --r) {
        if (g.rowData(r) == 0) {
            g.removeRow(r);
            r = g.rows() - 1;  // from the new last line again
            continue;
        }
        if (g.num(r, colQty) + g.num(r, colFree) == 0 || g.num(r, colRate) == 0 ||
            g.num(r, colNetAmt) + g.num(r, colTaxShown) == 0 || g.text(r, colItemCode).trimmed().isEmpty()) {
            focusRow = r;
            focusCol = colItemCode;
            if (sd::MsgBox(QStringLiteral("Some Required fields of the item are missing. Do you want to continue any way"),
                           sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes) {
                focusHint = QStringLiteral("msg");
                return false;
            }
        }
    }
    if (g.rows() <= 2) {
        sd::MsgBox(QStringLiteral("Please enter items to save the voucher"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        focusHint = QStringLiteral("msg");
        focusRow = focusCol = 1;
        return false;
    }
    OrderCalc(v_, s_, vch_.BLNFREETAX).CalcAmounts();
    if (v_.NetAmt == 0) {
        sd::MsgBox(QStringLiteral("Required Fields are not filled properly. Can't Save Now"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    const QString digits = digitsOf(v_.VchNo);
    if (!digits.isEmpty() && digits.toDouble() > kMaxNumber) {
        sd::MsgBox(QStringLiteral("Value ") + v_.VchNo.trimmed() + QStringLiteral(" is an abnormal value. Unable to proceed"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    return true;
}

OrderSave::Result OrderSave::cmdSave()
{
    focusHint.clear();
    focusRow = focusCol = 0;
    const qint64 oldInvID = v_.InvID;
    const QString oldVchNo = v_.VchNo;
    const qint64 oldAutoNum = v_.AutoNum;
    try {
        if (!checks())
            return Result::Stopped;
    } catch (const sd::DbError& e) {
        sd::TellSaveFailure(e, QStringLiteral("order"));
        return Result::Failed;
    }
    if (v_.EditMode && v_.AutoNum >= kMaxNumber) {
        sd::MsgBox(QStringLiteral("Value ") + QString::number(v_.AutoNum) +
                       QStringLiteral(" is an abnormal value. changing InvNo to default value"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        v_.AutoNum = v_.InvID;
    }
    std::unique_ptr<sd::Transaction> tx;
    try {
        tx = std::make_unique<sd::Transaction>(db_);
        // What conversions delivered of the order's items, so that saving it again keeps it.
        QHash<qint64, double> delivered;
        processed_ = QVariant();
        if (v_.EditMode) {
            for (const sd::Row& r : db_.rows(QStringLiteral("SELECT ItemId, SUM(Qty - BalQty) AS Done FROM tblOrderItem "
                                                            "WHERE InvID = ? GROUP BY ItemId"),
                                             {v_.InvID}))
                if (r.num(QStringLiteral("Done")) > 0)
                    delivered.insert(r.id(QStringLiteral("ItemId")), r.num(QStringLiteral("Done")));
            processed_ = db_.scalar(QStringLiteral("SELECT Processed FROM tblOrder WHERE InvId = ?"), {v_.InvID});
            RemoveOrder(db_, v_.InvID, false);
            mdlAccounts::DeleteAccounts(db_, v_.MVchType, QString::number(v_.InvID));
        } else {
            v_.InvID = db_.nextId(QStringLiteral("tblOrder"), QStringLiteral("InvId"));
        }
        insertLines(delivered);
        // The running number, drawn under the lock that lasts to the commit. The first order of a
        // kind keeps the number typed; every later one takes the next running number.
        db_.lockTable(QStringLiteral("tblOrder"));
        if (!v_.EditMode) {
            const qint64 next = NextRunningNumber(db_, v_.MVchType);
            if (next > 1)
                v_.VchNo = QString::number(next);
            v_.AutoNum = mdlAccounts::GetVchNumber(v_.VchNo, QString());
        }
        if (v_.PriceListIdx < 0) {
            if (v_.PriceLists.isEmpty())
                v_.PriceLists.push_back({0, QStringLiteral("NONE")});
            v_.PriceListIdx = qBound(0, vch_.DEFPRICELISTID, int(v_.PriceLists.size()) - 1);
        }
        insertOrder();
        mdlMain::InsertUserLog(db_, v_.EditMode ? 1 : 2, v_.MVchType, QStringLiteral("frmOrder"),
                               v_.EditMode ? v_.OldLogText : QString(), v_.LogSummary(), windowSnapshot, QString(),
                               QString::number(v_.InvID));
        if (!v_.EditMode)
            db_.setCommitProof(QStringLiteral("tblOrder"), QStringLiteral("InvId"), v_.InvID);
        tx->commit();
    } catch (const sd::DbError& e) {
        tx.reset();  // rolls back
        v_.InvID = oldInvID;
        v_.VchNo = oldVchNo;
        v_.AutoNum = oldAutoNum;
        sd::TellSaveFailure(e, QStringLiteral("order"));
        return Result::Failed;
    }
    v_.Changed = false;
    return Result::Saved;
}

void OrderSave::insertOrder()
{
    db_.exec(QStringLiteral(
                 "INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, Party, Discount, "
                 "PriceListID, TaxType, TaxAmt, Astamt, GrossAmt, BillAmt, Card, OtherExpense, ComputerName, SalesMan, "
                 "Taxable, NonTaxable, UsConversion, UsAmount, WRate, OrderInfo, DespatchInfo, ItemDiscountTotal, "
                 "CreditCardAmt, CreditCardNo, UserNarration, SalesManID, Cancelled, ServiceTax, Cess, ServiceRefID, "
                 "ServiceAmt, RoundOFF, deliveryNoteNo, terms, PLID, OutStandingAmt, ReceiptAmt, ReceiptID, CessOnTax, "
                 "DiscPer, CustDiscPer, AgentID, UserID, Accounts, NoteIds, vchtypeID, Processed) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, 0, 0, '', '', '', ?, 0, '', ?, ?, "
                 "0, ?, ?, 0, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '0', ?, ?)"),
             {v_.InvID, v_.VchNo.trimmed(), v_.AutoNum, v_.VchDate, v_.MVchType, mopText(v_.MOP), v_.PartyID, v_.Party,
              fig::value(v_.DiscountAmt), taxModeText(v_.TaxModeIdx), v_.TaxAmt, v_.AstAmt, v_.Gross, v_.NetAmt,
              v_.OtherExp, AppState.gstrSystemName, v_.SalesManText(), v_.TaxableAmt, v_.NTaxableAmt, v_.ItemDiscount,
              v_.Narration, v_.SalesManID(), v_.ServiceTax, v_.Cess, v_.ServiceAmt, v_.RoundOff, v_.Terms, v_.PLID(),
              v_.OutStanding, v_.Receipt, v_.ReceiptID, v_.CessOnTax, fig::value(v_.DiscPer), v_.CustDiscPer,
              qAbs(v_.AgentID()), fig::value(AppState.gstrUserID), v_.VchTypeID, processed_});
}

void OrderSave::insertLines(const QHash<qint64, double>& deliveredIn)
{
    static const char* const cols[] = {
        "slno", "InvID", "ItemId", "Qty", "BalQty", "Rate", "UnitId", "Batch", "TaxPer", "TaxAmount", "AstAmount",
        "Amount", "Conversion", "Discount", "MRP", "Prate", "HSerialNos", "SerialNos", "ScheduleNo", "RateInclusive",
        "BatchCode", "ItemDiscount", "ItemDiscountPer", "Free", "iTaxableAmount", "BLNTaxOnMRP", "ICessOnTax"};
    constexpr int nCols = int(std::size(cols));
    constexpr int kChunk = 40;
    QStringList names;
    for (const char* c : cols)
        names << QString::fromLatin1(c);
    const QString marks = QStringLiteral("(") + QStringList(nCols, QStringLiteral("?")).join(u',') + u')';
    QHash<qint64, double> delivered = deliveredIn;
    const voucher::ItemGrid& g = v_.msg;
    const int last = v_.lastLine();
    for (int first = 1; first <= last; first += kChunk) {
        const int end = std::min(last, first + kChunk - 1);
        sd::Params p;
        QStringList rows;
        for (int r = first; r <= end; ++r) {
            // Serial numbers are kept in their own column; the item name never stands in for them.
            const QString serials = storedSerials(g.text(r, colSerialNos));
            QString serialLines = serials;
            serialLines.replace(QChar(0x00E6), QStringLiteral("\r\n"));
            const double qty = g.num(r, colQty);
            double& done = delivered[g.rowData(r)];
            const double taken = std::min(qty, std::max(0.0, done));
            done -= taken;
            p << g.num(r, colSlNo) << v_.InvID << g.rowData(r) << qty << qty - taken << g.num(r, colRate) << 0
              << g.text(r, colMRP) << g.num(r, colTaxPer) << g.num(r, colTaxAmt) << g.num(r, colAstAmt)
              << g.num(r, colNetAmt) << 1 << g.num(r, colBillDisc) << g.num(r, colMRPNum) << g.num(r, colPRate)
              << serials << serialLines << g.text(r, colScheduleNo)
              << (g.text(r, colRateInclusive).trimmed().toUpper() == u"YES" ? 1 : 0) << g.text(r, colSlNo)
              << g.num(r, colDiscAmt) << g.num(r, colDiscPer) << g.num(r, colFree) << g.num(r, colNetAmt)
              << g.num(r, colTaxOnMRP) << g.num(r, colCessOnTax);
            rows << marks;
        }
        db_.exec(QStringLiteral("INSERT INTO tblOrderItem (%1) VALUES %2").arg(names.join(u','), rows.join(u',')), p);
    }
}

void OrderSave::RemoveOrder(sd::Db& db, qint64 InvID, bool blnCancelOnly)
{
    if (blnCancelOnly) {
        db.exec(QStringLiteral("UPDATE tblOrder SET Cancelled = 1 WHERE InvId = ?"), {InvID});
        return;
    }
    db.exec(QStringLiteral("DELETE FROM tblOrder WHERE InvId = ?"), {InvID});
    db.exec(QStringLiteral("DELETE FROM tblOrderItem WHERE InvID = ?"), {InvID});
}

bool OrderSave::CancelOrDelete(sd::Db& db, const OrderVoucher& v, const VchTypeClass& vch, bool blnDelete,
                               const QString& snapshot)
{
    const QString key = rightsKeyOf(v.MVchType);
    if (!key.isEmpty() &&
        !mdlControlManager::CheckPermission(blnDelete ? mdlRights::Delete : mdlRights::Cancel, key, false, v.VchDate))
        return false;
    if (!v.EditMode) {
        sd::MsgBox(QStringLiteral("Select the entry at edit mode and try to delete"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
    // What a sale or a purchase took over stays an order: its lines are counted there.
    bool delivered = v.Processed || v.PartDelivered;
    try {
        delivered = delivered ||
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblOrderItem WHERE InvID = ? AND BalQty < Qty"), {v.InvID})
                            .toLongLong() > 0 ||
                    db.scalar(QStringLiteral("SELECT COALESCE(Processed, 0) FROM tblOrder WHERE InvId = ?"), {v.InvID})
                            .toLongLong() != 0;
    } catch (const sd::DbError&) {
    }
    if (delivered) {
        sd::MsgBox(QStringLiteral("This order has been delivered in part or in full and can't be cancelled or deleted."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    if (sd::MsgBox(blnDelete ? QStringLiteral("Are you sure to delete this entry") : QStringLiteral("Are you sure to Cancel this entry"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return false;
    try {
        sd::Transaction tx(db);
        RemoveOrder(db, v.InvID, !blnDelete);
        mdlAccounts::DeleteAccounts(db, v.MVchType, QString::number(v.InvID));
        const QString no = v.VchNo;
        if (blnDelete)
            mdlMain::InsertUserLog(db, 4, vch.VchType.isEmpty() ? v.MVchType : vch.VchType, QStringLiteral("frmOrder"),
                                   QStringLiteral("BillNo : ") + no + QStringLiteral(" Deleted "),
                                   QStringLiteral("BillNo : ") + no + QStringLiteral(" Deleted"), snapshot, QString(),
                                   QString::number(v.InvID));
        else
            mdlMain::InsertUserLog(db, 3, vch.VchType.isEmpty() ? v.MVchType : vch.VchType, QStringLiteral("frmOrder"),
                                   QStringLiteral("BillNo : ") + no + QStringLiteral(" cancelled"),
                                   QStringLiteral("BillNo : ") + no + QStringLiteral(" cancelled"), snapshot, QString(),
                                   QString::number(v.InvID));
        tx.commit();
    } catch (const sd::DbError&) {
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    return true;
}

bool OrderSave::Load(sd::Db& db, OrderVoucher& v, const OrderSettings& s, const VchTypeClass& vch, qint64 id)
{
    const auto o = db.first(QStringLiteral("SELECT * FROM tblOrder WHERE VchType = ? AND InvId = ?"), {v.MVchType, id});
    if (!o) {
        sd::MsgBox(QStringLiteral("The voucher you are trying to edit Could not be located. Changing to New Mode."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    const QString type = v.MVchType;
    const int typeId = v.VchTypeID;
    auto lists = std::make_tuple(v.SalesMen, v.Agents, v.PriceLists);
    v.clear();
    std::tie(v.SalesMen, v.Agents, v.PriceLists) = lists;
    v.MVchType = type;
    v.VchTypeID = typeId;
    v.EditMode = true;
    v.VchNo = o->text(QStringLiteral("InvNo"));
    v.InvID = o->id(QStringLiteral("InvId"));
    v.AutoNum = o->id(QStringLiteral("AutoNum"));
    v.VchDate = o->date(QStringLiteral("InvDate"));
    v.MOP = mopOfText(o->text(QStringLiteral("MOP")));
    v.Cancelled = o->integer(QStringLiteral("Cancelled")) == 1;
    v.Processed = o->integer(QStringLiteral("Processed")) == 1;
    if (v.Cancelled)
        sd::MsgBox(QStringLiteral("This is a cancelled Order."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    const qint64 plid = o->id(QStringLiteral("PLID"));
    if (!o->isNull(QStringLiteral("PLID"))) {
        int at = -1;
        for (int i = 0; i < v.PriceLists.size(); ++i)
            if (v.PriceLists[i].id == plid)
                at = i;
        if (at < 0)
            if (const auto pl = db.first(QStringLiteral("SELECT DISTINCT PLID, PriceList FROM tblPricelist WHERE PLID > 0 "
                                                        "AND PLID = ?"),
                                         {plid})) {
                v.PriceLists.push_back({plid, pl->text(QStringLiteral("PriceList"))});
                at = int(v.PriceLists.size()) - 1;
            }
        if (at >= 0)
            v.PriceListIdx = at;
    }
    v.TaxModeIdx = taxModeOfText(o->text(QStringLiteral("TaxType")));
    v.PartyID = o->id(QStringLiteral("LedgerId"));
    if (const auto l = db.first(QStringLiteral("SELECT Address, Phone, Fax, SMSSchID FROM tblLedger WHERE LID = ?"), {v.PartyID})) {
        v.PartyAddress = l->text(QStringLiteral("Address")) + QStringLiteral("  ") + l->text(QStringLiteral("Phone")) +
                         QStringLiteral("  ") + l->text(QStringLiteral("Fax"));
        v.SMSSchID = l->id(QStringLiteral("SMSSchID"));
    }
    v.Party = o->text(QStringLiteral("Party"));
    v.OtherExp = o->num(QStringLiteral("OtherExpense"));
    v.Narration = o->text(QStringLiteral("UserNarration"));
    v.ServiceTax = o->num(QStringLiteral("ServiceTax"));
    v.Cess = o->num(QStringLiteral("Cess"));
    v.ServiceAmt = o->num(QStringLiteral("ServiceAmt"));
    v.RoundOff = o->num(QStringLiteral("RoundOFF"));
    v.Terms = o->text(QStringLiteral("terms"));
    v.Receipt = o->text(QStringLiteral("ReceiptAmt"));
    v.OutStanding = o->text(QStringLiteral("OutStandingAmt"));
    v.ReceiptID = o->id(QStringLiteral("ReceiptID"));
    v.DiscPer = fig::amount(o->num(QStringLiteral("DiscPer")));
    v.DiscountAmt = fig::amount(o->num(QStringLiteral("Discount")));
    v.CustDiscPer = o->num(QStringLiteral("CustDiscPer"));
    const qint64 agent = o->id(QStringLiteral("AgentID"));
    for (int i = 0; i < v.Agents.size(); ++i)
        if (qAbs(v.Agents[i].id) == agent)
            v.AgentIdx = i;
    if (v.AgentIdx < 0 && !v.Agents.isEmpty())
        v.AgentIdx = 0;
    const qint64 salesman = o->id(QStringLiteral("SalesManID"));
    for (int i = 0; i < v.SalesMen.size(); ++i)
        if (v.SalesMen[i].id == salesman)
            v.SalesManIdx = i;

    voucher::ItemGrid& g = v.msg;
    g.clearLines();
    int r = 0;
    for (const sd::Row& l : db.rows(QStringLiteral("SELECT si.*, i.ItemCode, i.Description, i.ItemName AS MasterName, "
                                                   "i.ScheduleNo AS MasterSchedule, i.Unit, i.ProductTypeID "
                                                   "FROM tblOrderItem si JOIN tblItemMaster i ON i.ItemID = si.ItemId "
                                                   "WHERE si.InvID = ? ORDER BY si.slno"),
                                    {id})) {
        r = g.rows() - 1;
        g.setRowData(r, l.id(QStringLiteral("ItemId")));
        g.setText(r, colSlNo, QString::number(r));
        g.setText(r, colItemCode, l.text(QStringLiteral("ItemCode")));
        g.setText(r, colItemName, l.text(QStringLiteral("MasterName")));
        g.setText(r, colMRP, fig::amount(l.num(QStringLiteral("MRP"))));
        g.setText(r, colQty, fig::qty(l.num(QStringLiteral("Qty"))));
        if (!l.isNull(QStringLiteral("Free")))
            g.setText(r, colFree, fig::qty(l.num(QStringLiteral("Free"))));
        g.setText(r, colRate, fig::amount(l.num(QStringLiteral("Rate"))));
        g.setText(r, colDiscPer, fig::amount(l.num(QStringLiteral("ItemDiscountPer"))));
        g.setText(r, colDiscAmt, fig::amount(l.num(QStringLiteral("ItemDiscount"))));
        g.setText(r, colTaxPer, fig::amount(l.num(QStringLiteral("TaxPer"))));
        g.setText(r, colTaxShown, fig::amount(l.num(QStringLiteral("AstAmount")) + l.num(QStringLiteral("TaxAmount"))));
        g.setText(r, colNetAmt, fig::amount(l.num(QStringLiteral("Amount"))));
        g.setText(r, colRateInclusive, l.num(QStringLiteral("RateInclusive")) != 0 ? QStringLiteral("YES") : QStringLiteral("NO"));
        g.setText(r, colTaxAmt, fig::amount(l.num(QStringLiteral("TaxAmount"))));
        g.setText(r, colAstAmt, fig::amount(l.num(QStringLiteral("AstAmount"))));
        g.setText(r, colScheduleNo, l.text(QStringLiteral("MasterSchedule")));
        g.setText(r, colMRPNum, fig::amount(l.num(QStringLiteral("MRP"))));
        g.setText(r, colPRate, fig::amount(l.num(QStringLiteral("Prate"))));
        g.setText(r, colSerialNos, l.isNull(QStringLiteral("HSerialNos")) ? QStringLiteral("0") : l.text(QStringLiteral("HSerialNos")));
        g.setText(r, colBillDisc, mdlMain::NumberText(l.num(QStringLiteral("Discount"))));
        g.setText(r, colUnit, l.text(QStringLiteral("Unit")));
        g.setText(r, colDescription, l.text(QStringLiteral("Description")));
        g.setText(r, colItemName2, l.text(QStringLiteral("MasterName")));
        g.setText(r, colProductType, QString::number(l.id(QStringLiteral("ProductTypeID"))));
        g.setText(r, colItemCode2, l.text(QStringLiteral("ItemCode")));
        g.setText(r, colTaxOnMRP, mdlMain::NumberText(l.num(QStringLiteral("BLNTaxOnMRP"))));
        g.setText(r, colCessOnTax, mdlMain::NumberText(l.num(QStringLiteral("ICessOnTax"))));
        if (l.num(QStringLiteral("BalQty")) < l.num(QStringLiteral("Qty")))
            v.PartDelivered = true;
        g.addRow();
    }
    OrderCalc(v, s, vch.BLNFREETAX).CalcAmounts();
    v.VchNoEnabled = true;
    v.OldLogText = v.LogSummary();
    v.Changed = false;
    return true;
}

}  // namespace orders

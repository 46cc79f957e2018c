/*
 * Writes, rewrites and deletes service receipts in tblService, together with their ledger postings
 * and a user-log row. A save works on the caller's receipt: checks() fills in defaults and the
 * first-number rule, removeOld() clears an edited receipt, writeRows() inserts rows and posts
 * amounts, and logRow() records the result. On an edit removeOld() has to come before writeRows(),
 * because salesRef_ carries the attached sale from the old rows to the new ones. DeleteReceipt()
 * opens its own transaction, while RemoveWithSale() and LetGoOfSale() work inside the caller's.
 */
#include "service/engine/ServiceSave.h"

#include "books/Accounts.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

namespace service {

namespace {

// The receipt's rows and postings (under either spelling of its kind) and its log row.
void removeRows(sd::Db& db, qint64 id, const QString& kind, const QString& summary)
{
    // No row deleted means the receipt is already gone; the throw comes before any posting is
    // removed or a log row written.
    if (db.exec(QStringLiteral("DELETE FROM tblService WHERE VchId = ?"), {id}) == 0)
        throw sd::DbError(sd::DbError::Kind::Other, kMissingText);
    mdlAccounts::DeleteAccounts(db, kind, QString::number(id));
    mdlMain::InsertUserLog(db, 3, kind, kServiceWindow, kServiceWindow, QString(), summary, QString(), QStringLiteral("0"));
}

}  // namespace

// The receipt is held by reference, so it must outlive this object; defaults, id and number set
// during the save appear in the caller's copy.
ServiceSave::ServiceSave(sd::Db& db, ServiceReceipt& r)
    : VoucherSave(db, kServiceNumbers,
                  {QStringLiteral("service receipt"), QStringLiteral("voucher number"), QStringLiteral("another service receipt")}),
      r_(r)
{
}

void ServiceSave::keep()
{
    kept_ = r_;
}

// Takes back just the two fields writeRows() sets on a new receipt; defaults and line removals
// made by checks() stay.
void ServiceSave::restore()
{
    r_.VchID = kept_.VchID;
    r_.VchNo = kept_.VchNo;
}

bool ServiceSave::checks()
{
    if (r_.locked()) {
        sd::MsgBox(kLockedText, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    if (!allowed(r_.EditMode, kServiceRights, r_.VchDate))
        return false;
    if (r_.VchNo.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter VchNo"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    // Any mode but CREDIT debits the cash ledger in writeRows(), so a receipt without a mode
    // counts as paid in cash.
    if (r_.MOP.trimmed().isEmpty())
        r_.MOP = QStringLiteral("Cash");
    // On a credit receipt this id becomes the debited ledger, so it may not stay 0.
    if (r_.LedgerID == 0)
        r_.LedgerID = kGeneralCustomer;
    // With no salesman on the list the id stays 0 and the save goes on.
    if (r_.SalesManID == 0)
        if (const auto men = SalesMen(db_, QString()); !men.isEmpty())
            r_.SalesManID = men.first().id;
    // A chosen service whose line was emptied again goes; a line of typed text stays.
    for (qsizetype i = r_.Lines.size() - 1; i >= 0; --i)
        if (r_.Lines[i].blank() && r_.Lines[i].ItemID != 0)
            r_.Lines.removeAt(i);
    if (r_.totals().Gross == 0) {
        sd::MsgBox(QStringLiteral("Please enter a valid Transaction"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("msg");
        return false;
    }
    // The company's first receipt starts at the number the user gives (1 for none).
    rule_ = voucher::NumberRule();
    if (!r_.EditMode && voucher::RunningNumber::Offered(db_, kServiceNumbers, QString()) == 1) {
        const auto answer = sd::InputBox(QStringLiteral("Enter the  starting Number"), QString(), QStringLiteral("1"));
        // No answer, text that is no number, zero, a negative or a number at the limit or above
        // all end as 1.
        qint64 first = answer ? answer->trimmed().toLongLong() : 0;
        if (first <= 0 || first >= voucher::kMaxRunningNumber)
            first = 1;
        // The text is made from the parsed number, so "007" gives "7" and both forms agree.
        rule_.first = QString::number(first);
        rule_.firstRunning = first;
    }
    return true;
}

void ServiceSave::removeOld()
{
    // Under the receipts' numbering lock: no other saver writes a receipt in between, and a
    // receipt deleted meanwhile is not brought back.
    db_.lockTable(QLatin1String(kServiceNumbers.table));
    // An aggregate query gives a row even when nothing matches, so a missing receipt shows as a
    // count of 0.
    const auto held = db_.first(QStringLiteral("SELECT COUNT(*) AS Lines, MAX(COALESCE(SalesRefID, 0)) AS Sale FROM tblService "
                                               "WHERE VchId = ?"),
                                {r_.VchID});
    if (!held || held->id(QStringLiteral("Lines")) == 0)
        throw voucher::SaveStop{kMissingText, sd::MsgIcon::Critical};
    // Read before the delete, since these rows hold the link to the sale; writeRows() puts it on
    // the new rows.
    salesRef_ = held->id(QStringLiteral("Sale"));
    db_.write(QStringLiteral("DELETE FROM tblService WHERE VchId = ?"), {r_.VchID});
    mdlAccounts::DeleteAccounts(db_, r_.MVchType, QString::number(r_.VchID));
}

void ServiceSave::writeRows()
{
    if (!r_.EditMode) {
        salesRef_ = 0;
        // The draw comes first: the running number it yields becomes the id, and the number text
        // is what the user sees.
        number_.draw(QString(), rule_, 0);
        r_.VchID = number_.running();
        r_.VchNo = number_.number();
    }
    const qint64 id = r_.VchID;
    const QString number = r_.VchNo.trimmed();
    // Tax, cess and net are the whole receipt's and repeat on each row; Amount alone belongs to
    // the line, so don't sum the others over rows.
    const ReceiptTotals t = r_.totals();
    static const QStringList names{"VchId",   "VchNo",     "Vchdate",  "MOP",         "Party",     "Particulars",
                                   "Amount",  "STPer",     "StAmount", "AstPer",      "ASTAMT",    "NETAMOUNT",
                                   "Narration", "INCLUSIVE", "ItemID", "Ledgerid",    "SalesManID", "ServiceNarration",
                                   "RefNO",   "SLNo",      "blnQuotation", "VchTypeID", "SalesRefID"};
    // One flat list, 23 values per row in the order of names: two written lines give 46. A new
    // column needs its value at the same place.
    sd::Params values;
    for (qsizetype i = 0; i < r_.Lines.size(); ++i) {
        const ServiceLine& l = r_.Lines[i];
        // Skipped lines still use up their position: amounts 100, 0 and 50 are stored with SLNo 1
        // and 3.
        if (l.amount() == 0)
            continue;
        values << id << number << r_.VchDate << r_.MOP << r_.Party << l.Service << l.amount() << r_.STPer << t.SavedTax
               << r_.CessPer << t.SavedCess << t.SavedNet << r_.Narration.trimmed() << (r_.Inclusive ? 1 : 0) << l.ItemID
               << r_.LedgerID << r_.SalesManID << l.Narration << r_.RefNo << qint64(i + 1) << (r_.Quotation ? 1 : 0)
               << qint64(11) << salesRef_;
    }
    number_.writeNumbered(names, values);
    if (afterFirstRowHook)
        afterFirstRowHook();
    // A quotation keeps its rows but touches no ledger.
    if (r_.Quotation)
        return;
    const qint64 debit = r_.MOP.trimmed().compare(QStringLiteral("CREDIT"), Qt::CaseInsensitive) == 0 ? r_.LedgerID : kCashLedger;
    QVector<mdlAccounts::Posting> posts;
    const std::pair<qint64, double> amounts[] = {
        {kServiceLedger, t.SavedGross}, {kServiceTaxLedger, t.SavedTax}, {kCessLedger, t.SavedCess}};
    // Each part gets its own posting against the same debit: gross 1000, tax 100 and cess 0 make
    // two postings.
    for (const auto& [credit, amount] : amounts)
        if (amount > 0)
            posts.push_back({r_.VchDate, debit, credit, amount, r_.Narration});
    // Posted under kind and id, the same key by which removeOld() and removeRows() delete.
    mdlAccounts::PostAccountsMany(db_, r_.MVchType, QString::number(id), number, posts, false);
}

void ServiceSave::logRow()
{
    // The log's action is 1 for an edit, 2 for a new receipt and 3 for a delete.
    mdlMain::InsertUserLog(db_, r_.EditMode ? 1 : 2, r_.MVchType, kServiceWindow, kServiceWindow, r_.LogSummary(), QString(),
                           QString(), QStringLiteral("0"));
    saved = r_.totals();
}

// An edited receipt's id was stored before the save, so finding it would prove nothing; just a new
// one names its row.
voucher::VoucherSave::Proof ServiceSave::proof() const
{
    return r_.EditMode ? Proof() : Proof{QLatin1String(kServiceNumbers.table), QLatin1String(kServiceNumbers.id), r_.VchID};
}

DeleteResult DeleteReceipt(sd::Db& db, const ServiceReceipt& r)
{
    if (!r.EditMode || r.VchID <= 0 || r.locked())
        return DeleteResult::NotDone;
    // The right is checked for LoadedDate, not for the VchDate that a save checks.
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, kServiceRights, false, r.LoadedDate))
        return DeleteResult::NotDone;
    if (sd::MsgBox(QStringLiteral("Are you sure to delete this ") + r.MVchType + QStringLiteral(" Voucher ") + r.VchNo,
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return DeleteResult::Declined;
    try {
        // A DbError leaves this block before commit(), and the user is told its message.
        sd::Transaction tx(db);
        removeRows(db, r.VchID, r.MVchType, r.LogSummary());
        tx.commit();
        return DeleteResult::Deleted;
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
        return DeleteResult::NotDone;
    }
}

// Asks no question and checks no right. A receipt that cannot be loaded is passed over, while a
// DbError goes up to the caller.
void RemoveWithSale(sd::Db& db, qint64 id)
{
    ServiceReceipt r;
    if (LoadReceipt(db, id, r))
        removeRows(db, id, r.MVchType, r.LogSummary());
}

// Rows and postings stay; 0 is the same value a new receipt starts with when no sale is attached.
void LetGoOfSale(sd::Db& db, qint64 id)
{
    db.exec(QStringLiteral("UPDATE tblService SET SalesRefID = 0 WHERE VchId = ?"), {id});
}

}  // namespace service

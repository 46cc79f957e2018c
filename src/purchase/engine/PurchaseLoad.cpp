/*
 * Rebuilds a saved purchase in the shared voucher v_: the header fields first, then the receipt
 * notes they name, then one grid row per stored line, and last the batch checks that mark rows.
 * Each step reads what earlier ones left in v_, such as the note ids, the stock date and the item
 * id held as row data, so the order matters. What the window has to report collects in the public
 * lists beside the voucher. The static lookups at the end need only a database and touch no
 * voucher.
 */
#include "purchase/engine/PurchaseLoad.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "voucher/SerialText.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace purchase {

namespace {
// For columns shown as amounts; percents, flags and pack sizes go through plain() so that they are
// not given the amount format.
QString amt(const sd::Row& r, const char* col)
{
    return fig::amount(r.num(QString::fromLatin1(col)));
}

QString plain(const sd::Row& r, const char* col)
{
    return mdlMain::NumberText(r.num(QString::fromLatin1(col)));
}

// Rates are kept per single unit in stock and per pack on the line.
bool differs(double lineRate, double conv, double stored)
{
    // A pack size of 0 counts as 1, which avoids a division by zero. The tolerance absorbs
    // rounding: a line rate of 120 with 12 in the pack gives 10, equal to a stored 10.00 or
    // 10.004, but different from 10.01.
    return std::abs(lineRate / (conv == 0 ? 1 : conv) - stored) > 0.005;
}

// The separator keeps pairs apart that would otherwise run together: item 1 with batch "23" and
// item 12 with batch "3" would both read "123". Trimming and upper-casing let codes match that
// differ only in case or outer spaces; both sides of a comparison must be built here.
QString batchKey(qint64 item, const QString& batch)
{
    return QString::number(item) + u'\x1f' + batch.trimmed().toUpper();
}
}  // namespace

// An id that belongs to another voucher type counts as not found. In that case false comes back
// before anything is cleared, so the voucher and the result lists still hold what they held before
// the call.
bool PurchaseLoad::LoadVoucher(qint64 InvID)
{
    // The supplier may have been deleted since: the voucher still opens under its stored name.
    // Inside a unit of work its row goes to the server in one message with its lines' read.
    const auto heads = db_.writeReturning(QStringLiteral("SELECT p.*, l.LAliasName AS LAliasNameOfParty FROM tblPurchase p "
                                                         "LEFT JOIN tblLedger l ON l.LID = p.LedgerId WHERE p.VchType = ? AND p.InvId = ?"),
                                          {vch_.VchType, InvID});
    // Asked for before the header is looked at, so that both reads can share the message; testing
    // heads first would undo that.
    const QVector<sd::Row> lineRows = readLines(InvID);
    if (heads->isEmpty())
        return false;
    const sd::Row* p = &heads->first();
    const QString expiryFormat = AppState.gblnExpiryDateWise ? QStringLiteral("dd-MMM-yy") : QStringLiteral("MMM-yy");
    v_.clear();
    // Set after the clearing and before lines(), which prints the expiry and manufacturing dates
    // in this format.
    v_.ExpiryFormat = expiryFormat;
    ReceiptNotes.clear();
    MissingItems.clear();
    LaterPurchaseRows.clear();
    header(*p);
    // Needs the NoteIDs that header() has just stored.
    receiptNotes();
    lines(lineRows);
    if (AppState.gblnBatchCode)
        batchChecks();
    // Taken once header and lines are in, so that it describes the purchase as stored. Changed is
    // reset last, so a freshly opened voucher counts as unedited whatever the filling did.
    v_.OldLogText = v_.LogSummary();
    v_.Changed = false;
    return true;
}

void PurchaseLoad::header(const sd::Row& p)
{
    v_.VchNo = p.text(QStringLiteral("InvNo"));
    v_.InvID = p.id(QStringLiteral("InvId"));
    v_.AutoNumber = p.id(QStringLiteral("AutoNumber"));
    v_.VchNoEnabled = vch_.numberingCode != 0;
    const int mode = taxModeOfText(p.text(QStringLiteral("TaxTYpe")));
    // A stored tax text that matches no mode gives a negative index and opens as TaxNone.
    v_.TaxModeIdx = mode < 0 ? TaxNone : mode;
    // The Loaded fields here and below start equal to their live partners and keep the stored
    // values to compare with once the live ones are edited.
    v_.VchDate = v_.LoadedDate = p.date(QStringLiteral("InvDate"));
    const QString mop = p.text(QStringLiteral("MOP")).trimmed();
    // Only the credit text, in any letter case, gives credit; an empty or unknown mode of payment
    // becomes cash.
    v_.MOP = mop.compare(mopText(MopCredit), Qt::CaseInsensitive) == 0 ? MopCredit : MopCash;
    v_.OtherExp = p.num(QStringLiteral("OtherExpense"));
    v_.PartyID = p.id(QStringLiteral("LedgerId"));
    v_.Party = p.text(QStringLiteral("Party"));
    v_.CostFactor = p.num(QStringLiteral("CostFactor"));
    v_.RefNo = p.text(QStringLiteral("refNo"));
    v_.OrderDetails = p.text(QStringLiteral("OrderDet"));
    const QDate stock = p.date(QStringLiteral("StockDate"));
    // Without a valid stock date the voucher date stands in, so VchDate must be set above.
    // batchChecks() uses the result as its cut-off for later purchases.
    v_.StockDate = v_.LoadedStockDate = stock.isValid() ? stock : v_.VchDate;
    v_.EntryTax = p.num(QStringLiteral("EntryTax"));
    v_.TaxableAmt = p.num(QStringLiteral("TaxableAmount"));
    v_.NTaxableAmt = p.num(QStringLiteral("NonTaxableAmount"));
    v_.RoundOff = p.num(QStringLiteral("RoundOff"));
    v_.CessOnTax = p.num(QStringLiteral("CessOnTax"));
    v_.CashDisc = p.num(QStringLiteral("CashDiscount"));
    v_.ItemDisc = p.num(QStringLiteral("ItemDiscountTotal"));
    v_.GrossAmount = p.num(QStringLiteral("GrossAmount"));
    v_.AssValue = p.num(QStringLiteral("AssValue"));
    v_.ExciseDutyTot = p.num(QStringLiteral("EDAmtTot"));
    v_.EDCessTot = p.num(QStringLiteral("EDCessAmtTot"));
    v_.Balance = p.num(QStringLiteral("BillAmount"));
    const double discPer = p.num(QStringLiteral("DiscPer"));
    const double discount = p.num(QStringLiteral("Discount"));
    // A zero discount becomes an empty text, not "0"; the same holds for the amount below.
    v_.DiscPer = discPer != 0 ? mdlMain::NumberText(discPer) : QString();
    v_.DiscountAmt = discount != 0 ? fig::amount(discount) : QString();
    v_.NoteIDs = v_.LoadedNoteIDs = p.text(QStringLiteral("NoteIDS")).trimmed();
    v_.FromReceiptNote = !v_.NoteIDs.isEmpty();
}

// Lists the notes the purchase was made from. NoteIDs is comma-separated text: "12,,x,15" yields
// 12 and 15, since empty and non-numeric pieces are dropped. A note no longer in the journal is
// missing from both lists, while NoteIDs keeps the text as stored.
void PurchaseLoad::receiptNotes()
{
    if (v_.NoteIDs.isEmpty() || !db_.tableExists(QStringLiteral("tblStockJournal")))
        return;
    QVector<qint64> ids;
    for (const QString& s : v_.NoteIDs.split(u',', Qt::SkipEmptyParts))
        if (const auto n = mdlMain::ParseNumber(s))
            ids << qint64(*n);
    // No usable id would leave IN () in the statement, which PostgreSQL rejects.
    if (ids.isEmpty())
        return;
    sd::Params params;
    QStringList marks;
    for (qint64 id : ids) {
        params << id;
        marks << QStringLiteral("?");
    }
    for (const sd::Row& r : db_.rows(QStringLiteral("SELECT VchID, VchNo, VchDate FROM tblStockJournal WHERE VchType = "
                                                    "'Receipt Note' AND VchID IN (%1) ORDER BY VchDate, VchID")
                                         .arg(marks.join(u',')),
                                     params)) {
        const QDate d = r.date(QStringLiteral("VchDate"));
        // Day and month are not padded, as in "7 - 5 / 3 / 2024"; an invalid date shows as 0 / 0 /
        // 0.
        ReceiptNotes.push_back({r.id(QStringLiteral("VchID")),
                                r.text(QStringLiteral("VchNo")) + QStringLiteral(" - ") + QString::number(d.day()) +
                                    QStringLiteral(" / ") + QString::number(d.month()) + QStringLiteral(" / ") +
                                    QString::number(d.year())});
        v_.ReceiptNotes << r.id(QStringLiteral("VchID"));
    }
}

// The item's columns get names of their own so that they cannot be confused with the line's.
// MasterItemID is null exactly when the join found no item, and lines() relies on that.
QVector<sd::Row> PurchaseLoad::readLines(qint64 InvID)
{
    // An outer join: a line whose item has been deleted is kept (and named), so a later save does
    // not lose it.
    return db_.rows(QStringLiteral("SELECT SI.*, I.BlnExpiry AS ItemBlnExpiry, I.Expirydays AS ItemExpiryDays, I.ItemCode AS "
                                   "ItemCodeOfItem, I.ItemName AS ItemNameOfItem, I.BLNbOARDrATE AS ItemBoardRate, I.ItemID AS "
                                   "MasterItemID FROM tblPurchaseItem SI LEFT JOIN tblItemMaster I ON I.ItemID = SI.ItemId "
                                   "WHERE SI.InvID = ? ORDER BY SI.SLNO"),
                    {InvID});
}

// Each stored line goes into the grid's last row and addRow() then opens the next, so an empty row
// remains below the lines. The serial shown is the row number, not the stored SLNO: lines saved as
// 1, 3, 4 show as 1, 2, 3.
void PurchaseLoad::lines(const QVector<sd::Row>& rows)
{
    voucher::ItemGrid& g = v_.msg;
    g.clearLines();
    for (const sd::Row& s : rows) {
        const int r = g.rows() - 1;
        const qint64 item = s.id(QStringLiteral("ItemId"));
        const bool known = !s.isNull(QStringLiteral("MasterItemID"));
        // A deleted item keeps its id here too; batchChecks() looks its movements up by it.
        g.setRowData(r, item);
        g.setText(r, colSlNo, QString::number(r));
        if (known) {
            g.setText(r, colItemCode, s.text(QStringLiteral("ItemCodeOfItem")));
            g.setText(r, colItemName, s.text(QStringLiteral("ItemNameOfItem")));
        } else {
            g.setText(r, colItemCode, QString::number(item));
            g.setText(r, colItemName, QStringLiteral("(deleted item ") + QString::number(item) + u')');
            MissingItems << QString::number(r) + QStringLiteral(" (item id ") + QString::number(item) + u')';
        }
        const QString stored = s.text(QStringLiteral("HSerialNos"));
        // SerialNos only decides whether "0" is shown; the text itself is derived from HSerialNos,
        // which the hidden column keeps unaltered.
        g.setText(r, colSerialNos, s.isNull(QStringLiteral("SerialNos")) ? QStringLiteral("0") : voucher::ShownSerialNos(stored));
        g.setText(r, colHSerialNos, stored);
        g.setText(r, colQty, fig::qty(s.num(QStringLiteral("Qty"))));
        g.setText(r, colFree, fig::qty(s.num(QStringLiteral("FreeQty"))));
        g.setText(r, colPRate, amt(s, "Prate"));
        g.setText(r, colCRate, amt(s, "CostRate"));
        g.setText(r, colSRate, amt(s, "Srate"));
        g.setText(r, colMRP, amt(s, "MRP"));
        g.setText(r, colTaxPer, amt(s, "TaxPer"));
        g.setText(r, colTaxAmt, amt(s, "TaxAmount"));
        g.setText(r, colTaxable, amt(s, "Amount"));
        g.setText(r, colNetAmt, amt(s, "NetAmount"));
        // One line without a stored percent raises the flag for the whole voucher.
        if (s.isNull(QStringLiteral("ItemDiscountPer")))
            v_.DiscountLoaded = true;
        g.setText(r, colItemDiscPer, plain(s, "ItemDiscountPer"));
        g.setText(r, colItemDisc, plain(s, "ItemDiscount"));
        g.setText(r, colRateInclusive, s.num(QStringLiteral("RateInclusive")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO"));
        g.setText(r, colCessAmt, plain(s, "iCessOnTax"));
        g.setText(r, colBatchHidden, s.text(QStringLiteral("BatchCode")));
        g.setText(r, colTaxOnMRP, plain(s, "BlnTaxONMRP"));
        g.setText(r, colMnfBatch, plain(s, "BlnMNFCode"));
        g.setText(r, colCessPer, plain(s, "iCessPer"));
        g.setText(r, colEDPer, plain(s, "EDPer"));
        g.setText(r, colEDAmt, plain(s, "EDAmt"));
        g.setText(r, colEDCess, plain(s, "EDCessAmt"));
        // The board rate, expiry flag and expiry days come from the item master as it is now, not
        // from the saved line.
        g.setText(r, colBoardRate, plain(s, "ItemBoardRate"));
        const bool expiry = s.num(QStringLiteral("ItemBlnExpiry")) == 1;
        g.setText(r, colExpiryFlag, expiry ? QStringLiteral("1") : QStringLiteral("0"));
        g.setText(r, colPackInBox, plain(s, "Conversion"));
        g.setText(r, colBatchCode, s.text(QStringLiteral("BatchCode")));
        const double days = s.num(QStringLiteral("ItemExpiryDays"));
        // Only a missing value, as with a deleted item, becomes 365; a stored 0 stays 0.
        g.setText(r, colExpiryDays, mdlMain::NumberText(s.isNull(QStringLiteral("ItemExpiryDays")) ? 365 : days));
        if (expiry) {
            const QDate e = s.date(QStringLiteral("expirydate"));
            const QDate m = s.date(QStringLiteral("mfgdate"));
            g.setText(r, colExpiry, e.isValid() ? e.toString(v_.ExpiryFormat) : QString());
            g.setText(r, colMfgDate, m.isValid() ? m.toString(v_.ExpiryFormat) : QString());
        }
        // The starting value, which stands when batch codes are switched off; otherwise
        // batchChecks() sets it.
        g.setText(r, colUsedBatch, QStringLiteral("0"));
        g.addRow();
    }
}

// Marks rows whose batch has moved outside purchases and opening stock, and locks those bought
// again later at another rate. Both statements fetch by item only; the batch is matched in memory
// through batchKey().
void PurchaseLoad::batchChecks()
{
    voucher::ItemGrid& g = v_.msg;
    const int last = v_.lastLine();
    if (last < 1)
        return;
    // Two statements for the whole voucher, not two per line: the items' movements of other
    // kinds, and the later purchases of this type.
    QSet<qint64> itemSet;
    // A set, so an item on several lines is bound once: lines of items 7, 7 and 9 bind two ids.
    for (int r = 1; r <= last; ++r)
        itemSet.insert(g.rowData(r));
    sd::Params items;
    QStringList marks;
    for (qint64 id : itemSet) {
        items << id;
        marks << QStringLiteral("?");
    }
    const QString in = marks.join(u',');

    QSet<QString> usedElsewhere;
    for (const sd::Row& h : db_.rows(QStringLiteral("SELECT DISTINCT ItemID, BatchCode FROM tblStockHistory WHERE VchType "
                                                    "NOT IN ('Purchase', 'OpeningStock') AND ItemID IN (%1)")
                                         .arg(in),
                                     items))
        usedElsewhere.insert(batchKey(h.id(QStringLiteral("ItemID")), h.text(QStringLiteral("BatchCode"))));

    struct Later {
        double MRP, SRate, PRate;
    };
    QHash<QString, QVector<Later>> later;
    // The values must follow the order of the question marks: the three single ones first, then
    // the item ids. The strict date comparison leaves out purchases of the same day.
    sd::Params p{v_.InvID, vch_.VchType, v_.StockDate};
    p += items;
    for (const sd::Row& h : db_.rows(QStringLiteral("SELECT ItemID, BAtch, MRP, Srate, Prate FROM tblStockHistory WHERE "
                                                    "RefId <> ? AND VchType = ? AND VchDate > ? AND ItemID IN (%1)")
                                         .arg(in),
                                     p))
        later[batchKey(h.id(QStringLiteral("ItemID")), h.text(QStringLiteral("BAtch")))].push_back(
            {h.num(QStringLiteral("MRP")), h.num(QStringLiteral("Srate")), h.num(QStringLiteral("Prate"))});

    for (int r = 1; r <= last; ++r) {
        // The apostrophes are removed from a copy, so the grid's text stays as it is.
        const QString key = batchKey(g.rowData(r), QString(g.text(r, colBatchCode)).remove(u'\''));
        g.setText(r, colUsedBatch, usedElsewhere.contains(key) ? QStringLiteral("-1") : QStringLiteral("0"));
        const double conv = g.num(r, colPackInBox);
        // With 12 in the pack, a line MRP of 240 is 20 per unit; a later purchase at 22 locks the
        // row, one at 20 with equal rates does not. The first difference is enough, and the break
        // keeps the row from being listed twice.
        for (const Later& l : later.value(key)) {
            // Each rate against its own stored rate.
            if (differs(g.num(r, colMRP), conv, l.MRP) || differs(g.num(r, colSRate), conv, l.SRate) ||
                differs(g.num(r, colPRate), conv, l.PRate)) {
                g.setText(r, colLocked, QStringLiteral("1"));
                LaterPurchaseRows << r;
                break;
            }
        }
    }
}

// The code is compared as passed in, without the trimming and upper-casing of batchKey().
bool PurchaseLoad::BatchUsedElsewhere(sd::Db& db, qint64 ItemID, const QString& BatchCode)
{
    return db.first(QStringLiteral("SELECT BatchCode FROM tblStockHistory WHERE VchType NOT IN ('Purchase', "
                                   "'OpeningStock') AND ItemID = ? AND BatchCode = ?"),
                    {ItemID, BatchCode})
        .has_value();
}

// Pass the id of a reopened purchase as exceptId, or it finds itself. Of several matches the
// lowest InvId is returned.
std::optional<qint64> PurchaseLoad::SimilarNumber(sd::Db& db, const QString& VchType, const QString& InvNo,
                                                  qint64 exceptId)
{
    const QVariant id = db.scalar(QStringLiteral("SELECT InvId FROM tblPurchase WHERE VchType = ? AND InvNo = ? AND "
                                                 "InvId <> ? ORDER BY InvId"),
                                  {VchType, InvNo.trimmed(), exceptId});
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

// The limit counts lines, not invoices: an item on two lines of one purchase takes two of the 20
// places. Purchases of every voucher type are included.
QVector<PreviousPurchase> PurchaseLoad::PreviousPurchases(sd::Db& db, qint64 ItemID)
{
    QVector<PreviousPurchase> out;
    // Row data 0 means a grid row without an item, so there is nothing to look up.
    if (ItemID == 0)
        return out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT p.InvDate, l.LAliasName AS Supplier, p.Party, p.InvNo, "
                                                   "i.Prate, i.MRP FROM tblPurchase p JOIN tblPurchaseItem i ON "
                                                   "i.InvID = p.InvId LEFT JOIN tblLedger l ON l.LID = p.LedgerId "
                                                   "WHERE i.ItemId = ? ORDER BY p.StockDate DESC, p.InvDate DESC, "
                                                   "p.InvId DESC LIMIT 20"),
                                    {ItemID})) {
        PreviousPurchase x;
        // When the ledger gives no name, the one stored on the purchase is used.
        x.Supplier = r.isNull(QStringLiteral("Supplier")) ? r.text(QStringLiteral("Party")) : r.text(QStringLiteral("Supplier"));
        x.InvoiceNo = r.text(QStringLiteral("InvNo"));
        x.InvoiceDate = r.date(QStringLiteral("InvDate"));
        x.PRate = r.num(QStringLiteral("Prate"));
        x.MRP = r.num(QStringLiteral("MRP"));
        x.Margin = x.MRP - x.PRate;
        // The percent is on the purchase rate: bought at 80 with an MRP of 100, the margin is 20,
        // or 25 percent. A purchase rate of 0 is divided as 1, so an MRP of 100 gives 10000.
        x.MarginPer = x.Margin / (x.PRate == 0 ? 1 : x.PRate) * 100;
        out.push_back(x);
    }
    return out;
}

}  // namespace purchase

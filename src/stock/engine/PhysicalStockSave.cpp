/*
 * Turns the count grid into stock movements, detail lines and a numbered header, driven by the
 * base class through the overridden steps. The checks first reduce the grid to lines with a
 * difference, and the later steps rely on that grid. Writing splits those lines by the sign of the
 * difference, reads the stock rows, posts them under the voucher id, then stores lines and header.
 * An edited count keeps its id and number, while a new one draws both during the write. Deleting
 * is a separate function with its own transaction and log row.
 */
#include "stock/engine/PhysicalStockSave.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "voucher/SerialText.h"

#include <cmath>

namespace physical {

namespace {
// A reopened line without a batch shows "-".
QString batchOf(const voucher::ItemGrid& g, int r)
{
    // The zero fill writes the same dash, so it has to become an empty batch here before it
    // reaches a check, a posting or a stored line.
    const QString b = g.text(r, pcBatch).trimmed();
    return b == u"-" ? QString() : b;
}
}  // namespace

CountSave::CountSave(sd::Db& db, CountVoucher& v)
    : VoucherSave(db, stock::kStockJournalNumbers,
                  {QStringLiteral("voucher"), QStringLiteral("voucher number"), QStringLiteral("another voucher")}),
      v_(v)
{
}

// Takes the three values that writeRows() overwrites, so that restore() can put them back. The
// grid is not part of this: lines dropped by checks() stay dropped.
void CountSave::keep()
{
    oldId_ = v_.VchID;
    oldNo_ = v_.VchNo;
    oldAuto_ = v_.AutoNum;
}

void CountSave::restore()
{
    v_.VchID = oldId_;
    v_.VchNo = oldNo_;
    v_.AutoNum = oldAuto_;
}

QVector<voucher::VoucherSave::VoucherDate> CountSave::dates() const
{
    // EditMode decides, not whether LoadedDate is valid, because checks() fills LoadedDate for a
    // new count too.
    return {{v_.VchDate, v_.EditMode ? v_.LoadedDate : QDate(), QStringLiteral("dtpVchDate")}};
}

bool CountSave::checks()
{
    // Only an empty date is filled. An edited count keeps the date it was stored under, and the
    // right below is asked for that date, not for the one now in the window.
    if (!v_.LoadedDate.isValid())
        v_.LoadedDate = v_.VchDate;
    if (!allowed(v_.EditMode, kRightsKey, v_.EditMode ? v_.LoadedDate : QDate()))
        return false;
    if (v_.VchNo.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter the VoucherNumber"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    if (v_.SalesManID <= 0) {
        sd::MsgBox(QStringLiteral("Select Sales man"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("cboSalesMan");
        return false;
    }
    voucher::ItemGrid& g = v_.msg;
    // What was counted, as typed or read from a count file.
    if (!figuresTaken(g, {{pcActual, QStringLiteral("count")}}))
        return false;
    // Only lines with a difference are kept (removed from the grid, as the user sees).
    {
        // Rows without an item id go as well as those without a difference. With differences 0, 3,
        // 0, -2 in rows 1 to 4, rows 2 and 4 are kept and become rows 1 and 2; their serial number
        // cells are copied as they are and still read 2 and 4.
        QVector<int> keep;
        for (int r = 1; r <= v_.lastLine(); ++r)
            if (g.rowData(r) != 0 && g.num(r, pcDiff) != 0)
                keep << r;
        if (keep.size() != v_.lastLine()) {
            // A fresh grid has neither captions nor widths, so row 0 is carried over before the
            // lines.
            voucher::ItemGrid kept(kCols);
            for (int c = 0; c < kCols; ++c) {
                kept.setText(0, c, g.text(0, c));
                kept.setWidth(c, g.width(c));
            }
            for (int r : keep) {
                // The last row is the blank one to fill, and addRow() opens the next. The grid
                // must end in one blank row because lastLine() is rows() - 2.
                const int k = kept.rows() - 1;
                for (int c = 0; c < kCols; ++c)
                    kept.setText(k, c, g.text(r, c));
                kept.setRowData(k, g.rowData(r));
                kept.addRow();
            }
            g = std::move(kept);
        }
    }
    // Every difference needs its batch: a shortage out of no batch would make one.
    if (AppState.gblnBatchCode)
        for (int r = 1; r <= v_.lastLine(); ++r)
            if (batchOf(g, r).isEmpty()) {
                sd::MsgBox(QStringLiteral("Please Select or Enter a valid BarCode to proceed"), sd::MsgButtons::Ok,
                           sd::MsgIcon::Critical);
                focusHint = QStringLiteral("msg");
                focusRow = r;
                focusCol = pcBatch;
                return false;
            }
    // This comes after the dropping of lines, so a count in which every figure matched the book is
    // refused here too.
    if (v_.lastLine() < 1) {
        sd::MsgBox(QStringLiteral("Please enter items to save the voucher"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        focusHint = QStringLiteral("msg");
        focusRow = 1;
        focusCol = 1;
        return false;
    }
    for (int r = 1; r <= v_.lastLine(); ++r) {
        const int serials = voucher::SerialNosForPosting(g.text(r, pcHSerialNos)).size() - 1;
        // This only tells the user and the save goes on. It compares the size of the difference,
        // so a shortage counts like a surplus, and a difference larger than the serial count
        // passes silently.
        if (serials > 0 && std::abs(g.num(r, pcDiff)) < serials)
            sd::MsgBox(QStringLiteral("Serial Numbers and quantities does not match. "), sd::MsgButtons::Ok,
                       sd::MsgIcon::Critical);
    }
    return true;
}

void CountSave::removeOld()
{
    QVector<qint64> items;
    for (int r = 1; r <= v_.lastLine(); ++r)
        items << v_.msg.rowData(r);
    // The locks are taken before the old movements go. The grid's items are passed along because
    // the edited lines may name items that the stored ones did not.
    mdlStock::LockBatchRows(db_, v_.VchType, v_.VchID, items);
    stock::store::RemoveVoucher(db_, v_.VchType, v_.VchID);
}

void CountSave::drawIds()
{
    db_.drawIdsAhead(QStringLiteral("tblStockJournal"), QStringLiteral("VchID"), 1);
}

// Order matters here: the id is needed by the postings, the hidden batch cells by lineRows(), and
// the drawn number by the header.
void CountSave::writeRows()
{
    voucher::ItemGrid& g = v_.msg;
    v_.VchNo = v_.VchNo.trimmed();
    for (int dir : {0, 1}) {
        // The lists are members, so a second save on the same object would otherwise post the
        // earlier lines again.
        rows_[dir].clear();
        lines_[dir].clear();
        // Sized once: a count of thousands of lines would otherwise copy its lines as they grow.
        rows_[dir].reserve(v_.lastLine());
        lines_[dir].reserve(v_.lastLine());
    }
    for (int r = 1; r <= v_.lastLine(); ++r) {
        const double diff = g.num(r, pcDiff);
        StockItemClass line;
        line.ItemID = g.rowData(r);
        line.BatchCode = batchOf(g, r);
        line.ExpiryDate = LineExpiry(g, r);
        line.MfgDate = StoredDate(g.text(r, pcMfgDate));
        // The quantity is posted without its sign, which only picks the direction. Book 10 and
        // counted 7 give -3: direction 1, a stock-out of 3.
        line.Qty = std::abs(diff);
        line.PRate = line.CRate = g.num(r, pcPRate);
        line.SRate = g.num(r, pcSRate);
        line.MRP = g.num(r, pcMRP);
        line.SerialNos = voucher::SerialNosForPosting(g.text(r, pcHSerialNos));
        line.BlnExpiry = g.num(r, pcExpiryFlag) == 1;
        line.VchNo = v_.VchNo;
        const int dir = diff >= 0 ? 0 : 1;
        rows_[dir] << r;
        lines_[dir] << line;
    }
    // Both directions are read before either is posted, so the shortages are read as they stood
    // before the surplus went in. A direction without lines is not read, and the posting loop
    // passes over it.
    mdlStock::StockRowsRead read[2];
    for (int dir : {0, 1})
        if (!lines_[dir].isEmpty())
            read[dir] = mdlStock::ReadStockRows(db_, lines_[dir]);
    if (!v_.EditMode)
        v_.VchID = db_.nextId(QStringLiteral("tblStockJournal"), QStringLiteral("VchID"));
    for (int dir : {0, 1})
        if (read[dir].d)
            mdlStock::WriteStockEntries(db_, read[dir], v_.VchType, dir == 0 ? mdlStock::StockIn : mdlStock::StockOut,
                                        v_.VchID, QString(), lines_[dir], v_.VchDate, true, false, false, false);
    if (!v_.EditMode) {
        // A new count takes the type's next number, whatever the box showed.
        voucher::NumberRule rule;
        number_.draw(v_.VchType, rule, v_.VchID);
        v_.VchNo = number_.number();
        v_.AutoNum = number_.running();
    }
    // Refreshed from the visible batch just before lineRows() copies this cell into BatchCode, so
    // a batch changed in the grid is stored under its current code.
    for (int r = 1; r <= v_.lastLine(); ++r)
        g.setText(r, pcBatchHidden, mdlStock::GetBatchCode(batchOf(g, r)));
    stock::store::WriteLines(db_, v_.VchID, lineRows());
    if (afterLinesHook)
        afterLinesHook();
    stock::HeaderRow h;
    h.VchID = v_.VchID;
    h.VchNo = v_.VchNo;
    h.VchType = v_.VchType;
    h.VchDate = v_.VchDate;
    h.LedgerID = kLedgerID;
    h.MOP = QStringLiteral("CASH");
    h.SalesManID = v_.SalesManID;
    h.TaxType = QStringLiteral("<None>");
    h.VchTypeID = kVchTypeID;
    h.AutoNum = v_.AutoNum;
    number_.writeNumbered(stock::store::HeaderColumns(h));
}

// Builds the detail rows from the same grid lines that were posted. Book and counted quantities
// are stored beside the movement, so a reopened count can show both.
QVector<stock::LineRow> CountSave::lineRows() const
{
    const voucher::ItemGrid& g = v_.msg;
    QVector<stock::LineRow> out;
    out.reserve(v_.lastLine());
    for (int r = 1; r <= v_.lastLine(); ++r) {
        stock::LineRow l;
        const double diff = g.num(r, pcDiff);
        l.SlNo = int(g.num(r, pcSlNo));
        l.ItemID = g.rowData(r);
        l.Batch = batchOf(g, r);
        l.BatchCode = g.text(r, pcBatchHidden);
        l.QOH = g.num(r, pcQOH);
        l.Actual = g.num(r, pcActual);
        l.Prate = g.num(r, pcPRate);
        l.SRate = g.num(r, pcSRate);
        l.MRP = g.num(r, pcMRP);
        l.Amount = g.num(r, pcAmount);
        // One of the two is always zero: a difference of -3 stores 0 in and 3 out, and 4 stores 4
        // in and 0 out.
        l.QtyIN = diff >= 0 ? diff : 0;
        l.QtyOut = diff < 0 ? -diff : 0;
        l.HSerialNos = g.text(r, pcHSerialNos);
        l.ExpiryDate = LineExpiry(g, r);
        l.MfgDate = StoredDate(g.text(r, pcMfgDate));
        out << l;
    }
    return out;
}

void CountSave::logRow()
{
    // The action is 1 for an edit and 2 for a new count; DeleteEntry() logs 4.
    mdlMain::InsertUserLog(db_, v_.EditMode ? 1 : 2, v_.VchType, kFormName, QString(), v_.LogSummary(!v_.EditMode),
                           windowSnapshot, QString(), QString::number(v_.VchID));
}

voucher::VoucherSave::Proof CountSave::proof() const
{
    // A new count is identified by the header row under its freshly drawn id. An edited count's
    // row exists before the save as well, so finding it would show nothing.
    return v_.EditMode ? Proof() : Proof{QStringLiteral("tblStockJournal"), QStringLiteral("VchID"), v_.VchID};
}

void CountSave::tellFailure(const sd::DbError& e)
{
    // The stock journal's store gets the first chance to explain the error; the general message
    // follows only when it returns false.
    if (!stock::store::TellFailure(e))
        VoucherSave::tellFailure(e);
}

void CountSave::afterCommit()
{
    // writeRows() copied the number before writeNumbered() ran, so what number_ holds after the
    // commit is taken over again.
    if (!v_.EditMode) {
        v_.VchNo = number_.number();
        v_.AutoNum = number_.running();
    }
}

bool DeleteEntry(sd::Db& db, const CountVoucher& v)
{
    // The right is asked for the stored date, so changing the date in the window does not alter
    // the answer.
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, kRightsKey, false, v.LoadedDate))
        return false;
    try {
        // Lock, removal and log row share this transaction, and any DbError leaves it before the
        // commit. A count that is no longer there takes the same path through the throw below and
        // ends in the same message.
        sd::Transaction tx(db);
        // Exactly the count shown, or nothing.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM tblStockJournal WHERE VchID = ? AND VchType = ?"), {v.VchID, v.VchType})
                 .isValid())
            throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("The voucher is not there."));
        mdlStock::LockBatchRows(db, v.VchType, v.VchID, {});
        stock::store::RemoveVoucher(db, v.VchType, v.VchID);
        mdlMain::InsertUserLog(db, 4, v.VchType, kFormName, v.LogSummary(false), QString(), QString(), QString(),
                               QStringLiteral("0"));
        tx.commit();
        return true;
    } catch (const sd::DbError&) {
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
}

}  // namespace physical

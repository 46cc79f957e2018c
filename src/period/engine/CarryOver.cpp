/*
 * Carries the closing figures of one period into the database of a new company: ledger balances,
 * unsettled bills, customer points, open job cards and stock by batch. SheetBalances yields the
 * map that WriteOpenings posts, and ClosingStockByBatch the list that WriteOpeningStock turns into
 * stock journal vouchers. The ledger rows must already be in the new company, because openings are
 * written by updating them in place. Stock takes the longest path: batches are cut into vouchers,
 * vouchers are gathered into slices in memory, and each slice is written in bulk inside one
 * transaction.
 */
#include "period/engine/CarryOver.h"

#include "books/Accounts.h"
#include "books/VchTypeClass.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "reports/accounts/StockValues.h"
#include "books/KeptMovements.h"
#include "companydb/steps/Steps.h"
#include "core/users/Permission.h"
#include "stock/engine/StockJournalCalc.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace period {

namespace {
// Scales, rounds and scales back: 1234.567 with 2 decimals becomes 123456.7, then 123457, then
// 1234.57. std::round takes halves away from zero, so debit and credit amounts round alike.
double roundTo(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}
}  // namespace

bool IsIncomeOrExpense(const QString& nature)
{
    static const QStringList natures = {QStringLiteral("Direct Income"), QStringLiteral("InDirect Income"),
                                        QStringLiteral("Direct Expense"), QStringLiteral("InDirect Expense")};
    // Spaces around the nature and its letter case do not matter: " direct income" matches, while
    // an empty nature does not.
    return natures.contains(nature.trimmed(), Qt::CaseInsensitive);
}

// Maps each ledger id to whether its group is income or expense. The LEFT JOIN keeps ledgers whose
// group row is missing, so they are not silently lost from the map; ledger 0, the other side of
// opening postings, is left out.
QHash<qint64, bool> LedgersOfIncome(sd::Db& db)
{
    QHash<qint64, bool> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT l.LID, g.Nature FROM tblLedger l LEFT JOIN tblAccountGroup g "
                                                   "ON g.AccountGroupID = l.AccountGroupID WHERE l.LID <> 0")))
        out.insert(r.id(QStringLiteral("LID")), IsIncomeOrExpense(r.text(QStringLiteral("Nature"))));
    return out;
}

// Leaves out income and expense ledgers, which start a new period at nothing. Each remaining
// ledger costs one LedgerBalance call.
QHash<qint64, double> SheetBalances(sd::Db& db, const QDate& day)
{
    QHash<qint64, double> out;
    const QHash<qint64, bool> ledgers = LedgersOfIncome(db);
    for (auto it = ledgers.begin(); it != ledgers.end(); ++it)
        if (!it.value())
            out.insert(it.key(), mdlAccounts::LedgerBalance(db, it.key(), day));
    return out;
}

// Takes signed balances, positive for debit and negative for credit. A balance of -1250.50 is
// stored as OpBalance 1250.50 with Type 'Cr' and posted with ledger 0 on the other side. The reset
// and all postings share one transaction, so the openings are committed together.
void WriteOpenings(sd::Db& created, const QHash<qint64, double>& openings, const QDate& periodStart)
{
    sd::Transaction tx(created);
    // Whatever opening a copied ledger row held belongs to the old period.
    created.exec(QStringLiteral("UPDATE tblLedger SET OpBalance = 0, Type = 'Dr'"));
    // Opening postings already present go too, otherwise the ones made below would come on top of
    // them.
    created.exec(QStringLiteral("DELETE FROM tblVoucher WHERE TrType = 'Opening'"));
    QList<qint64> ids = openings.keys();
    // A QHash has no fixed order; sorting makes the postings follow the ledger ids, the same way
    // on each run.
    std::sort(ids.begin(), ids.end());
    for (const qint64 lid : ids) {
        // Rounded before the test for zero, so a remainder such as 0.003 counts as settled and
        // gets no opening.
        const double amount = roundTo(openings.value(lid), 2);
        if (amount == 0)
            continue;
        const bool dr = amount > 0;
        created.exec(QStringLiteral("UPDATE tblLedger SET OpBalance = ?, Type = ? WHERE LID = ?"),
                     {std::fabs(amount), dr ? QStringLiteral("Dr") : QStringLiteral("Cr"), lid});
        // As the ledger window posts an opening: against ledger 0, the day before the period.
        mdlAccounts::PostAccounts(created, QStringLiteral("Opening"), periodStart.addDays(-1), dr ? lid : 0, dr ? 0 : lid,
                                  QString::number(lid), QStringLiteral("Opening Balance"), std::fabs(amount));
    }
    tx.commit();
}

int CarryOpenBills(sd::Db& created, const SourceCompany& source)
{
    // One SQL expression used twice: as the amount carried and as the filter for the rows to copy.
    // The "s" is the alias of the source row, as in the other conditions given to CopyTable.
    const QString pending = mdlAccounts::PendingSql(QStringLiteral("s"));
    QHash<QString, QString> values{{QStringLiteral("BIllAmount"), pending}};
    // The slots of the old settlements stay behind: the amount carried is what is left.
    for (int i = 0; i < 10; ++i) {
        // The first slot has no number: the columns run SA, SA1 up to SA9, and the same holds for
        // the other slot columns.
        const QString n = i == 0 ? QString() : QString::number(i);
        values.insert(QStringLiteral("SA") + n, QStringLiteral("0"));
        values.insert(QStringLiteral("SBvchTypeID") + n, QStringLiteral("0"));
        for (const char* col : {"SInvID", "SInvNo", "SDate"})
            values.insert(QLatin1String(col) + n, QStringLiteral("NULL"));
    }
    // The margin keeps rounding remainders out: a bill with 0.004 left is dropped, one with 0.01
    // left is carried.
    return CopyTable(created, source, QStringLiteral("tblAgeingSettlement"), pending + QStringLiteral(" > 0.004"), {},
                     values);
}

// Sums the points of each customer into one 'Opening' row. DrPoint 120 against CrPoint 45 gives
// DrPoint 75; a negative balance stays in DrPoint with its sign, and CrPoint is 0 either way.
// Balances within 0.0001 of zero get no row.
int CarryCustomerPoints(sd::Db& created, const SourceCompany& source, const QDate& periodStart)
{
    created.exec(QStringLiteral("DELETE FROM tblCCardLedger"));
    // As the ledger window keeps opening points: the ledger's own figure and a row under its id.
    const int n = created.exec(
        QStringLiteral("INSERT INTO tblCCardLedger (CustomerCardID, InvID, DrPoint, CrPoint, CustomerID, InvDate, VchType) "
                       "SELECT MAX(s.CustomerCardID), s.CustomerID, SUM(COALESCE(s.DrPoint, 0) - COALESCE(s.CrPoint, 0)), 0, "
                       "s.CustomerID, ?, 'Opening' FROM %1 s WHERE s.CustomerID IS NOT NULL GROUP BY s.CustomerID "
                       "HAVING ABS(SUM(COALESCE(s.DrPoint, 0) - COALESCE(s.CrPoint, 0))) > 0.0001")
            .arg(source.table(QStringLiteral("tblCCardLedger"))),
        {periodStart});
    // Must follow the insert, whose rows it reads. The grouping left at most one row per customer,
    // so the subquery gives a single value; ledgers without a row are set to 0.
    created.exec(QStringLiteral("UPDATE tblLedger SET openingpoint = COALESCE((SELECT c.DrPoint FROM tblCCardLedger c "
                                "WHERE c.CustomerID = tblLedger.LID AND c.VchType = 'Opening'), 0)"));
    return n;
}

int CarryOpenJobCards(sd::Db& created, const SourceCompany& source)
{
    // A job card without a status counts as open: COALESCE turns NULL into '', which differs from
    // 'Service Closed', while a bare comparison with NULL would drop the row.
    return CopyTable(created, source, QStringLiteral("tblServiceOutSourcing"),
                     QStringLiteral("COALESCE(s.ServiceStatus, '') <> 'Service Closed'"));
}

// Works in two passes: the first sums quantity and value per item and batch from the movements,
// the second adds codes, dates and prices from the batch rows. A batch with stock but no row in
// tblStock stays in the result without those details.
QVector<BatchClosing> ClosingStockByBatch(sd::Db& db, const QDate& day)
{
    using namespace reports::accounts;
    const StockQuery q = ClosingStockQuery(db, CostingId(db), day);
    sd::Params p;
    // Has to come before the query runs, since p is handed over here and then passed along with
    // the text built from it.
    const QString from = StockFrom(q, p);
    QVector<BatchClosing> out;
    QHash<QString, int> at;
    db.eachValues(QStringLiteral("SELECT h.ItemID, h.BatchUnique, SUM(COALESCE(h.QtyIN, 0) - COALESCE(h.QtyOut, 0)), "
                                 "SUM(%1)%2 GROUP BY h.ItemID, h.BatchUnique ORDER BY h.ItemID, h.BatchUnique")
                      .arg(StockValueExpr(q), from),
                  p, [&](const QSqlQuery& r) {
                      BatchClosing b;
                      b.item = r.value(0).toLongLong();
                      b.batchUnique = r.value(1).toString();
                      // Rounding first makes remainders of adding and subtracting fractions
                      // vanish: 0.000004 becomes 0 and the batch is left out. Negative quantities
                      // stay in.
                      b.qty = roundTo(r.value(2).toDouble(), 5);
                      b.value = r.value(3).toDouble();
                      if (b.qty != 0) {
                          // Keeps the position and not a pointer, because out may move its
                          // elements as it grows. The separator keeps keys apart: without it item
                          // 1 with batch "23" and item 12 with batch "3" would both be "123".
                          at.insert(QString::number(b.item) + u'\x1f' + b.batchUnique, out.size());
                          out << b;
                      }
                      return true;
                  });
    // The batch rows' own data, for the lines to find the same batch in the new company.
    db.eachValues(QStringLiteral("SELECT s.ItemID, s.BatchUnique, s.BatchCode, s.ExpiryDate, s.MfgDate, s.Mrp, s.SRate, "
                                 "i.ItemCode, i.ItemName, COALESCE(i.BlnExpiry, 0) FROM tblStock s JOIN tblItemMaster i "
                                 "ON i.ItemID = s.ItemID"),
                  {}, [&](const QSqlQuery& r) {
                      const auto it = at.constFind(r.value(0).toString() + u'\x1f' + r.value(1).toString());
                      // Batches without closing stock have no entry and need no details.
                      if (it == at.constEnd())
                          return true;
                      BatchClosing& b = out[*it];
                      b.batchCode = r.value(2).toString();
                      b.expiry = r.value(3).toString();
                      b.mfg = r.value(4).toString();
                      b.mrp = r.value(5).toDouble();
                      b.srate = r.value(6).toDouble();
                      b.itemCode = r.value(7).toString();
                      b.itemName = r.value(8).toString();
                      b.expiryItem = r.value(9).toInt() == 1;
                      return true;
                  });
    return out;
}

// Fills v as if the batches [first, last) had been typed into the stock journal window. Each batch
// takes exactly one grid row, in list order; addVoucher relies on this to find the batch belonging
// to a row.
void KeyOpeningStock(stock::StockJournalVoucher& v, sd::Db& db, VchTypeClass& vch, const QVector<BatchClosing>& batches,
                     qint64 first, qint64 last, const QDate& day)
{
    using namespace stock;
    StockJournalLoad(db, v, vch).newVoucher();
    v.VchDate = day;
    v.PartyID = 100;
    v.MOP = MopCash;
    v.TaxModeIdx = TaxNone;
    // The narration names the last day of the old period: a voucher dated 1 April says 31 March.
    v.UserNarration = QStringLiteral("Closing stock on %1").arg(day.addDays(-1).toString(QStringLiteral("dd-MMM-yyyy")));
    voucher::ItemGrid& g = v.msg;
    for (qint64 i = first; i < last; ++i) {
        const BatchClosing& b = batches[i];
        // The last row is the blank one to fill; addRow() at the end of the loop supplies the
        // next, so a blank row remains after the final batch.
        const int r = g.rows() - 1;
        g.setRowData(r, b.item);
        g.setText(r, v.colItemCode(), b.itemCode);
        g.setText(r, colItemName, b.itemName);
        // Stock below nothing goes out of the batch: the line takes no negative quantity.
        g.setText(r, b.qty > 0 ? colQtyIn : colQtyOut, fig::text(std::fabs(b.qty)));
        // The rate keeps up to five decimals, because quantity times a coarser rate would drift
        // from the value of the batch.
        g.setText(r, colPRate, fig::textUpTo(b.rate(), 5));
        g.setText(r, colSRate, fig::text(b.srate));
        g.setText(r, colMRP, fig::text(b.mrp));
        g.setText(r, colRateInclusive, QStringLiteral("NO"));
        g.setText(r, colTaxPer, QStringLiteral("0"));
        g.setText(r, v.colBatch(), b.batchCode);
        g.setText(r, colExpiry, b.expiry);
        g.setText(r, colMfgDate, b.mfg);
        g.setText(r, colExpiryFlag, b.expiryItem ? QStringLiteral("1") : QStringLiteral("0"));
        g.addRow();
    }
}

namespace {
// What the slice's vouchers write, row by row as the save writes each voucher's.
struct Slice {
    QVector<stock::HeaderRow> headers;
    // Parallel to lines: entry i is the id of the voucher that lines[i] belongs to, so both must
    // be appended together.
    QVector<qint64> lineVoucher;
    QVector<stock::LineRow> lines;
    struct Move {
        StockItemClass line;
        qint64 vchId = 0;
        bool in = true;
    };
    QVector<Move> moves;  // each voucher's lines in, then its lines out
};

void writeSlice(sd::Db& db, const Slice& s, const QString& kind, const QDate& day)
{
    db.copyRows(QStringLiteral("tblStockHistory"), mdlStock::KeptMovements::MovementColumns(), int(s.moves.size()),
                [&](int i, sd::Params& p) {
                    const Slice::Move& m = s.moves[i];
                    mdlStock::AppendMovementRow(p, m.line, kind, m.vchId, QString(), day, m.in,
                                                mdlStock::MovementExpiry(m.line.ExpiryDate));
                });
    // Only lines that bring in a positive quantity get a row in tblItemRates. The positions are
    // collected first because copyRows needs the row count in advance.
    QVector<int> received;
    for (int i = 0; i < s.moves.size(); ++i)
        if (s.moves[i].in && s.moves[i].line.Qty > 0)
            received << i;
    db.copyRows(QStringLiteral("tblItemRates"), mdlStock::LayerColumns(), int(received.size()), [&](int k, sd::Params& p) {
        const Slice::Move& m = s.moves[received[k]];
        mdlStock::AppendLayerRow(p, m.line, kind, m.vchId, day);
    });
    stock::store::CopyLines(db, s.lineVoucher, s.lines);
    stock::store::CopyHeaders(db, s.headers);
}

// One voucher of the batches [first, last) as the save calculates and writes it, added to the slice.
void addVoucher(Slice& slice, sd::Db& db, VchTypeClass& vch, const QVector<BatchClosing>& batches, qint64 first,
                qint64 last, qint64 id, qint64 number, const QDate& day)
{
    using namespace stock;
    StockJournalVoucher v(ModeOpeningStock);
    KeyOpeningStock(v, db, vch, batches, first, last, day);
    // The amounts must be worked out before the movements, line rows and postings below are taken
    // from v.
    StockJournalCalc(v, vch).CalcAmounts();
    v.VchID = id;
    v.AutoNum = number;
    v.VchNo = QString::number(number);
    // Lines out wait here and are appended after the loop, which gives the order in before out
    // within each voucher.
    QVector<Slice::Move> out;
    for (int r = 1; r <= v.lastLine(); ++r) {
        Slice::Move m{StockJournalSave::StockLine(v, r), id, v.msg.num(r, colQtyIn) > 0};
        // Into or out of the old batch's own row, which the masters brought over.
        m.line.BatchCode = AppState.gblnBatchCode ? mdlStock::GetBatchCode(m.line.BatchCode) : QString();
        // Grid rows count from 1 and batches from 0: with first = 50, row 1 belongs to batches[50]
        // and row 2 to batches[51].
        m.line.BatchUnique = batches[first + r - 1].batchUnique;
        m.line.KeyGiven = true;
        // A line coming in without a cost takes its purchase rate, before it is copied into the
        // slice and from there into the rate rows.
        if (m.in && m.line.CRate == 0)
            m.line.CRate = m.line.PRate;
        StockJournalSave::TakePostedCode(v, r, m.line.BatchCode);
        (m.in ? slice.moves : out) << m;
    }
    slice.moves += out;
    StockJournalSave::FinishLines(v);
    for (const LineRow& l : StockJournalSave::LineRows(v)) {
        slice.lineVoucher << id;
        slice.lines << l;
    }
    // Postings and the user log go to the database at once, while movements, lines and headers
    // wait in the slice. All of it falls within the transaction that WriteOpeningStock holds.
    const QVector<mdlAccounts::Posting> posts = StockJournalSave::Postings(v, vch);
    if (!posts.isEmpty())
        mdlAccounts::PostAccountsMany(db, vch.VchType, QString::number(id), v.VchNo, posts, false);
    HeaderRow h = StockJournalSave::Header(v, vch);
    // The split's vouchers carry their stock, not an amount.
    h.Amount = 0;
    slice.headers << h;
    mdlMain::InsertUserLog(db, 2, vch.VchType, QStringLiteral("frmStockJournal"), v.LogOldData, v.LogSummary(), QString(),
                           v.OpenedSnapshot, QString::number(id));
}
}  // namespace

// Writes the batches as opening stock vouchers. progress gets the batches done and the total, and
// stops the work by returning false; it may be empty. linesPerVoucher and vouchersPerCopy must be
// above zero, as one is a divisor and the other the loop's step.
bool WriteOpeningStock(sd::Db& created, const QVector<BatchClosing>& batches, const QDate& periodStart,
                       const std::function<bool(qint64, qint64)>& progress, int linesPerVoucher, int vouchersPerCopy)
{
    using namespace stock;
    const qint64 total = batches.size();
    if (total == 0)
        return !progress || progress(0, 0);
    VchTypeClass vch;
    vch.VchTypeID = kindOf(ModeOpeningStock)->vchTypeID;
    mdlStock::FillVchTypeClass(created, vch.VchTypeID, vch);
    // Division rounded up, so a partly filled voucher counts: 120 batches at 50 lines give (120 +
    // 49) / 50 = 3.
    const int vouchers = int((total + linesPerVoucher - 1) / linesPerVoucher);
    try {
        sd::Transaction tx(created);
        // Counted once at the end instead of by a trigger per movement.
        companydb::steps::dropStockTriggers(created);
        companydb::steps::dropItemMonthTotalTriggers(created);
        // Ids for all vouchers are fetched in one go; voucher k takes ids[k] and the number
        // firstNumber + k, so both follow the batch order.
        const QVector<qint64> ids = created.nextIds(QStringLiteral("tblStockJournal"), QStringLiteral("VchID"), vouchers);
        const qint64 firstNumber = voucher::RunningNumber::Offered(created, kStockJournalNumbers, vch.VchType);
        // A slice's rows are held in memory until they are written.
        for (int from = 0; from < vouchers; from += vouchersPerCopy) {
            // Asked before each slice, and a stop leaves before commit(). The product is widened
            // to 64 bits before multiplying, so large counts do not overflow an int.
            if (progress && !progress(qint64(from) * linesPerVoucher, total))
                return false;
            Slice slice;
            for (int k = from; k < std::min(vouchers, from + vouchersPerCopy); ++k) {
                const qint64 first = qint64(k) * linesPerVoucher;
                // The end is capped at the total: with 120 batches at 50 lines, the third voucher
                // takes [100, 120).
                addVoucher(slice, created, vch, batches, first, std::min(total, first + linesPerVoucher), ids[k],
                           firstNumber + k, periodStart);
            }
            writeSlice(created, slice, vch.VchType, periodStart);
        }
        mdlStock::MarkStockChanged(created);
        // The triggers dropped above have to be back before the commit, or later stock movements
        // in the new company would not be counted.
        companydb::steps::createStockTriggers(created);
        companydb::steps::createItemMonthTotals(created);
        tx.commit();
    } catch (const sd::DbError& e) {
        // Keeps the kind of the error for callers that tell errors apart, and only puts the
        // context in front of the message.
        throw sd::DbError(e.kind(), QStringLiteral("The opening stock could not be written: ") + e.message());
    }
    return !progress || progress(total, total);
}

}  // namespace period

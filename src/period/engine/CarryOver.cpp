#include "period/engine/CarryOver.h"

#include "books/Accounts.h"
#include "books/VchTypeClass.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "reports/accounts/StockValues.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace period {

namespace {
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
    return natures.contains(nature.trimmed(), Qt::CaseInsensitive);
}

QHash<qint64, bool> LedgersOfIncome(sd::Db& db)
{
    QHash<qint64, bool> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT l.LID, g.Nature FROM tblLedger l LEFT JOIN tblAccountGroup g "
                                                   "ON g.AccountGroupID = l.AccountGroupID WHERE l.LID <> 0")))
        out.insert(r.id(QStringLiteral("LID")), IsIncomeOrExpense(r.text(QStringLiteral("Nature"))));
    return out;
}

QHash<qint64, double> SheetBalances(sd::Db& db, const QDate& day)
{
    QHash<qint64, double> out;
    const QHash<qint64, bool> ledgers = LedgersOfIncome(db);
    for (auto it = ledgers.begin(); it != ledgers.end(); ++it)
        if (!it.value())
            out.insert(it.key(), mdlAccounts::LedgerBalance(db, it.key(), day));
    return out;
}

void WriteOpenings(sd::Db& created, const QHash<qint64, double>& openings, const QDate& periodStart)
{
    sd::Transaction tx(created);
    // Whatever opening a copied ledger row held belongs to the old period.
    created.exec(QStringLiteral("UPDATE tblLedger SET OpBalance = 0, Type = 'Dr'"));
    created.exec(QStringLiteral("DELETE FROM tblVoucher WHERE TrType = 'Opening'"));
    QList<qint64> ids = openings.keys();
    std::sort(ids.begin(), ids.end());
    for (const qint64 lid : ids) {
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
    const QString pending = mdlAccounts::PendingSql(QStringLiteral("s"));
    QHash<QString, QString> values{{QStringLiteral("BIllAmount"), pending}};
    // The slots of the old settlements stay behind: the amount carried is what is left.
    for (int i = 0; i < 10; ++i) {
        const QString n = i == 0 ? QString() : QString::number(i);
        values.insert(QStringLiteral("SA") + n, QStringLiteral("0"));
        values.insert(QStringLiteral("SBvchTypeID") + n, QStringLiteral("0"));
        for (const char* col : {"SInvID", "SInvNo", "SDate"})
            values.insert(QLatin1String(col) + n, QStringLiteral("NULL"));
    }
    return CopyTable(created, source, QStringLiteral("tblAgeingSettlement"), pending + QStringLiteral(" > 0.004"), {},
                     values);
}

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
    created.exec(QStringLiteral("UPDATE tblLedger SET openingpoint = COALESCE((SELECT c.DrPoint FROM tblCCardLedger c "
                                "WHERE c.CustomerID = tblLedger.LID AND c.VchType = 'Opening'), 0)"));
    return n;
}

int CarryOpenJobCards(sd::Db& created, const SourceCompany& source)
{
    return CopyTable(created, source, QStringLiteral("tblServiceOutSourcing"),
                     QStringLiteral("COALESCE(s.ServiceStatus, '') <> 'Service Closed'"));
}

QVector<BatchClosing> ClosingStockByBatch(sd::Db& db, const QDate& day)
{
    using namespace reports::accounts;
    const StockQuery q = ClosingStockQuery(db, CostingId(db), day);
    sd::Params p;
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
                      b.qty = roundTo(r.value(2).toDouble(), 5);
                      b.value = r.value(3).toDouble();
                      if (b.qty != 0) {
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

namespace {
// One line as the stock journal's grid holds it.
void putLine(stock::StockJournalVoucher& v, const BatchClosing& b)
{
    using namespace stock;
    voucher::ItemGrid& g = v.msg;
    const int r = g.rows() - 1;
    g.setRowData(r, b.item);
    g.setText(r, v.colItemCode(), b.itemCode);
    g.setText(r, colItemName, b.itemName);
    // Stock below nothing goes out of the batch: the line takes no negative quantity.
    g.setText(r, b.qty > 0 ? colQtyIn : colQtyOut, fig::text(std::fabs(b.qty)));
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
}  // namespace

bool SaveOpeningStock(sd::Db& created, const QVector<BatchClosing>& batches, const QDate& periodStart,
                      const std::function<bool(qint64, qint64)>& progress, int linesPerVoucher)
{
    using namespace stock;
    VchTypeClass vch;
    vch.VchTypeID = kindOf(ModeOpeningStock)->vchTypeID;
    mdlStock::FillVchTypeClass(created, vch.VchTypeID, vch);
    const qint64 total = batches.size();
    for (qint64 first = 0; first < total; first += linesPerVoucher) {
        if (progress && !progress(first, total))
            return false;
        StockJournalVoucher v(ModeOpeningStock);
        StockJournalLoad(created, v, vch).newVoucher();
        v.VchDate = periodStart;
        v.PartyID = 100;
        v.MOP = MopCash;
        v.TaxModeIdx = TaxNone;
        v.UserNarration = QStringLiteral("Closing stock on %1").arg(periodStart.addDays(-1).toString(QStringLiteral("dd-MMM-yyyy")));
        const qint64 last = std::min(total, first + linesPerVoucher);
        for (qint64 i = first; i < last; ++i)
            putLine(v, batches[i]);
        StockJournalSave save(created, v, vch);
        if (save.cmdSave() != voucher::SaveResult::Saved)
            throw sd::DbError(sd::DbError::Kind::Other,
                              QStringLiteral("The opening stock (lines %1 to %2) could not be saved.").arg(first + 1).arg(last));
    }
    // The split's vouchers carry their stock, not an amount.
    created.exec(QStringLiteral("UPDATE tblStockJournal SET Amount = 0 WHERE VchType = 'OpeningStock'"));
    if (progress && !progress(total, total))
        return false;
    return true;
}

}  // namespace period

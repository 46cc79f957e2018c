/*
 * Gives purchase lines their batch codes, either the next free numbers of the stock series or a
 * code of their own. colBatchHidden is the shared mark: once it holds text, RowColChange and
 * ReAssignBatchCodes pass the line by. Both count up from v.LastBatchID through FreeAutoCodes, so
 * that figure must be set before a row is shown, and it is read again before a save. The panel's
 * functions look up a batch or test a typed code, then write the row as fixed. Item barcodes are
 * first offered, and written later from v.ItemBarcodes.
 */
#include "purchase/engine/PurchaseBatchCodes.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"

#include <QSet>

namespace purchase {

namespace {
// A filled colBatchHidden marks the code as fixed; blanks alone do not count.
bool fixedCode(const PurchaseVoucher& v, int r)
{
    return !v.msg.text(r, colBatchHidden).trimmed().isEmpty();
}

bool boardRate(const PurchaseVoucher& v, int r)
{
    const int b = int(v.msg.num(r, colBoardRate));
    return b == 1 || b == 2;
}

QString dateText(const QDate& d, const QString& format)
{
    return d.isValid() ? QLocale::c().toString(d, format) : QString();
}
}  // namespace

qint64 HighestBatchID(sd::Db& db)
{
    // The next number less one, so that AutoBatchCode with n = 1 gives the next number again.
    return mdlStock::NextBatchNumber(db) - 1;
}

QString AutoBatchCode(qint64 last, int n, const QDate& stockDate)
{
    return mdlStock::FormatBatchCode(QString::number(last + n), stockDate);
}

// Codes come in rising order, exactly count of them, or none when count is zero. With last 40,
// count 2 and 41 taken, the result is the codes of 42 and 43.
QStringList FreeAutoCodes(sd::Db& db, qint64 last, int count, const QDate& stockDate)
{
    QStringList codes;
    qint64 number = last;
    while (codes.size() < count) {
        // The next few numbers asked at once; a taken one is passed over and one more is asked.
        QStringList candidates;
        sd::Params p;
        // Four spare numbers go with those still wanted, so a few taken codes cost no second
        // query; two wanted codes ask for six.
        for (int i = 0, want = int(count - codes.size()) + 4; i < want; ++i) {
            // number runs on across rounds, so a later round does not ask for a number already
            // tried.
            candidates << AutoBatchCode(++number, 0, stockDate);
            p << candidates.last();
        }
        QSet<QString> taken;
        // Both sides are case-folded, so a stock code that differs in case alone still counts as
        // taken.
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT BatchCode FROM tblStock WHERE BatchCode IN (%1)")
                                            .arg(QStringList(candidates.size(), QStringLiteral("?")).join(u',')),
                                        p))
            taken.insert(r.text(QStringLiteral("BatchCode")).toCaseFolded());
        for (const QString& c : std::as_const(candidates))
            if (codes.size() < count && !taken.contains(c.toCaseFolded()))
                codes << c;
    }
    return codes;
}

void RowColChange(sd::Db& db, PurchaseVoucher& v, int row)
{
    voucher::ItemGrid& g = v.msg;
    // An empty entry row gets its code when it gets its item.
    if (!AppState.gblnBatchCode || row < 1 || row >= g.rows() || g.rowData(row) == 0 || fixedCode(v, row) ||
        IsNoteLine(v, row))
        return;
    int n = 0;
    for (int i = 1; i <= row; ++i)
        if (!fixedCode(v, i))
            ++n;
    const QString barcode = g.text(row, colMfgBarcode).trimmed();
    if (boardRate(v, row) && !barcode.isEmpty()) {
        // A board-rate item is bought under its maker's barcode.
        g.setText(row, colBatchCode, barcode);
        g.setText(row, colMnfBatch, QString::number(MnfFixed));
        g.setText(row, colBatchHidden, barcode);
        return;
    }
    g.setText(row, colBatchCode, FreeAutoCodes(db, v.LastBatchID, n, v.StockDate).value(n - 1));
}

void ReAssignBatchCodes(sd::Db& db, PurchaseVoucher& v)
{
    // Other vouchers may have added batches since the series was last read, so it starts from
    // stock as it is now.
    v.LastBatchID = HighestBatchID(db);
    voucher::ItemGrid& g = v.msg;
    // A line with a code of its own keeps it, flagged or not.
    auto automatic = [&](int r) { return int(g.num(r, colMnfBatch)) == MnfAuto && !fixedCode(v, r); };
    int lines = 0;
    for (int r = 1; r < g.rows(); ++r)
        lines += automatic(r) ? 1 : 0;
    const QStringList codes = FreeAutoCodes(db, v.LastBatchID, lines, v.StockDate);
    int n = 0;
    for (int r = 1; r < g.rows(); ++r) {
        if (!automatic(r))
            continue;
        // A row without an item uses up its place but gets no code.
        if (g.rowData(r) != 0)
            g.setText(r, colBatchCode, codes.value(n));
        ++n;
    }
}

QVector<QPair<qint64, QString>> ItemBatches(sd::Db& db, qint64 itemId)
{
    QVector<QPair<qint64, QString>> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT batchID, BatchUnique FROM tblStock WHERE ItemID = ? "
                                                   "ORDER BY batchID, StockID"),
                                    {itemId}))
        out.push_back({r.id(QStringLiteral("batchID")), r.text(QStringLiteral("BatchUnique"))});
    return out;
}

std::optional<BatchDetails> ExistingBatch(sd::Db& db, qint64 itemId, const QString& batchUnique)
{
    const auto r = db.first(QStringLiteral("SELECT Prate, Srate, MRP, QOH, BlnExpiry, ExpiryDate, MfgDate FROM vwStockQty "
                                           "WHERE ItemID = ? AND BatchUnique = ?"),
                            {itemId, batchUnique});
    if (!r)
        return std::nullopt;
    BatchDetails b;
    b.PRate = r->num(QStringLiteral("Prate"));
    b.SRate = r->num(QStringLiteral("Srate"));
    b.MRP = r->num(QStringLiteral("MRP"));
    // QOH stays unset for a null, which keeps an unknown quantity apart from zero.
    if (!r->isNull(QStringLiteral("QOH")))
        b.QOH = r->num(QStringLiteral("QOH"));
    b.Expiry = r->num(QStringLiteral("BlnExpiry")) == 1;
    if (b.Expiry) {
        b.ExpiryDate = r->date(QStringLiteral("ExpiryDate"));
        b.MfgDate = r->date(QStringLiteral("MfgDate"));
    }
    return b;
}

QString CodeClashStatus(sd::Db& db, qint64 itemId, const QString& code)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return QString();
    // Any other item's batch of the code, not only the first batch that comes.
    const auto r = db.first(QStringLiteral("SELECT i.ItemCode FROM tblStock s INNER JOIN tblItemMaster i ON i.ItemID = s.ItemID "
                                           "WHERE s.BatchCode = ? AND s.ItemID <> ? ORDER BY s.StockID LIMIT 1"),
                            {c, itemId});
    return r ? QStringLiteral(" Batch Code Already Exists for - ") + r->text(QStringLiteral("ItemCode")) : QString();
}

bool ConflictsWithAutoSeries(const PurchaseVoucher& v, int r, const QString& code)
{
    const voucher::ItemGrid& g = v.msg;
    int n = 0;
    // A fixed line has no place in the series, so the count runs over the whole grid; otherwise it
    // stops at row r.
    const int upTo = fixedCode(v, r) ? g.rows() - 1 : r;
    for (int i = 1; i <= upTo && i < g.rows(); ++i)
        if (!fixedCode(v, i))
            ++n;
    const QString series = AutoBatchCode(v.LastBatchID, n, v.StockDate);
    return code.trimmed().left(3).compare(series.left(3), Qt::CaseInsensitive) == 0;
}

void ApplyExistingBatch(PurchaseVoucher& v, int r, const QString& batchUnique, const BatchDetails& b)
{
    voucher::ItemGrid& g = v.msg;
    g.setText(r, colBatchCode, batchUnique);
    // Filling this cell is what fixes the line; without it the next RowColChange would put an
    // automatic code over the batch.
    g.setText(r, colBatchHidden, mdlStock::GetBatchCode(batchUnique));
    g.setText(r, colPRate, fig::amount(b.PRate));
    g.setText(r, colCRate, fig::amount(b.PRate));
    g.setText(r, colSRate, fig::amount(b.SRate));
    g.setText(r, colMRP, fig::amount(b.MRP));
    // A batch without expiry clears dates left from an earlier choice.
    g.setText(r, colExpiry, b.Expiry ? dateText(b.ExpiryDate, v.ExpiryFormat) : QString());
    g.setText(r, colMfgDate, b.Expiry ? dateText(b.MfgDate, v.ExpiryFormat) : QString());
    g.setText(r, colMnfBatch, QString::number(MnfFixed));
}

void ApplyManufacturerCode(PurchaseVoucher& v, int r, const QString& code)
{
    voucher::ItemGrid& g = v.msg;
    const QString c = code.trimmed();
    g.setText(r, colBatchCode, c);
    g.setText(r, colBatchHidden, c);
    g.setText(r, colMnfBatch, QString::number(MnfFixed));
}

std::optional<BarcodeOffer> ItemBarcodeOffer(sd::Db& db, const PurchaseVoucher& v, const VchTypeClass& vch, int r)
{
    if (!vch.BlnUpdateBatchtoItemMaster || !boardRate(v, r) || v.msg.rowData(r) == 0)
        return std::nullopt;
    // The code shown on the line is offered, not colMfgBarcode, and it is refused when its first
    // two characters match the series.
    const QString barcode = v.msg.text(r, colBatchCode).trimmed();
    if (barcode.isEmpty() ||
        barcode.left(2).compare(AutoBatchCode(v.LastBatchID, 1, v.StockDate).left(2), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // Only a user who may edit items changes an item's barcode.
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("ITEM"), true))
        return std::nullopt;
    BarcodeOffer o;
    o.ItemID = v.msg.rowData(r);
    o.Barcode = barcode;
    o.Current = db.scalar(QStringLiteral("SELECT mfgBarcode FROM tblItemMaster WHERE ItemID = ?"), {o.ItemID}).toString().trimmed();
    // The same barcode in another case is no change, so nothing is offered.
    if (o.Current.compare(barcode, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return o;
}

void WriteItemBarcodes(sd::Db& db, const PurchaseVoucher& v)
{
    for (const PurchaseVoucher::ItemBarcode& b : v.ItemBarcodes) {
        // The line may have changed since the offer was accepted, so a barcode is written if some
        // line still has both the item and the code.
        bool onALine = false;
        for (int r = 1; r <= v.lastLine() && !onALine; ++r)
            onALine = v.msg.rowData(r) == b.ItemID &&
                      v.msg.text(r, colBatchCode).trimmed().compare(b.Barcode, Qt::CaseInsensitive) == 0;
        if (!onALine)
            continue;
        // Without Replace the update touches an empty barcode alone, so one given to the item
        // since the offer is kept.
        if (b.Replace)
            db.exec(QStringLiteral("UPDATE tblItemMaster SET mfgBarcode = ? WHERE ItemID = ?"), {b.Barcode, b.ItemID});
        else
            db.exec(QStringLiteral("UPDATE tblItemMaster SET mfgBarcode = ? WHERE ItemID = ? AND COALESCE(mfgBarcode, '') = ''"),
                    {b.Barcode, b.ItemID});
    }
}

}  // namespace purchase

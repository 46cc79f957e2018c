/*
 * Turns the bytes of a scanner's count file into lines of a physical stock count. The text is
 * split into lines and fields, the readable counts are gathered, and the stock rows of their codes
 * are fetched in one read. Each count then becomes a grid row in a separate voucher, which is
 * sorted by item code and worked out by CountLines. Only after that does the finished grid replace
 * the caller's, so a refused file or a failed lookup changes nothing there. Counts left out along
 * the way collect in four lists, which feed the single message at the end.
 */
#include "stock/engine/PhysicalStockFiles.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/VoucherChecks.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/StockJournalStore.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace physical {

namespace {

// How much of a list of codes one message names: a file of a hundred thousand unknown codes, or
// of one endless line, is told in a few lines.
constexpr int kNamedAtMost = 10;
constexpr int kShownAtMost = 40;

// With 12 codes the first ten are written out, followed by " and 2 more". A code longer than 40
// characters is cut there and ends in three dots.
QString named(const QStringList& codes)
{
    QStringList shown;
    for (int i = 0; i < std::min<qsizetype>(codes.size(), kNamedAtMost); ++i)
        shown << (codes[i].size() > kShownAtMost ? codes[i].left(kShownAtMost) + QStringLiteral("...") : codes[i]);
    QString out = shown.join(QStringLiteral(", "));
    if (codes.size() > kNamedAtMost)
        out += QStringLiteral(" and %1 more").arg(codes.size() - kNamedAtMost);
    return out;
}

// A line's code with what the file held for its count.
QString asRead(const QString& code, const QString& field)
{
    return code.trimmed() + QStringLiteral(" \"") + field.trimmed() + QStringLiteral("\"");
}

// Blank lines inside the text stay in the result as lines without a TAB, since load skips them for
// Plain but stops at them for the other kinds. An empty text gives no lines.
QVector<CountFileLine> splitText(QString text)
{
    // CR LF has to go first: were the lone CR replaced before it, each CR LF would become two line
    // ends and a blank line would follow every count.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // The end of the last line is no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QVector<CountFileLine> out;
    out.reserve(lines.size());
    for (const QString& l : std::as_const(lines)) {
        CountFileLine c;
        const QStringList f = l.split(u'\t');
        c.hasTab = f.size() > 1;
        if (c.hasTab) {
            c.code = f[0];
            c.qtyText = f[1];
            c.mrpText = f.size() > 2 ? f[2] : QString();
            c.qtyNumber = fig::parse(c.qtyText, c.qty);
            c.mrpNumber = fig::parse(c.mrpText, c.mrp);
        }
        out << c;
    }
    return out;
}

// A stock row of a counted code, with its item.
struct Batch {
    qint64 ItemID = 0;
    QString ItemCode, ItemName, BatchCode, BatchUnique;
    double Prate = 0, Srate = 0, MRP = 0, Qty = 0, IPrate = 0, ISrate = 0, IMRP = 0;
    bool counted = false;  // the item is stock-kept (the view lists it)
    bool expiry = false;
    QDate ExpiryDate, MfgDate;
};

// Every stock row of the codes, by code (upper case), in the order the rows were made: one read
// whatever the number of codes, its rows read by position (a file may hold a hundred thousand).
QHash<QString, QVector<Batch>> batchesOf(sd::Db& db, const QStringList& codes)
{
    QHash<QString, QVector<Batch>> out;
    if (codes.isEmpty())
        return out;
    sd::Params p;
    const QString among = db.inTexts(QStringLiteral("s.BatchCode"), codes, p);
    // These names are column positions in the SELECT below, so a column added, removed or moved
    // there must be changed here in the same place.
    enum { ItemID, BatchCode, BatchUnique, Prate, Srate, MRP, Qty, Expiry, Mfg, ItemCode, ItemName, IPrate, ISrate, IMRP,
           BlnExpiry, ProductType };
    db.eachValues(QStringLiteral("SELECT s.ItemID, s.BatchCode, s.BatchUnique, s.Prate, s.Srate, s.MRP, s.Qty, s.ExpiryDateDt, "
                                 "s.MfgDateDt, i.ItemCode, i.ItemName, i.Prate, i.Srate, i.MRP, i.BlnExpiry, "
                                 "COALESCE(i.ProductTypeID, 0) FROM tblStock s JOIN tblItemMaster i ON i.ItemID = s.ItemID "
                                 "WHERE ") +
                      among + QStringLiteral(" ORDER BY s.StockID"),
                  p, [&out](const QSqlQuery& q) {
                      Batch b;
                      b.ItemID = q.value(ItemID).toLongLong();
                      b.ItemCode = q.value(ItemCode).toString();
                      b.ItemName = q.value(ItemName).toString();
                      b.BatchCode = q.value(BatchCode).toString();
                      b.BatchUnique = q.value(BatchUnique).toString();
                      b.Prate = q.value(Prate).toDouble();
                      b.Srate = q.value(Srate).toDouble();
                      b.MRP = q.value(MRP).toDouble();
                      b.Qty = q.value(Qty).toDouble();
                      b.IPrate = q.value(IPrate).toDouble();
                      b.ISrate = q.value(ISrate).toDouble();
                      b.IMRP = q.value(IMRP).toDouble();
                      // An item without a product type is read as type 0 and so counts as
                      // stock-kept.
                      b.counted = q.value(ProductType).toDouble() == 0;
                      b.expiry = q.value(BlnExpiry).toDouble() != 0;
                      b.ExpiryDate = sd::dateOf(q.value(Expiry));
                      b.MfgDate = sd::dateOf(q.value(Mfg));
                      // Keyed in upper case, so a lookup must fold its code the same way, as load
                      // does.
                      out[b.BatchCode.toUpper()].push_back(std::move(b));
                      return true;
                  });
    return out;
}

// What the view shows of an item's batches of a code now, whatever their MRP.
double codeQoh(const QVector<Batch>& batches, qint64 ItemID)
{
    // Adds up every stock row of the item under the code: two batches of 4 and 6 at different MRPs
    // give 10. Rows of another item that shares the code are left out.
    double q = 0;
    for (const Batch& b : batches)
        if (b.ItemID == ItemID && b.counted)
            q += b.Qty;
    return q;
}

// The order of the item codes: numbers first and ascending, then the rest without regard to
// case. Worked out once per row, not at each comparison of the sort.
struct CodeKey {
    bool number = false;
    double value = 0;
    QString folded;
    int row = 0;
};

CodeKey codeKey(const QString& code, int row)
{
    CodeKey k;
    k.number = fig::parse(code, k.value, false);
    k.folded = code.toCaseFolded();
    k.row = row;
    return k;
}

// Puts 9 before 10, which a text comparison would not, and both before A1. Two codes of equal
// numeric value are ordered by their folded text.
bool codeBefore(const CodeKey& a, const CodeKey& b)
{
    if (a.number != b.number)
        return a.number;
    if (a.number && a.value != b.value)
        return a.value < b.value;
    return a.folded < b.folded;
}
}  // namespace

QVector<CountFileLine> SplitCountFile(const QByteArray& bytes)
{
    return splitText(sd::textfile::decode(bytes));
}

QString CountFileQuestion(CountFileKind kind)
{
    const QString examples = QStringLiteral("\r\nN09987   12\r\nN04564   32\r\nN09534   5");
    if (kind == CountFileKind::Plain)
        return QStringLiteral("Do you want to load Item stock from a text file . Batch Code and Total Qty Seperated with Tab ") +
               examples;
    return QStringLiteral("Do you want to load Item stock from a text file . Batch Code and Total Qty MRP (incase of multi "
                          "MRP enabled) Seperated with Tab ") +
           examples;
}

bool CountFiles::Load(CountFileKind kind, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        sd::MsgBox(QStringLiteral("The file ") + path + QStringLiteral(" could not be read: ") + f.errorString(),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    return load(kind, f.readAll(), path);
}

bool CountFiles::Load(CountFileKind kind, const QByteArray& bytes)
{
    return load(kind, bytes, QString());
}

// Both public Load overloads end here. The order matters: merging comes before the ceiling check,
// the lookup before any row is built, and the sort before the lines are worked out.
bool CountFiles::load(CountFileKind kind, const QByteArray& bytes, const QString& name)
{
    // Emptied before the first check that can fail, so a file refused as binary does not leave the
    // names of an earlier load behind.
    unknown.clear();
    notPositive.clear();
    notNumbers.clear();
    tooLarge.clear();
    const QString text = sd::textfile::decode(bytes);
    if (sd::textfile::holdsBinary(text)) {
        sd::MsgBox(QStringLiteral("The file ") + (name.isEmpty() ? QString() : name + u' ') +
                       QStringLiteral("holds binary data, not counts. Nothing was loaded."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    const QVector<CountFileLine> file = splitText(text);
    struct Count {
        QString code;
        double qty = 0, mrp = 0;
    };
    QVector<Count> counts;
    if (kind == CountFileKind::Plain) {
        // Plain counts are not merged here: repeated codes become rows of their own and
        // summariseItems joins them later. Lines without a TAB are passed over.
        for (const CountFileLine& l : file) {
            if (!l.hasTab)
                continue;
            if (!l.qtyNumber)
                notNumbers << asRead(l.code, l.qtyText);
            else
                counts.push_back({l.code, l.qty, l.mrp});
        }
    } else {
        // Merged by code and MRP before the lookup: the first line carries the total.
        QHash<QString, int> at;
        for (const CountFileLine& l : file) {
            const QString code = l.code.trimmed();
            // For K and V2 the first line without a TAB or with a blank code ends the list, and
            // what follows it is not read.
            if (!l.hasTab || code.isEmpty())
                break;
            if (!l.qtyNumber || !l.mrpNumber) {
                // The quantity is named if it is the field that failed, otherwise the MRP.
                notNumbers << asRead(code, l.qtyNumber ? l.mrpText : l.qtyText);
                continue;
            }
            // Lines "n1, 5, 100" and "N1, 3, 100" share a key and become one count of 8, while
            // "N1, 2, 120" stays apart. The separator keeps code A1 with MRP 20 from meeting code
            // A with MRP 120.
            const QString key = code.toUpper() + u'\x1f' + fig::text(l.mrp);
            if (const auto it = at.constFind(key); it != at.constEnd()) {
                counts[it.value()].qty += l.qty;
                continue;
            }
            at.insert(key, int(counts.size()));
            counts.push_back({code, l.qty, l.mrp});
        }
    }
    // A count no voucher line may carry (merged ones included) is not loaded.
    {
        QVector<Count> within;
        within.reserve(counts.size());
        // The absolute value is tested, so a large negative count is refused too. Two merged lines
        // that are each within the ceiling are refused together when their sum passes it.
        for (Count& c : counts)
            if (std::fabs(c.qty) <= mdlMain::kMaxVoucherAmount)
                within.push_back(std::move(c));
            else
                tooLarge << c.code.trimmed() + QStringLiteral(" (") + fig::text(c.qty) + u')';
        counts = std::move(within);
    }
    QStringList codes;
    {
        // Each code is asked for once, whatever its case and however many counts carry it; the
        // first spelling met is the one sent.
        QSet<QString> seen;
        for (const Count& c : std::as_const(counts))
            if (!seen.contains(c.code.toUpper())) {
                seen.insert(c.code.toUpper());
                codes << c.code;
            }
    }
    QHash<QString, QVector<Batch>> batches;
    try {
        batches = batchesOf(db_, codes);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }

    // The rows are made apart and take the grid's place at the end.
    CountVoucher built;
    voucher::ItemGrid& g = built.msg;
    built.VchDate = v_.VchDate;
    // Plain starts from a copy of the present grid and adds to it. K and V2 start from a new grid
    // and take over only the column widths.
    if (kind == CountFileKind::Plain) {
        g = v_.msg;
    } else {
        for (int c = 0; c < kCols; ++c)
            g.setWidth(c, v_.msg.width(c));
    }
    const bool multi = AppState.gblnMultiBatchRates;
    // The last row is the empty entry row, so the first new line is written there.
    const int firstNew = g.rows() - 1;
    for (const Count& c : std::as_const(counts)) {
        const auto found = batches.constFind(c.code.toUpper());
        if (found == batches.constEnd() || found->isEmpty()) {
            unknown << c.code;
            continue;
        }
        const QVector<Batch>& all = *found;
        // Without several rates per batch, or for Plain, the earliest stock row of the code is
        // used. Otherwise the highest MRP wins, the earlier row on a tie, and V2 then prefers the
        // row with the line's own MRP. With rows at 100 and 120 and a line at 100, K takes 120 and
        // V2 takes 100; a V2 line at 110 matches neither and stays with 120.
        const Batch* b = &all.first();
        if (multi && kind != CountFileKind::Plain) {
            const Batch* highest = &all.first();
            for (const Batch& x : all)
                if (x.MRP > highest->MRP)
                    highest = &x;
            b = highest;
            if (kind == CountFileKind::V2)
                for (const Batch& x : all)
                    if (std::abs(x.MRP - c.mrp) < 0.005) {
                        b = &x;
                        break;
                    }
        }
        const int r = g.rows() - 1;
        g.setRowData(r, b->ItemID);
        g.setText(r, pcItemCode, b->ItemCode);
        g.setText(r, pcItemName, b->ItemName);
        g.setText(r, pcBatch, c.code);
        g.setText(r, pcBatchHidden, mdlStock::GetBatchCode(b->BatchCode));
        g.setText(r, pcExpiryFlag, b->expiry ? QStringLiteral("1") : QStringLiteral("0"));
        // Only K under several rates per batch takes its rates from the stock row. Plain and V2
        // take purchase and sales rate from the item master, and V2 under that setting shows the
        // MRP from the file.
        const bool batchRates = multi && kind == CountFileKind::K;
        g.setText(r, pcPRate, fig::amount(batchRates ? b->Prate : b->IPrate));
        g.setText(r, pcSRate, fig::amount(batchRates ? b->Srate : b->ISrate));
        double mrp = batchRates ? b->MRP : b->IMRP;
        if (multi && kind == CountFileKind::V2)
            mrp = c.mrp;
        g.setText(r, pcMRP, fig::amount(mrp));
        double qoh = codeQoh(all, b->ItemID);
        if (multi && kind != CountFileKind::Plain) {
            // The batch the line posts to: its key as the posting builds it, with the batch's expiry.
            g.setText(r, pcExpiry, GridDate(b->ExpiryDate));
            g.setText(r, pcMfgDate, GridDate(b->MfgDate));
            g.setText(r, pcExpiryKept, stock::store::LineDateText(b->ExpiryDate));
            const QString key = mdlStock::BuildBatchUnique(mdlStock::GetBatchCode(b->BatchCode), mrp, b->expiry,
                                                           LineExpiry(g, r));
            // The total over the code gives way to the quantity of the one batch with this key. If
            // no stock row has the key, the book stays 0 and the whole count becomes the
            // difference.
            qoh = 0;
            for (const Batch& x : all)
                if (x.ItemID == b->ItemID && x.BatchUnique.compare(key, Qt::CaseInsensitive) == 0)
                    qoh = x.Qty;
        }
        g.setText(r, pcQOH, fig::qty(qoh));
        g.setText(r, pcActual, fig::qty(c.qty));
        // Such a line is named in the message but still goes into the grid.
        if (c.qty <= 0)
            notPositive << c.code;
        g.addRow();
    }

    // Sorted by item code; the file's order kept among equals.
    {
        // Plain sorts the lines that were already in the grid together with the new ones.
        const int from = kind == CountFileKind::Plain ? 1 : firstNew;
        std::vector<CodeKey> keys;
        keys.reserve(std::max(0, g.rows() - 1 - from));
        for (int r = from; r < g.rows() - 1; ++r)
            keys.push_back(codeKey(g.text(r, pcItemCode), r));
        std::stable_sort(keys.begin(), keys.end(), codeBefore);
        // Rows are read from g and written to the copy. Moving them within one grid would
        // overwrite rows that are still to be read.
        voucher::ItemGrid sorted = g;
        for (int i = 0; i < int(keys.size()); ++i) {
            if (keys[i].row == from + i)
                continue;
            for (int c = 0; c < kCols; ++c)
                sorted.setText(from + i, c, g.text(keys[i].row, c));
            sorted.setRowData(from + i, g.rowData(keys[i].row));
        }
        g = std::move(sorted);
    }
    CountLines lines(db_, built);
    // summariseItems recounts the lines itself after merging; the other kinds were merged before
    // the lookup and need only the recount and the totals.
    if (kind == CountFileKind::Plain) {
        lines.summariseItems();
    } else {
        for (int r = 1; r <= built.lastLine(); ++r)
            lines.Recount(r);
        lines.CalculateAmount();
    }
    // The first change to the caller's voucher, and only its grid is replaced.
    v_.msg = std::move(g);

    QStringList told;
    if (!unknown.isEmpty())
        told << QStringLiteral("No stock is kept under these batch codes; they were not loaded: ") + named(unknown);
    if (!notNumbers.isEmpty())
        told << QStringLiteral("These counts are not plain numbers; they were not loaded: ") + named(notNumbers);
    if (!tooLarge.isEmpty())
        told << QStringLiteral("These counts are too large; they were not loaded: ") + named(tooLarge) +
                    QStringLiteral(". ") + mdlMain::AmountLimitText();
    if (!notPositive.isEmpty())
        told << QStringLiteral("These batch codes were counted at 0 or less: ") + named(notPositive);
    if (!told.isEmpty())
        sd::MsgBox(told.join(QStringLiteral("\r\n")), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    // True even when every count was left out; for K and V2 the grid is then empty.
    return true;
}

}  // namespace physical

#include "stock/engine/PhysicalStockFiles.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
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

// A field's number by its leading part: blanks, a sign, digits and a decimal point; 0 without digits.
double leading(const QString& field)
{
    const QString t = field.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool point = false, digits = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit())
            digits = true;
        else if (t[i] == u'.' && !point)
            point = true;
        else
            break;
    }
    return digits ? fig::value(t.left(i)) : 0;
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

// Every stock row of the codes, by code (upper case), in the order the rows were made.
QHash<QString, QVector<Batch>> batchesOf(sd::Db& db, const QStringList& codes)
{
    QHash<QString, QVector<Batch>> out;
    constexpr int kChunk = 500;
    for (int at = 0; at < codes.size(); at += kChunk) {
        sd::Params p;
        QStringList marks;
        for (int i = at; i < std::min<int>(codes.size(), at + kChunk); ++i) {
            marks << QStringLiteral("?");
            p << codes[i];
        }
        const auto rows = db.rows(QStringLiteral("SELECT s.ItemID, s.BatchCode, s.BatchUnique, s.Prate, s.Srate, s.MRP, s.Qty, "
                                                 "s.ExpiryDateDt, s.MfgDateDt, i.ItemCode, i.ItemName, i.Prate AS IPrate, "
                                                 "i.Srate AS ISrate, i.MRP AS IMRP, i.BlnExpiry, COALESCE(i.ProductTypeID, 0) "
                                                 "AS PT FROM tblStock s JOIN tblItemMaster i ON i.ItemID = s.ItemID WHERE "
                                                 "s.BatchCode IN (") +
                                      marks.join(u',') + QStringLiteral(") ORDER BY s.StockID"),
                                  p);
        for (const sd::Row& r : rows) {
            Batch b;
            b.ItemID = r.id(QStringLiteral("ItemID"));
            b.ItemCode = r.text(QStringLiteral("ItemCode"));
            b.ItemName = r.text(QStringLiteral("ItemName"));
            b.BatchCode = r.text(QStringLiteral("BatchCode"));
            b.BatchUnique = r.text(QStringLiteral("BatchUnique"));
            b.Prate = r.num(QStringLiteral("Prate"));
            b.Srate = r.num(QStringLiteral("Srate"));
            b.MRP = r.num(QStringLiteral("MRP"));
            b.Qty = r.num(QStringLiteral("Qty"));
            b.IPrate = r.num(QStringLiteral("IPrate"));
            b.ISrate = r.num(QStringLiteral("ISrate"));
            b.IMRP = r.num(QStringLiteral("IMRP"));
            b.counted = r.num(QStringLiteral("PT")) == 0;
            b.expiry = r.num(QStringLiteral("BlnExpiry")) != 0;
            b.ExpiryDate = r.date(QStringLiteral("ExpiryDateDt"));
            b.MfgDate = r.date(QStringLiteral("MfgDateDt"));
            out[b.BatchCode.toUpper()].push_back(b);
        }
    }
    return out;
}

// What the view shows of an item's batches of a code now, whatever their MRP.
double codeQoh(const QVector<Batch>& batches, qint64 ItemID)
{
    double q = 0;
    for (const Batch& b : batches)
        if (b.ItemID == ItemID && b.counted)
            q += b.Qty;
    return q;
}

bool codeBefore(const QString& a, const QString& b)
{
    double x = 0, y = 0;
    const bool na = fig::parse(a, x, false), nb = fig::parse(b, y, false);
    if (na != nb)
        return na;
    if (na && x != y)
        return x < y;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}
}  // namespace

QVector<CountFileLine> SplitCountFile(const QByteArray& bytes)
{
    QString text = sd::textfile::decode(bytes);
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
            c.qty = leading(f[1]);
            c.mrp = f.size() > 2 ? leading(f[2]) : 0;
        }
        out << c;
    }
    return out;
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
    return Load(kind, f.readAll());
}

bool CountFiles::Load(CountFileKind kind, const QByteArray& bytes)
{
    unknown.clear();
    notPositive.clear();
    const QVector<CountFileLine> file = SplitCountFile(bytes);
    struct Count {
        QString code;
        double qty = 0, mrp = 0;
    };
    QVector<Count> counts;
    if (kind == CountFileKind::Plain) {
        for (const CountFileLine& l : file)
            if (l.hasTab)
                counts.push_back({l.code, l.qty, l.mrp});
    } else {
        // Merged by code and MRP before the lookup: the first line carries the total.
        QHash<QString, int> at;
        for (const CountFileLine& l : file) {
            const QString code = l.code.trimmed();
            if (!l.hasTab || code.isEmpty())
                break;
            const QString key = code.toUpper() + u'\x1f' + fig::text(l.mrp);
            if (const auto it = at.constFind(key); it != at.constEnd()) {
                counts[it.value()].qty += l.qty;
                continue;
            }
            at.insert(key, int(counts.size()));
            counts.push_back({code, l.qty, l.mrp});
        }
    }
    QStringList codes;
    {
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
    if (kind == CountFileKind::Plain) {
        g = v_.msg;
    } else {
        for (int c = 0; c < kCols; ++c)
            g.setWidth(c, v_.msg.width(c));
    }
    const bool multi = AppState.gblnMultiBatchRates;
    const int firstNew = g.rows() - 1;
    for (const Count& c : std::as_const(counts)) {
        const auto found = batches.constFind(c.code.toUpper());
        if (found == batches.constEnd() || found->isEmpty()) {
            unknown << c.code;
            continue;
        }
        const QVector<Batch>& all = *found;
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
            qoh = 0;
            for (const Batch& x : all)
                if (x.ItemID == b->ItemID && x.BatchUnique.compare(key, Qt::CaseInsensitive) == 0)
                    qoh = x.Qty;
        }
        g.setText(r, pcQOH, fig::qty(qoh));
        g.setText(r, pcActual, fig::qty(c.qty));
        if (c.qty <= 0)
            notPositive << c.code;
        g.addRow();
    }

    // Sorted by item code, numbers first and ascending; the file's order kept among equals.
    {
        struct Line {
            QStringList cells;
            qint64 id;
        };
        QVector<Line> lines;
        const int from = kind == CountFileKind::Plain ? 1 : firstNew;
        for (int r = from; r < g.rows() - 1; ++r) {
            QStringList cells;
            for (int c = 0; c < kCols; ++c)
                cells << g.text(r, c);
            lines.push_back({cells, g.rowData(r)});
        }
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
            return codeBefore(a.cells[pcItemCode], b.cells[pcItemCode]);
        });
        for (int i = 0; i < lines.size(); ++i) {
            const int r = from + i;
            for (int c = 0; c < kCols; ++c)
                g.setText(r, c, lines[i].cells[c]);
            g.setRowData(r, lines[i].id);
        }
    }
    CountLines lines(db_, built);
    if (kind == CountFileKind::Plain) {
        lines.summariseItems();
    } else {
        for (int r = 1; r <= built.lastLine(); ++r)
            lines.Recount(r);
        lines.CalculateAmount();
    }
    v_.msg = std::move(g);

    if (!unknown.isEmpty() || !notPositive.isEmpty()) {
        QString text;
        if (!unknown.isEmpty())
            text += QStringLiteral("No stock is kept under these batch codes; they were not loaded: ") +
                    unknown.join(QStringLiteral(", "));
        if (!notPositive.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                    QStringLiteral("These batch codes were counted at 0 or less: ") + notPositive.join(QStringLiteral(", "));
        sd::MsgBox(text, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    return true;
}

}  // namespace physical

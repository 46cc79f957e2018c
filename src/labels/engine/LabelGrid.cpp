/*
 * Turns purchase bills, stock journal vouchers and batch codes typed by hand into a grid of
 * strings, and that grid into the parallel lists of the label record. The fill functions reset a
 * grid, write each database line into its last, empty row and append a new one, so row 0 stays the
 * headings. EnterCode and TakeRate change one row of an existing grid. ExpandLabels repeats each
 * row number by its print count, and FillLabelRecord copies the cells of those rows. Columns 0 to
 * 9 mean the same in both layouts; from column 10 they differ, so the caller must say which window
 * the grid belongs to.
 */
#include "labels/engine/LabelGrid.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/reports/RateCode.h"

#include <QLocale>
#include <cmath>

namespace labels {

namespace {

// A whole number as the program writes it.
QString whole(double v) { return mdlMain::NumberText(v); }

// The C locale keeps month names in English whatever the system's language; an invalid date gives
// an empty cell.
QString shortDate(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, mdlMain::ShortDateFormat()) : QString(); }

// Blanks and letter case are ignored, so " mtr " counts as metres too.
bool isMetre(const QString& unit) { return unit.trimmed().toUpper() == u"MTR"; }

QString headingOf(QString part)
{
    // Trimmed before the test so a mark behind leading blanks is found, and again afterwards for
    // blanks behind the mark: " < Qty " becomes "Qty". One mark at most is dropped.
    part = part.trimmed();
    if (part.startsWith(u'<') || part.startsWith(u'>') || part.startsWith(u'^'))
        part.remove(0, 1);
    return part.trimmed();
}

// The numeric value of a cell: nothing for a blank or a text that is not a number.
std::optional<double> cellNumber(const QString& text)
{
    // A blank is told apart from a zero here; ExpandLabels relies on the empty result to pass over
    // unfilled rows.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return fig::parse(text.trimmed());
}

}  // namespace

QString BuiltInHeadings()
{
    return QStringLiteral("<Sl No  |<BatchCode    |<ItemName                                 | Qty     | Labels  | MRP     |SRate");
}

QString BarCodeHeadings()
{
    // The order must follow BarCodeColumn, because reset pairs headings with columns by position
    // alone: "Crate" is the twentieth part and lands on colCRate, 19.
    return QStringLiteral("<SlNo |<BatchCode  |<ItemName |<Qty|<PrintQty|<MRP|<Srate|<ItemCode|<Prate|<Manufacturer|<Unit|"
                          "<Brand|<Color|<Material|VchDate|CommCode|SchNo|Party|Description|Crate");
}

void LabelGrid::reset(int columnCount, const QString& format)
{
    // Set before addRow runs, which sizes its new row by this number.
    columns = columnCount;
    rows.clear();
    QStringList head;
    const QStringList parts = format.split(u'|');
    // Columns beyond the format's parts get an empty heading and surplus parts are dropped. With
    // 14 columns and the seven built-in headings, columns 7 to 13 stay without one.
    for (int c = 0; c < columns; ++c)
        head << (c < parts.size() ? headingOf(parts[c]) : QString());
    rows.push_back(head);
    addRow();
}

void LabelGrid::addRow()
{
    // The row gets its full width at once, since the fill functions index its cells directly and
    // do not go through setCell.
    QStringList empty;
    empty.reserve(columns);
    for (int c = 0; c < columns; ++c)
        empty << QString();
    rows.push_back(empty);
}

void LabelGrid::widen(int columnCount)
{
    // A grid is never narrowed, so asking for 20 columns leaves a 23-column grid and its last
    // three cells alone.
    if (columnCount <= columns)
        return;
    // The heading row is padded as well, which keeps every row as long as the column count.
    for (QStringList& r : rows)
        while (r.size() < columnCount)
            r << QString();
    columns = columnCount;
}

QString LabelGrid::cell(int row, int col) const
{
    // A position outside the grid reads as empty text; row 0 gives the heading.
    if (row < 0 || row >= rows.size() || col < 0)
        return QString();
    return rows[row].value(col);
}

void LabelGrid::setCell(int row, int col, const QString& text)
{
    // A write beyond the last column is dropped without notice, so a caller that needs more
    // columns must call widen first.
    if (row < 0 || col < 0 || col >= columns)
        return;
    // Missing rows are made up to the one asked for: writing to row 5 of a grid with 3 rows adds
    // rows 3, 4 and 5.
    while (rows.size() <= row)
        addRow();
    rows[row][col] = text;
}

LabelGrid EmptyGrid()
{
    LabelGrid g;
    // reset already leaves one empty row, so the addRow after it gives the second: three rows with
    // the headings.
    g.reset(7, BuiltInHeadings());
    g.addRow();
    return g;
}

QVector<BillEntry> ReadBillList(sd::Db& db, BillList kind)
{
    QString sql = QStringLiteral("SELECT InvID, InvNo FROM tblPurchase");
    // A NULL VchType satisfies neither comparison in SQL, so such a voucher appears in the full
    // list alone. InvID settles the order of vouchers with the same date.
    if (kind == BillList::Purchases)
        sql += QStringLiteral(" WHERE VchType <> 'Repacking' ORDER BY InvDate, InvID");
    else if (kind == BillList::Repacking)
        sql += QStringLiteral(" WHERE VchType = 'Repacking' ORDER BY InvDate, InvID");
    else
        sql += QStringLiteral(" ORDER BY InvDate DESC, InvID DESC");
    // The id 0 of this first entry fails the "above 0" test of the fill functions, so choosing it
    // yields a grid without lines.
    QVector<BillEntry> out{{0, kind == BillList::Repacking ? QStringLiteral("<None>") : QStringLiteral("None")}};
    for (const sd::Row& r : db.rows(sql))
        out.push_back({r.id(QStringLiteral("InvID")), r.text(QStringLiteral("InvNo"))});
    return out;
}

QString LabelCount(double qty, const QString& unit, bool fromBill)
{
    // Exactly 1 metre takes the path below and so keeps its one label.
    if (isMetre(unit) && qty > 1) {
        // Half the quantity as the quantity format shows it, then to the even neighbour.
        const double half = fig::value(fig::qty(qty / 2));
        // nearbyint goes to the even neighbour under the default rounding mode: a half of 2.5
        // gives 2, and 3.5 gives 4.
        return whole(std::nearbyint(half));
    }
    // A bill's count is rounded half away from zero, 2.5 to 3. A quantity from the stock view
    // keeps its fraction in the cell, and ExpandLabels later rounds that 2.5 to 2.
    return fromBill ? whole(std::round(qty)) : mdlMain::NumberText(qty);
}

namespace {

// The dates of a line as the short date; a text the stock journal keeps that reads as no date
// stays as it is.
QString lineDate(const sd::Row& r, const QString& col)
{
    // Nulls leave here, so the text returned below is one the row really holds.
    if (r.isNull(col))
        return QString();
    const QDate d = r.date(col);
    return d.isValid() ? shortDate(d) : r.text(col);
}

// One bill line into the last row of a barcode window grid, then a new empty row.
void addBarCodeLine(LabelGrid& g, const sd::Row& r, int slNo, double qty)
{
    // The last row must still be empty on entry; reset and the addRow at the end of each call see
    // to that.
    const int row = g.rowCount() - 1;
    const QString unit = r.text(QStringLiteral("Unit"));
    // This reference points into rows, which addRow may reallocate, so it must not be used after
    // the addRow below.
    QStringList& c = g.rows[row];
    c[colSlNo] = QString::number(slNo);
    c[colBatchCode] = r.text(QStringLiteral("BatchCode"));
    c[colItemName] = r.text(QStringLiteral("ItemName"));
    c[colQty] = fig::qty(qty);
    c[colPrintQty] = LabelCount(qty, unit, true);
    c[colMRP] = fig::amount(r.num(QStringLiteral("MRP")));
    c[colSRate] = mdlMain::NumberText(r.num(QStringLiteral("Srate")));
    c[colItemCode] = r.text(QStringLiteral("ItemCode"));
    c[colPRate] = mdlMain::NumberText(r.num(QStringLiteral("Prate")));
    c[colMnf] = r.text(QStringLiteral("Manufacturer"));
    c[colUnit] = unit;
    // The brand, color and material cells between the unit and this date stay empty, as neither
    // query reads them.
    c[colVchDate] = shortDate(r.date(QStringLiteral("VchDate")));
    c[colCommCode] = r.text(QStringLiteral("CommCode"));
    c[colSchNo] = r.text(QStringLiteral("ScheduleNo"));
    c[colParty] = r.text(QStringLiteral("Party"));
    c[colDescription] = r.text(QStringLiteral("Description"));
    // A stock journal's lines keep no cost rate.
    const QString cost = QStringLiteral("CostRate");
    // has is asked first because the stock journal's query selects no such column; a null rate on
    // a purchase line leaves the cell empty too.
    c[colCRate] = !r.has(cost) || r.isNull(cost) ? QString() : mdlMain::NumberText(r.num(cost));
    c[colMfgDate] = lineDate(r, QStringLiteral("MfgDate"));
    c[colExpiryDate] = lineDate(r, QStringLiteral("ExpiryDate"));
    c[colPartyCode] = r.text(QStringLiteral("PartyCode"));
    g.addRow();
}

}  // namespace

namespace {

// The barcode window's grid of a voucher's lines read by sql, each counted from qtyOf.
LabelGrid fillBarCodeGrid(sd::Db& db, qint64 id, const QString& sql, double (*qtyOf)(const sd::Row&))
{
    LabelGrid g;
    g.reset(kBarCodeColumns, BarCodeHeadings());
    // Without an id the database is not asked and the grid holds headings and empty rows only.
    if (id > 0) {
        int n = 0;
        // The id is the one value bound, so a query passed in must have exactly one placeholder.
        for (const sd::Row& r : db.rows(sql, {id}))
            addBarCodeLine(g, r, ++n, qtyOf(r));
    }
    // Together with the row left by the last line this makes two empty rows at the end: three
    // lines give 1 + 3 + 2 = 6 rows.
    g.addRow();
    return g;
}

}  // namespace

LabelGrid FillFromPurchase(sd::Db& db, qint64 invId)
{
    // The ledger is joined with LEFT JOIN so that a bill without one keeps its lines, with no
    // party code; a line whose item is not in the item master drops out.
    return fillBarCodeGrid(
        db, invId,
        QStringLiteral("SELECT SI.BatchCode, I.ItemName, SI.Qty, SI.MRP, SI.Srate, I.ItemCode, SI.Prate, I.Manufacturer, "
                       "I.Unit, P.InvDate AS VchDate, I.CommCode, I.ScheduleNo, P.Party, I.Description, SI.CostRate, "
                       "SI.MfgDate, SI.ExpiryDate, L.LAliasName AS PartyCode "
                       "FROM tblPurchaseItem SI INNER JOIN tblItemMaster I ON I.ItemID = SI.ItemID "
                       "INNER JOIN tblPurchase P ON P.InvID = SI.InvID LEFT JOIN tblLedger L ON L.LID = P.LedgerID "
                       "WHERE SI.InvID = ? ORDER BY SI.SLNO"),
        [](const sd::Row& r) { return r.num(QStringLiteral("Qty")); });
}

LabelGrid FillFromStockJournal(sd::Db& db, qint64 vchId)
{
    // The column names, with Party and PartyCode as aliases, must match those of the purchase
    // query, because addBarCodeLine reads both. In and out are added, so a line with 0 in and 5
    // out counts 5.
    return fillBarCodeGrid(
        db, vchId,
        QStringLiteral("SELECT D.BatchCode, I.ItemName, D.QtyIN, D.QtyOut, D.MRP, D.Srate, I.ItemCode, D.Prate, "
                       "I.Manufacturer, I.Unit, J.VchDate, I.CommCode, I.ScheduleNo, L.LName AS Party, I.Description, "
                       "D.MfgDate, D.ExpiryDate, L.LAliasName AS PartyCode "
                       "FROM tblStockJournalDetail D INNER JOIN tblItemMaster I ON I.ItemID = D.ItemID "
                       "INNER JOIN tblStockJournal J ON J.VchID = D.VchID LEFT JOIN tblLedger L ON L.LID = J.LedgerID "
                       "WHERE D.VchID = ? ORDER BY D.SlNo, D.ID"),
        [](const sd::Row& r) { return r.num(QStringLiteral("QtyIN")) + r.num(QStringLiteral("QtyOut")); });
}

LabelGrid FillForLabelPrinting(sd::Db& db, qint64 invId, bool repacking)
{
    LabelGrid g;
    g.reset(kLabelPrintingColumns, BuiltInHeadings());
    if (invId > 0) {
        // For repacking only lines with StockID 0 are read; the placeholder stays the only one in
        // either form.
        const auto rows = db.rows(
            QStringLiteral("SELECT SI.BatchCode, I.ItemName, SI.Qty, SI.FreeQty, SI.MRP, SI.Srate, I.ItemCode, SI.Prate, "
                           "I.Manufacturer, SI.SerialNos, I.Unit, I.BlnExpiry, SI.MfgDate, SI.ExpiryDate "
                           "FROM tblPurchaseItem SI INNER JOIN tblItemMaster I ON I.ItemID = SI.ItemID WHERE SI.InvID = ?") +
                (repacking ? QStringLiteral(" AND SI.StockID = 0") : QString()) + QStringLiteral(" ORDER BY SI.SLNO"),
            {invId});
        // Read once, so every line of the grid gets the same day even if midnight passes
        // meanwhile.
        const QDate today = QDate::currentDate();
        int n = 0;
        for (const sd::Row& r : rows) {
            // Fetched anew for each line, since the addRow that ends the previous turn can move
            // the rows.
            QStringList& c = g.rows[g.rowCount() - 1];
            const double qty = r.num(QStringLiteral("Qty"));
            // One text serves both the rate cell and its code, so the two cannot differ in
            // rounding.
            const QString prate = mdlMain::NumberText(r.num(QStringLiteral("Prate")));
            c[colSlNo] = QString::number(++n);
            c[colBatchCode] = r.text(QStringLiteral("BatchCode"));
            c[colItemName] = r.text(QStringLiteral("ItemName"));
            c[colQty] = fig::qty(qty + r.num(QStringLiteral("FreeQty")));
            // Free goods are left out of the count: 10 pieces with 2 free show 12 in Qty but print
            // 10 labels.
            c[colPrintQty] = LabelCount(qty, r.text(QStringLiteral("Unit")), true);
            c[colMRP] = fig::amount(r.num(QStringLiteral("MRP")));
            c[colSRate] = mdlMain::NumberText(r.num(QStringLiteral("Srate")));
            c[lpItemCode] = r.text(QStringLiteral("ItemCode"));
            c[lpPRate] = prate;
            c[lpMnf] = r.text(QStringLiteral("Manufacturer"));
            c[lpSerialNos] = r.text(QStringLiteral("SerialNos"));
            c[lpPRateCode] = mdlReports::GetPrateCode(prate);
            // Without the expiry flag both date cells stay empty. With it both are filled: a
            // missing expiry date becomes a fixed text, a missing manufacturing date today's.
            if (r.num(QStringLiteral("BlnExpiry")) != 0) {
                const QDate exp = r.date(QStringLiteral("ExpiryDate"));
                const QDate mfg = r.date(QStringLiteral("MfgDate"));
                c[lpExpiryDate] = exp.isValid() ? shortDate(exp) : QStringLiteral("1/jan/2025");
                c[lpMfgDate] = shortDate(mfg.isValid() ? mfg : today);
            }
            g.addRow();
        }
    }
    g.addRow();
    return g;
}

CodeEntry EnterCode(sd::Db& db, LabelGrid& g, int row, const QString& code, bool barCodeWindow)
{
    CodeEntry out;
    // Row 0 holds the headings and must not be overwritten by a code.
    if (!AppState.gblnBatchCode || row < 1)
        return out;
    // Clears from the code or from the item name up to MRP; the cells from SRate on keep their
    // text.
    auto clearRow = [&g, row](bool withCode) {
        for (int c = withCode ? colBatchCode : colItemName; c <= colMRP; ++c)
            g.setCell(row, c, QString());
    };
    // An emptied code box empties the row and looks nothing up.
    if (code.trimmed().isEmpty()) {
        clearRow(true);
        return out;
    }
    // The cell keeps the code as typed, while the lookup below uses it without outer blanks.
    g.setCell(row, colBatchCode, code);
    const auto stock = db.rows(QStringLiteral("SELECT ItemID, ItemName, QOH, MRP, Srate, ItemCode, Prate, Unit, CRate "
                                              "FROM vwStockQty WHERE BatchCode = ? ORDER BY StockID"),
                               {code.trimmed()});
    if (stock.empty()) {
        // An unknown code stays visible in its cell; the emptied print count means the row prints
        // nothing.
        clearRow(false);
        return out;
    }
    // In the barcode window each stock row overwrites the one before, so the highest StockID's
    // values remain, while the rates of all of them are collected for the list.
    for (const sd::Row& s : stock) {
        if (!barCodeWindow && out.found)
            break;  // "Label Printing" takes the first stock row alone
        const double qoh = s.num(QStringLiteral("QOH"));
        const QString unit = s.text(QStringLiteral("Unit"));
        g.setCell(row, colItemName, s.text(QStringLiteral("ItemName")));
        g.setCell(row, colQty, mdlMain::NumberText(qoh));
        g.setCell(row, colPrintQty, LabelCount(qoh, unit, false));
        g.setCell(row, colMRP, fig::amount(s.num(QStringLiteral("MRP"))));
        out.found = true;
        if (!barCodeWindow) {
            g.setCell(row, colSRate, fig::amount(s.num(QStringLiteral("Srate"))));
            continue;
        }
        // A grid from EmptyGrid has seven columns, and setCell would drop everything from
        // colItemCode on. Twenty columns reach past colSchNo, 16, the last one written here.
        g.widen(20);
        g.setCell(row, colSRate, mdlMain::NumberText(s.num(QStringLiteral("Srate"))));
        g.setCell(row, colItemCode, s.text(QStringLiteral("ItemCode")));
        g.setCell(row, colPRate, mdlMain::NumberText(s.num(QStringLiteral("Prate"))));
        g.setCell(row, colUnit, unit);
        // Filled for the barcode window alone, so offerRates cannot be true for "Label Printing".
        out.rates.push_back({s.num(QStringLiteral("Srate")), s.num(QStringLiteral("MRP")), s.num(QStringLiteral("CRate")),
                             s.id(QStringLiteral("ItemID"))});
        // The item master's texts replace those of the stock view; if the item is not there, the
        // view's stay. The print count is already set by then, from the view's unit.
        if (const auto item = db.first(QStringLiteral("SELECT ItemName, ItemCode, Manufacturer, Unit, CommCode, ScheduleNo "
                                                      "FROM tblItemMaster WHERE ItemID = ?"),
                                       {s.id(QStringLiteral("ItemID"))})) {
            g.setCell(row, colItemName, item->text(QStringLiteral("ItemName")));
            g.setCell(row, colItemCode, item->text(QStringLiteral("ItemCode")));
            g.setCell(row, colMnf, item->text(QStringLiteral("Manufacturer")));
            g.setCell(row, colUnit, item->text(QStringLiteral("Unit")));
            g.setCell(row, colCommCode, item->text(QStringLiteral("CommCode")));
            g.setCell(row, colSchNo, item->text(QStringLiteral("ScheduleNo")));
        }
    }
    return out;
}

void TakeRate(LabelGrid& g, int row, const RateChoice& rate)
{
    // Needed for colPRate, column 8, which a seven-column grid does not have.
    g.widen(20);
    g.setCell(row, colSRate, mdlMain::NumberText(rate.srate));
    g.setCell(row, colMRP, fig::amount(rate.mrp));
    // The cost rate replaces the purchase rate that EnterCode wrote into this cell; quantity and
    // print count stay as they are.
    g.setCell(row, colPRate, mdlMain::NumberText(rate.crate));
}

QVector<int> ExpandLabels(const LabelGrid& g, bool withQtyOnly)
{
    QVector<int> out;
    for (int r = 1; r < g.rowCount(); ++r) {
        const auto count = cellNumber(g.cell(r, colPrintQty));
        if (!count)
            continue;
        // Rounding comes before the test, so a count of 0.5 becomes 0 and prints nothing, while
        // 1.5 gives 2.
        const double n = std::nearbyint(*count);
        if (n <= 0)
            continue;
        // A blank or non-numeric Qty counts as 0 here and is skipped as well.
        if (withQtyOnly && cellNumber(g.cell(r, colQty)).value_or(0) <= 0)
            continue;
        // The row number is repeated once per label: a count of 3 in row 2 adds 2, 2, 2.
        for (qint64 i = 0; i < static_cast<qint64>(n); ++i)
            out.push_back(r);
    }
    return out;
}

int BlankPositions(const QString& startingPoint, const QString& perRow)
{
    const int comma = startingPoint.indexOf(u',');
    if (comma < 0)
        return 0;
    const double row = fig::value(startingPoint.left(comma).trimmed());
    const double col = fig::value(startingPoint.mid(comma + 1).trimmed());
    const double l = fig::value(perRow.trimmed());
    // This equals (row - 1) * l + (col - 1), the positions before the starting one. "2,3" with 4 a
    // row gives 8 + 3 - 5 = 6 blanks; "1,1" gives 0.
    const double k = std::nearbyint(row * l + col - (l + 1));
    // A start before the first label, such as "0,1", comes out negative and leaves no blanks.
    return k > 0 ? static_cast<int>(k) : 0;
}

void FillLabelRecord(LabelPrintRecordType& rec, const LabelGrid& g, const WindowsLabels& o)
{
    // The record is replaced whole, so no label of an earlier preview remains in it.
    rec = LabelPrintRecordType{};
    rec.source = o.source;
    if (o.labelPrinting) {
        bool ok = false;
        // Text that is no whole number above 0 leaves perRow at 0, which means the company's
        // setting.
        const int perRow = o.perRow.trimmed().toInt(&ok);
        rec.perRow = ok && perRow > 0 ? perRow : 0;
    }
    auto add = [&rec](const QStringList& values) {
        // Each call must lengthen all twelve lists by one, since a label is found by the same
        // index in each. This order is also the order of the values in v below; values not given
        // become empty texts.
        QList<QStringList*> lists{&rec.CompanyName, &rec.ItemName, &rec.ItemCode, &rec.Rate,     &rec.MRP,        &rec.BarCode,
                                  &rec.PRate,       &rec.Mnf,      &rec.PrateENC, &rec.SerialNo, &rec.ExpiryDate, &rec.MfgDate};
        for (int i = 0; i < lists.size(); ++i)
            lists[i]->push_back(values.value(i));
    };
    // The empty list adds twelve empty entries, which is what isBlank looks for. These must come
    // before the first real label.
    if (o.labelPrinting)
        for (int k = BlankPositions(o.startingPoint, o.perRow); k > 0; --k)
            add({});
    // The cells hold rates partly as plain numbers and partly as amounts; passing each through
    // here gives all labels one format.
    const auto amount = [](const QString& t) { return fig::amount(fig::value(t)); };
    for (int r : ExpandLabels(g)) {
        // Read with value() below, because a grid that never went past seven columns has no item
        // code, purchase rate or manufacturer cell.
        const QStringList& c = g.rows[r];
        const QString code = o.labelPrinting ? c.value(lpItemCode) : c.value(colItemCode);
        const QString prate = o.labelPrinting ? c.value(lpPRate) : c.value(colPRate);
        const QString mnf = o.labelPrinting ? c.value(lpMnf) : c.value(colMnf);
        QStringList v{o.caption,          c.value(colItemName),           code, amount(c.value(colSRate)),
                      amount(c.value(colMRP)), c.value(colBatchCode).toUpper(), amount(prate), mnf.toUpper()};
        // In the barcode window's grid columns 10 to 13 hold unit, brand, color and material, so
        // they must not be read as these four.
        if (o.labelPrinting)
            v << c.value(lpPRateCode).toUpper() << c.value(lpSerialNos).toUpper() << c.value(lpExpiryDate).toUpper()
              << c.value(lpMfgDate).toUpper();
        add(v);
    }
}

}  // namespace labels

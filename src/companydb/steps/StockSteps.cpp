// Tables of the stock vouchers: the stock journal's header and lines (returns, notes, stock
// adjustments, opening stock, physical stock counts).
#include "companydb/steps/Steps.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace companydb::steps {

namespace {

void addColumns(sd::Db& db, const QString& table, const QStringList& columns)
{
    for (const QString& c : columns)
        if (!db.columnExists(table, c.section(u' ', 0, 0)))
            db.execDdl(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, c));
}

// Data brought in from older books: the forms every reader relies on.
void fixImported(sd::Db& db)
{
    db.exec(QStringLiteral("UPDATE tblStockJournal SET VchType = 'PhysicalStock' WHERE VchType = 'Physical Stock'"));
    // A number that is no number is replaced by the voucher's id, and the running number follows it.
    static const QRegularExpression digits(QStringLiteral("^\\s*[0-9]+\\s*$"));
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchID, VchNo, AutoNum FROM tblStockJournal"))) {
        const QString no = r.text(QStringLiteral("VchNo"));
        if (!digits.match(no).hasMatch())
            db.exec(QStringLiteral("UPDATE tblStockJournal SET VchNo = ?, AutoNum = ? WHERE VchID = ?"),
                    {QString::number(r.id(QStringLiteral("VchID"))), r.id(QStringLiteral("VchID")), r.id(QStringLiteral("VchID"))});
        else if (r.value(QStringLiteral("AutoNum")).isNull())
            db.exec(QStringLiteral("UPDATE tblStockJournal SET AutoNum = ? WHERE VchID = ?"),
                    {no.trimmed().toLongLong(), r.id(QStringLiteral("VchID"))});
    }
    const char* const fixes[] = {
        "UPDATE tblStockJournal SET SalesManID = 0 WHERE SalesManID IS NULL",
        "UPDATE tblStockJournal SET ProcessedToSales = 0 WHERE ProcessedToSales IS NULL",
        "UPDATE tblStockJournal SET TaxableAmount = Amount + COALESCE(OtherDisc, 0) - COALESCE(OtherExp, 0) - TaxAmt "
        "WHERE TaxableAmount IS NULL AND TaxAmt > 0",
        "UPDATE tblStockJournalDetail SET Batch = BatchCode WHERE Batch IS NULL",
        "UPDATE tblStockJournalDetail SET TaxInclusive = 0 WHERE TaxInclusive IS NULL",
        "UPDATE tblStockJournalDetail SET DisPer = 0 WHERE DisPer IS NULL",
        "UPDATE tblStockJournalDetail SET DisAmount = 0 WHERE DisAmount IS NULL",
        "UPDATE tblStockJournalDetail SET TaxPer = (SELECT i.GstPer FROM tblItemMaster i WHERE "
        "i.ItemID = tblStockJournalDetail.ItemID) WHERE TaxPer IS NULL",
        "UPDATE tblStockJournalDetail SET TaxPer = 4 WHERE TaxPer BETWEEN 3.8 AND 4.2 AND TaxPer <> 4",
        "UPDATE tblStockJournalDetail SET TaxPer = 12.5 WHERE TaxPer BETWEEN 12 AND 13 AND TaxPer <> 12.5",
        "UPDATE tblStockJournalDetail SET TaxPer = 20 WHERE TaxPer BETWEEN 19 AND 21 AND TaxPer <> 20",
        // Line dates are texts of one form; a missing one is empty (a far date would read as a real one).
        "UPDATE tblStockJournalDetail SET ExpiryDate = '' WHERE ExpiryDate IS NULL",
        "UPDATE tblStockJournalDetail SET MfgDate = '' WHERE MfgDate IS NULL",
    };
    for (const char* sql : fixes)
        db.exec(QString::fromLatin1(sql));
}

// The batch changes keyed by their id, with a running number per type: a record without an id, or
// holding one another record holds, takes the next free id; the running number is read from the
// number as kept.
void keyBatchChanges(sd::Db& db)
{
    const QString columns = QStringLiteral(
        "Vchtype, VchNo, VchDate, StaffID, Narration, ItemID, BatchCode, ExpiryDate, Mfgdate, MRP, SRate, PRate, Qty, "
        "NewbatchCode, NewExpirydate, NewMfgDate, NewMRP, NewSRate, NewPRate, NewQty");
    db.execDdl(QStringLiteral(
        "CREATE TABLE tblBatchManagementKeyed (vchID {INT} NOT NULL PRIMARY KEY, Vchtype {TEXT}, VchNo {TEXT}, "
        "VchDate {DATETIME}, StaffID {INT}, Narration {TEXT}, ItemID {INT}, BatchCode {TEXT}, ExpiryDate {DATETIME}, "
        "Mfgdate {DATETIME}, MRP {FLOAT}, SRate {FLOAT}, PRate {FLOAT}, Qty {FLOAT}, NewbatchCode {TEXT}, "
        "NewExpirydate {DATETIME}, NewMfgDate {DATETIME}, NewMRP {FLOAT}, NewSRate {FLOAT}, NewPRate {FLOAT}, "
        "NewQty {FLOAT}, AutoNum {INT})"));
    const auto rows = db.rows(QStringLiteral("SELECT vchID, %1 FROM tblBatchManagement ORDER BY vchID").arg(columns));
    qint64 next = 0;
    for (const sd::Row& r : rows)
        next = std::max(next, r.id(QStringLiteral("vchID")));
    QSet<qint64> seen;
    static const QRegularExpression digits(QStringLiteral("^\\s*[0-9]{1,9}\\s*$"));
    const QStringList names = columns.split(QStringLiteral(", "));
    for (const sd::Row& r : rows) {
        qint64 id = r.isNull(QStringLiteral("vchID")) ? 0 : r.id(QStringLiteral("vchID"));
        if (id <= 0 || seen.contains(id))
            id = ++next;
        seen.insert(id);
        sd::Params p{id};
        for (const QString& n : names)
            p << r.value(n);
        const QString no = r.text(QStringLiteral("VchNo"));
        p << (digits.match(no).hasMatch() ? QVariant(no.trimmed().toLongLong()) : QVariant(QMetaType(QMetaType::LongLong)));
        db.exec(QStringLiteral("INSERT INTO tblBatchManagementKeyed (vchID, %1, AutoNum) VALUES (?%2)")
                    .arg(columns, QStringLiteral(", ?").repeated(names.size() + 1)),
                p);
    }
    db.execDdl(QStringLiteral("DROP TABLE tblBatchManagement"));
    db.execDdl(QStringLiteral("ALTER TABLE tblBatchManagementKeyed RENAME TO tblBatchManagement"));
    db.execDdl(QStringLiteral("CREATE INDEX IX_tblBatchManagement_Number ON tblBatchManagement (Vchtype, AutoNum)"));
    engineNumbersColumn(db, QStringLiteral("tblBatchManagement"), QStringLiteral("vchID"));
    // An item's batch code is found in the stock journal's lines as in the other line tables.
    db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblStockJournalDetail_Item ON tblStockJournalDetail (ItemID, BatchCode)"));
}

}  // namespace

SchemaSteps stock()
{
    return {
        // The rest of the stock journal's columns. VchID is the voucher across every kind of the
        // table and is numbered by the engine; AutoNum runs per voucher type (a number typed by
        // hand may repeat one, so it is no key).
        {"stock.001 stock journal columns",
         {},
         [](sd::Db& db) {
             addColumns(db, QStringLiteral("tblStockJournal"),
                        {"TaxAmt {FLOAT} DEFAULT 0", "GrossAmount {FLOAT} DEFAULT 0", "AutoNum {INT}",
                         "TaxableAmount {FLOAT}", "NonTaxableAmount {FLOAT} DEFAULT 0", "Accounts {FLOAT} DEFAULT 0",
                         "ItemDiscountTotal {FLOAT} DEFAULT 0", "Party {TEXT}", "VchTypeID {INT}",
                         "blnDamaged {INT} DEFAULT 0", "AgeingIDs {TEXT}", "UserID {INT}", "AgentID {INT}",
                         "ReindexedBillNos {TEXT}", "taxamount {FLOAT}", "AstAmount {FLOAT}"});
             addColumns(db, QStringLiteral("tblStockJournalDetail"),
                        {"Batch {TEXT}", "TaxAmount {FLOAT} DEFAULT 0", "Amount {FLOAT} DEFAULT 0", "Expiry {DATE}",
                         "PTR {FLOAT}", "FreeIn {FLOAT}", "FreeOut {FLOAT}", "iTaxableAmount {FLOAT} DEFAULT 0",
                         "blnCessOnTax {INT} DEFAULT 0", "QOH {FLOAT}", "Actual {FLOAT}",
                         "BillDisAmount {FLOAT} DEFAULT 0", "iNetAmount {FLOAT} DEFAULT 0",
                         "iGrossAmount {FLOAT} DEFAULT 0", "WaitingForPurchaseReturn {INT} DEFAULT 0"});
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblStockJournal_Number ON tblStockJournal (VchType, AutoNum)"));
             db.execDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_tblStockJournal_Date ON tblStockJournal (VchDate)"));
             engineNumbersColumn(db, QStringLiteral("tblStockJournal"), QStringLiteral("VchID"));
             fixImported(db);
         }},
        {"stock.002 batch changes keyed by id", {}, keyBatchChanges},
        // The voucher list (F3) reads one type's vouchers from a day on: by type and date, not by
        // the date over every kind nor by scanning the type's whole history.
        {"stock.003 stock journal list by type and date",
         {"CREATE INDEX IF NOT EXISTS IX_tblStockJournal_TypeDate ON tblStockJournal (VchType, VchDate)"}},
        // The group stock value statements read the movements with their item's category and
        // maker and their batch's purchase and cost rates; the expired-stock statement finds the
        // batches by their expiry.
        {"stock.value01 stock view of the value statements",
         {"CREATE VIEW tblStockView AS SELECT h.StockHisId, h.ItemID, i.CategoryID, c.Category AS category, i.Manufacturer, "
          "h.QtyIN, h.QtyOut, s.pRate AS PRate, s.Crate AS CRate, h.VchDate AS vchDate, h.VchType, h.BatchUnique "
          "FROM tblStockHistory h INNER JOIN tblItemMaster i ON i.ItemID = h.ItemID "
          "LEFT JOIN tblCategories c ON c.CategoryID = i.CategoryID LEFT JOIN tblStock s ON s.BatchUnique = h.BatchUnique",
          "CREATE INDEX IF NOT EXISTS IX_tblStock_Expiry ON tblStock (ExpiryDateDt)"}},
    };
}

}  // namespace companydb::steps

/*
 * Maps header and line structs onto rows of tblStockJournal and tblStockJournalDetail, and takes a
 * saved voucher out again. HeaderColumns pairs column names with values, and CopyHeaders draws on
 * it for its names as well as its values. WriteLines and CopyLines share one column list and one
 * value function, and differ in whether the rows carry a single voucher id or one each. No state
 * is held between calls: the caller passes the connection, the ids and the finished rows.
 */
#include "stock/engine/StockJournalStore.h"

#include "books/Accounts.h"
#include "books/Stock.h"
#include "platform/Messages.h"
#include "voucher/SerialText.h"

#include <QLocale>

namespace stock::store {

QString LineDateText(const QDate& d)
{
    // The C locale keeps month names English whatever the user's locale: 5 March 2024 gives
    // 05/Mar/2024. An invalid date gives a null string, which lineValues stores as empty text.
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
}

// True means the user needs no further message; false hands the failure back to the caller to
// tell.
bool TellFailure(const sd::DbError& e)
{
    if (dynamic_cast<const books::BatchDeclined*>(&e))
        return true;
    if (!e.isUniqueViolation())
        return false;
    sd::MsgBox(QStringLiteral("Database server is busy. Please save again to  proceed"), sd::MsgButtons::Ok,
               sd::MsgIcon::Exclamation);
    return true;
}

voucher::RunningNumber::Columns HeaderColumns(const HeaderRow& h)
{
    // CopyHeaders takes the names from the first header and the values from each, so this list
    // must have the same columns in the same order for every header.
    return {{"VchID", h.VchID},
            {"VchNo", h.VchNo},
            {"VchType", h.VchType},
            {"VchDate", h.VchDate},
            {"LedgerID", h.LedgerID},
            {"OtherExp", h.OtherExp},
            {"OtherDisc", h.OtherDisc},
            {"TaxAmt", h.TaxAmt},
            {"GrossAmount", h.GrossAmount},
            {"NetAmount", h.NetAmount},
            {"Amount", h.Amount},
            {"MOP", h.MOP},
            {"AutoNum", h.AutoNum},
            {"TaxType", h.TaxType},
            {"Narration", h.Narration},
            {"UserNarration", h.UserNarration},
            {"TaxableAmount", h.TaxableAmount},
            {"SalesManID", h.SalesManID},
            {"BillDisPer", h.BillDisPer},
            {"NonTaxableAmount", h.NonTaxableAmount},
            {"ProcessedToSales", h.ProcessedToSales},
            {"Accounts", h.Accounts},
            {"RoundOff", h.RoundOff},
            {"CashDiscount", h.CashDiscount},
            {"ItemDiscountTotal", h.ItemDiscountTotal},
            {"CessOnTax", h.CessOnTax},
            {"Party", h.Party},
            {"VchTypeID", h.VchTypeID},
            {"blnDamaged", h.blnDamaged}};
}

namespace {

// The purchase's conversion of receipt notes reads the rate-inclusive and tax-on-MRP flags under
// the purchase's own names: both are written.
const QStringList kLineColumns = {
    "VchID", "SlNo", "ItemID", "QtyIN", "QtyOut", "Free", "Prate", "SRate", "MRP", "Amount", "Batch", "BatchCode",
    "TaxPer", "TaxAmount", "DisPer", "DisAmount", "HSerialNos", "SerialNos", "iTaxableAmount", "blnCessOnTax",
    "iCessOnTax", "BillDisAmount", "iNetAmount", "iGrossAmount", "iCessPer", "TaxInclusive", "ExpiryDate",
    "MfgDate", "RateInclusive", "BlnTaxONMRP", "QOH", "Actual"};

// The values are bound by position and must follow kLineColumns exactly, so a new column goes into
// both at the same place. TaxInclusive also fills RateInclusive, and blnCessOnTax also fills
// BlnTaxONMRP.
void lineValues(sd::Params& p, qint64 VchID, const LineRow& l)
{
    // A line without a date keeps empty text, as the upgrade leaves the lines it finds: never NULL.
    const auto dateText = [](const QString& d) { return d.isNull() ? QStringLiteral("") : d; };
    // Works on a copy: HSerialNos keeps its separators, while SerialNos gets a line break for
    // each.
    QString serialLines = l.HSerialNos;
    serialLines.replace(voucher::kSerialEnd, QStringLiteral("\r\n"));
    p << VchID << l.SlNo << l.ItemID << l.QtyIN << l.QtyOut << l.Free << l.Prate << l.SRate << l.MRP << l.Amount << l.Batch
      << l.BatchCode << l.TaxPer << l.TaxAmount << l.DisPer << l.DisAmount << l.HSerialNos << serialLines << l.iTaxableAmount
      << l.blnCessOnTax << l.iCessOnTax << l.BillDisAmount << l.iNetAmount << l.iGrossAmount << l.iCessPer << l.TaxInclusive
      << dateText(l.ExpiryDate) << dateText(l.MfgDate) << l.TaxInclusive << l.blnCessOnTax << l.QOH << l.Actual;
}

}  // namespace

void WriteLines(sd::Db& db, qint64 VchID, const QVector<LineRow>& lines)
{
    if (lines.isEmpty())
        return;
    db.insertRowsOf(QStringLiteral("tblStockJournalDetail"), kLineColumns, int(lines.size()),
                    [&](int i, sd::Params& p) { lineValues(p, VchID, lines[i]); });
}

void CopyLines(sd::Db& db, const QVector<qint64>& vchIds, const QVector<LineRow>& lines)
{
    // vchIds runs parallel to lines and must be at least as long: ids 7, 7, 8 put the first two
    // lines in voucher 7 and the third in 8.
    if (!lines.isEmpty())
        db.copyRows(QStringLiteral("tblStockJournalDetail"), kLineColumns, int(lines.size()),
                    [&](int i, sd::Params& p) { lineValues(p, vchIds[i], lines[i]); });
}

void CopyHeaders(sd::Db& db, const QVector<HeaderRow>& headers)
{
    if (headers.isEmpty())
        return;
    QStringList names;
    for (const auto& column : HeaderColumns(headers.first()))
        names << column.first;
    db.copyRows(QStringLiteral("tblStockJournal"), names, int(headers.size()), [&](int i, sd::Params& p) {
        for (const auto& column : HeaderColumns(headers[i]))
            p << column.second;
    });
}

void RemoveVoucher(sd::Db& db, const QString& VchType, qint64 VchID)
{
    // Header and lines go by VchID alone, as ids are drawn over all kinds; the extra accounts are
    // matched on the type too.
    db.exec(QStringLiteral("DELETE FROM tblStockJournal WHERE VchID = ?"), {VchID});
    db.exec(QStringLiteral("DELETE FROM tblStockJournalDetail WHERE VchID = ?"), {VchID});
    mdlAccounts::DeleteAccounts(db, VchType, QString::number(VchID));
    db.exec(QStringLiteral("DELETE FROM tblExtraAccounts WHERE VchType = ? AND InvID = ?"), {VchType, VchID});
    // A removal has no item to post, so a default item, an empty text and a null date fill those
    // arguments.
    StockItemClass none;
    mdlStock::PostStockEntry(db, VchType, mdlStock::StockRemove, VchID, QString(), none, QDate(), false, false, false,
                             false);
    if (VchType.compare(QLatin1String("OpeningStock"), Qt::CaseInsensitive) == 0)
        mdlStock::PostStockEntry(db, QStringLiteral("Opening"), mdlStock::StockRemove, VchID, QString(), none, QDate(),
                                 false, false, false, false);
}

qint64 OfferedId(sd::Db& db)
{
    // An empty table offers 1; a highest id of 41 offers 42. Until a row is written, two callers
    // can be offered the same id.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(VchID), 0) + 1 FROM tblStockJournal")).toLongLong();
}

qint64 OfferedNumber(sd::Db& db, const QString& VchType)
{
    return voucher::RunningNumber::Offered(db, kStockJournalNumbers, VchType);
}

}  // namespace stock::store

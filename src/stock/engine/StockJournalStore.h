#pragma once
// The one writer of tblStockJournal and tblStockJournalDetail: a voucher's header and lines, the
// removal of a voucher with its stock movements, cost layers, serial numbers and postings (and,
// for opening stock, its 'Opening' movements), the ids and running numbers. Every stock voucher
// kind kept in these tables (the stock journal's six, physical stock) writes through it, inside
// its own save's unit of work; nothing here opens a transaction.

#include "voucher/RunningNumber.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace stock {

inline constexpr voucher::NumberTable kStockJournalNumbers{"tblStockJournal", "VchID", "VchNo", "AutoNum"};

struct HeaderRow {
    qint64 VchID = 0;
    QString VchNo, VchType;
    QDate VchDate;
    qint64 LedgerID = 0;
    double OtherExp = 0, OtherDisc = 0, TaxAmt = 0, GrossAmount = 0, NetAmount = 0, Amount = 0;
    QString MOP;
    qint64 AutoNum = 0;
    QString TaxType, Narration, UserNarration;
    double TaxableAmount = 0;
    qint64 SalesManID = 0;
    double BillDisPer = 0, NonTaxableAmount = 0;
    int ProcessedToSales = 0;
    double Accounts = 0, RoundOff = 0, CashDiscount = 0, ItemDiscountTotal = 0, CessOnTax = 0;
    QString Party;
    int VchTypeID = 0;
    int blnDamaged = 0;
};

struct LineRow {
    int SlNo = 0;
    qint64 ItemID = 0;
    double QtyIN = 0, QtyOut = 0, Free = 0, Prate = 0, SRate = 0, MRP = 0, Amount = 0;
    QString Batch, BatchCode;
    double TaxPer = 0, TaxAmount = 0, DisPer = 0, DisAmount = 0;
    QString HSerialNos;  // joined by "æ"; SerialNos is written from it
    double iTaxableAmount = 0;
    int blnCessOnTax = 0;
    double iCessOnTax = 0, BillDisAmount = 0, iNetAmount = 0, iGrossAmount = 0, iCessPer = 0;
    int TaxInclusive = 0;
    QString ExpiryDate, MfgDate;  // "dd/MMM/yyyy" or empty
    // Physical stock counts.
    double QOH = 0, Actual = 0;
};

namespace store {

// The columns of a header row, for voucher::RunningNumber::writeNumbered.
voucher::RunningNumber::Columns HeaderColumns(const HeaderRow& h);
// The voucher's lines, in one statement.
void WriteLines(sd::Db& db, qint64 VchID, const QVector<LineRow>& lines);
// Many vouchers written at once, each row as the save writes it, in one statement per table (the
// server's bulk copy on PostgreSQL): the headers, numbers drawn; the lines, lines[i] a line of the
// voucher vchIds[i].
void CopyHeaders(sd::Db& db, const QVector<HeaderRow>& headers);
void CopyLines(sd::Db& db, const QVector<qint64>& vchIds, const QVector<LineRow>& lines);
// Removes a saved voucher: its rows, stock movements, cost layers and serial numbers, postings,
// and for "OpeningStock" its 'Opening' movements too.
void RemoveVoucher(sd::Db& db, const QString& VchType, qint64 VchID);
// The ids and number a new voucher is offered (nothing is locked): the next id over every kind,
// the type's next running number.
qint64 OfferedId(sd::Db& db);
qint64 OfferedNumber(sd::Db& db, const QString& VchType);
// A date as the lines keep it: "dd/MMM/yyyy" with English months, empty for none.
QString LineDateText(const QDate& d);
// A failed save of a stock voucher told as these vouchers tell it: a batch code the user declined
// (the posting said so already) or an id another saver took meanwhile ("Database server is busy").
// False for any other failure, which the save tells.
bool TellFailure(const sd::DbError& e);

}  // namespace store
}  // namespace stock

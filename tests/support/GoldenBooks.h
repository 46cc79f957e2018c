#pragma once
// The "golden books": a small shop's first quarter on the test company's year (from
// 01-Apr-2026), entered through the program's own saves and cancels as a clerk would enter it,
// for the golden files of every report: ledgers with openings, two salesmen, purchases (cash and
// credit), sales of several kinds with a cancelled bill and a quotation, receipts, payments, a
// contra, a journal, cheques open, bounced and collected, debit and credit notes for goods
// returned, bill-wise ageing on. Later report issues add their vouchers here.

#include "core/db/Db.h"

#include <QDate>
#include <QVector>
#include <utility>

namespace sdtest::golden {

// A sales line's figures typed over the item's own: free quantity, rate, MRP (empty: as filled).
struct SaleLineFigures {
    QString free, rate, mrp;
};

// Ledgers (names hold blanks and colons, as shop ledgers do).
inline constexpr qint64 kRavi = 601, kAnitha = 602, kMega = 603, kStateBank = 604, kRent = 605, kElectricity = 606,
                        kCapital = 607;
// Items.
inline constexpr qint64 kSoap = 701, kRice = 702, kTea = 703;

// Builds the books on db (gcnCompany, a fresh test company); AppState's ageing switch is left on.
// Throws when a save does not go through.
void Build(sd::Db& db);

}  // namespace sdtest::golden

namespace sdtest::golden {

// The books' own ways in, for smaller books of a test: a ledger saved through the ledger engine
// under its id (an opening of side "Dr" or "Cr"), and an accounts voucher (kind "Receipt",
// "Payment", "Contra", "Journal" ...) saved through the accounts save with its header ledger
// on side books::kDr or books::kCr and lines of (ledger, amount), with its narration. Both throw
// when not saved.
void SaveLedger(sd::Db& db, qint64 id, const QString& name, const QString& alias, qint64 group, double opening,
                const QString& side);
void SaveAccountsVoucher(sd::Db& db, const QString& kind, const QDate& day, qint64 header, int side,
                         const QVector<std::pair<qint64, QString>>& lines, const QString& narration = {});
// A cash bill to the general customer of lines (item code, quantity).
void SaveCashSale(sd::Db& db, const QDate& day, const QVector<std::pair<QString, QString>>& lines);

// A bill of a sales voucher type (by id) to the general customer in a tax mode (sales::TaxMode),
// of lines (item code, quantity), cancelled afterwards when asked; and a purchase on credit from
// a supplier ledger, billed on one day and taken into stock on another in a tax mode (purchase's),
// of lines (item, name, quantity, rate, tax percentage). Both throw when not saved.
void SaveSale(sd::Db& db, int type, const QDate& day, int taxMode, const QVector<std::pair<QString, QString>>& lines,
              bool cancelled = false);
struct PurchaseLine {
    qint64 item;
    QString name, qty, rate;
    QString taxPer = QStringLiteral("0");
    QString batch;  // the line's batch code (with batch codes on)
};
void SavePurchase(sd::Db& db, const QDate& billDay, const QDate& stockDay, const QString& invNo, qint64 supplier,
                  int taxMode, const QVector<PurchaseLine>& lines);

// The sales reports' counter: a bill through the sales save with its salesman (by code), the
// user it is saved under, its party, tax mode and payment mode, and, when a tender is given, the
// cash desk's record of it; cancelled afterwards when asked. Returns the bill's id.
struct DeskBill {
    int type = 1;
    QDate day;
    int mop = 0;  // sales::Mop
    qint64 party = 100;
    QString partyName = QStringLiteral("<GENERAL CUSTOMER>");
    QString salesman;  // an employee's code, made when new
    QString user = QStringLiteral("1");
    int taxMode = 1;  // sales::TaxMode
    QVector<std::pair<QString, QString>> lines;
    QString cardNo, cardAmount, cash;  // the tender; none when all three are empty
    bool cancelled = false;
};
qint64 SaveDeskBill(sd::Db& db, const DeskBill& bill);

// The golden books with the sales reports' June on top: a second user, customers in areas, and
// bills of several salesmen, users, payment and tax modes, with cash desk tenders (one bill
// without, one cancelled bill keeping its own).
void BuildSalesDesk(sd::Db& db);

}  // namespace sdtest::golden

namespace sdtest::golden {

// An item as the golden books make theirs (rates exclusive of tax), and a credit bill of sales
// type 1 to a party ledger of lines (item code, quantity) in VAT; its id and number.
void SaveItem(sd::Db& db, qint64 id, const QString& code, const QString& name, double prate, double srate, double gst);
std::pair<qint64, QString> SaveCreditSale(sd::Db& db, const QDate& day, qint64 party,
                                          const QVector<std::pair<QString, QString>>& lines);

}  // namespace sdtest::golden

namespace sdtest::golden {

// The stock reports' books: the golden books with categories and makers on the items (one
// maker's name holds a quote), an item bought only in July, an opening stock on the day before
// the year, and stock vouchers through the stock journal's save in May: receipt and delivery
// notes, a sales return, a purchase return, an adjustment, and on 15-May an issue saved before
// two receipts.
inline constexpr qint64 kOil = 704;
inline constexpr qint64 kToiletries = 51, kGrocery = 52;
void BuildStockDesk(sd::Db& db);

// A stock voucher of a kind (stock::Mode...) on a day, to a party (0: the kind's own), of lines
// (item, quantity in, quantity out, rate), saved as the window saves it; its number.
struct StockLine {
    qint64 item;
    QString in, out, rate;
};
QString SaveStockVoucher(sd::Db& db, int mode, const QDate& day, qint64 party, const QVector<StockLine>& lines);

// The golden books with the tax statements' June on top, entered through the program's saves: a
// purchase at two rates from MEGA, a credit bill to ANITHA at three rates (and no tax), a bill at
// a rate sold nowhere else (OIL, 12 %) cancelled, goods returned by RAVI and returned to MEGA
// through the stock journal.
void BuildTaxStatements(sd::Db& db);

// The purchase reports' July on the golden books: two more suppliers, two items in a category
// (one with a manufacturer and a commodity code), and purchases through the purchase save of
// several voucher types, payment and tax modes, with stock dates apart from the bill dates (one
// in August), batch codes, freight and lines at two rates on one bill; each type numbers its own
// bills, so bill number 1 is held by three types. Batch codes are left as they were.
inline constexpr qint64 kFresh = 608, kDaily = 609;  // DAILY is paid in cash only
inline constexpr qint64 kDal = 705;  // kOil is the stock desk's
void BuildPurchases(sd::Db& db);

}  // namespace sdtest::golden

namespace sdtest::golden {

// The sales reports of groups and people: the sales desk's June with items of two makers in two
// categories (one maker's name with a quote), agents, salesmen's targets and commissions, free
// goods (a line of free goods only), an item sold at two rates and two MRPs, customers with tax
// numbers, and a customer whose only bill is cancelled.
inline constexpr qint64 kSunil = 608;
inline constexpr char kDroz[] = "D'ROZ";
void BuildSalesGroups(sd::Db& db);

}  // namespace sdtest::golden

namespace sdtest::golden {

// The analysis reports' books: the golden books with agents AG1 and AG2 and their bills in March
// 2027 (and a bill of none), points on RAVI's card (120 earned in February, 45 used), goods
// returned both ways, a receipt and a payment in March, and enquiries through the enquiry save
// (three in February: two items and two follow-ups, one item and none, one discontinued; one in
// March).
struct EnquiryFollowUpRow {
    QString date;  // as typed
    qint64 staff;
    QString remarks;
};
void BuildAnalysisDesk(sd::Db& db);

}  // namespace sdtest::golden

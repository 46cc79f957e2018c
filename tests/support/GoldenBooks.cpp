/*
 * Fills a company's database with fixed masters, bills, vouchers and stock entries by driving the
 * program's own save engines, so that reports can be checked against known figures. Private
 * helpers turn a few plain values into one saved document, and need() stops the build with an
 * exception when a save fails. Build() lays the common books; the other Build functions start from
 * it, directly or through one another, and add what their own reports need. Masters go in before
 * the documents that name them, and stock is bought before it is sold. The saves share AppState
 * and the item search index, so switches are set around them and the index is invalidated when
 * items change.
 */
#include "support/GoldenBooks.h"

#include "books/Stock.h"
#include "voucher/AccountsSave.h"
#include "books/engine/AccountsVoucher.h"
#include "core/AppState.h"
#include "masters/items/ItemRecord.h"
#include "masters/ledgers/LedgerRecord.h"
#include "masters/payroll/AgentCategory.h"
#include "masters/payroll/Employee.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseSave.h"
#include "purchase/order/OrderCalc.h"
#include "purchase/order/OrderLines.h"
#include "purchase/order/OrderSave.h"
#include "sales/engine/CashDesk.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesDelete.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesSave.h"
#include "service/engine/ServiceSave.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/PhysicalStockLoad.h"
#include "stock/engine/PhysicalStockSave.h"
#include "stock/engine/RepackingLines.h"
#include "stock/engine/RepackingLoad.h"
#include "stock/engine/RepackingSave.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "service/engine/ServiceSave.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/PhysicalStockLoad.h"
#include "stock/engine/PhysicalStockSave.h"

#include <QScopeGuard>

#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

namespace sdtest::golden {

namespace {

// A save that stopped says why in a message box; the text goes with the failure.
QString lastMessage;

// The argument what is a noun phrase that completes "golden books: ... was not saved". The text
// after it is the last message shown since the latest Answering was set up, so it can be empty, or
// come from an earlier step when the failing one showed nothing.
void need(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("golden books: ") + what + " was not saved: " + lastMessage.toStdString());
}

// Reads the voucher type anew for each document. The search mode and edit flag are set after the
// fill, so that these values stand whatever the fill put there.
VchTypeClass typeOf(sd::Db& db, int id)
{
    VchTypeClass vch;
    vch.VchTypeID = id;
    mdlStock::FillVchTypeClass(db, id, vch);
    vch.ItemSearchMode = 1;  // item codes typed whole
    vch.blnEditMode = false;
    return vch;
}

// The opening balance is a plain amount, and side says which way it stands: 2000 with "Cr" is a
// credit of 2000, never a negative figure.
void ledger(sd::Db& db, qint64 id, const QString& name, const QString& alias, qint64 group, double opening,
            const QString& side)
{
    masters::LedgerRecord l;
    l.LID = id;
    l.LName = name;
    l.LAliasName = alias;
    l.AccountGroupID = group;
    // As the ledger window keeps it: the group's name beside its id.
    l.GroupName = db.scalar(QStringLiteral("SELECT AccountGroup FROM tblAccountGroup WHERE AccountGroupID = ?"), {group}).toString();
    l.OpBalance = opening;
    l.Type = side;
    // Saved as an edit so that the ledger keeps the id the reports name it by.
    masters::LedgerEngine::Save(db, l, true);
}

// Saves a new salesman and returns the id the save put in the record. Mind the flag: for
// employees, categories and agents true means a new record, while for ledgers and items true means
// an edit, as the calls in target() and madeItem() show.
qint64 salesman(sd::Db& db, const QString& code, const QString& name)
{
    masters::EmployeeRecord e;
    e.EmpCode = code;
    e.EmpFname = name;
    mdlMain::UserLogEntry log;
    log.Action = QStringLiteral("Save");
    log.FormName = QStringLiteral("frmEmployee");
    const auto out = masters::EmployeeEngine::Save(db, e, true, 0, log);
    need(out.saved, "a salesman");
    return e.EmpID;
}

// Writes the row straight into the table, so the caller chooses the id and no item engine runs.
// The MRP is derived as the sale rate plus 5, so SOAP at 28 gets 33, and the one tax percentage
// goes into both tax columns. Code that adds items to books already built must invalidate the
// ItemSearchIndex before the next bill.
void item(sd::Db& db, qint64 id, const QString& code, const QString& name, double prate, double srate, double gst)
{
    db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, PSTPER, RateInclusive) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
            {id, code, name, prate, srate, srate + 5, gst, gst});
}

// Builds one purchase voucher in memory, works out its amounts and saves it. Left to the defaults
// it is of type 2, under VAT, without freight and taken into stock on the bill's own day.
void purchase(sd::Db& db, const QDate& day, const QString& invNo, int mop, qint64 party, const QString& partyName,
              const QVector<PurchaseLine>& lines, const QDate& stockDay = {}, int taxMode = purchase::TaxVAT, int type = 2,
              double freight = 0)
{
    VchTypeClass vch = typeOf(db, type);
    purchase::PurchaseVoucher v;
    v.clear();
    v.VchDate = day;
    // An invalid date, which is what the default {} gives, means stock day and bill day are the
    // same.
    v.StockDate = stockDay.isValid() ? stockDay : day;
    v.VchNo = invNo;
    v.MOP = mop;
    v.PartyID = party;
    v.Party = partyName;
    v.TaxModeIdx = taxMode;
    v.OtherExp = freight;
    for (const PurchaseLine& l : lines) {
        voucher::ItemGrid& g = v.msg;
        // The last row of the grid is the one being filled, and addRow() opens the next, so one
        // empty row stays behind the last line, as it would after typing.
        const int r = g.rows() - 1;
        g.setRowData(r, l.item);
        g.setText(r, purchase::colItemCode, QString::number(l.item));
        g.setText(r, purchase::colItemName, l.name);
        g.setText(r, purchase::colQty, l.qty);
        g.setText(r, purchase::colFree, QStringLiteral("0"));
        g.setText(r, purchase::colPRate, l.rate);
        g.setText(r, purchase::colRateInclusive, QStringLiteral("NO"));
        g.setText(r, purchase::colTaxPer, l.taxPer);
        // Sale rate and MRP follow from the purchase rate: a line bought at 20 carries 25 and 30.
        // These are the line's own figures and differ from those item() stored, where SOAP has 28
        // and 33.
        g.setText(r, purchase::colSRate, QString::number(l.rate.toDouble() * 1.25));
        g.setText(r, purchase::colMRP, QString::number(l.rate.toDouble() * 1.5));
        // The maker's code is applied first and the batch cell is written after it, so the cell
        // ends up holding exactly l.batch whatever the call put there.
        if (l.makersCode)
            purchase::ApplyManufacturerCode(v, r, l.batch);
        g.setText(r, purchase::colPackInBox, QStringLiteral("1"));
        g.setText(r, purchase::colBatchCode, l.batch);
        if (!l.expiry.isEmpty()) {
            // An expiry-applicable item's line keeps its dates.
            g.setText(r, purchase::colExpiryFlag, QStringLiteral("1"));
            g.setText(r, purchase::colExpiry, l.expiry);
        }
        g.addRow();
    }
    // Runs once all lines are in, because the save is given the voucher with its amounts already
    // worked out.
    purchase::PurchaseCalc(v, vch).CalcAmounts();
    purchase::PurchaseSave save(db, v, vch);
    need(save.cmdSave() == purchase::PurchaseSave::Result::Saved, "a purchase");
}

// What one sales bill needs; the defaults give a cash bill of type 1 to the general customer by
// salesman 1. Many calls fill it by position, SaveDeskBill() as far as desk, so new fields belong
// at the end and the order of the others must stay.
struct Bill {
    int type = 1;
    QDate day;
    int mop = sales::MopCash;
    qint64 party = 100;
    QString partyName = QStringLiteral("<GENERAL CUSTOMER>");
    qint64 salesman = 1;
    QVector<std::pair<QString, QString>> lines;  // item code, quantity
    int taxMode = sales::TaxVAT;
    QString salesmanCode;
    sales::CashDesk* desk = nullptr;  // the tender saved with the bill
    qint64 agent = 0;
    QVector<SaleLineFigures> figures;  // per line, in the lines' order (none: the item's own)
    QStringList batches;               // per line, the batch code sold from (none or empty: as filled)
    // The customer's card: the points earned a hundred of the bill, and the points used.
    qint64 card = 0;
    double pointsPercent = 0, pointsUsed = 0;
};

// Enters a bill line by line as a clerk would, saves it and returns it with what the save filled
// in, such as the InvID that cancel() needs. Items are found by code and fill their own rates;
// batches and figures are laid over that afterwards.
sales::SalesBill sale(sd::Db& db, const Bill& b)
{
    VchTypeClass vch = typeOf(db, b.type);
    sales::SalesBill bill;
    bill.clear();
    bill.VchDate = b.day;
    bill.VchNo = QStringLiteral("1");
    bill.MOP = b.mop;
    bill.PartyID = b.party;
    bill.Party = b.partyName;
    bill.SalesManID = b.salesman;
    bill.SalesMan = b.salesmanCode;
    bill.TaxModeIdx = b.taxMode;
    // The bank ledger is set only where a card takes part in the payment; other bills keep what
    // clear() left there.
    if (b.mop == sales::MopCard || b.mop == sales::MopMixed)
        bill.CardBankID = kStateBank;
    bill.AgentID = b.agent;
    bill.CustomerCardID = b.card;
    bill.PointsPercent = b.pointsPercent;
    bill.PointSettlement = b.pointsUsed;
    int line = 0;
    for (const auto& [code, qty] : b.lines) {
        const int r = bill.msg.rows() - 1;
        // Fills the row from the item's code. Unlike in purchase() there is no addRow() here:
        // opening the next row is left to the sales engines, and the next pass again takes the
        // last one.
        need(sales::SalesLines(db, bill, vch).FillItemInteli(r, code), "a sales line");
        // value() gives an empty string past the end of the list, so batches may be shorter than
        // lines. A named batch is turned into its BatchUnique key through the stock view, which
        // means it must have been bought before it can be sold here.
        if (!b.batches.value(line).isEmpty()) {
            const QString key = db.scalar(QStringLiteral("SELECT BatchUnique FROM vwStockQty WHERE ItemID = ? AND BatchCode = ?"),
                                          {bill.msg.rowData(r), b.batches.value(line)})
                                    .toString();
            need(!key.isEmpty(), "a batch of the sales line");
            sales::SalesLines(db, bill, vch).ChooseBatch(r, key);
        }
        bill.msg.setText(r, sales::colQty, qty);
        // Typed figures go in after the item and batch have filled the row, or they would be at
        // risk of being overwritten. Empty ones are passed over: {"1", {}, {}} adds one free piece
        // and leaves the filled rate and MRP alone. Lines beyond the end of figures keep the
        // item's own.
        if (line < b.figures.size()) {
            const SaleLineFigures& f = b.figures[line];
            const std::pair<int, QString> typed[] = {{sales::colFree, f.free}, {sales::colRate, f.rate}, {sales::colMRP, f.mrp}};
            for (const auto& [column, text] : typed)
                if (!text.isEmpty())
                    bill.msg.setText(r, column, text);
        }
        ++line;
        // Recalculated after each line and not just at the end, so the amounts are up to date when
        // the next line is filled and when the save begins.
        sales::SalesCalc(bill, vch).CalcAmounts();
    }
    sales::SalesSave save(db, bill, vch);
    // The desk is only pointed to, so it must live until the save has returned; SaveDeskBill()
    // keeps it in its own frame for that.
    save.counterDesk = b.desk;
    need(save.SaveupdateTrans(false) == sales::SalesSave::Result::Saved, "a sales bill");
    return bill;
}

// Cancelled as the sales window cancels a saved bill: its rows kept and marked, its stock,
// postings and ageing gone, the user log told.
void cancel(sd::Db& db, const sales::SalesBill& bill, int type)
{
    sales::DeleteRequest req;
    req.InvID = bill.InvID;
    req.CancelOnly = true;
    req.BillDate = bill.VchDate;
    req.Description = bill.LogSummary(QStringLiteral("dd/MMM/yyyy"));
    // The type must be the one the bill was saved under, since the voucher type is read again from
    // it here.
    need(sales::SalesDelete::DeleteEntry(db, typeOf(db, type), req), "the cancel of a sales bill");
}

QString alias(sd::Db& db, qint64 id)
{
    return db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {id}).toString();
}

// One accounts voucher: the header ledger stands on side, and the lines stand against it. A
// receipt has header 3 with kDr, so 2000 from RAVI debits ledger 3 and credits RAVI; a payment
// turns this round with kCr. It is filled by position, so the field order matters.
struct Voucher {
    QString kind;
    QDate day;
    qint64 header = 3;
    int side = books::kDr;
    QVector<std::pair<qint64, QString>> lines;
    QString chequeNo, chequeStatus;
    qint64 salesman = 1;
    QString narration;
};

// Takes the next number of the voucher's type and the next VchID from the database just before
// saving, so vouchers are numbered in the order of the calls and not by date. The names on the
// header and lines are looked up from the ledgers' aliases.
void voucher(sd::Db& db, const Voucher& in)
{
    VchTypeClass vch = typeOf(db, books::VoucherTypeIdOf(db, in.kind));
    books::AccountsVoucher v;
    v.VchNo = v.LoadedVchNo = QString::number(books::AccountsEngine::NextNumber(db, vch.VchType));
    v.VchID = books::AccountsEngine::NextVchID(db);
    v.VchDate = in.day;
    v.ChequeDate = in.day;
    v.DrCr = in.side;
    v.LedgerID = in.header;
    v.LedgerText = alias(db, in.header);
    v.SalesManID = in.salesman;
    v.ChequeNo = in.chequeNo;
    v.ChequeStatus = in.chequeStatus;
    // Only a voucher with a cheque number names a bank; the cheque date is set to the voucher's
    // day either way.
    v.BankName = in.chequeNo.isEmpty() ? QString() : QStringLiteral("CANARA BANK");
    v.Narration = in.narration;
    for (const auto& [id, amount] : in.lines)
        v.Lines.push_back({id, alias(db, id) + QStringLiteral("  "), amount});
    books::AccountsSave save(db, v, vch);
    need(save.Save() == books::AccountsSave::Result::Saved, "an accounts voucher");
}

// While the books are saved, each question a save asks takes its default answer and the text
// of the last message goes with a failure.
class Answering {
public:
    // Puts in its own sinks and remembers the ones it found. Objects of this class nest, as when a
    // Build function holds one and calls a Save function that makes another: the inner one passes
    // messages on to the outer, and each puts back what it replaced.
    Answering()
    {
        sd::DialogSink answers;
        answers.inputBox = [](const QString&, const QString& def) { return std::optional<QString>(def); };
        previous_ = sd::setDialogSink(answers);
        lastMessage.clear();
        // Taking the old sink out first means told_ is already set when the new one, which calls
        // it, is put in.
        told_ = sd::setMessageSink({});
        sd::setMessageSink([this](const sd::Message& m) {
            lastMessage = m.text;
            // A sink that was there before still hears the message and its answer counts; Ok is
            // given only when there was none.
            return told_ ? told_(m) : sd::MsgResult::Ok;
        });
    }
    // Also runs when need() throws, so a failed build leaves the caller's sinks as they were.
    ~Answering()
    {
        sd::setDialogSink(previous_);
        sd::setMessageSink(told_);
    }
    // The installed sink holds this object's address and the destructor restores old sinks, so a
    // copy would restore them a second time.
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

private:
    sd::DialogSink previous_;
    sd::MessageSink told_;
};

}  // namespace

// Lays the books from April to June 2026 that the other sets start from. Stock is bought before
// the bills that use it, and with room to spare: the SOAP bills take 24 in all, counting the
// cancelled one, out of 150 bought.
void Build(sd::Db& db)
{
    // Left on after the build, unlike the switches other Build functions put back, so later saves
    // in the same process run with it too.
    AppState.gblnBillwiseAgeing = true;
    pickers::ItemSearchIndex::instance().invalidate();
    const Answering answering;
    {
        const qint64 raju = salesman(db, QStringLiteral("RAJU"), QStringLiteral("RAJU K"));
        const qint64 meera = salesman(db, QStringLiteral("MEERA"), QStringLiteral("MEERA S"));
        // The opening balances agree: 1500 and 50000 on the debit side make 51500, and so do 2000
        // and 49500 on the credit side. A ledger added here with an opening amount needs its
        // counterpart.
        ledger(db, kRavi, QStringLiteral("RAVI KUMAR: MG ROAD"), QStringLiteral("RAVI"), 10, 1500, QStringLiteral("Dr"));
        ledger(db, kAnitha, QStringLiteral("ANITHA STORES"), QStringLiteral("ANITHA"), 10, 0, QStringLiteral("Dr"));
        ledger(db, kMega, QStringLiteral("MEGA TRADERS: WHOLESALE"), QStringLiteral("MEGA"), 11, 2000, QStringLiteral("Cr"));
        ledger(db, kStateBank, QStringLiteral("STATE BANK"), QStringLiteral("SBI"), 16, 50000, QStringLiteral("Dr"));
        ledger(db, kRent, QStringLiteral("SHOP RENT"), QStringLiteral("RENT"), 9, 0, QStringLiteral("Dr"));
        ledger(db, kElectricity, QStringLiteral("ELECTRICITY"), QStringLiteral("EB"), 9, 0, QStringLiteral("Dr"));
        ledger(db, kCapital, QStringLiteral("PROPRIETOR CAPITAL"), QStringLiteral("CAPITAL"), 4, 49500, QStringLiteral("Cr"));
        item(db, kSoap, QStringLiteral("SOAP"), QStringLiteral("BATH SOAP 100G"), 20, 28, 18);
        item(db, kRice, QStringLiteral("RICE"), QStringLiteral("RICE 5KG"), 200, 240, 0);
        item(db, kTea, QStringLiteral("TEA"), QStringLiteral("TEA DUST 250G"), 80, 100, 5);

        // April: stock bought, the first sales.
        purchase(db, QDate(2026, 4, 2), QStringLiteral("MT-101"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
                 {{kSoap, "SOAP", "100", "20"}, {kRice, "RICE", "40", "200"}});
        purchase(db, QDate(2026, 4, 3), QStringLiteral("MT-102"), purchase::MopCash, kMega, QStringLiteral("MEGA"),
                 {{kTea, "TEA", "50", "80"}});
        sale(db, {1, QDate(2026, 4, 5), sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), raju, {{"SOAP", "3"}, {"TEA", "2"}}});
        sale(db, {1, QDate(2026, 4, 8), sales::MopCredit, kRavi, QStringLiteral("RAVI"), meera, {{"RICE", "4"}}});
        // Type 50 here, 12 in the next bill and 49 in June put sales under several voucher types,
        // so figures of type 1 alone are not the whole of the sales.
        sale(db, {50, QDate(2026, 4, 12), sales::MopCredit, kAnitha, QStringLiteral("ANITHA"), raju, {{"SOAP", "10"}, {"RICE", "2"}}});
        sale(db, {12, QDate(2026, 4, 15), sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), 1, {{"TEA", "1"}}});
        // A bill made in error and cancelled: it keeps its number, its stock and postings go.
        cancel(db, sale(db, {1, QDate(2026, 4, 16), sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), raju, {{"SOAP", "5"}}}), 1);
        // A quotation: no stock, no postings.
        sale(db, {18, QDate(2026, 4, 20), sales::MopCredit, kRavi, QStringLiteral("RAVI"), meera, {{"RICE", "10"}}});

        // Money in and out.
        voucher(db, {"Receipt", QDate(2026, 4, 25), 3, books::kDr, {{kRavi, "2000"}}, {}, {}, meera});
        // Two lines against one header: 3500 and 842.50 credit ledger 3 with 4342.50.
        voucher(db, {"Payment", QDate(2026, 4, 30), 3, books::kCr, {{kRent, "3500"}, {kElectricity, "842.50"}}, {}, {}, 1});
        voucher(db, {"Contra", QDate(2026, 5, 2), kStateBank, books::kDr, {{3, "1500"}}, {}, {}, 1});
        // No cash moves here: ELECTRICITY is debited with 120 and MEGA credited, which raises what
        // is owed to MEGA before the next voucher pays it 5000 from the bank.
        voucher(db, {"Journal", QDate(2026, 5, 3), kElectricity, books::kDr, {{kMega, "120"}}, {}, {}, 1});
        voucher(db, {"Payment", QDate(2026, 5, 5), kStateBank, books::kCr, {{kMega, "5000"}}, {}, {}, 1});
        // Cheques from ANITHA: one collected, one bounced, one still open.
        voucher(db, {"Receipt", QDate(2026, 5, 10), kStateBank, books::kDr, {{kAnitha, "300"}}, "CH-1001", "Collected", raju});
        // The three cheques differ in amount as well as status, 300, 250 and 100, so a figure in a
        // report shows which of them it counts.
        voucher(db, {"Receipt", QDate(2026, 5, 12), kStateBank, books::kDr, {{kAnitha, "250"}}, "CH-1002", "Bounced", raju});
        voucher(db, {"Receipt", QDate(2026, 5, 20), kStateBank, books::kDr, {{kAnitha, "100"}}, "CH-1003", "Holding", raju});
        // Goods returned: two soaps back from RAVI, five back to MEGA.
        voucher(db, {"Credit Note", QDate(2026, 5, 22), kRavi, books::kCr, {{6, "56"}}, {}, {}, meera});
        // Both notes are accounts vouchers and carry amounts only: 2 soaps at the sale rate 28
        // make the 56 above, and 5 at the purchase rate 20 make the 100 here.
        voucher(db, {"Debit Note", QDate(2026, 5, 24), kMega, books::kDr, {{7, "100"}}, {}, {}, 1});

        // June: more sales and a second purchase on credit.
        purchase(db, QDate(2026, 6, 1), QStringLiteral("MT-130"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
                 {{kSoap, "SOAP", "50", "21"}});
        sale(db, {49, QDate(2026, 6, 3), sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), meera, {{"SOAP", "6"}, {"RICE", "1"}}});
        sale(db, {1, QDate(2026, 6, 10), sales::MopCredit, kRavi, QStringLiteral("RAVI"), meera, {{"TEA", "4"}}});
        voucher(db, {"Receipt", QDate(2026, 6, 12), 3, books::kDr, {{kAnitha, "500"}}, {}, {}, raju});
    }
}

}  // namespace sdtest::golden

namespace sdtest::golden {

// Gives tests the private ledger() helper. No Answering is set up, so a caller's own sinks stay in
// place while the ledger is saved.
void SaveLedger(sd::Db& db, qint64 id, const QString& name, const QString& alias, qint64 group, double opening,
                const QString& side)
{
    ledger(db, id, name, alias, group, opening, side);
}

// For vouchers without a cheque: both cheque fields stay empty and the salesman is 1. The side is
// that of the header ledger, and the lines stand against it.
void SaveAccountsVoucher(sd::Db& db, const QString& kind, const QDate& day, qint64 header, int side,
                         const QVector<std::pair<qint64, QString>>& lines, const QString& narration)
{
    const Answering answering;
    voucher(db, {kind, day, header, side, lines, {}, {}, 1, narration});
}

void SaveCashSale(sd::Db& db, const QDate& day, const QVector<std::pair<QString, QString>>& lines)
{
    const Answering answering;
    // The test may have added or changed items since the last bill, so the index is dropped before
    // codes are looked up.
    pickers::ItemSearchIndex::instance().invalidate();
    sale(db, {1, day, sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), 1, lines});
}

// A cash bill to the general customer, as the defaults of Bill have it. batches go with lines by
// position, and an empty entry leaves the batch the item filled. A bill to be cancelled is saved
// in full first, so it takes its number and only then loses its stock and postings.
void SaveSale(sd::Db& db, int type, const QDate& day, int taxMode, const QVector<std::pair<QString, QString>>& lines,
              bool cancelled, const QStringList& batches)
{
    const Answering answering;
    pickers::ItemSearchIndex::instance().invalidate();
    Bill b;
    b.type = type;
    b.day = day;
    b.lines = lines;
    b.taxMode = taxMode;
    b.batches = batches;
    const sales::SalesBill bill = sale(db, b);
    if (cancelled)
        cancel(db, bill, type);
}

// Always on credit, with the supplier named by the ledger's alias. An invalid stockDay falls back
// to billDay in purchase().
void SavePurchase(sd::Db& db, const QDate& billDay, const QDate& stockDay, const QString& invNo, qint64 supplier,
                  int taxMode, const QVector<PurchaseLine>& lines)
{
    const Answering answering;
    purchase(db, billDay, invNo, purchase::MopCredit, supplier, alias(db, supplier), lines, stockDay, taxMode);
}

}  // namespace sdtest::golden

namespace sdtest::golden {

// Saves a bill under a given user, with a salesman named by code and, where one was typed, the
// tender. Returns the bill's InvID, also for a bill that is cancelled afterwards.
qint64 SaveDeskBill(sd::Db& db, const DeskBill& d)
{
    const Answering answering;
    pickers::ItemSearchIndex::instance().invalidate();
    qint64 salesmanId = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = ?"), {d.salesman}).toLongLong();
    // An unknown code makes a new salesman with the code as his name too, so a later bill with
    // that code finds him. An empty code leaves the id at 0, a bill of no salesman.
    if (salesmanId == 0 && !d.salesman.isEmpty())
        salesmanId = salesman(db, d.salesman, d.salesman);
    sales::CashDesk desk;
    const bool tender = !d.cardNo.isEmpty() || !d.cardAmount.isEmpty() || !d.cash.isEmpty();
    if (tender) {
        // The window is loaded before the three typed values are put in, so that loading cannot
        // replace them. Without any of them no desk is passed to the save at all.
        desk.LoadWindow(db, typeOf(db, d.type).VchType, false, 0);
        desk.cardNo = d.cardNo;
        desk.cardAmount = d.cardAmount;
        desk.cash = d.cash;
    }
    const QString user = AppState.gstrUserID;
    // Only the sale itself runs as d.user. The user is put back before a cancel, so that is done
    // by the caller's user, and put back in the catch as well, so a failed save does not leave the
    // wrong user in AppState.
    AppState.gstrUserID = d.user;
    try {
        const sales::SalesBill bill =
            sale(db, {d.type, d.day, d.mop, d.party, d.partyName, salesmanId, d.lines, d.taxMode, d.salesman, tender ? &desk : nullptr});
        AppState.gstrUserID = user;
        if (d.cancelled)
            cancel(db, bill, d.type);
        return bill.InvID;
    } catch (...) {
        AppState.gstrUserID = user;
        throw;
    }
}

void BuildSalesDesk(sd::Db& db)
{
    Build(db);
    // The second user is needed because the desk bills below are split between users 1 and 2.
    db.exec(QStringLiteral("INSERT INTO tblUserMaster (UserID, UserName, GroupID, status, changepwdonlogon) VALUES (2, 'COUNTER2', 1, 1, 0)"));
    // Areas are the customers' own; the counter's customer has none.
    db.exec(QStringLiteral("UPDATE tblLedger SET Area = ? WHERE LID = ?"), {QStringLiteral("NORTH"), kRavi});
    db.exec(QStringLiteral("UPDATE tblLedger SET Area = ? WHERE LID = ?"), {QStringLiteral("SOUTH"), kAnitha});
    // Build() has no such salesman, so the first bill naming him creates him. The apostrophe would
    // end a quoted SQL string early, which is why the code is passed as a bound value, and written
    // doubled where BuildSalesGroups() has it in the statement itself.
    const QString dsouza = QStringLiteral("D'SOUZA");
    // The card amount is the whole bill: 2 soaps at 28 make 56, and 18 per cent tax of 10.08
    // brings it to 66.08. A change to SOAP's rate or tax has to be followed here.
    SaveDeskBill(db, {1, QDate(2026, 6, 10), sales::MopCard, 100, QStringLiteral("<GENERAL CUSTOMER>"), QStringLiteral("MEERA"),
                      QStringLiteral("2"), sales::TaxVAT, {{"SOAP", "2"}}, QStringLiteral("4111222233334444"), QStringLiteral("66.08"), {}});
    SaveDeskBill(db, {1, QDate(2026, 6, 18), sales::MopCash, kAnitha, QStringLiteral("ANITHA"), dsouza, QStringLiteral("1"),
                      sales::TaxCST, {{"TEA", "3"}}, {}, {}, QStringLiteral("400")});
    SaveDeskBill(db, {50, QDate(2026, 6, 18), sales::MopCredit, kRavi, QStringLiteral("RAVI"), QStringLiteral("RAJU"),
                      QStringLiteral("2"), sales::TaxVAT, {{"RICE", "1"}, {"SOAP", "1"}}, {}, {}, {}});
    // Three soaps at 28 with 18 per cent tax come to 99.12, so the 100 in cash covers the bill. It
    // is then cancelled, being marked so by the last value.
    SaveDeskBill(db, {1, QDate(2026, 6, 25), sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), dsouza, QStringLiteral("1"),
                      sales::TaxVAT, {{"SOAP", "3"}}, {}, {}, QStringLiteral("100"), true});
}

void SaveItem(sd::Db& db, qint64 id, const QString& code, const QString& name, double prate, double srate, double gst)
{
    item(db, id, code, name, prate, srate, gst);
    // Must follow the insert, or an index filled earlier would not know the new code.
    pickers::ItemSearchIndex::instance().invalidate();
}

// Returns the id and number as they stand in the bill after the save, for tests that go on to
// settle or look up this bill. Salesman 1 and type 1 come from the defaults.
std::pair<qint64, QString> SaveCreditSale(sd::Db& db, const QDate& day, qint64 party,
                                          const QVector<std::pair<QString, QString>>& lines)
{
    const Answering answering;
    pickers::ItemSearchIndex::instance().invalidate();
    Bill b;
    b.day = day;
    b.mop = sales::MopCredit;
    b.party = party;
    b.partyName = alias(db, party);
    b.lines = lines;
    const sales::SalesBill bill = sale(db, b);
    return {bill.InvID, bill.VchNo};
}

}  // namespace sdtest::golden

#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/PhysicalStockLoad.h"
#include "stock/engine/PhysicalStockSave.h"
#include "stock/engine/RepackingLines.h"
#include "stock/engine/RepackingLoad.h"
#include "stock/engine/RepackingSave.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"

namespace sdtest::golden {

// Uses the voucher type that belongs to the mode. The result of kindOf() is used without a check,
// so mode must be one of the stock modes.
QString SaveStockVoucher(sd::Db& db, int mode, const QDate& day, qint64 party, const QVector<StockLine>& lines)
{
    return SaveStockVoucherOfType(db, mode, stock::kindOf(mode)->vchTypeID, day, party, lines);
}

// Enters and saves any kind of stock journal voucher and returns its number. The type may be
// another than the mode's own, as with the branch notes of BuildStockMovements(): mode decides how
// the voucher behaves, typeId under which type it is saved.
QString SaveStockVoucherOfType(sd::Db& db, int mode, int typeId, const QDate& day, qint64 party, const QVector<StockLine>& lines)
{
    const Answering answering;
    stock::StockJournalVoucher v(mode);
    VchTypeClass vch;
    vch.VchTypeID = typeId;
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    if (mode == stock::ModeSalesReturn)
        v.RoundOffMode = 0;
    // Starts a fresh entry for the type loaded above; the date and party are set after it so that
    // they are not replaced by its own.
    stock::StockJournalLoad(db, v, vch).newVoucher();
    v.VchDate = day;
    // With party 0 the voucher keeps the party and payment mode a new entry has; a given party
    // also makes it a credit voucher.
    if (party) {
        v.PartyID = party;
        v.Party = alias(db, party);
        v.MOP = stock::MopCredit;
    }
    for (const StockLine& l : lines) {
        const auto item = db.first("SELECT ItemCode, ItemName FROM tblItemMaster WHERE ItemID = ?", {l.item});
        need(item.has_value(), "stock voucher item");
        voucher::ItemGrid& g = v.msg;
        const int r = g.rows() - 1;
        g.setRowData(r, l.item);
        g.setText(r, v.colItemCode(), item->text("ItemCode"));
        g.setText(r, stock::colItemName, item->text("ItemName"));
        g.setText(r, stock::colQtyIn, l.in);
        g.setText(r, stock::colQtyOut, l.out);
        // One rate serves as purchase rate, sale rate and MRP, and the tax is 0, so a line is
        // worth quantity times rate: 12 soaps at 20 make 240. Use stockReturn() where a line needs
        // tax.
        g.setText(r, stock::colPRate, l.rate);
        g.setText(r, stock::colSRate, l.rate);
        g.setText(r, stock::colMRP, l.rate);
        g.setText(r, stock::colRateInclusive, "NO");
        g.setText(r, stock::colTaxPer, "0");
        if (!l.batch.isEmpty())
            g.setText(r, v.colBatch(), l.batch);
        g.addRow();
    }
    stock::StockJournalSave s(db, v, vch);
    need(s.cmdSave() == stock::StockJournalSave::Result::Saved, "stock voucher");
    return v.VchNo;
}

// Adds categories, makers and one voucher of each stock kind to the common books. By the
// quantities in these vouchers SOAP gains 19 (12, 2, 6 and 3 in, 4 out), TEA gains 6 (10 and 1 in,
// 5 out) and RICE loses 4.
void BuildStockDesk(sd::Db& db)
{
    Build(db);
    for (const auto& [id, name] : std::initializer_list<std::pair<qint64, const char*>>{{kToiletries, "TOILETRIES"}, {kGrocery, "GROCERY"}})
        db.exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (?, ?)", {id, QString::fromLatin1(name)});
    item(db, kOil, QStringLiteral("OIL"), QStringLiteral("GROUNDNUT OIL 1L"), 150, 180, 5);
    // D'ROZ makes an item in each category and GROCERY holds three makers, so grouping by maker
    // and by category gives different totals. The updates leave the items' rates alone.
    const struct {
        qint64 item, category;
        const char* maker;
    } makers[] = {{kSoap, kToiletries, "D'ROZ"}, {kRice, kGrocery, "FARM FRESH"}, {kTea, kGrocery, "HILL TEA"}, {kOil, kGrocery, "D'ROZ"}};
    for (const auto& m : makers)
        db.exec("UPDATE tblItemMaster SET CategoryID = ?, Manufacturer = ? WHERE ItemID = ?", {m.category, QString::fromLatin1(m.maker), m.item});
    pickers::ItemSearchIndex::instance().invalidate();

    // Entered last but dated the day before the April books begin, at 75 where the later purchase
    // costs 80, so order of entry and order of date part ways, and the two lots differ in cost.
    SaveStockVoucher(db, stock::ModeOpeningStock, QDate(2026, 3, 31), 0, {{kTea, "10", "", "75"}});
    SaveStockVoucher(db, stock::ModeReceiptNote, QDate(2026, 5, 6), 0, {{kSoap, "12", "", "20"}});
    SaveStockVoucher(db, stock::ModeDeliveryNote, QDate(2026, 5, 7), 0, {{kRice, "", "3", "200"}});
    SaveStockVoucher(db, stock::ModeSalesReturn, QDate(2026, 5, 9), kRavi, {{kSoap, "2", "", "28"}});
    SaveStockVoucher(db, stock::ModePurchaseReturn, QDate(2026, 5, 11), kMega, {{kTea, "", "5", "80"}});
    SaveStockVoucher(db, stock::ModeStockAdjustment, QDate(2026, 5, 14), 0, {{kTea, "1", "", "80"}, {kRice, "", "1", "200"}});
    // One day: the issue entered first, then two receipts.
    SaveStockVoucher(db, stock::ModeDeliveryNote, QDate(2026, 5, 15), 0, {{kSoap, "", "4", "20"}});
    // Two receipts of one item on one day at different rates, 6 at 20 and 3 at 21, worth 183
    // together; a report that merges them by item and day must add the values and not multiply 9
    // by one rate.
    SaveStockVoucher(db, stock::ModeReceiptNote, QDate(2026, 5, 15), 0, {{kSoap, "6", "", "20"}});
    SaveStockVoucher(db, stock::ModeReceiptNote, QDate(2026, 5, 15), 0, {{kSoap, "3", "", "21"}});
    // The purchase of 10 at 150 is the only movement of OIL in this set, so whatever a report
    // shows for it comes from this bill.
    purchase(db, QDate(2026, 7, 2), QStringLiteral("MT-140"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kOil, "OIL", "10", "150"}});
}

}  // namespace sdtest::golden

namespace sdtest::golden {

namespace {

// A return through the stock journal's save, from or to a party on credit, of lines (item, code,
// quantity, rate, tax percentage).
struct ReturnLine {
    // Unlike StockLine this carries its own tax percentage and code and has a single quantity,
    // because a return goes one way only.
    qint64 item;
    QString code, qty, rate, taxPer;
};

// Differs from SaveStockVoucher() in that a party is always set, each line is taxed, and the
// payment can be cash. The item's code also stands in for its name in the grid.
void stockReturn(sd::Db& db, int mode, const QDate& day, qint64 party, const QVector<ReturnLine>& lines, int mop = stock::MopCredit)
{
    using namespace stock;
    StockJournalVoucher v(mode);
    VchTypeClass vch;
    vch.VchTypeID = kindOf(mode)->vchTypeID;
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    StockJournalLoad(db, v, vch).newVoucher();
    v.VchDate = day;
    v.PartyID = party;
    v.Party = alias(db, party);
    v.MOP = mop;
    v.TaxModeIdx = TaxVAT;
    for (const ReturnLine& l : lines) {
        voucher::ItemGrid& g = v.msg;
        const int r = g.rows() - 1;
        g.setRowData(r, l.item);
        g.setText(r, v.colItemCode(), l.code);
        g.setText(r, colItemName, l.code);
        // Goods from a customer come in; any other mode passed here counts as going out, so this
        // is for the two return modes only.
        g.setText(r, mode == ModeSalesReturn ? colQtyIn : colQtyOut, l.qty);
        g.setText(r, colPRate, l.rate);
        g.setText(r, colSRate, l.rate);
        g.setText(r, colMRP, l.rate);
        g.setText(r, colRateInclusive, QStringLiteral("NO"));
        g.setText(r, colTaxPer, l.taxPer);
        g.addRow();
    }
    need(StockJournalSave(db, v, vch).cmdSave() == StockJournalSave::Result::Saved, "a stock return");
}

}  // namespace

// Adds documents at several tax rates to the common books. OIL gets its id, kOil, with other
// details in BuildStockDesk() and BuildPurchases(), so a company takes one of these sets and not
// two on top of each other.
void BuildTaxStatements(sd::Db& db)
{
    Build(db);
    const Answering answering;
    item(db, kOil, QStringLiteral("OIL"), QStringLiteral("COCONUT OIL 1L"), 150, 180, 12);
    pickers::ItemSearchIndex::instance().invalidate();
    // One bill with three rates: SOAP 420 at 18 per cent gives 75.60, TEA 800 at 5 gives 40 and
    // OIL 450 at 12 gives 54, so 169.60 of tax on 1670.
    purchase(db, QDate(2026, 6, 14), QStringLiteral("MT-141"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kSoap, "SOAP", "20", "21", "18"}, {kTea, "TEA", "10", "80", "5"}, {kOil, "OIL", "3", "150", "12"}});
    sale(db, {1, QDate(2026, 6, 15), sales::MopCredit, kAnitha, QStringLiteral("ANITHA"), 1,
              {{"SOAP", "4"}, {"TEA", "2"}, {"RICE", "1"}}});
    // The only bill selling OIL is cancelled, so 12 per cent has a purchase in this set but no
    // sale that counts.
    cancel(db, sale(db, {1, QDate(2026, 6, 16), sales::MopCredit, kAnitha, QStringLiteral("ANITHA"), 1, {{"OIL", "1"}}}), 1);
    // The returns take back part of what was sold and bought at the same percentages, one TEA at 5
    // and five SOAP at 18, so tax by rate has to be reduced on both the sales and the purchase
    // side.
    stockReturn(db, stock::ModeSalesReturn, QDate(2026, 6, 20), kRavi, {{kTea, QStringLiteral("TEA"), "1", "100", "5"}});
    stockReturn(db, stock::ModePurchaseReturn, QDate(2026, 6, 22), kMega, {{kSoap, QStringLiteral("SOAP"), "5", "21", "18"}});
}

}  // namespace sdtest::golden

namespace sdtest::golden {

// Adds two items, two suppliers and purchases of July 2026 that differ in type, tax mode, payment,
// freight and stock day. BuildSupplierStock() goes on from here.
void BuildPurchases(sd::Db& db)
{
    Build(db);
    const Answering answering;
    masters::CategoryRecord grocery;
    grocery.Category = QStringLiteral("GROCERY");
    mdlMain::UserLogEntry log;
    log.Action = QStringLiteral("Save");
    log.FormName = QStringLiteral("frmCategory");
    // The save fills in grocery.CategoryID, which the items below take, so it has to come first.
    need(masters::CategoryEngine::Save(db, grocery, true, log).saved, "a category");
    // DAL has no maker and no commodity code while OIL has both, so reports meet blank values as
    // well. The sale rate and MRP are derived from the rate: 100 gives 125 and 150.
    for (auto [id, code, name, maker, comm, rate, gst] :
         {std::tuple{kOil, "OIL", "SUNFLOWER OIL 1L", "SUN MILLS", "2011", 100.0, 12.0},
          std::tuple{kDal, "DAL", "TOOR DAL 1KG", "", "", 50.0, 5.0}}) {
        masters::ItemRecord it;
        it.ItemID = id;
        it.ItemCode = QLatin1String(code);
        it.ItemName = QLatin1String(name);
        it.Manufacturer = QLatin1String(maker);
        it.CommCode = QLatin1String(comm);
        it.CategoryID = grocery.CategoryID;
        it.Prate = rate;
        it.Srate = rate * 1.25;
        it.MRP = rate * 1.5;
        it.GSTPER = it.PstPer = gst;
        it.Unit = QStringLiteral("NOS");
        // Saved as an edit so that the item keeps the id the tests name it by.
        masters::ItemEngine::Save(db, it, true, {}, {});
    }
    ledger(db, kFresh, QStringLiteral("FRESH FARMS: KOCHI"), QStringLiteral("FRESH"), 11, 0, QStringLiteral("Cr"));
    ledger(db, kDaily, QStringLiteral("DAILY MART"), QStringLiteral("DAILY"), 11, 0, QStringLiteral("Cr"));
    pickers::ItemSearchIndex::instance().invalidate();

    const bool batches = AppState.gblnBatchCode;
    AppState.gblnBatchCode = true;
    // Batch codes are switched on just for these purchases. The guard puts the old value back at
    // the end of the function, also when a save throws, so later tests in the process are not
    // affected.
    const auto restore = qScopeGuard([batches] { AppState.gblnBatchCode = batches; });
    // Oil and dal on one bill at two rates, with freight, taken into stock two days later.
    purchase(db, QDate(2026, 7, 2), QStringLiteral("MT-140"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kOil, "OIL", "10", "100", "12", "OL1"}, {kDal, "DAL", "20", "50", "5", "DL1"}, {kOil, "OIL", "4", "100", "12", "OL1"}},
             QDate(2026, 7, 4), purchase::TaxVAT, 2, 150);
    // SOAP is taxed at 12 here though the item itself has 18: the percentage on the line counts,
    // so a report must read it from the purchase and not from the item.
    purchase(db, QDate(2026, 7, 5), QStringLiteral("FF-7"), purchase::MopCash, kFresh, QStringLiteral("FRESH"),
             {{kOil, "OIL", "5", "110", "12", "OL2"}, {kSoap, "SOAP", "24", "20", "12", "SP1"}}, {}, purchase::TaxVATExDuty, 13);
    // Stock day three days after the bill day, under another type and tax mode than the default.
    // Reports by bill date and by stock date therefore place it differently within July.
    purchase(db, QDate(2026, 7, 9), QStringLiteral("FF-8"), purchase::MopCash, kFresh, QStringLiteral("FRESH"),
             {{kDal, "DAL", "10", "52", "5", "DL2"}}, QDate(2026, 7, 12), purchase::TaxCST, 52);
    // The number MT-140 is used a second time, but by FRESH and not by MEGA, so an invoice number
    // alone does not name one purchase.
    purchase(db, QDate(2026, 7, 20), QStringLiteral("MT-140"), purchase::MopCredit, kFresh, QStringLiteral("FRESH"),
             {{kTea, "TEA", "3", "80", "5", "TE1"}}, {}, purchase::TaxVAT, 53, 25);
    // Paid in cash: the supplier's own ledger is never posted.
    purchase(db, QDate(2026, 7, 15), QStringLiteral("DM-1"), purchase::MopCash, kDaily, QStringLiteral("DAILY"),
             {{kTea, "TEA", "2", "80", "5", "TE2"}}, {}, purchase::TaxVAT, 2);
    // Billed in July, taken into stock in August.
    purchase(db, QDate(2026, 7, 30), QStringLiteral("MT-141"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kOil, "OIL", "2", "100", "12", "OL1"}}, QDate(2026, 8, 2), purchase::TaxVAT, 2);
}

namespace {

// Returns the id the save gave the new category; items refer to it by that id.
qint64 category(sd::Db& db, const QString& name)
{
    masters::CategoryRecord c;
    c.Category = name;
    const masters::MasterOutcome out = masters::CategoryEngine::Save(db, c, true, {});
    need(out.saved, "a category");
    return c.CategoryID;
}

// Starts with id 0 and returns the AgentID the save filled in, which bills and enquiries then
// carry.
qint64 agent(sd::Db& db, const QString& code, const QString& name, double commission)
{
    masters::AgentRecord a{0, code, name, QStringLiteral("NORTH"), commission, true};
    need(masters::AgentEngine::Save(db, a, true, {}).saved, "an agent");
    return a.AgentID;
}

// An item as the item window saves a new one: its maker, category and rates.
void madeItem(sd::Db& db, const QString& code, const QString& name, const QString& maker, qint64 categoryId, double prate,
              double srate, double mrp, double gst)
{
    // The id is left to the save, as false marks a new item here, so callers find it afterwards by
    // its code. Contrast item(), which takes a fixed id and writes the row itself.
    masters::ItemRecord i;
    i.ItemCode = code;
    i.ItemName = name;
    i.Manufacturer = maker;
    i.CategoryID = categoryId;
    i.Prate = prate;
    i.Srate = srate;
    i.MRP = mrp;
    i.GSTPER = gst;
    i.PstPer = gst;
    i.Unit = QStringLiteral("NOS");
    masters::ItemEngine::Save(db, i, false, {}, {});
}

// Loads the whole salesman, changes the two figures and saves him again, so his other fields are
// kept. The false passed to the save marks an existing record; the salesman must have been created
// before.
void target(sd::Db& db, const QString& code, double amount, double percent)
{
    const qint64 id = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = ?"), {code}).toLongLong();
    std::optional<masters::EmployeeRecord> e = masters::EmployeeEngine::Load(db, id);
    need(e.has_value(), "a salesman's target");
    e->TargetAmount = amount;
    e->CommissionPer = percent;
    mdlMain::UserLogEntry log;
    log.Action = QStringLiteral("Save");
    log.FormName = QStringLiteral("frmEmployee");
    need(masters::EmployeeEngine::Save(db, *e, false, 0, log).saved, "a salesman's target");
}

void taxNumber(sd::Db& db, qint64 lid, const QString& tin)
{
    std::optional<masters::LedgerRecord> l = masters::LedgerEngine::Load(db, lid);
    need(l.has_value(), "a tax number");
    // The tax number is kept in the ledger's Fax field, so a report showing it reads that one.
    l->Fax = tin;
    masters::LedgerEngine::Save(db, *l, true);
}

}  // namespace

// Adds makers, categories, agents, tax numbers and targets to the sales desk books, with June
// bills that cross all of these. Items are bought before they are sold, and the targets come last
// because one is computed from the bills.
void BuildSalesGroups(sd::Db& db)
{
    BuildSalesDesk(db);
    const Answering answering;
    const qint64 care = category(db, QStringLiteral("PERSONAL CARE"));
    const qint64 grocery = category(db, QStringLiteral("GROCERY"));
    // The maker kDroz has an item in each of the two categories, so a total by maker spans
    // categories and a total by category spans makers.
    madeItem(db, QStringLiteral("SHAM"), QStringLiteral("SHAMPOO 200ML"), QLatin1String(kDroz), care, 90, 120, 130, 18);
    madeItem(db, QStringLiteral("PASTE"), QStringLiteral("TOOTH PASTE 150G"), QStringLiteral("COLGRO"), care, 40, 50, 55, 12);
    madeItem(db, QStringLiteral("DAL"), QStringLiteral("TOOR DAL 1KG"), QLatin1String(kDroz), grocery, 100, 120, 125, 5);
    pickers::ItemSearchIndex::instance().invalidate();
    // madeItem() leaves the ids to the save, so the purchase lines look them up by code.
    const auto id = [&](const char* code) {
        return db.scalar(QStringLiteral("SELECT ItemID FROM tblItemMaster WHERE ItemCode = ?"), {QLatin1String(code)}).toLongLong();
    };
    purchase(db, QDate(2026, 6, 2), QStringLiteral("MT-140"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{id("SHAM"), "SHAM", "40", "90", "18"}, {id("PASTE"), "PASTE", "40", "40", "12"}, {id("DAL"), "DAL", "40", "100", "5"}});
    const qint64 arun = agent(db, QStringLiteral("ARUN"), QStringLiteral("ARUN AGENCIES"), 2);
    const qint64 bala = agent(db, QStringLiteral("BALA"), QStringLiteral("BALA TRADERS"), 1);
    ledger(db, kSunil, QStringLiteral("SUNIL & SONS"), QStringLiteral("SUNIL"), 10, 0, QStringLiteral("Dr"));
    taxNumber(db, kRavi, QStringLiteral("29AAA1111"));
    taxNumber(db, kAnitha, QStringLiteral("32BBB2222"));
    const qint64 raju = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = 'RAJU'")).toLongLong();
    const qint64 meera = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = 'MEERA'")).toLongLong();

    Bill b;
    b.day = QDate(2026, 6, 5);
    b.mop = sales::MopCredit;
    b.party = kRavi;
    b.partyName = QStringLiteral("RAVI");
    b.salesman = raju;
    b.salesmanCode = QStringLiteral("RAJU");
    b.agent = arun;
    // Two makers' items and one of none; the shampoo twice, the second at a lower rate and MRP.
    b.lines = {{"SHAM", "2"}, {"DAL", "3"}, {"SOAP", "1"}, {"SHAM", "1"}};
    // Goes by position with the lines above: 2 SHAM with 1 free, DAL and SOAP at their own rates,
    // then 1 SHAM at 100 with MRP 125. Before tax that is 240 + 360 + 28 + 100 = 728, and four
    // pieces of SHAM leave the stock.
    b.figures = {{"1", {}, {}}, {}, {}, {{}, "100", "125"}};
    sale(db, b);

    // Starting from a fresh Bill clears the party, agent and typed figures of the one before;
    // anything left over would quietly carry into this bill.
    b = Bill{};
    b.day = QDate(2026, 6, 5);
    b.salesman = meera;
    b.salesmanCode = QStringLiteral("MEERA");
    b.agent = bala;
    b.lines = {{"SHAM", "1"}, {"PASTE", "2"}};
    sale(db, b);

    b = Bill{};
    b.day = QDate(2026, 6, 20);
    b.mop = sales::MopCredit;
    b.party = kAnitha;
    b.partyName = QStringLiteral("ANITHA");
    b.salesman = raju;
    b.salesmanCode = QStringLiteral("RAJU");
    b.agent = arun;
    b.lines = {{"PASTE", "3"}, {"DAL", "1"}};
    // One entry for two lines: the free piece belongs to PASTE, and DAL keeps the figures the item
    // filled.
    b.figures = {{"1", {}, {}}};
    sale(db, b);

    // Free goods only, from a salesman of no target.
    b = Bill{};
    b.day = QDate(2026, 6, 22);
    b.salesman = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = 'D''SOUZA'")).toLongLong();
    b.salesmanCode = QStringLiteral("D'SOUZA");
    b.lines = {{"SHAM", "0"}};
    // With quantity 0 and 2 free the line has no value but still takes stock, a case where
    // dividing an amount by the quantity sold would fail.
    b.figures = {{"2", {}, {}}};
    sale(db, b);

    // A bill of no salesman.
    b = Bill{};
    b.day = QDate(2026, 6, 26);
    // Set to 0 on purpose, as the default would credit salesman 1 with the bill.
    b.salesman = 0;
    b.lines = {{"TEA", "1"}};
    sale(db, b);

    // SUNIL's only bill, cancelled; an agent's cancelled bill counts for nobody.
    b = Bill{};
    b.day = QDate(2026, 6, 24);
    b.mop = sales::MopCredit;
    b.party = kSunil;
    b.partyName = QStringLiteral("SUNIL");
    b.salesman = meera;
    b.salesmanCode = QStringLiteral("MEERA");
    b.agent = bala;
    b.lines = {{"DAL", "2"}};
    cancel(db, sale(db, b), 1);

    // RAJU passes his target; MEERA's June sales are her target exactly (set from the books).
    target(db, QStringLiteral("RAJU"), 500, 2);
    // Has to run after the last of MEERA's June bills, or her target would no longer equal her
    // sales. It matches the SalesMan text, which the bills above set through salesmanCode, and
    // leaves out her cancelled bill of 24 June.
    const double meeraSales = db.scalar(QStringLiteral("SELECT SUM(BillAmt) FROM tblSales WHERE SalesMan = 'MEERA' AND Cancelled = 0 "
                                                       "AND InvDate BETWEEN ? AND ?"),
                                        {QDate(2026, 6, 1), QDate(2026, 6, 30)})
                                  .toDouble();
    target(db, QStringLiteral("MEERA"), meeraSales, 3);
}

}  // namespace sdtest::golden

#include "service/engine/EnquirySave.h"

namespace sdtest::golden {

// Adds card points, agents' bills, returns and customer enquiries of January to March 2027 to the
// common books. The three parts build on one another: the purchase supplies the stock, and the
// agents and salesmen looked up here are named by both bills and enquiries.
void BuildAnalysisDesk(sd::Db& db)
{
    Build(db);
    const Answering answering;
    pickers::ItemSearchIndex::instance().invalidate();
    const qint64 ag1 = agent(db, QStringLiteral("AG1"), QStringLiteral("ASHOK AGENCIES"), 2);
    // Tea and rice are groceries, as the item window keeps them; soap stays of no category.
    const qint64 grocery = category(db, QStringLiteral("GROCERY"));
    // Each item is loaded, given its category and saved as an edit, so its id, rates and tax stay
    // as Build() made them.
    for (const qint64 id : {kTea, kRice}) {
        std::optional<masters::ItemRecord> i = masters::ItemEngine::Load(db, id);
        need(i.has_value(), "an item's category");
        i->CategoryID = grocery;
        masters::ItemEngine::Save(db, *i, true, {}, {});
    }
    const qint64 ag2 = agent(db, QStringLiteral("AG2"), QStringLiteral("BHAVANI TRADERS"), 1);
    const qint64 raju = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = 'RAJU'")).toLongLong();
    const qint64 meera = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = 'MEERA'")).toLongLong();
    purchase(db, QDate(2027, 1, 10), QStringLiteral("MT-201"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kTea, "TEA", "40", "80", "5"}, {kSoap, "SOAP", "30", "20", "18"}});

    // January and February: RAVI's card earns 10 points a hundred of a bill, then pays with 45.
    Bill b;
    b.day = QDate(2027, 1, 20);
    b.salesman = raju;
    b.lines = {{"SOAP", "2"}};
    sale(db, b);
    b = Bill{};
    b.day = QDate(2027, 2, 10);
    b.mop = sales::MopCredit;
    b.party = kRavi;
    b.partyName = QStringLiteral("RAVI");
    b.salesman = meera;
    b.lines = {{"RICE", "5"}};
    b.taxMode = sales::TaxVAT;
    b.card = 1;
    // RICE is untaxed, so 5 at 240 make a bill of 1200; at 10 points a hundred that is 120 points,
    // of which the next bill uses 45.
    b.pointsPercent = 10;
    sale(db, b);
    // b is not reset here, so the second bill keeps the party, card and credit of the first. Only
    // the day, the line and the points change, and with a percentage of 0 it earns nothing itself.
    b.day = QDate(2027, 2, 15);
    b.lines = {{"SOAP", "1"}};
    b.pointsPercent = 0;
    b.pointsUsed = 45;
    sale(db, b);

    // March: the agents' bills (and one of none), the company paying its agents their share of
    // a bill; 31 of TEA sold in all.
    const bool agents = AppState.gblnAgent;
    // The guard holds the old value by copy and acts at the end of the function, so the switch
    // stays on for the March bills and also for the enquiries below.
    const auto agentsBack = qScopeGuard([agents] { AppState.gblnAgent = agents; });
    AppState.gblnAgent = true;
    b = Bill{};
    b.day = QDate(2027, 3, 5);
    b.mop = sales::MopCredit;
    b.party = kRavi;
    b.partyName = QStringLiteral("RAVI");
    b.salesman = meera;
    b.agent = ag1;
    b.lines = {{"TEA", "10"}};
    sale(db, b);
    b = Bill{};
    b.day = QDate(2027, 3, 12);
    b.salesman = raju;
    b.agent = ag2;
    b.lines = {{"SOAP", "4"}};
    sale(db, b);
    b = Bill{};
    b.day = QDate(2027, 3, 20);
    b.mop = sales::MopCredit;
    b.party = kAnitha;
    b.partyName = QStringLiteral("ANITHA");
    b.salesman = raju;
    // With the 10 sold on 5 March this makes the 31 of TEA, 10 through an agent and 21 through
    // none.
    b.lines = {{"TEA", "21"}};
    sale(db, b);
    b = Bill{};
    b.day = QDate(2027, 3, 25);
    b.mop = sales::MopCredit;
    b.party = kAnitha;
    b.partyName = QStringLiteral("ANITHA");
    b.salesman = raju;
    b.agent = ag1;
    b.lines = {{"RICE", "1"}};
    sale(db, b);
    // Brings one TEA back, so March has 31 sold gross and 30 net. It is dated before the bill of
    // 25 March but entered after it.
    SaveStockVoucher(db, stock::ModeSalesReturn, QDate(2027, 3, 22), kRavi, {{kTea, "1", "0", "100"}});
    SaveStockVoucher(db, stock::ModePurchaseReturn, QDate(2027, 3, 23), kMega, {{kSoap, "0", "2", "20"}});
    voucher(db, {"Receipt", QDate(2027, 3, 26), 3, books::kDr, {{kRavi, "1000"}}, {}, {}, meera});
    voucher(db, {"Payment", QDate(2027, 3, 28), 3, books::kCr, {{kRent, "3500"}}, {}, {}, 1});

    // February's enquiries: two items and two follow-ups, one item and none, one discontinued;
    // and one in March.
    struct Asked {
        // One enquiry to be entered, filled by position in the table below: items as id and
        // quantity, and follow-ups as date text, staff id and remark.
        QDate day;
        QString customer, status;
        qint64 salesman, agent;
        QVector<std::pair<qint64, QString>> items;
        QVector<EnquiryFollowUpRow> followUps;
    };
    const Asked asked[] = {
        {QDate(2027, 2, 3), QStringLiteral("LATHA MENON"), QStringLiteral("Active"), meera, ag1,
         {{kRice, "2"}, {kTea, "5"}},
         {{QStringLiteral("08-Feb-2027"), raju, QStringLiteral("called")}, {QStringLiteral("15-Feb-2027"), meera, QStringLiteral("visited")}}},
        {QDate(2027, 2, 9), QStringLiteral("JOSE PAUL"), QStringLiteral("To Be Processed"), raju, ag2, {{kSoap, "12"}}, {}},
        {QDate(2027, 2, 28), QStringLiteral("FATHIMA"), QStringLiteral("Discontinued"), raju, ag1, {{kTea, "1"}},
         {{QStringLiteral("28-Feb-2027"), raju, QStringLiteral("bought elsewhere")}}},
        {QDate(2027, 3, 2), QStringLiteral("GEORGE"), QStringLiteral("Active"), meera, ag2, {{kRice, "1"}}, {}},
    };
    const QDate working = AppState.gdtAppDate;
    const auto restore = qScopeGuard([working] { AppState.gdtAppDate = working; });
    for (const Asked& a : asked) {
        // The working date is moved to the enquiry's day before the new entry is made, so both
        // saves of the enquiry run on that day. The guard above puts the real one back.
        AppState.gdtAppDate = a.day;
        service::Enquiry e;
        service::NewEnquiry(db, e);
        e.EnqDate = a.day;
        // Two weeks on, which may fall in the next month: an enquiry of 28 February 2027 gets 14
        // March.
        e.NextFollowUp = a.day.addDays(14);
        e.CustomerName = a.customer;
        e.CustAddress = a.customer + QStringLiteral(", KOCHI");
        e.MObilePhone = QStringLiteral("98470 1234") + QString::number(a.day.day() % 10);
        e.Status = a.status;
        e.SalesManID = a.salesman;
        e.AgentID = a.agent;
        e.StaffChoice = a.salesman;
        e.Remarks = QStringLiteral("asked at the counter");
        qint64 line = 0;
        for (const auto& [id, qty] : a.items) {
            const auto item = db.first(QStringLiteral("SELECT ItemCode, ItemName, SRate FROM tblItemMaster WHERE ItemID = ?"), {id});
            need(item.has_value(), "an enquiry item");
            // The increment comes before use, so the lines of an enquiry are numbered from 1.
            e.Items.push_back({id, item->text("ItemCode"), item->text("ItemName"), qty, item->text("SRate"), ++line});
        }
        service::EnquirySave save(db, e);
        need(save.cmdSave() == service::EnquirySave::Result::Saved, "an enquiry");
        // A new enquiry keeps its next follow-up as its first; the follow-ups are typed in
        // when it is opened again (or that one taken out).
        service::Enquiry again;
        need(service::LoadEnquiry(db, e.EnqID, again), "an enquiry opened again");
        again.StaffChoice = a.salesman;
        // Drops the follow-up the first save made, so an enquiry without any in the table ends
        // with none once it is saved again.
        again.FollowUps.clear();
        for (const EnquiryFollowUpRow& f : a.followUps) {
            // The record wants the staff member's code beside the id, so it is read for each
            // follow-up.
            const QString code =
                db.scalar(QStringLiteral("SELECT EmpCode FROM tblEmployeeMaster WHERE EmpID = ?"), {f.staff}).toString();
            again.FollowUps.push_back({f.date, f.staff, code, f.remarks});
        }
        service::EnquirySave edit(db, again);
        need(edit.cmdSave() == service::EnquirySave::Result::Saved, "an enquiry's follow-ups");
    }
}

}  // namespace sdtest::golden

namespace sdtest::golden {

// Adds items with round costs and rates and no tax to the sales groups' books, then sells them in
// July 2026 so that each profit can be worked out by hand. The steps depend on their order, since
// item costs and states change between bills.
void BuildProfit(sd::Db& db)
{
    BuildSalesGroups(db);
    const Answering answering;
    // The margins per piece differ on purpose of the figures: PEN earns 10, GIFT has no cost so
    // its 30 is all profit, BAG at 90 against 100 loses 10, and BOX at 100 earns nothing.
    item(db, kPen, QStringLiteral("PEN"), QStringLiteral("PEN BLUE"), 40, 50, 0);
    item(db, kGift, QStringLiteral("GIFT"), QStringLiteral("GIFT WRAP"), 0, 30, 0);
    item(db, kInk, QStringLiteral("INK"), QStringLiteral("INK BOTTLE"), 5, 10, 0);
    item(db, kBag, QStringLiteral("BAG"), QStringLiteral("CLOTH BAG"), 100, 90, 0);
    item(db, kBox, QStringLiteral("BOX"), QStringLiteral("GIFT BOX"), 100, 100, 0);
    item(db, kMug, QStringLiteral("MUG"), QStringLiteral("COFFEE MUG"), 30, 45, 0);
    item(db, kChalk, QStringLiteral("CHALK"), QStringLiteral("CHALK BOX"), 10, 15, 0);
    item(db, kLate, QStringLiteral("LATE"), QStringLiteral("LATE ARRIVAL"), 10, 15, 0);
    pickers::ItemSearchIndex::instance().invalidate();
    const auto emp = [&](const char* code) {
        return db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = ?"), {QLatin1String(code)}).toLongLong();
    };
    const qint64 raju = emp("RAJU"), meera = emp("MEERA");

    // INK's stock before July, and what July buys.
    purchase(db, QDate(2026, 6, 28), QStringLiteral("MT-150"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kInk, "INK", "20", "5"}, {kChalk, "CHALK", "5", "10"}});
    purchase(db, QDate(2026, 7, 2), QStringLiteral("MT-151"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kPen, "PEN", "10", "40"}, {kBag, "BAG", "1", "100"}, {kBox, "BOX", "1", "100"}, {kMug, "MUG", "2", "30"}});
    // INK now has two lots, 20 at 5 from June and 10 at 6, so 160 for 30 pieces.
    purchase(db, QDate(2026, 7, 6), QStringLiteral("MT-152"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kInk, "INK", "10", "6"}});

    // A cash bill of a salesman (by code) to the general customer, of sales type 1 unless told.
    const std::map<QString, qint64> staff = {{QStringLiteral("RAJU"), raju}, {QStringLiteral("MEERA"), meera}};
    // Only prepares the bill and leaves saving to the caller, so one can still be changed first,
    // as the credit bill below is. An unknown code makes staff.at() throw.
    const auto bill = [&](const QDate& day, const QString& code, const QVector<std::pair<QString, QString>>& lines, int type = 1) {
        Bill b;
        b.type = type;
        b.day = day;
        b.salesman = staff.at(code);
        b.salesmanCode = code;
        b.lines = lines;
        return b;
    };
    // An item as the item window saves it once edited.
    const auto edit = [&](qint64 id, const std::function<void(masters::ItemRecord&)>& change) {
        // Load, change, save as an edit, then drop the index so that the next bill does not find
        // the item's old figures.
        std::optional<masters::ItemRecord> i = masters::ItemEngine::Load(db, id);
        need(i.has_value(), "an item edited");
        change(*i);
        masters::ItemEngine::Save(db, *i, true, {}, {});
        pickers::ItemSearchIndex::instance().invalidate();
    };

    sale(db, bill(QDate(2026, 7, 3), QStringLiteral("RAJU"), {{"PEN", "2"}, {"GIFT", "1"}}));
    // INK sold 10 at the old lot's cost, then 5 at the new one's once the item costs 6.00.
    sale(db, bill(QDate(2026, 7, 10), QStringLiteral("MEERA"), {{"INK", "10"}}));
    // Stands between the two INK bills because the cost is meant to change there: the first 10
    // earn 10 × (10 − 5) = 50, the next 5 earn 5 × (10 − 6) = 20. Moving it would change both
    // results.
    edit(kInk, [](masters::ItemRecord& i) { i.Prate = 6; });
    sale(db, bill(QDate(2026, 7, 11), QStringLiteral("MEERA"), {{"INK", "5"}}));
    // BAG below its cost, BOX at it, on credit to RAVI.
    Bill credit = bill(QDate(2026, 7, 12), QStringLiteral("RAJU"), {{"BAG", "1"}, {"BOX", "1"}});
    credit.mop = sales::MopCredit;
    credit.party = kRavi;
    credit.partyName = QStringLiteral("RAVI");
    sale(db, credit);
    // A petty sale, and a cancelled bill of July.
    sale(db, bill(QDate(2026, 7, 14), QStringLiteral("MEERA"), {{"PEN", "1"}}, 12));
    // Three more PEN that must not appear in July's profit: the bills that count sell 2 and then
    // 1.
    cancel(db, sale(db, bill(QDate(2026, 7, 15), QStringLiteral("RAJU"), {{"PEN", "3"}})), 1);
    // MUG sold and taken back.
    sale(db, bill(QDate(2026, 7, 16), QStringLiteral("RAJU"), {{"MUG", "1"}}));
    // Taken back at 45, the rate it was sold at, so the sale and its return cancel out in value.
    // Party 0 leaves the party of a new entry.
    SaveStockVoucher(db, stock::ModeSalesReturn, QDate(2026, 7, 18), 0, {{kMug, "1", "0", "45"}});
    // CHALK sold, then no longer kept; LATE bought in August.
    sale(db, bill(QDate(2026, 7, 20), QStringLiteral("MEERA"), {{"CHALK", "2"}}));
    // Done after the bill, with 5 bought and 2 sold, so an inactive item still has both July sales
    // and 3 pieces in stock.
    edit(kChalk, [](masters::ItemRecord& i) { i.ActiveStatus = 0; });
    purchase(db, QDate(2026, 8, 3), QStringLiteral("MT-160"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kLate, "LATE", "4", "10"}});
}

}  // namespace sdtest::golden

namespace sdtest::golden {

// Adds to the stock desk books what stock valuation reads: reorder levels, racks, tax figures, and
// an item held in batches with expiry dates.
void BuildStockValues(sd::Db& db)
{
    BuildStockDesk(db);
    const Answering answering;
    // SALT is inactive and is not bought in this set, while SUGAR is active and bought below, so
    // one item has no stock and the other has several lots.
    const struct {
        qint64 id;
        const char *code, *name, *maker;
        qint64 category;
        double rate, gst, rol;
        int active;
    } items[] = {{kSalt, "SALT", "IODISED SALT 1KG", "FARM FRESH", kGrocery, 20, 5, 10, 0},
                 {kSugar, "SUGAR", "SUGAR 1KG", "FARM FRESH", kGrocery, 40, 5, 0, 1}};
    for (const auto& i : items) {
        masters::ItemRecord it;
        it.ItemID = i.id;
        it.ItemCode = QLatin1String(i.code);
        it.ItemName = QLatin1String(i.name);
        it.Manufacturer = QLatin1String(i.maker);
        it.CategoryID = i.category;
        it.Prate = i.rate;
        it.Srate = i.rate * 1.25;
        it.MRP = i.rate * 1.5;
        it.GSTPER = it.PstPer = i.gst;
        it.ROL = i.rol;
        it.ActiveStatus = i.active;
        it.Unit = QStringLiteral("NOS");
        masters::ItemEngine::Save(db, it, true, {}, {});
    }
    // The item window keeps a percentage always: an item of older books has none.
    db.exec("UPDATE tblItemMaster SET GstPer = NULL WHERE ItemID = ?", {kSugar});
    // The figures vary on purpose of comparison between items: only TEA has its purchase rate
    // marked inclusive, RICE has a PSTPER of 5 beside a GstPer of 0, and OIL's reorder level is 0.
    const struct {
        qint64 item;
        double rol;
        const char *rack, *comm;
        double pst;
        int inclusive;
    } levels[] = {{kTea, 60, "A1", "0902", 5, 1}, {kSoap, 30, "B2", "3401", 18, 0}, {kRice, 2, "A2", "1006", 5, 0}, {kOil, 0, "C1", "1508", 5, 0}};
    for (const auto& l : levels)
        db.exec("UPDATE tblItemMaster SET ROL = ?, Rack = ?, CommCode = ?, PSTPER = ?, RateInclusivePurchase = ? WHERE ItemID = ?",
                {l.rol, QString::fromLatin1(l.rack), QString::fromLatin1(l.comm), l.pst, l.inclusive, l.item});
    pickers::ItemSearchIndex::instance().invalidate();

    const bool batches = AppState.gblnBatchCode, byDay = AppState.gblnExpiryDateWise;
    AppState.gblnBatchCode = true;
    AppState.gblnExpiryDateWise = true;
    // Both switches go back together at the end of the function, whether or not a purchase throws.
    const auto restore = qScopeGuard([batches, byDay] {
        AppState.gblnBatchCode = batches;
        AppState.gblnExpiryDateWise = byDay;
    });
    // Two batches of one item on one bill, differing in rate and expiry: 10 at 40 and 6 at 44 are
    // worth 400 + 264 = 664.
    purchase(db, QDate(2026, 6, 10), QStringLiteral("MT-150"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kSugar, "SUGAR", "10", "40", "0", "SG1", false, "15-Jul-2026"}, {kSugar, "SUGAR", "6", "44", "0", "SG2", false, "31-Dec-2026"}});
    // Adds 2 to batch SG1, making 12, on a day after that batch has expired; a valuation at the
    // end of June must still show 10.
    purchase(db, QDate(2026, 8, 3), QStringLiteral("MT-151"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kSugar, "SUGAR", "2", "40", "0", "SG1", false, "15-Jul-2026"}});
}

}  // namespace sdtest::golden

namespace sdtest::golden {

// Enters an order through the order engine, cancels it when asked, and returns its id in either
// case.
qint64 SaveOrder(sd::Db& db, const QString& kind, const QDate& day, qint64 party, const QVector<OrderLine>& lines,
                 const QString& narration, bool cancelled)
{
    const Answering answering;
    // Anything other than kSalesOrder is saved as a purchase order, so kind must be one of these
    // two names.
    VchTypeClass vch = typeOf(db, kind == orders::kSalesOrder ? orders::kSalesOrderID : orders::kPurchaseOrderID);
    orders::OrderSettings s;
    orders::OrderVoucher v;
    v.MVchType = kind;
    v.VchTypeID = vch.VchTypeID;
    orders::OrderLines(db, v, s, vch).RefreshLists();
    // The voucher is cleared before its fields are filled; the date, number, party and the rest
    // have to be set after this.
    v.clear();
    v.VchDate = day;
    v.VchNo = QString::number(orders::OrderSave::NextRunningNumber(db, kind));
    v.MOP = orders::MopCredit;
    v.TaxModeIdx = orders::TaxVAT;
    v.PartyID = party;
    v.Party = alias(db, party);
    v.Narration = narration;
    for (const OrderLine& l : lines) {
        const auto it = db.first(QStringLiteral("SELECT ItemCode, ItemName, MRP, GstPer FROM tblItemMaster WHERE ItemID = ?"), {l.item});
        need(it.has_value(), "an order's item");
        voucher::ItemGrid& g = v.msg;
        const int r = g.rows() - 1;
        g.setRowData(r, l.item);
        g.setText(r, orders::colItemCode, it->text(QStringLiteral("ItemCode")));
        g.setText(r, orders::colItemName, it->text(QStringLiteral("ItemName")));
        g.setText(r, orders::colItemName2, it->text(QStringLiteral("ItemName")));
        g.setText(r, orders::colItemCode2, it->text(QStringLiteral("ItemCode")));
        g.setText(r, orders::colRate, l.rate);
        g.setText(r, orders::colTaxPer, it->text(QStringLiteral("GstPer")));
        g.setText(r, orders::colMRP, it->text(QStringLiteral("MRP")));
        g.setText(r, orders::colMRPNum, it->text(QStringLiteral("MRP")));
        g.setText(r, orders::colRateInclusive, QStringLiteral("NO"));
        g.addRow();
        QString typed = l.qty;
        // The quantity goes in last and as if typed, when the rate, tax and MRP are already in the
        // row, so that the calculation it sets off has all it needs.
        orders::OrderCalc(v, s, vch.BLNFREETAX).cellTyped(r, orders::colQty, typed);
    }
    orders::OrderSave save(db, v, s, vch);
    need(save.cmdSave() == orders::OrderSave::Result::Saved, "an order");
    const qint64 id = v.InvID;
    if (cancelled) {
        // The cancel works on the order as read back from the database, not on the voucher just
        // saved, as it would after opening a stored order.
        orders::OrderVoucher stored;
        stored.MVchType = kind;
        stored.VchTypeID = vch.VchTypeID;
        need(orders::OrderSave::Load(db, stored, s, vch, id), "the order to cancel");
        // The cancel asks first; the clerk says Yes.
        const sd::MessageSink told = sd::setMessageSink([](const sd::Message& m) {
            lastMessage = m.text;
            return sd::MsgResult::Yes;
        });
        const bool done = orders::OrderSave::CancelOrDelete(db, stored, vch, false);
        // Put back before need(), which may throw. Should the cancel itself throw, the Answering
        // above still restores the sink that was there at the start.
        sd::setMessageSink(told);
        need(done, "the cancel of an order");
    }
    return id;
}

qint64 SaveServiceReceipt(sd::Db& db, const QDate& day, const QString& party, bool inclusive,
                          const QVector<ServiceLineFigures>& lines, const QString& salesman)
{
    const Answering answering;
    service::ServiceReceipt r;
    service::NewReceipt(db, r);
    r.VchDate = day;
    r.Party = party;
    // The cess is reckoned on the tax and not on the amount: 100 bears 12 of tax and 0.36 of cess,
    // 112.36 in all. With inclusive set the typed amount already contains both.
    r.STPer = 12;
    r.CessPer = 3;
    r.Inclusive = inclusive;
    r.Narration = QStringLiteral("Receipt of ") + party;
    // Without a code the receipt keeps the salesman a new one starts with.
    if (!salesman.isEmpty())
        r.SalesManID = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = ?"), {salesman}).toLongLong();
    for (const ServiceLineFigures& l : lines)
        r.Lines.push_back({l.item, db.scalar(QStringLiteral("SELECT ItemName FROM tblItemMaster WHERE ItemID = ?"), {l.item}).toString(),
                           l.narration, l.amount});
    service::ServiceSave save(db, r);
    need(save.cmdSave() == service::ServiceSave::Result::Saved, "a service receipt");
    return r.VchID;
}

// Adds sales and purchase orders and service receipts of January and February 2027 to the common
// books, so a report for January has entries on both sides of its end.
void BuildOrdersAndServices(sd::Db& db)
{
    Build(db);
    // Services are items of the service class.
    for (auto [id, code, name, mrp] : {std::tuple{kServicing, "SERVICING", "GENERAL SERVICING", 200.0},
                                       std::tuple{kInstallation, "INSTALL", "INSTALLATION", 100.0}})
        db.exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, MRP, ProductType, ProductTypeID) "
                               "VALUES (?, ?, ?, ?, 'SERVICE', 3)"),
                {id, QLatin1String(code), QLatin1String(name), mrp});
    pickers::ItemSearchIndex::instance().invalidate();

    using orders::kPurchaseOrder;
    using orders::kSalesOrder;
    // TEA is ordered in halves, here 0.5 at 100 for 50 beside 280 of SOAP, so quantities must not
    // be cut to whole numbers.
    SaveOrder(db, kSalesOrder, QDate(2027, 1, 5), kRavi, {{kSoap, "10", "28"}, {kTea, "0.5", "100"}}, QStringLiteral("Urgent"));
    SaveOrder(db, kPurchaseOrder, QDate(2027, 1, 8), kMega, {{kRice, "20", "200"}, {kSoap, "50", "20"}});
    SaveOrder(db, kSalesOrder, QDate(2027, 1, 12), kAnitha, {{kSoap, "5", "28"}, {kTea, "1.5", "100"}});
    // Cancelled, and listed all the same.
    SaveOrder(db, kSalesOrder, QDate(2027, 1, 20), kRavi, {{kSoap, "3", "28"}}, QStringLiteral("Phone order"), true);
    // After January.
    SaveOrder(db, kSalesOrder, QDate(2027, 2, 3), kAnitha, {{kRice, "1", "240"}});

    // Tax comes on top here: 200 with 24 of tax and 0.72 of cess makes 224.72.
    SaveServiceReceipt(db, QDate(2027, 1, 10), QLatin1String(kDSouza), false, {{kServicing, "200.00", "Motor"}}, QStringLiteral("RAJU"));
    // Inclusive, and chosen to come out even: 112.36 divided by 1.1236 is exactly 100.
    SaveServiceReceipt(db, QDate(2027, 1, 15), QStringLiteral("RAVI"), true, {{kInstallation, "112.36", "Fan"}}, QStringLiteral("MEERA"));
    // Two lines of one service and narration, and a third of another service.
    SaveServiceReceipt(db, QDate(2027, 2, 5), QLatin1String(kDSouza), false,
                       {{kServicing, "100", "Pump"}, {kInstallation, "80", "Pump"}, {kServicing, "50", "Pump"}}, QStringLiteral("RAJU"));
    SaveServiceReceipt(db, QDate(2027, 2, 6), QStringLiteral("D'Souza"), false, {{kServicing, "60", "Motor"}}, QStringLiteral("MEERA"));
}

}  // namespace sdtest::golden

namespace sdtest::golden {

namespace {

// Items packed of item by a repacking through its save on a day (raw materials from the packed
// item's list).
void repacking(sd::Db& db, const QDate& day, qint64 item, const QString& qty)
{
    // Follows the order of the repacking window: type, new entry, packed item, quantity, then the
    // materials worked out from these, then the totals. The materials depend on the quantity, so
    // it has to be in the row before FillRawMaterials().
    const Answering answering;
    repack::RepackingVoucher v;
    VchTypeClass vch;
    repack::LoadType(db, vch);
    v.VchDate = day;
    repack::NewEntry(db, v);
    v.StockDate = day;
    v.FillMaterials = true;
    const auto row = db.first("SELECT * FROM tblItemMaster WHERE ItemID = ?", {item});
    need(row.has_value(), "a packed item");
    ItemChoice c;
    c.ItemID = item;
    c.ItemCode = row->text("ItemCode");
    c.ItemName = row->text("ItemName");
    c.PRate = row->num("PRate");
    c.SRate = row->num("SRate");
    c.MRP = row->num("MRP");
    const int r = v.packed.rows() - 1;
    repack::ApplyPackedItem(db, v, r, c);
    v.packed.setText(r, repack::colQty, qty);
    repack::FillRawMaterials(db, v);
    repack::CalcTotals(v);
    need(repack::RepackingSave(db, v, vch).cmdsave_Click() == repack::RepackingSave::Result::Saved, "a repacking");
}

// A physical stock count on a day of items with the quantities found.
void count(sd::Db& db, const QDate& day, qint64 salesman, const QVector<std::pair<qint64, QString>>& found)
{
    const Answering answering;
    physical::CountVoucher c;
    physical::CountLoad(db, c).newEntry();
    c.VchDate = day;
    c.SalesManID = salesman;
    // Lines start at row 1. The item must be chosen before its quantity, as the count is entered
    // into the row the item filled.
    int r = 1;
    for (const auto& [item, actual] : found) {
        physical::CountLines(db, c).ItemChosen(r, item);
        physical::CountLines(db, c).SetActual(r, actual);
        ++r;
    }
    need(physical::CountSave(db, c).cmdSave() == voucher::SaveResult::Saved, "a physical stock count");
}

}  // namespace

// Adds notes, a repacking, a count and returns of August 2026 to the stock desk books. The count
// comes after the notes and the repacking and before the returns, so the returns move stock from
// the counted figures.
void BuildStockMovements(sd::Db& db)
{
    BuildStockDesk(db);
    const Answering answering;
    // The parent is given by name, which places the branch's type under the delivery notes while
    // its own id keeps it apart from them.
    db.exec("INSERT INTO tblVchType (VchTypeID, VchType, ParentID) VALUES (?, ?, ?)", {kBranchDelivery, "Branch Delivery", "DeliveryNote"});
    db.exec("INSERT INTO tblVchType (VchTypeID, VchType, ParentID) VALUES (?, ?, ?)", {kBranchReceipt, "Branch Receipt", "ReceiptNote"});
    item(db, kTeaPack, QStringLiteral("TEAPACK"), QStringLiteral("TEA 250G PACK"), 22, 30, 5);
    db.exec("UPDATE tblItemMaster SET ProductGroupIDs = ?, CategoryID = ? WHERE ItemID = ?",
            {QString::number(kTea) + QStringLiteral("\u00e50.25\u00a3"), kGrocery, kTeaPack});
    pickers::ItemSearchIndex::instance().invalidate();

    // Notes to and from parties, of the kinds' own types and of the branch's.
    SaveStockVoucher(db, stock::ModeDeliveryNote, QDate(2026, 8, 3), kRavi, {{kSoap, "", "2", "20"}, {kRice, "", "1", "200"}});
    // RAVI now has SOAP at two rates under two types, 2 at 20 and 1 at 22, which is 62 for 3
    // pieces.
    SaveStockVoucherOfType(db, stock::ModeDeliveryNote, kBranchDelivery, QDate(2026, 8, 5), kRavi, {{kSoap, "", "1", "22"}});
    SaveStockVoucher(db, stock::ModeDeliveryNote, QDate(2026, 8, 5), kAnitha, {{kSoap, "", "3", "21"}});
    SaveStockVoucher(db, stock::ModeReceiptNote, QDate(2026, 8, 4), kMega, {{kTea, "4", "", "75"}, {kSoap, "5", "", "20"}});
    SaveStockVoucherOfType(db, stock::ModeReceiptNote, kBranchReceipt, QDate(2026, 8, 6), kMega, {{kSoap, "5", "", "19"}});
    // Three out at 12.00 and one in.
    SaveStockVoucher(db, stock::ModeStockAdjustment, QDate(2026, 8, 7), 0, {{kTea, "", "3", "12"}, {kRice, "1", "", "200"}});
    // Each pack takes 0.25 of TEA by the list set above, so 8 packs use up 2.
    repacking(db, QDate(2026, 8, 8), kTeaPack, QStringLiteral("8"));
    count(db, QDate(2026, 8, 10), db.scalar("SELECT MIN(EmpID) FROM tblEmployeeMaster").toLongLong(), {{kSoap, "30"}, {kRice, "20"}});

    // Returns: on credit and in cash, at two rates, an item back with two tax amounts, and two
    // equal lines to the supplier.
    stockReturn(db, stock::ModeSalesReturn, QDate(2026, 8, 12), kRavi, {{kSoap, "SOAP", "4", "20", "5"}, {kTea, "TEA", "1", "80", "12"}});
    stockReturn(db, stock::ModeSalesReturn, QDate(2026, 8, 13), kAnitha, {{kSoap, "SOAP", "6", "20", "5"}}, stock::MopCash);
    // The equal lines must both count: 4 TEA at 75 make 300 with 15 of tax, and the OIL adds 150
    // with 18, so the return comes to 483. Dropping duplicates would lose 157.50.
    stockReturn(db, stock::ModePurchaseReturn, QDate(2026, 8, 14), kMega,
                {{kTea, "TEA", "2", "75", "5"}, {kTea, "TEA", "2", "75", "5"}, {kOil, "OIL", "1", "150", "12"}});
    stockReturn(db, stock::ModePurchaseReturn, QDate(2026, 8, 20), kMega, {{kSoap, "SOAP", "3", "20", "5"}}, stock::MopCash);
}

}  // namespace sdtest::golden

namespace sdtest::golden {

// Adds batches bought from MEGA to the purchase books and moves them by sales, a cancelled sale,
// an adjustment and a count. At the end of September A'1 has 3 left (16 bought, 13 sold) and D7
// has 9 (6 and 8 bought, 4 sold, 1 taken off).
void BuildSupplierStock(sd::Db& db)
{
    BuildPurchases(db);
    const bool batches = AppState.gblnBatchCode;
    // Switched on again because BuildPurchases() put the old value back when it ended.
    AppState.gblnBatchCode = true;
    const auto restore = qScopeGuard([batches] { AppState.gblnBatchCode = batches; });
    const QString oil = QStringLiteral("A'1"), dal = QStringLiteral("D7"), tea = QStringLiteral("T9");
    const Answering answering;
    // D7 in stock before September; A'1 bought twice in September with other lines between.
    purchase(db, QDate(2026, 8, 20), QStringLiteral("MG-200"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kDal, "DAL", "6", "50", "5", dal, true}});
    purchase(db, QDate(2026, 9, 2), QStringLiteral("MG-201"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kOil, "OIL", "10", "100", "12", oil, true}, {kDal, "DAL", "8", "50", "5", dal, true}});
    purchase(db, QDate(2026, 9, 10), QStringLiteral("MG-202"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kTea, "TEA", "5", "80", "5", tea, true}, {kOil, "OIL", "6", "100", "12", oil, true}});
    SaveSale(db, 1, QDate(2026, 9, 12), sales::TaxVAT, {{"OIL", "13"}}, false, {oil});
    // Cancelled straight after saving, so these 2 go back to the batch and do not lessen the 3
    // left.
    SaveSale(db, 1, QDate(2026, 9, 13), sales::TaxVAT, {{"OIL", "2"}}, true, {oil});
    SaveSale(db, 1, QDate(2026, 9, 14), sales::TaxVAT, {{"DAL", "4"}}, false, {dal});
    SaveStockVoucher(db, stock::ModeStockAdjustment, QDate(2026, 9, 15), 0, {{kDal, "", "1", "50", dal}});
    // Sold after the month.
    SaveSale(db, 1, QDate(2026, 10, 5), sales::TaxVAT, {{"OIL", "1"}}, false, {oil});
    // T9 counted one short.
    physical::CountVoucher count;
    physical::CountLoad(db, count).newEntry();
    count.VchDate = QDate(2026, 9, 18);
    count.SalesManID = db.scalar(QStringLiteral("SELECT MIN(EmpID) FROM tblEmployeeMaster")).toLongLong();
    physical::CountLines lines(db, count);
    lines.ItemChosen(1, kTea);
    // The batch is chosen by its BatchUnique key, between the item and the quantity, so that the
    // count falls on T9 and not on the item's other batches.
    lines.BatchChosen(1, db.scalar(QStringLiteral("SELECT BatchUnique FROM vwStockQty WHERE ItemID = ? AND BatchCode = ?"), {kTea, tea}).toString());
    lines.SetActual(1, QStringLiteral("4"));
    need(physical::CountSave(db, count).cmdSave() == voucher::SaveResult::Saved, "a physical count");

    service::ServiceReceipt r;
    service::NewReceipt(db, r);
    r.VchDate = QDate(2026, 9, 16);
    r.Party = QStringLiteral("Walk-in");
    // Lines with item 0 name no stored service, only a text. The three amounts make 175 before any
    // tax.
    for (const char* amount : {"100", "50", "25"})
        r.Lines.push_back({0, QStringLiteral("Service %1").arg(QLatin1String(amount)), QString(), QLatin1String(amount)});
    need(service::ServiceSave(db, r).cmdSave() == service::ServiceSave::Result::Saved, "a service receipt");
}

}  // namespace sdtest::golden

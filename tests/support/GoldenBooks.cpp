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
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseSave.h"
#include "sales/engine/CashDesk.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesDelete.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesSave.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"

#include <QScopeGuard>

#include <stdexcept>
#include <tuple>

namespace sdtest::golden {

namespace {

// A save that stopped says why in a message box; the text goes with the failure.
QString lastMessage;

void need(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("golden books: ") + what + " was not saved: " + lastMessage.toStdString());
}

VchTypeClass typeOf(sd::Db& db, int id)
{
    VchTypeClass vch;
    vch.VchTypeID = id;
    mdlStock::FillVchTypeClass(db, id, vch);
    vch.ItemSearchMode = 1;  // item codes typed whole
    vch.blnEditMode = false;
    return vch;
}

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

void item(sd::Db& db, qint64 id, const QString& code, const QString& name, double prate, double srate, double gst)
{
    db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, PSTPER, RateInclusive) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
            {id, code, name, prate, srate, srate + 5, gst, gst});
}

void purchase(sd::Db& db, const QDate& day, const QString& invNo, int mop, qint64 party, const QString& partyName,
              const QVector<PurchaseLine>& lines, const QDate& stockDay = {}, int taxMode = purchase::TaxVAT, int type = 2,
              double freight = 0)
{
    VchTypeClass vch = typeOf(db, type);
    purchase::PurchaseVoucher v;
    v.clear();
    v.VchDate = day;
    v.StockDate = stockDay.isValid() ? stockDay : day;
    v.VchNo = invNo;
    v.MOP = mop;
    v.PartyID = party;
    v.Party = partyName;
    v.TaxModeIdx = taxMode;
    v.OtherExp = freight;
    for (const PurchaseLine& l : lines) {
        voucher::ItemGrid& g = v.msg;
        const int r = g.rows() - 1;
        g.setRowData(r, l.item);
        g.setText(r, purchase::colItemCode, QString::number(l.item));
        g.setText(r, purchase::colItemName, l.name);
        g.setText(r, purchase::colQty, l.qty);
        g.setText(r, purchase::colFree, QStringLiteral("0"));
        g.setText(r, purchase::colPRate, l.rate);
        g.setText(r, purchase::colRateInclusive, QStringLiteral("NO"));
        g.setText(r, purchase::colTaxPer, l.taxPer);
        g.setText(r, purchase::colSRate, QString::number(l.rate.toDouble() * 1.25));
        g.setText(r, purchase::colMRP, QString::number(l.rate.toDouble() * 1.5));
        g.setText(r, purchase::colPackInBox, QStringLiteral("1"));
        g.setText(r, purchase::colBatchCode, l.batch);
        g.addRow();
    }
    purchase::PurchaseCalc(v, vch).CalcAmounts();
    purchase::PurchaseSave save(db, v, vch);
    need(save.cmdSave() == purchase::PurchaseSave::Result::Saved, "a purchase");
}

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
    // The customer's card: the points earned a hundred of the bill, and the points used.
    qint64 card = 0;
    double pointsPercent = 0, pointsUsed = 0;
};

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
    if (b.mop == sales::MopCard)
        bill.CardBankID = kStateBank;
    bill.AgentID = b.agent;
    bill.CustomerCardID = b.card;
    bill.PointsPercent = b.pointsPercent;
    bill.PointSettlement = b.pointsUsed;
    int line = 0;
    for (const auto& [code, qty] : b.lines) {
        const int r = bill.msg.rows() - 1;
        need(sales::SalesLines(db, bill, vch).FillItemInteli(r, code), "a sales line");
        bill.msg.setText(r, sales::colQty, qty);
        if (line < b.figures.size()) {
            const SaleLineFigures& f = b.figures[line];
            const std::pair<int, QString> typed[] = {{sales::colFree, f.free}, {sales::colRate, f.rate}, {sales::colMRP, f.mrp}};
            for (const auto& [column, text] : typed)
                if (!text.isEmpty())
                    bill.msg.setText(r, column, text);
        }
        ++line;
        sales::SalesCalc(bill, vch).CalcAmounts();
    }
    sales::SalesSave save(db, bill, vch);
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
    need(sales::SalesDelete::DeleteEntry(db, typeOf(db, type), req), "the cancel of a sales bill");
}

QString alias(sd::Db& db, qint64 id)
{
    return db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {id}).toString();
}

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
    Answering()
    {
        sd::DialogSink answers;
        answers.inputBox = [](const QString&, const QString& def) { return std::optional<QString>(def); };
        previous_ = sd::setDialogSink(answers);
        lastMessage.clear();
        told_ = sd::setMessageSink({});
        sd::setMessageSink([this](const sd::Message& m) {
            lastMessage = m.text;
            return told_ ? told_(m) : sd::MsgResult::Ok;
        });
    }
    ~Answering()
    {
        sd::setDialogSink(previous_);
        sd::setMessageSink(told_);
    }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

private:
    sd::DialogSink previous_;
    sd::MessageSink told_;
};

}  // namespace

void Build(sd::Db& db)
{
    AppState.gblnBillwiseAgeing = true;
    pickers::ItemSearchIndex::instance().invalidate();
    const Answering answering;
    {
        const qint64 raju = salesman(db, QStringLiteral("RAJU"), QStringLiteral("RAJU K"));
        const qint64 meera = salesman(db, QStringLiteral("MEERA"), QStringLiteral("MEERA S"));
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
        sale(db, {50, QDate(2026, 4, 12), sales::MopCredit, kAnitha, QStringLiteral("ANITHA"), raju, {{"SOAP", "10"}, {"RICE", "2"}}});
        sale(db, {12, QDate(2026, 4, 15), sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), 1, {{"TEA", "1"}}});
        // A bill made in error and cancelled: it keeps its number, its stock and postings go.
        cancel(db, sale(db, {1, QDate(2026, 4, 16), sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), raju, {{"SOAP", "5"}}}), 1);
        // A quotation: no stock, no postings.
        sale(db, {18, QDate(2026, 4, 20), sales::MopCredit, kRavi, QStringLiteral("RAVI"), meera, {{"RICE", "10"}}});

        // Money in and out.
        voucher(db, {"Receipt", QDate(2026, 4, 25), 3, books::kDr, {{kRavi, "2000"}}, {}, {}, meera});
        voucher(db, {"Payment", QDate(2026, 4, 30), 3, books::kCr, {{kRent, "3500"}, {kElectricity, "842.50"}}, {}, {}, 1});
        voucher(db, {"Contra", QDate(2026, 5, 2), kStateBank, books::kDr, {{3, "1500"}}, {}, {}, 1});
        voucher(db, {"Journal", QDate(2026, 5, 3), kElectricity, books::kDr, {{kMega, "120"}}, {}, {}, 1});
        voucher(db, {"Payment", QDate(2026, 5, 5), kStateBank, books::kCr, {{kMega, "5000"}}, {}, {}, 1});
        // Cheques from ANITHA: one collected, one bounced, one still open.
        voucher(db, {"Receipt", QDate(2026, 5, 10), kStateBank, books::kDr, {{kAnitha, "300"}}, "CH-1001", "Collected", raju});
        voucher(db, {"Receipt", QDate(2026, 5, 12), kStateBank, books::kDr, {{kAnitha, "250"}}, "CH-1002", "Bounced", raju});
        voucher(db, {"Receipt", QDate(2026, 5, 20), kStateBank, books::kDr, {{kAnitha, "100"}}, "CH-1003", "Holding", raju});
        // Goods returned: two soaps back from RAVI, five back to MEGA.
        voucher(db, {"Credit Note", QDate(2026, 5, 22), kRavi, books::kCr, {{6, "56"}}, {}, {}, meera});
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

void SaveLedger(sd::Db& db, qint64 id, const QString& name, const QString& alias, qint64 group, double opening,
                const QString& side)
{
    ledger(db, id, name, alias, group, opening, side);
}

void SaveAccountsVoucher(sd::Db& db, const QString& kind, const QDate& day, qint64 header, int side,
                         const QVector<std::pair<qint64, QString>>& lines, const QString& narration)
{
    const Answering answering;
    voucher(db, {kind, day, header, side, lines, {}, {}, 1, narration});
}

void SaveCashSale(sd::Db& db, const QDate& day, const QVector<std::pair<QString, QString>>& lines)
{
    const Answering answering;
    pickers::ItemSearchIndex::instance().invalidate();
    sale(db, {1, day, sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), 1, lines});
}

void SaveSale(sd::Db& db, int type, const QDate& day, int taxMode, const QVector<std::pair<QString, QString>>& lines,
              bool cancelled)
{
    const Answering answering;
    pickers::ItemSearchIndex::instance().invalidate();
    Bill b;
    b.type = type;
    b.day = day;
    b.lines = lines;
    b.taxMode = taxMode;
    const sales::SalesBill bill = sale(db, b);
    if (cancelled)
        cancel(db, bill, type);
}

void SavePurchase(sd::Db& db, const QDate& billDay, const QDate& stockDay, const QString& invNo, qint64 supplier,
                  int taxMode, const QVector<PurchaseLine>& lines)
{
    const Answering answering;
    purchase(db, billDay, invNo, purchase::MopCredit, supplier, alias(db, supplier), lines, stockDay, taxMode);
}

}  // namespace sdtest::golden

namespace sdtest::golden {

qint64 SaveDeskBill(sd::Db& db, const DeskBill& d)
{
    const Answering answering;
    pickers::ItemSearchIndex::instance().invalidate();
    qint64 salesmanId = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = ?"), {d.salesman}).toLongLong();
    if (salesmanId == 0 && !d.salesman.isEmpty())
        salesmanId = salesman(db, d.salesman, d.salesman);
    sales::CashDesk desk;
    const bool tender = !d.cardNo.isEmpty() || !d.cardAmount.isEmpty() || !d.cash.isEmpty();
    if (tender) {
        desk.LoadWindow(db, typeOf(db, d.type).VchType, false, 0);
        desk.cardNo = d.cardNo;
        desk.cardAmount = d.cardAmount;
        desk.cash = d.cash;
    }
    const QString user = AppState.gstrUserID;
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
    db.exec(QStringLiteral("INSERT INTO tblUserMaster (UserID, UserName, GroupID, status, changepwdonlogon) VALUES (2, 'COUNTER2', 1, 1, 0)"));
    // Areas are the customers' own; the counter's customer has none.
    db.exec(QStringLiteral("UPDATE tblLedger SET Area = ? WHERE LID = ?"), {QStringLiteral("NORTH"), kRavi});
    db.exec(QStringLiteral("UPDATE tblLedger SET Area = ? WHERE LID = ?"), {QStringLiteral("SOUTH"), kAnitha});
    const QString dsouza = QStringLiteral("D'SOUZA");
    SaveDeskBill(db, {1, QDate(2026, 6, 10), sales::MopCard, 100, QStringLiteral("<GENERAL CUSTOMER>"), QStringLiteral("MEERA"),
                      QStringLiteral("2"), sales::TaxVAT, {{"SOAP", "2"}}, QStringLiteral("4111222233334444"), QStringLiteral("66.08"), {}});
    SaveDeskBill(db, {1, QDate(2026, 6, 18), sales::MopCash, kAnitha, QStringLiteral("ANITHA"), dsouza, QStringLiteral("1"),
                      sales::TaxCST, {{"TEA", "3"}}, {}, {}, QStringLiteral("400")});
    SaveDeskBill(db, {50, QDate(2026, 6, 18), sales::MopCredit, kRavi, QStringLiteral("RAVI"), QStringLiteral("RAJU"),
                      QStringLiteral("2"), sales::TaxVAT, {{"RICE", "1"}, {"SOAP", "1"}}, {}, {}, {}});
    SaveDeskBill(db, {1, QDate(2026, 6, 25), sales::MopCash, 100, QStringLiteral("<GENERAL CUSTOMER>"), dsouza, QStringLiteral("1"),
                      sales::TaxVAT, {{"SOAP", "3"}}, {}, {}, QStringLiteral("100"), true});
}

void SaveItem(sd::Db& db, qint64 id, const QString& code, const QString& name, double prate, double srate, double gst)
{
    item(db, id, code, name, prate, srate, gst);
    pickers::ItemSearchIndex::instance().invalidate();
}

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

#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"

namespace sdtest::golden {

QString SaveStockVoucher(sd::Db& db, int mode, const QDate& day, qint64 party, const QVector<StockLine>& lines)
{
    const Answering answering;
    stock::StockJournalVoucher v(mode);
    VchTypeClass vch;
    vch.VchTypeID = stock::kindOf(mode)->vchTypeID;
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    if (mode == stock::ModeSalesReturn)
        v.RoundOffMode = 0;
    stock::StockJournalLoad(db, v, vch).newVoucher();
    v.VchDate = day;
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
        g.setText(r, stock::colPRate, l.rate);
        g.setText(r, stock::colSRate, l.rate);
        g.setText(r, stock::colMRP, l.rate);
        g.setText(r, stock::colRateInclusive, "NO");
        g.setText(r, stock::colTaxPer, "0");
        g.addRow();
    }
    stock::StockJournalSave s(db, v, vch);
    need(s.cmdSave() == stock::StockJournalSave::Result::Saved, "stock voucher");
    return v.VchNo;
}

void BuildStockDesk(sd::Db& db)
{
    Build(db);
    for (const auto& [id, name] : std::initializer_list<std::pair<qint64, const char*>>{{kToiletries, "TOILETRIES"}, {kGrocery, "GROCERY"}})
        db.exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (?, ?)", {id, QString::fromLatin1(name)});
    item(db, kOil, QStringLiteral("OIL"), QStringLiteral("GROUNDNUT OIL 1L"), 150, 180, 5);
    const struct {
        qint64 item, category;
        const char* maker;
    } makers[] = {{kSoap, kToiletries, "D'ROZ"}, {kRice, kGrocery, "FARM FRESH"}, {kTea, kGrocery, "HILL TEA"}, {kOil, kGrocery, "D'ROZ"}};
    for (const auto& m : makers)
        db.exec("UPDATE tblItemMaster SET CategoryID = ?, Manufacturer = ? WHERE ItemID = ?", {m.category, QString::fromLatin1(m.maker), m.item});
    pickers::ItemSearchIndex::instance().invalidate();

    SaveStockVoucher(db, stock::ModeOpeningStock, QDate(2026, 3, 31), 0, {{kTea, "10", "", "75"}});
    SaveStockVoucher(db, stock::ModeReceiptNote, QDate(2026, 5, 6), 0, {{kSoap, "12", "", "20"}});
    SaveStockVoucher(db, stock::ModeDeliveryNote, QDate(2026, 5, 7), 0, {{kRice, "", "3", "200"}});
    SaveStockVoucher(db, stock::ModeSalesReturn, QDate(2026, 5, 9), kRavi, {{kSoap, "2", "", "28"}});
    SaveStockVoucher(db, stock::ModePurchaseReturn, QDate(2026, 5, 11), kMega, {{kTea, "", "5", "80"}});
    SaveStockVoucher(db, stock::ModeStockAdjustment, QDate(2026, 5, 14), 0, {{kTea, "1", "", "80"}, {kRice, "", "1", "200"}});
    // One day: the issue entered first, then two receipts.
    SaveStockVoucher(db, stock::ModeDeliveryNote, QDate(2026, 5, 15), 0, {{kSoap, "", "4", "20"}});
    SaveStockVoucher(db, stock::ModeReceiptNote, QDate(2026, 5, 15), 0, {{kSoap, "6", "", "20"}});
    SaveStockVoucher(db, stock::ModeReceiptNote, QDate(2026, 5, 15), 0, {{kSoap, "3", "", "21"}});
    purchase(db, QDate(2026, 7, 2), QStringLiteral("MT-140"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kOil, "OIL", "10", "150"}});
}

}  // namespace sdtest::golden

namespace sdtest::golden {

namespace {

// A return through the stock journal's save, from or to a party on credit, of lines (item, code,
// quantity, rate, tax percentage).
struct ReturnLine {
    qint64 item;
    QString code, qty, rate, taxPer;
};

void stockReturn(sd::Db& db, int mode, const QDate& day, qint64 party, const QVector<ReturnLine>& lines)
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
    v.MOP = MopCredit;
    v.TaxModeIdx = TaxVAT;
    for (const ReturnLine& l : lines) {
        voucher::ItemGrid& g = v.msg;
        const int r = g.rows() - 1;
        g.setRowData(r, l.item);
        g.setText(r, v.colItemCode(), l.code);
        g.setText(r, colItemName, l.code);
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

void BuildTaxStatements(sd::Db& db)
{
    Build(db);
    const Answering answering;
    item(db, kOil, QStringLiteral("OIL"), QStringLiteral("COCONUT OIL 1L"), 150, 180, 12);
    pickers::ItemSearchIndex::instance().invalidate();
    purchase(db, QDate(2026, 6, 14), QStringLiteral("MT-141"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kSoap, "SOAP", "20", "21", "18"}, {kTea, "TEA", "10", "80", "5"}, {kOil, "OIL", "3", "150", "12"}});
    sale(db, {1, QDate(2026, 6, 15), sales::MopCredit, kAnitha, QStringLiteral("ANITHA"), 1,
              {{"SOAP", "4"}, {"TEA", "2"}, {"RICE", "1"}}});
    cancel(db, sale(db, {1, QDate(2026, 6, 16), sales::MopCredit, kAnitha, QStringLiteral("ANITHA"), 1, {{"OIL", "1"}}}), 1);
    stockReturn(db, stock::ModeSalesReturn, QDate(2026, 6, 20), kRavi, {{kTea, QStringLiteral("TEA"), "1", "100", "5"}});
    stockReturn(db, stock::ModePurchaseReturn, QDate(2026, 6, 22), kMega, {{kSoap, QStringLiteral("SOAP"), "5", "21", "18"}});
}

}  // namespace sdtest::golden

namespace sdtest::golden {

void BuildPurchases(sd::Db& db)
{
    Build(db);
    const Answering answering;
    masters::CategoryRecord grocery;
    grocery.Category = QStringLiteral("GROCERY");
    mdlMain::UserLogEntry log;
    log.Action = QStringLiteral("Save");
    log.FormName = QStringLiteral("frmCategory");
    need(masters::CategoryEngine::Save(db, grocery, true, log).saved, "a category");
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
    const auto restore = qScopeGuard([batches] { AppState.gblnBatchCode = batches; });
    // Oil and dal on one bill at two rates, with freight, taken into stock two days later.
    purchase(db, QDate(2026, 7, 2), QStringLiteral("MT-140"), purchase::MopCredit, kMega, QStringLiteral("MEGA"),
             {{kOil, "OIL", "10", "100", "12", "OL1"}, {kDal, "DAL", "20", "50", "5", "DL1"}, {kOil, "OIL", "4", "100", "12", "OL1"}},
             QDate(2026, 7, 4), purchase::TaxVAT, 2, 150);
    purchase(db, QDate(2026, 7, 5), QStringLiteral("FF-7"), purchase::MopCash, kFresh, QStringLiteral("FRESH"),
             {{kOil, "OIL", "5", "110", "12", "OL2"}, {kSoap, "SOAP", "24", "20", "12", "SP1"}}, {}, purchase::TaxVATExDuty, 13);
    purchase(db, QDate(2026, 7, 9), QStringLiteral("FF-8"), purchase::MopCash, kFresh, QStringLiteral("FRESH"),
             {{kDal, "DAL", "10", "52", "5", "DL2"}}, QDate(2026, 7, 12), purchase::TaxCST, 52);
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

qint64 category(sd::Db& db, const QString& name)
{
    masters::CategoryRecord c;
    c.Category = name;
    const masters::MasterOutcome out = masters::CategoryEngine::Save(db, c, true, {});
    need(out.saved, "a category");
    return c.CategoryID;
}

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
    l->Fax = tin;
    masters::LedgerEngine::Save(db, *l, true);
}

}  // namespace

void BuildSalesGroups(sd::Db& db)
{
    BuildSalesDesk(db);
    const Answering answering;
    const qint64 care = category(db, QStringLiteral("PERSONAL CARE"));
    const qint64 grocery = category(db, QStringLiteral("GROCERY"));
    madeItem(db, QStringLiteral("SHAM"), QStringLiteral("SHAMPOO 200ML"), QLatin1String(kDroz), care, 90, 120, 130, 18);
    madeItem(db, QStringLiteral("PASTE"), QStringLiteral("TOOTH PASTE 150G"), QStringLiteral("COLGRO"), care, 40, 50, 55, 12);
    madeItem(db, QStringLiteral("DAL"), QStringLiteral("TOOR DAL 1KG"), QLatin1String(kDroz), grocery, 100, 120, 125, 5);
    pickers::ItemSearchIndex::instance().invalidate();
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
    b.figures = {{"1", {}, {}}, {}, {}, {{}, "100", "125"}};
    sale(db, b);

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
    b.figures = {{"1", {}, {}}};
    sale(db, b);

    // Free goods only, from a salesman of no target.
    b = Bill{};
    b.day = QDate(2026, 6, 22);
    b.salesman = db.scalar(QStringLiteral("SELECT EmpID FROM tblEmployeeMaster WHERE EmpCode = 'D''SOUZA'")).toLongLong();
    b.salesmanCode = QStringLiteral("D'SOUZA");
    b.lines = {{"SHAM", "0"}};
    b.figures = {{"2", {}, {}}};
    sale(db, b);

    // A bill of no salesman.
    b = Bill{};
    b.day = QDate(2026, 6, 26);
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
    const double meeraSales = db.scalar(QStringLiteral("SELECT SUM(BillAmt) FROM tblSales WHERE SalesMan = 'MEERA' AND Cancelled = 0 "
                                                       "AND InvDate BETWEEN ? AND ?"),
                                        {QDate(2026, 6, 1), QDate(2026, 6, 30)})
                                  .toDouble();
    target(db, QStringLiteral("MEERA"), meeraSales, 3);
}

}  // namespace sdtest::golden

#include "service/engine/EnquirySave.h"

namespace sdtest::golden {

void BuildAnalysisDesk(sd::Db& db)
{
    Build(db);
    const Answering answering;
    pickers::ItemSearchIndex::instance().invalidate();
    const qint64 ag1 = agent(db, QStringLiteral("AG1"), QStringLiteral("ASHOK AGENCIES"), 2);
    // Tea and rice are groceries, as the item window keeps them; soap stays of no category.
    const qint64 grocery = category(db, QStringLiteral("GROCERY"));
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
    b.pointsPercent = 10;
    sale(db, b);
    b.day = QDate(2027, 2, 15);
    b.lines = {{"SOAP", "1"}};
    b.pointsPercent = 0;
    b.pointsUsed = 45;
    sale(db, b);

    // March: the agents' bills (and one of none), the company paying its agents their share of
    // a bill; 31 of TEA sold in all.
    const bool agents = AppState.gblnAgent;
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
    SaveStockVoucher(db, stock::ModeSalesReturn, QDate(2027, 3, 22), kRavi, {{kTea, "1", "0", "100"}});
    SaveStockVoucher(db, stock::ModePurchaseReturn, QDate(2027, 3, 23), kMega, {{kSoap, "0", "2", "20"}});
    voucher(db, {"Receipt", QDate(2027, 3, 26), 3, books::kDr, {{kRavi, "1000"}}, {}, {}, meera});
    voucher(db, {"Payment", QDate(2027, 3, 28), 3, books::kCr, {{kRent, "3500"}}, {}, {}, 1});

    // February's enquiries: two items and two follow-ups, one item and none, one discontinued;
    // and one in March.
    struct Asked {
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
        AppState.gdtAppDate = a.day;
        service::Enquiry e;
        service::NewEnquiry(db, e);
        e.EnqDate = a.day;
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
            e.Items.push_back({id, item->text("ItemCode"), item->text("ItemName"), qty, item->text("SRate"), ++line});
        }
        service::EnquirySave save(db, e);
        need(save.cmdSave() == service::EnquirySave::Result::Saved, "an enquiry");
        // A new enquiry keeps its next follow-up as its first; the follow-ups are typed in
        // when it is opened again (or that one taken out).
        service::Enquiry again;
        need(service::LoadEnquiry(db, e.EnqID, again), "an enquiry opened again");
        again.StaffChoice = a.salesman;
        again.FollowUps.clear();
        for (const EnquiryFollowUpRow& f : a.followUps) {
            const QString code =
                db.scalar(QStringLiteral("SELECT EmpCode FROM tblEmployeeMaster WHERE EmpID = ?"), {f.staff}).toString();
            again.FollowUps.push_back({f.date, f.staff, code, f.remarks});
        }
        service::EnquirySave edit(db, again);
        need(edit.cmdSave() == service::EnquirySave::Result::Saved, "an enquiry's follow-ups");
    }
}

}  // namespace sdtest::golden

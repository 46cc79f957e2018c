// The books under several computers saving at once. Processes of their own (as the counters of a
// shop are) save on one company for a while: credit purchases and sales, journals billing a
// customer or a supplier, receipts and payments each settled against its party's open bills as
// the settlement dialog settles them, one save in five an edit of a saved voucher of its kind.
// Every other process is a shop counter with batch codes on: it sells batches of its own items by
// their codes at the counter, renames batches with the batch changer (the batch chosen, a moment
// at the keys, then saved; one change in five reopened and saved again) and buys batches in. Then
// books::CheckBooks reads the company back: no bill settled beyond its amount, no voucher
// settling beyond its own, no voucher whose lines differ from its postings, no settled-bill list
// naming a bill without its settlement, no number used twice, stock equal to its movements; and
// no batch below nothing. Printed with the counts of what was saved, refused and failed, and of
// the settlements refused because another user settled the bill first. Exit status 1 when the
// books are not clean.
//
//   cmake --build build --target stress_books
//   STOREDESK_TEST_PG="$(scripts/test-postgres.sh)" build/bench/stress_books [seconds] [pg processes] [sqlite processes]
//
// Defaults: 60 s, 8 processes on PostgreSQL, 4 on one SQLite file. 0 processes leaves an engine out.
#include "books/Accounts.h"
#include "books/Stock.h"
#include "books/engine/BillWise.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "counter/engine/CounterBill.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseLoad.h"
#include "purchase/engine/PurchaseSave.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesSave.h"
#include "stock/engine/BatchChanger.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/PhysicalStockLoad.h"
#include "stock/engine/PhysicalStockSave.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "support/StockedItems.h"
#include "support/TestEnv.h"
#include "voucher/AccountsSave.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Counts = QMap<QString, int>;

constexpr int kItems = 20;
// Items sold by batch at the counters: I21 .. I24, three batches of 60 each to start with.
constexpr int kBatchItems = 4, kBatchesEach = 3;
constexpr double kBatchStock = 60;
constexpr qint64 kCash = 3, kPurchases = 2, kOtherIncome = 22;
const qint64 kCustomers[] = {301, 302, 303, 304};
const qint64 kSuppliers[] = {311, 312, 313, 314};

void company(sd::Db& db)
{
    sdtest::stockedItems(db, kItems);
    sd::Transaction tx(db);
    for (const qint64 id : kCustomers)
        db.exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (?, ?, ?, 10)",
                {id, QString("CUSTOMER %1").arg(id), QString("C%1").arg(id)});
    for (const qint64 id : kSuppliers)
        db.exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (?, ?, ?, 11)",
                {id, QString("SUPPLIER %1").arg(id), QString("S%1").arg(id)});
    tx.commit();
    // Counter bills and delivery notes refuse to take a batch short.
    db.exec("UPDATE tblVchType SET NegativeBalance = 2 WHERE VchTypeID IN (?, ?)",
            {counter::kPosTypeId, stock::kindOf(stock::ModeDeliveryNote)->vchTypeID});
    db.exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) VALUES (7, 'SM7', 'COUNTER STAFF', 1)");
    const bool batchCodes = AppState.gblnBatchCode;
    AppState.gblnBatchCode = true;
    for (int i = 1; i <= kBatchItems; ++i) {
        const int item = kItems + i;
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer) VALUES (?, ?, ?, 5, 10, 12, 0)",
                {item, QString("I%1").arg(item), QString("Item %1").arg(item)});
        sd::Transaction received(db);
        for (int b = 1; b <= kBatchesEach; ++b) {
            StockItemClass l;
            l.ItemID = item;
            l.BatchCode = QString("B%1-%2").arg(item).arg(b);
            l.Qty = kBatchStock;
            l.PRate = l.CRate = 5;
            l.SRate = 10;
            l.MRP = 12;
            mdlStock::PostStockEntry(db, "Purchase", mdlStock::StockIn, 1, QString(), l, QDate(2026, 4, 1), true, false,
                                     true, false);
        }
        received.commit();
    }
    AppState.gblnBatchCode = batchCodes;
}

// One computer: its connection, its luck and what happened to its saves.
class Counter {
public:
    Counter(sd::Db& db, unsigned seed) : db_(db), rnd_(seed) {}

    void oneAction()
    {
        if (AppState.gblnBatchCode) {
            switch (pick(10)) {
            case 0:
            case 1: batchChange(); break;
            case 2: batchPurchase(); break;
            case 3: stockNote(stock::ModeReceiptNote); break;
            case 4: stockNote(stock::ModeDeliveryNote); break;
            case 5: physicalCount(); break;
            default: counterSale(); break;
            }
            return;
        }
        const bool edit = pick(5) == 0;
        switch (pick(5)) {
        case 0: purchase(edit); break;
        case 1: sale(edit); break;
        case 2: journal(edit); break;
        case 3: settling("Receipt", kCustomers, books::kDr, edit); break;
        default: settling("Payment", kSuppliers, books::kCr, edit); break;
        }
    }
    Counts counts;
    QStringList told;  // the messages of the last action

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd_); }
    qint64 party(const qint64 (&ids)[4]) { return ids[pick(4)]; }
    void count(const QString& what) { ++counts[what]; }
    // What the messages of a save that was not saved said, counted by their kind (numbers left out).
    void countTold(const QString& what)
    {
        static const QRegularExpression numbers(QStringLiteral("\\d+(\\.\\d+)?")), more(QStringLiteral(" and # more"));
        for (QString t : std::as_const(told))
            count(what + ": " + t.replace(numbers, QStringLiteral("#")).remove(more).left(100));
        told.clear();
    }
    void result(const QString& kind, bool edit, int result, int saved, int stopped)
    {
        const QString what = kind + (edit ? " edits" : " new");
        if (result == saved)
            count(what + " saved");
        else
            countTold(what + (result == stopped ? " refused" : " failed"));
        told.clear();
    }
    VchTypeClass type(int id)
    {
        VchTypeClass vch;
        vch.VchTypeID = id;
        mdlStock::FillVchTypeClass(db_, id, vch);
        return vch;
    }
    // One of the kind's last ten saved vouchers (id first in the query), as the window reopens
    // it: the user then a moment at the keys. Several computers editing the same ones meet.
    qint64 anySaved(const QString& sql, const sd::Params& params)
    {
        const QVector<sd::Row> last = db_.rows(sql + QStringLiteral(" ORDER BY 1 DESC LIMIT 10"), params);
        return last.isEmpty() ? 0 : last[pick(int(last.size()))].id(QStringLiteral("Id"));
    }
    void atTheKeys() { std::this_thread::sleep_for(std::chrono::milliseconds(pick(20))); }
    QString qty() { return QString::number(1 + pick(9)); }

    void purchase(bool edit)
    {
        using namespace purchase;
        VchTypeClass vch = type(VchKind::PurchaseCredit);
        PurchaseVoucher v;
        if (edit) {
            // The counters' batch purchases are theirs: bought with batch codes, they are not reopened without.
            const qint64 id = anySaved("SELECT InvId AS Id FROM tblPurchase WHERE VchType = ? AND NOT EXISTS (SELECT 1 FROM "
                                       "tblPurchaseItem i WHERE i.InvID = tblPurchase.InvId AND i.ItemId > ?)",
                                       {vch.VchType, kItems});
            if (id == 0 || !PurchaseLoad(db_, v, vch).LoadVoucher(id))
                return;
            atTheKeys();
            vch.blnEditMode = true;
            v.msg.setText(1, colQty, qty());
        } else {
            newPurchase(v, "S");
            for (int n = 1 + pick(3); n > 0; --n)
                purchaseLine(v, 1 + pick(kItems), qty(), QString::number(20 + pick(80)), "150", "200");
        }
        result("purchase", edit, int(PurchaseSave(db_, v, vch).cmdSave()), int(PurchaseSave::Result::Saved),
               int(PurchaseSave::Result::Stopped));
    }

    // A new credit purchase from a supplier, its number the prefix and a chance number.
    void newPurchase(purchase::PurchaseVoucher& v, const char* prefix)
    {
        v.clear();
        v.VchDate = v.StockDate = AppState.gdtAppDate;
        v.VchNo = QString("%1-%2").arg(QLatin1String(prefix)).arg(pick(100000));
        v.MOP = purchase::MopCredit;
        v.PartyID = party(kSuppliers);
        v.Party = QString("SUPPLIER %1").arg(v.PartyID);
        v.TaxModeIdx = purchase::TaxVAT;
    }
    // One line typed into a purchase, untaxed.
    void purchaseLine(purchase::PurchaseVoucher& v, int item, const QString& quantity, const QString& prate,
                      const QString& srate, const QString& mrp, const QString& batch = QString())
    {
        using namespace purchase;
        voucher::ItemGrid& g = v.msg;
        const int r = g.rows() - 1;
        g.setRowData(r, item);
        g.setText(r, colItemCode, QString("I%1").arg(item));
        g.setText(r, colItemName, QString("Item %1").arg(item));
        g.setText(r, colBatchCode, batch);
        g.setText(r, colQty, quantity);
        g.setText(r, colFree, "0");
        g.setText(r, colPRate, prate);
        g.setText(r, colRateInclusive, "NO");
        g.setText(r, colTaxPer, "0");
        g.setText(r, colSRate, srate);
        g.setText(r, colMRP, mrp);
        g.setText(r, colPackInBox, "1");
        g.addRow();
    }

    void sale(bool edit)
    {
        VchTypeClass vch = type(VchKind::Sales);
        sales::SalesBill b;
        if (edit) {
            const qint64 id = anySaved("SELECT InvId AS Id FROM tblSales WHERE VchType = ?", {vch.VchType});
            if (id == 0 || !sales::SalesLines(db_, b, vch).LoadBill(id))
                return;
            atTheKeys();
            vch.blnEditMode = true;
            b.msg.setText(1, sales::colQty, qty());
        } else {
            b.clear();
            b.VchDate = AppState.gdtAppDate;
            b.VchNo = "1";
            b.MOP = sales::MopCredit;
            b.PartyID = party(kCustomers);
            b.Party = QString("CUSTOMER %1").arg(b.PartyID);
            b.TaxModeIdx = sales::TaxVAT;
            for (int n = 1 + pick(3); n > 0; --n) {
                const int r = b.msg.rows() - 1;
                const int item = 1 + pick(kItems);
                b.msg.setText(r, b.msg.colItemCode, QString("I%1").arg(item));
                b.msg.setText(r, sales::colItemName, QString("Item %1").arg(item));
                b.msg.setText(r, sales::colQty, qty());
                b.msg.setText(r, sales::colRate, QString::number(50 + pick(100)));
                b.msg.setText(r, sales::colTaxPer, "0");
                b.msg.setText(r, sales::colRateInclusive, "NO");
                b.msg.setText(r, sales::colCostRate, "5.00");
                b.msg.setText(r, sales::colOriginalMRP, "12.00");
                b.msg.setRowData(r, item);
                b.msg.addRow();
            }
        }
        result("sale", edit, int(sales::SalesSave(db_, b, vch).SaveupdateTrans()), int(sales::SalesSave::Result::Saved),
               int(sales::SalesSave::Result::Stopped));
    }

    books::AccountsVoucher fresh(const VchTypeClass& vch, qint64 header, int side, qint64 line, double amount)
    {
        books::AccountsVoucher v;
        v.VchNo = v.LoadedVchNo = QString::number(books::AccountsEngine::NextNumber(db_, vch.VchType));
        v.VchID = books::AccountsEngine::NextVchID(db_);
        v.VchDate = v.ChequeDate = AppState.gdtAppDate;
        v.DrCr = side;
        v.LedgerID = header;
        v.SalesManID = 1;
        v.Lines.push_back({line, QString(), fig::amount(amount)});
        return v;
    }
    // An accounts voucher saved, new or a saved one of the kind reopened with another amount.
    bool saveAccounts(const QString& kind, VchTypeClass& vch, books::AccountsVoucher& v, bool edit)
    {
        if (edit) {
            const qint64 id = anySaved("SELECT DISTINCT VchId AS Id FROM tblNotes WHERE VchType = ?", {kind});
            if (id == 0 || !books::AccountsEngine::Load(db_, vch, kind, id, v))
                return false;
            atTheKeys();
            vch.blnEditMode = true;
            v.Lines[0].Amount = fig::amount(100 + pick(900));
        }
        for (books::AccountsLine& l : v.Lines)
            l.LedgerText = db_.scalar("SELECT LAliasName FROM tblLedger WHERE LID = ?", {l.LedgerID}).toString();
        books::AccountsSave save(db_, v, vch);
        const auto r = save.Save();
        result(kind.toLower(), edit, int(r), int(books::AccountsSave::Result::Saved), int(books::AccountsSave::Result::Stopped));
        return r == books::AccountsSave::Result::Saved;
    }

    // A journal billing a customer (debited) or a supplier (credited).
    void journal(bool edit)
    {
        VchTypeClass vch = type(books::VoucherTypeIdOf(db_, "Journal"));
        const double amount = 100 + pick(900);
        books::AccountsVoucher v = pick(2) == 0 ? fresh(vch, party(kCustomers), books::kDr, kOtherIncome, amount)
                                                : fresh(vch, kPurchases, books::kDr, party(kSuppliers), amount);
        saveAccounts("Journal", vch, v, edit);
    }

    // A receipt from a customer or a payment to a supplier, settled against his open bills as the
    // dialog settles: the bills read, the user a moment at the keys, the allocation saved.
    void settling(const QString& kind, const qint64 (&parties)[4], int side, bool edit)
    {
        VchTypeClass vch = type(books::VoucherTypeIdOf(db_, kind));
        const qint64 who = party(parties);
        books::AccountsVoucher v = fresh(vch, kCash, side, who, 100 + pick(900));
        if (!saveAccounts(kind, vch, v, edit))
            return;
        const qint64 partyId = v.Lines[0].LedgerID;
        auto bills = books::BillWise::fillPendingBills(db_, partyId, QString());
        std::shuffle(bills.begin(), bills.end(), rnd_);
        double left = v.Total();
        for (books::PendingBill& b : bills) {
            const double take = std::min(left, b.Pending);
            if (take <= 0)
                break;
            b.Allocated = fig::amount(take);
            left -= take;
        }
        if (left == v.Total())
            return;
        atTheKeys();
        books::SettlingVoucher s{v.VchNo, v.VchID, vch.VchTypeID, v.VchDate, v.Total()};
        const auto r = books::BillWise::SaveupdateTrans(db_, s, bills);
        if (r == books::BillWise::Result::Saved)
            count("settlements saved");
        else if (r == books::BillWise::Result::Settled)
            count("settlements refused: another user settled the bill first");
        else
            countTold("settlements not saved");
        told.clear();
    }

    // A batch of one of the counters' items with stock, by its code; empty when none has any.
    QString anyBatch(int item)
    {
        const QVector<sd::Row> batches =
            db_.rows("SELECT BatchCode FROM tblStock WHERE ItemID = ? AND Qty > 0 ORDER BY StockID", {item});
        return batches.isEmpty() ? QString() : batches[pick(int(batches.size()))].text("BatchCode");
    }
    int batchItem() { return kItems + 1 + pick(kBatchItems); }

    // A batch's code scanned at the counter, a few of it sold.
    void counterSale()
    {
        const QString code = anyBatch(batchItem());
        if (code.isEmpty())
            return;
        if (!counterOpen_) {
            counter_.Open(db_);
            counterOpen_ = true;
        }
        counter_.newEntry(db_);
        if (!counter_.FillItemByCode(db_, 0, code, QString::number(1 + pick(3)))) {
            count("counter bills: batch gone before it was scanned");
            told.clear();
            return;
        }
        atTheKeys();
        result("counter bill", false, int(counter_.Save(db_)), int(sales::SalesSave::Result::Saved),
               int(sales::SalesSave::Result::Stopped));
    }

    // A batch renamed: chosen, a moment at the keys, saved; or a saved change reopened and saved again.
    void batchChange()
    {
        VchTypeClass vch = type(VchKind::BarCodeChanger);
        stock::BatchChange c;
        const bool edit = pick(5) == 0;
        if (edit) {
            const qint64 id = anySaved("SELECT vchID AS Id FROM tblBatchManagement", {});
            if (id == 0 || !stock::LoadBatchChange(db_, id, c))
                return;
        } else {
            const int item = batchItem();
            const QString code = anyBatch(item);
            if (code.isEmpty())
                return;
            stock::NewBatchChange(db_, c);
            c.BatchText = code;
            const auto b = stock::FindBatch(db_, code);
            if (!b)
                return;
            c.takeBatch(*b);
            c.NewBatchCode = QString("R%1-%2").arg(getpid()).arg(++renamed_);
        }
        atTheKeys();
        result("batch change", edit, int(stock::BatchChangeSave(db_, c, vch).cmdSave()),
               int(stock::BatchChangeSave::Result::Saved), int(stock::BatchChangeSave::Result::Stopped));
    }

    // A credit purchase of a new batch of one of the counters' items.
    void batchPurchase()
    {
        using namespace purchase;
        VchTypeClass vch = type(VchKind::PurchaseCredit);
        PurchaseVoucher v;
        newPurchase(v, "SB");
        purchaseLine(v, batchItem(), QString::number(10 + pick(40)), "5", "10", "12",
                     QString("P%1-%2").arg(getpid()).arg(++bought_));
        result("batch purchase", false, int(PurchaseSave(db_, v, vch).cmdSave()), int(PurchaseSave::Result::Saved),
               int(PurchaseSave::Result::Stopped));
    }

    // A receipt note bringing in a new batch, or a delivery note taking some of a batch out.
    void stockNote(int mode)
    {
        const bool out = mode == stock::ModeDeliveryNote;
        const int item = batchItem();
        const QString batch = out ? anyBatch(item) : QString("N%1-%2").arg(getpid()).arg(++bought_);
        if (batch.isEmpty())
            return;
        VchTypeClass vch = type(stock::kindOf(mode)->vchTypeID);
        stock::StockJournalVoucher v(mode);
        stock::StockJournalLoad(db_, v, vch).newVoucher();
        voucher::ItemGrid& g = v.msg;
        const int r = g.rows() - 1;
        g.setRowData(r, item);
        g.setText(r, v.colItemCode(), QString("I%1").arg(item));
        g.setText(r, stock::colItemName, QString("Item %1").arg(item));
        g.setText(r, out ? stock::colQtyOut : stock::colQtyIn, QString::number(out ? 1 + pick(3) : 10 + pick(20)));
        g.setText(r, stock::colPRate, "5");
        g.setText(r, stock::colSRate, "10");
        g.setText(r, stock::colMRP, "12");
        g.setText(r, stock::colRateInclusive, "NO");
        g.setText(r, stock::colTaxPer, "0");
        g.setText(r, v.colBatch(), batch);
        g.addRow();
        atTheKeys();
        result(out ? "delivery note" : "receipt note", false, int(stock::StockJournalSave(db_, v, vch).cmdSave()),
               int(stock::StockJournalSave::Result::Saved), int(stock::StockJournalSave::Result::Stopped));
    }

    // A batch counted: a few more found than the book showed when it was chosen.
    void physicalCount()
    {
        const int item = batchItem();
        physical::CountVoucher c;
        physical::CountLoad(db_, c).newEntry();
        c.SalesManID = 7;
        physical::CountLines lines(db_, c);
        lines.ItemChosen(1, item);
        const QStringList keys = lines.BatchKeys(1);
        if (keys.isEmpty())
            return;
        lines.BatchChosen(1, keys[pick(int(keys.size()))]);
        lines.SetActual(1, QString::number(std::max(0.0, c.msg.num(1, physical::pcQOH)) + 1 + pick(5)));
        atTheKeys();
        result("physical count", false, int(physical::CountSave(db_, c).cmdSave()), int(voucher::SaveResult::Saved),
               int(voucher::SaveResult::Stopped));
    }

    sd::Db& db_;
    std::mt19937 rnd_;
    counter::CounterBill counter_;
    bool counterOpen_ = false;
    int renamed_ = 0, bought_ = 0;
};

// Counts through a pipe: "what<TAB>n" lines.
void writeCounts(int fd, const Counts& counts)
{
    QByteArray out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out += it.key().toUtf8().replace('\t', ' ').replace('\n', ' ') + '\t' + QByteArray::number(it.value()) + '\n';
    for (qsizetype at = 0; at < out.size();) {
        const ssize_t got = write(fd, out.constData() + at, static_cast<size_t>(out.size() - at));
        if (got <= 0)
            break;
        at += got;
    }
}

void readCounts(int fd, Counts& into)
{
    QByteArray in;
    char buf[4096];
    for (ssize_t got; (got = read(fd, buf, sizeof buf)) > 0;)
        in.append(buf, got);
    for (const QByteArray& line : in.split('\n')) {
        const qsizetype tab = line.lastIndexOf('\t');
        if (tab > 0)
            into[QString::fromUtf8(line.left(tab))] += line.mid(tab + 1).toInt();
    }
}

// processes computers on the company for seconds; true when its books are clean afterwards.
bool run(sd::Engine engine, int processes, int seconds)
{
    const QString name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        std::printf("%s: the server is not reachable; left out\n", qPrintable(name));
        return true;
    }
    sdtest::ScratchDb co(engine);
    company(co.db());
    // The first voucher of each accounts kind asks where its numbers start: answered before.
    for (const char* kind : {"Receipt", "Payment", "Journal"}) {
        VchTypeClass vch;
        vch.VchTypeID = books::VoucherTypeIdOf(co.db(), kind);
        mdlStock::FillVchTypeClass(co.db(), vch.VchTypeID, vch);
        books::AccountsVoucher v;
        v.VchNo = v.LoadedVchNo = "1";
        v.VchDate = v.ChequeDate = AppState.gdtAppDate;
        v.DrCr = books::kDr;
        v.LedgerID = kCash;
        v.SalesManID = 1;
        v.Lines.push_back({4, "BANK", "1.00"});
        books::AccountsSave(co.db(), v, vch).Save();
    }
    const sd::ConnectionConfig cfg = co.config();
    co.take().reset();  // nothing of the parent's connection crosses the fork

    const auto start = Clock::now() + std::chrono::milliseconds(1000);
    const auto end = start + std::chrono::seconds(seconds);
    std::vector<std::pair<pid_t, int>> children;
    for (int c = 0; c < processes; ++c) {
        int fds[2];
        if (pipe(fds) != 0)
            break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            Counts counts;
            try {
                // Every other computer is a shop counter, with batch codes in use.
                AppState.gblnBatchCode = c % 2 == 1;
                sd::setCompanyConnection(sd::Db::open(cfg));
                Counter counter(sd::gcnCompany(), static_cast<unsigned>(getpid()) * 7919u + static_cast<unsigned>(c));
                sd::setMessageSink([&counter](const sd::Message& m) {
                    counter.told << m.text;
                    return sd::MsgResult::Yes;
                });
                sd::DialogSink dialogs;
                dialogs.inputBox = [](const QString&, const QString& def) { return std::optional<QString>(def); };
                sd::setDialogSink(dialogs);
                std::this_thread::sleep_until(start);
                while (Clock::now() < end) {
                    try {
                        counter.oneAction();
                    } catch (const std::exception& e) {
                        ++counter.counts[QStringLiteral("actions that threw: ") + QString::fromLocal8Bit(e.what()).left(60)];
                    }
                }
                counts = counter.counts;
            } catch (const std::exception& e) {
                ++counts[QStringLiteral("computers that could not start: ") + QString::fromLocal8Bit(e.what()).left(60)];
            }
            writeCounts(fds[1], counts);
            _exit(0);
        }
        close(fds[1]);
        children.emplace_back(pid, fds[0]);
    }
    Counts all;
    for (const auto& [pid, fd] : children) {
        readCounts(fd, all);
        close(fd);
        waitpid(pid, nullptr, 0);
    }

    auto db = sd::Db::open(cfg);
    const books::BooksCheck check = books::CheckBooks(*db);
    auto rows = [&](const QString& sql) { return db->scalar(sql).toLongLong(); };
    std::printf("\n%s, %d processes, %d s: %lld purchases, %lld sales, %lld accounts vouchers, %lld bills\n",
                qPrintable(name), processes, seconds, rows("SELECT COUNT(*) FROM tblPurchase"),
                rows("SELECT COUNT(*) FROM tblSales"), rows("SELECT COUNT(DISTINCT VchId) FROM tblNotes"),
                rows("SELECT COUNT(*) FROM tblAgeingSettlement"));
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        std::printf("  %6d  %s\n", it.value(), qPrintable(it.key()));
    const qlonglong negative = rows("SELECT COUNT(*) FROM tblStock WHERE Qty < -0.00001");
    std::printf("  %lld counter bills, %lld batch changes, %lld batches\n", rows("SELECT COUNT(*) FROM tblSales WHERE VchType = (SELECT VchType FROM tblVchType WHERE VchTypeID = 44)"),
                rows("SELECT COUNT(*) FROM tblBatchManagement"), rows("SELECT COUNT(*) FROM tblStock"));
    std::printf("  batches below nothing: %lld\n  vouchers settling beyond their amount: %lld\n", negative,
                qlonglong(check.settledBeyond.size()));
    std::printf("  over-settled bills: %lld\n  vouchers whose lines differ from their postings: %lld\n"
                "  settled-bill lists naming no settlement: %lld\n  numbers used twice: %lld\n"
                "  batches whose stock differs from their movements: %lld\n  unbalanced vouchers: %lld, "
                "day totals off: %lld\n",
                qlonglong(check.overSettled.size()), qlonglong(check.linesAndPostings.size()),
                qlonglong(check.ageingIDs.size()), qlonglong(check.duplicates.size()), qlonglong(check.stock.size()),
                qlonglong(check.unbalanced.size()), qlonglong(check.dayTotals.size()));
    // What moved the first few batches below nothing, by kind of voucher.
    for (const sd::Row& r : db->rows("SELECT ItemID, BatchUnique, Qty FROM tblStock WHERE Qty < -0.00001 ORDER BY StockID LIMIT 5")) {
        QStringList moves;
        for (const sd::Row& m : db->rows("SELECT VchType, SUM(QtyIN) AS I, SUM(QtyOut) AS O, COUNT(*) AS N FROM tblStockHistory "
                                         "WHERE ItemID = ? AND BatchUnique = ? GROUP BY VchType ORDER BY VchType",
                                         {r.id("ItemID"), r.text("BatchUnique")}))
            moves << QString("%1: %2 in, %3 out (%4)").arg(m.text("VchType"), m.text("I"), m.text("O"), m.text("N"));
        std::printf("  batch %s of item %lld at %s: %s\n", qPrintable(r.text("BatchUnique")), r.id("ItemID"),
                    qPrintable(r.text("Qty")), qPrintable(moves.join("; ")));
    }
    if (!check.clean())
        std::printf("%s", qPrintable(check.report()));
    return check.clean() && negative == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const int pg = argc > 2 ? std::atoi(argv[2]) : 8;
    const int lite = argc > 3 ? std::atoi(argv[3]) : 4;
    sdtest::resetAppState();
    AppState.gblnBillwiseAgeing = true;
    sdtest::MessageRecorder quiet;
    bool clean = true;
    if (pg > 0)
        clean = run(sd::Engine::PostgreSQL, pg, seconds) && clean;
    if (lite > 0)
        clean = run(sd::Engine::SQLite, lite, seconds) && clean;
    std::printf("\nThe books are %s.\n", clean ? "clean" : "NOT clean");
    return clean ? 0 : 1;
}

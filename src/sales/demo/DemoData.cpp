/*
 * Fills a company database with sample masters and opening stock through the same engines that
 * save ordinary records. The items come from a fixed table; each is saved first, and the id it
 * gets then identifies its opening stock entry. Customer, expense and capital ledgers follow and
 * do not depend on the items. The company's own row must already exist, since the financial year's
 * start is read from it.
 */
#include "sales/demo/DemoData.h"

#include "books/Stock.h"
#include "books/StockItemClass.h"
#include "masters/items/ItemRecord.h"
#include "masters/ledgers/LedgerRecord.h"

namespace sales::demo {

namespace {
// One row of the sample table: code, name and unit, then purchase rate, sale rate, MRP and tax
// percent, in the order the initialisers below rely on.
struct DemoItem {
    const char* code;
    const char* name;
    const char* unit;
    double prate, srate, mrp, tax;
};
constexpr DemoItem kItems[] = {
    {"1001", "PARACETAMOL 500MG TAB (10)", "STRIP", 14.00, 18.00, 20.00, 12},
    {"1002", "TOOTHPASTE 100G", "NOS", 42.00, 52.00, 55.00, 18},
    {"1003", "BASMATI RICE 1KG", "KG", 88.00, 105.00, 110.00, 5},
    {"1004", "SUNFLOWER OIL 1L", "LTR", 120.00, 142.00, 150.00, 5},
    {"1005", "BATH SOAP 75G", "NOS", 24.00, 30.00, 32.00, 18},
    {"1006", "NOTEBOOK 200 PAGES", "NOS", 38.00, 48.00, 50.00, 12},
};
// Opening quantity given to every sample item, in the item's own unit: 100 strips of the first,
// 100 kg of the rice.
constexpr double kOpeningQty = 100;
}  // namespace

void SeedDemoCompany(sd::Db& db)
{
    // The demo shop bills with tax: its sales kinds default to "VAT".
    db.exec(QStringLiteral("UPDATE tblVchType SET DEFTAXMODEID = 1 WHERE ParentID = 'Sales'"));
    // The result is dereferenced at once, so tblCompanyMaster needs a row before seeding starts.
    const QDate fyStart = db.first(QStringLiteral("SELECT FYStartDate FROM tblCompanyMaster"))->date(QStringLiteral("FYStartDate"));
    for (const DemoItem& d : kItems) {
        masters::ItemRecord item;
        item.ItemCode = QString::fromLatin1(d.code);
        item.ItemName = QString::fromLatin1(d.name);
        item.Unit = QString::fromLatin1(d.unit);
        item.CategoryID = 1;
        item.Prate = d.prate;
        item.Srate = d.srate;
        item.MRP = d.mrp;
        item.GSTPER = d.tax;
        // Marks the rates as including tax; the 18.00 sale rate of the first item already holds
        // its 12 percent.
        item.RateInclusive = 1;
        const qint64 id = masters::ItemEngine::Save(db, item, false, {}, {});

        // The transaction covers the stock posting of one item. The item is saved before it
        // because the posting needs the new id.
        sd::Transaction tx(db);
        StockItemClass line;
        line.ItemID = id;
        line.Qty = kOpeningQty;
        line.PRate = d.prate;
        // The cost rate is set equal to the purchase rate, as the sample stock carries no extra
        // cost.
        line.CRate = d.prate;
        line.SRate = d.srate;
        line.MRP = d.mrp;
        line.Tag = QString::number(id);
        line.VchNo = QString::number(id);
        // Dated the day before the financial year begins, so the stock counts as brought forward:
        // for a year starting on 1 April the entry falls on 31 March.
        mdlStock::PostStockEntry(db, QStringLiteral("OpeningStock"), mdlStock::StockIn, id, QString(), line,
                                 fyStart.addDays(-1), false, false, true, false);
        tx.commit();
    }
    // The literals differ in length but decay to const char* inside std::tuple, which gives both
    // tuples one type and lets them share a list.
    for (const auto& [name, alias, phone] : {std::tuple{"RAVI KUMAR", "RAVI", "9847000001"},
                                             std::tuple{"ANITHA STORES", "ANITHA", "9847000002"}}) {
        masters::LedgerRecord party;
        party.LName = QString::fromLatin1(name);
        party.LAliasName = QString::fromLatin1(alias);
        party.AccountGroupID = masters::LedgerEngine::kCustomers;
        party.GroupName = QStringLiteral("CUSTOMER");
        party.Type = QStringLiteral("Dr");
        party.Phone = QString::fromLatin1(phone);
        party.CreditDays = 30;
        masters::LedgerEngine::Save(db, party, false);
    }
    // Expenses the shop pays from the cash box (group 9, indirect expenses).
    for (const char* name : {"RENT", "ELECTRICITY"}) {
        masters::LedgerRecord expense;
        expense.LName = expense.LAliasName = QString::fromLatin1(name);
        expense.AccountGroupID = 9;
        expense.GroupName = QStringLiteral("InDirect Expense");
        expense.Type = QStringLiteral("Dr");
        masters::LedgerEngine::Save(db, expense, false);
    }
    // The owner's capital (group 24), which takes each year's result when the year is closed.
    masters::LedgerRecord capital;
    capital.LName = QStringLiteral("CAPITAL ACCOUNT");
    capital.LAliasName = QStringLiteral("CAPITAL");
    capital.AccountGroupID = 24;
    capital.GroupName = QStringLiteral("Capital");
    capital.Type = QStringLiteral("Cr");
    masters::LedgerEngine::Save(db, capital, false);
}

}  // namespace sales::demo

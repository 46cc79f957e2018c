#pragma once
// A company with two stocked items and a party, and a sales bill built as the window builds it.

#include "books/engine/BooksCheck.h"
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesSave.h"
#include "support/TestEnv.h"

namespace salestest {

inline void addItem(sd::Db& db, qint64 id, const QString& code, double srate, double gst = 0, int incl = 0)
{
    db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, RateInclusive) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {id, code, code + " name", srate / 2, srate, srate + 10, gst, incl});
}

inline void receive(sd::Db& db, qint64 item, double qty, qint64 ref = 900)
{
    sd::Transaction tx(db);
    StockItemClass l;
    l.ItemID = item;
    l.Qty = qty;
    l.PRate = l.CRate = 5;
    l.SRate = 10;
    l.MRP = 12;
    l.VchNo = "P1";
    mdlStock::PostStockEntry(db, "Purchase", mdlStock::StockIn, ref, QString(), l, QDate(2026, 6, 1), true, false,
                             false, false);
    tx.commit();
}

// A batch of an item received by purchase ref: code, quantity, sale rate and MRP (cost 20).
inline void receiveBatch(sd::Db& db, qint64 item, const QString& code, double qty, double srate, double mrp, qint64 ref)
{
    sd::Transaction tx(db);
    StockItemClass l;
    l.ItemID = item;
    l.BatchCode = code;
    l.Qty = qty;
    l.PRate = l.CRate = 20;
    l.SRate = srate;
    l.MRP = mrp;
    l.VchNo = "P" + QString::number(ref);
    mdlStock::PostStockEntry(db, "Purchase", mdlStock::StockIn, ref, QString(), l, QDate(2026, 6, 1), true, false,
                             false, false);
    tx.commit();
}

// The item picker's choice of one item.
inline void pickItem(qint64 id, const QString& code, double srate, double prate, double mrp, double gst, double qoh = 20)
{
    ItemChoice c;
    c.ItemID = id;
    c.ItemCode = code;
    c.ItemName = code + " name";
    c.SRate = srate;
    c.PRate = prate;
    c.MRP = mrp;
    c.GstPer = gst;
    c.QOH = qoh;
    gcolSelectedItem = c;
}

inline double onHand(sd::Db& db, qint64 item)
{
    return db.scalar("SELECT COALESCE(SUM(QtyIN) - SUM(QtyOut), 0) FROM tblStockHistory WHERE ItemID = ?", {item})
        .toDouble();
}

inline int count(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    return db.scalar(sql, p).toInt();
}

// Items A1 (rate a1Rate at 18 %, the rate inclusive of tax when a1Incl) and B2 (50, no tax) with 20
// of each in stock, and the customer PARTY A (ledger 200).
inline void twoItemsAndAParty(sd::Db& db, double a1Rate, int a1Incl)
{
    addItem(db, 1, "A1", a1Rate, 18, a1Incl);
    addItem(db, 2, "B2", 50, 0, 0);
    receive(db, 1, 20);
    receive(db, 2, 20, 901);
    db.exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address, TargetAmt) "
            "VALUES (200, 'PARTY A', 'PARTY A', 10, 'Main road', 0)");
}

class SalesDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        twoItemsAndAParty(db(), 100, 0);
        vch.VchTypeID = 1;
        mdlStock::FillVchTypeClass(db(), 1, vch);
        newBill();
    }
    void newBill()
    {
        bill.clear();
        bill.VchDate = AppState.gdtAppDate;
        bill.VchNo = "1";
        bill.PartyID = 100;
        bill.Party = "<GENERAL CUSTOMER>";
        bill.TaxModeIdx = sales::TaxVAT;
        vch.blnEditMode = false;
    }
    // Types an item code and a quantity into the next line.
    void type(const QString& code, const QString& qty)
    {
        const int r = bill.msg.rows() - 1;
        ASSERT_TRUE(sales::SalesLines(db(), bill, vch).FillItemInteli(r, code));
        bill.msg.setText(r, sales::colQty, qty);
        sales::SalesCalc(bill, vch).CalcAmounts();
    }
    sales::SalesSave::Result save(std::function<void()> hook = nullptr)
    {
        sales::SalesSave s(db(), bill, vch);
        s.afterLinesHook = std::move(hook);
        s.openPartyPicker = [this] { ++pickerOpened; };
        return s.SaveupdateTrans(false);
    }
    sales::SalesBill bill;
    VchTypeClass vch;
    int pickerOpened = 0;
};

}  // namespace salestest

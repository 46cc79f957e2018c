/*
 * Gives the order tests one shared order: the settings s, the voucher v and its type vch. SetUp
 * fills the masters and picks the sales kind, useKind switches the kind and starts an order,
 * typeLine adds lines, and save runs OrderSave on the same three objects. After a save v still
 * holds the saved order, so a test calls newOrder before typing the next.
 */
#pragma once
// A company with two items, a customer and a supplier, and an order built as the order window
// builds it: the line's cells typed through the line arithmetic.

#include "books/VchTypeClass.h"
#include "core/AppState.h"
#include "purchase/order/OrderCalc.h"
#include "purchase/order/OrderLines.h"
#include "purchase/order/OrderSave.h"
#include "support/TestEnv.h"

namespace ordertest {

using namespace orders;

inline int count(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    return db.scalar(sql, p).toInt();
}

class OrderDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip in the base SetUp ends only that function, so it is checked here before the
        // database is used.
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        AppState.gstrAmountFormat = "#0.00";
        AppState.gstrRateFormat = "#0.000";
        AppState.gstrQtyFormat = "#0.00";
        for (int id : {1, 2})
            db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, CstPer, "
                      "RateInclusive) VALUES (?, ?, ?, 40, 50, 60, 18, 4, 0)",
                      {id, "I" + QString::number(id), "Item " + QString::number(id)});
        // The ledger's 6 % stays out of the orders, since newOrder sets the party directly: 7
        // units at 50 with 18 % tax come to 413.00.
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address, DiscPer) "
                  "VALUES (201, 'CUSTOMER A', 'CUSTOMER A', 10, 'Main street', 6)");
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address) "
                  "VALUES (200, 'SUPPLIER A', 'SUPPLIER A', 11, '0')");
        useKind(kSalesOrder);
    }
    void useKind(const QString& kind)
    {
        vch = VchTypeClass();
        vch.VchTypeID = kind == kSalesOrder ? kSalesOrderID : kPurchaseOrderID;
        mdlStock::FillVchTypeClass(db(), vch.VchTypeID, vch);
        v = OrderVoucher();
        v.MVchType = kind;
        v.VchTypeID = vch.VchTypeID;
        OrderLines(db(), v, s, vch).RefreshLists();
        newOrder();
    }
    void newOrder()
    {
        v.clear();
        // Inside the accounting period; the same day in 2027 is refused.
        v.VchDate = QDate(2026, 6, 15);
        // The kind is read from v after clear(), so clear() has to leave MVchType standing.
        v.VchNo = QString::number(OrderSave::NextRunningNumber(db(), v.MVchType));
        v.MOP = MopCash;
        v.TaxModeIdx = TaxVAT;
        v.PartyID = 201;
        v.Party = "CUSTOMER A";
    }
    // One line as typed: the item, then quantity, with the rate and tax the item brought.
    void typeLine(qint64 item, const QString& qty, const QString& rate = "50", const QString& tax = "18",
                  bool inclusive = false)
    {
        voucher::ItemGrid& g = v.msg;
        // The last row is the empty entry row; it becomes the line, and addRow below puts a new
        // one under it.
        const int r = g.rows() - 1;
        g.setRowData(r, item);
        g.setText(r, colItemCode, "I" + QString::number(item));
        g.setText(r, colItemName, "Item " + QString::number(item));
        g.setText(r, colItemName2, "Item " + QString::number(item));
        g.setText(r, colItemCode2, "I" + QString::number(item));
        g.setText(r, colRate, rate);
        g.setText(r, colTaxPer, tax);
        g.setText(r, colMRP, "60");
        g.setText(r, colMRPNum, "60");
        g.setText(r, colRateInclusive, inclusive ? "YES" : "NO");
        g.addRow();
        // cellTyped may rewrite the text it is given, such as a discount of 130 to 100, so it gets
        // a copy.
        QString t = qty;
        calc().cellTyped(r, colQty, t);
    }
    OrderCalc calc() { return OrderCalc(v, s, vch.BLNFREETAX); }
    OrderSave::Result save()
    {
        OrderSave sv(db(), v, s, vch);
        sv.openPartyPicker = [this] { ++pickerOpened; };
        const auto r = sv.cmdSave();
        // sv ends with this call, so its hint is copied out; pickerOpened adds up over saves.
        lastFocus = sv.focusHint;
        return r;
    }
    OrderSettings s;
    OrderVoucher v;
    VchTypeClass vch;
    QString lastFocus;
    int pickerOpened = 0;
};

}  // namespace ordertest

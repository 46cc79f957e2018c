/*
 * Builds, saves and counts repackings without a window. SetUp stores the items and calls fresh(),
 * which starts an empty voucher; packed() and rawLine() then fill lines and work out the totals,
 * and save() runs the real save on them. The helpers share v and vch, so a test that wants a new
 * voucher after a save calls fresh() first.
 */
#pragma once
// A company with a group item G (list "31å0.25£32å2£"), its two raw materials 31 and 32 and two
// plain items 1 and 2; a repacking voucher built as the window builds it.

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "stock/engine/RepackingLines.h"
#include "stock/engine/RepackingLoad.h"
#include "stock/engine/RepackingSave.h"
#include "support/TestEnv.h"

namespace repacktest {

using namespace repack;

inline int count(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    return db.scalar(sql, p).toInt();
}

inline double onHand(sd::Db& db, qint64 item)
{
    // An item without movements would give a null sum, which COALESCE turns into 0.
    return db.scalar("SELECT COALESCE(SUM(QtyIN) - SUM(QtyOut), 0) FROM tblStockHistory WHERE ItemID = ?", {item})
        .toDouble();
}

inline ItemChoice choice(sd::Db& db, qint64 id)
{
    // The row is read without a check, so the id must be one of the items stored in SetUp.
    const auto r = db.first("SELECT * FROM tblItemMaster WHERE ItemID = ?", {id});
    ItemChoice c;
    c.ItemID = id;
    c.ItemCode = r->text("ItemCode");
    c.ItemName = r->text("ItemName");
    c.PRate = r->num("PRate");
    c.SRate = r->num("SRate");
    c.MRP = r->num("MRP");
    return c;
}

class RepackingDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        // The list names a raw item, å, the quantity for one pack, and £ as the end of the entry.
        // Packing 8 of G therefore needs 8 x 0.25 = 2 of item 31 and 8 x 2 = 16 of item 32.
        struct Item {
            int id;
            const char* code;
            double prate;
            QString list;
        } items[] = {{1, "I1", 5, ""}, {2, "I2", 10, ""}, {31, "R31", 4, ""}, {32, "R32", 3, ""},
                     {10, "G", 20, QString::fromUtf8("31å0.25£32å2£")}};
        for (const Item& it : items)
            db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, ProductGroupIDs) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {it.id, it.code, QString("Item ") + it.code, it.prate, it.prate * 2, it.prate * 3, it.list});
        fresh();
    }
    void fresh()
    {
        // Renews the type record as well as the voucher, so a setting a test changed in vch ends
        // here. Settings in AppState are not touched.
        v = RepackingVoucher();
        vch = VchTypeClass();
        LoadType(db(), vch);
        NewEntry(db(), v);
    }
    // A packed line of item at rate, as the picker and the quantity box leave it.
    int packed(qint64 item, const QString& qty, const QString& rate = QString())
    {
        // The last row is the empty one waiting for entry, and row 0 is not a line, so the first
        // line gets row 1.
        const int r = v.packed.rows() - 1;
        ApplyPackedItem(db(), v, r, choice(db(), item));
        v.packed.setText(r, repack::colQty, qty);
        if (!rate.isEmpty())
            v.packed.setText(r, repack::colPRate, rate);
        // Must follow the quantity, from which the raw quantities are worked out, and come before
        // the totals.
        FillRawMaterials(db(), v);
        CalcTotals(v);
        return r;
    }
    int rawLine(qint64 item, const QString& qty)
    {
        // Takes any quantity, even a negative one or one above the stock; refusing it is left to
        // the save.
        const int r = v.raw.rows() - 1;
        ApplyRawItem(db(), v, r, choice(db(), item));
        v.raw.setText(r, repack::colQty, qty);
        CalcTotals(v);
        return r;
    }
    RepackingSave::Result save(std::function<void()> hook = nullptr)
    {
        RepackingSave s(db(), v, vch);
        // The hook runs inside the save, and a test can throw from it to make the save fail
        // midway.
        s.afterLinesHook = std::move(hook);
        return s.cmdsave_Click();
    }
    // Raw materials 31 (10 at 4.00) and 32 (20 at 3.00) brought in by a repacking of their own.
    void stockRawMaterials()
    {
        // Uses up voucher number 1, so a test calling this first gets number 2 for its own
        // voucher.
        packed(31, "10");
        packed(32, "20");
        ASSERT_EQ(save(), RepackingSave::Result::Saved) << msgs().last().toStdString();
        fresh();
    }
    // Everything a repacking writes, counted.
    int written()
    {
        return count(db(), "SELECT (SELECT COUNT(*) FROM tblPurchase) + (SELECT COUNT(*) FROM tblPurchaseItem) + "
                           "(SELECT COUNT(*) FROM tblStockHistory) + (SELECT COUNT(*) FROM tblItemRates) + "
                           "(SELECT COUNT(*) FROM tblStock) + (SELECT COUNT(*) FROM tblUserLog) + "
                           "(SELECT COUNT(*) FROM tblStockHistorySerialNo)");
    }
    RepackingVoucher v;
    VchTypeClass vch;
};

}  // namespace repacktest

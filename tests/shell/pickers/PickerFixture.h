/*
 * Writes the items, batches, price lists and parties that the picker tests search, by plain
 * INSERTs that bypass the program's own saving. SetUp first lets the base fixture prepare the
 * database and then drops the item and party choices, which are globals and would otherwise carry
 * over from the test before. A test class derives from it, calls its SetUp first and then adds the
 * rows it needs.
 */
#pragma once
// Items, stock, price lists and parties for the picker tests.

#include "support/TestEnv.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"

#include <QDate>
#include <QString>

namespace pickertest {

class PickerTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        gcolSelectedItem.reset();
        gcolSelectedParty.reset();
        // Settings are stored under this name, so the tests keep theirs apart from those of the
        // program.
        AppState.gstrAppExeName = QStringLiteral("PickerTest");
    }

    void item(qint64 id, const QString& code, const QString& name, double prate = 10, double srate = 12, double mrp = 15,
              int local = 0, int classId = 0, const QString& manufacturer = QString())
    {
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Unit, Prate, Srate, MRP, IntLocal, ProductTypeID, "
                  "Manufacturer, ActiveStatus) VALUES (?, ?, ?, 'NOS', ?, ?, ?, ?, ?, ?, 1)",
                  {id, code, name, prate, srate, mrp, local, classId, manufacturer});
    }

    void batch(qint64 itemId, const QString& code, double mrp, double qty, double srate = 0)
    {
        const QString key = code + "@" + QString::number(mrp, 'f', 2);
        // The stock row itself gets Qty 0. The quantity passed in goes into the history row below,
        // as an opening entry.
        db().exec("INSERT INTO tblStock (ItemID, BatchCode, BatchUnique, pRate, SRate, Mrp, Active, Qty) VALUES (?, ?, ?, 1, ?, ?, 1, 0)",
                  {itemId, code, key, srate, mrp});
        static qint64 hisId = 0;
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BatchCode, BatchUnique) "
                  "VALUES (?, ?, 'Opening', 1, ?, ?, 0, ?, ?)",
                  {++hisId + 1000 * itemId, QDate(2026, 4, 1), itemId, qty, code, key});
    }

    void priceList(qint64 plid, const QString& name, qint64 itemId = 0, double rate = 0, const QString& calc = QString())
    {
        db().exec("INSERT INTO tblPriceList (PLID, PriceList, blnPercentage, ItemID, PLSrate, ActiveStatus, CalculationType) "
                  "VALUES (?, ?, 0, ?, ?, 1, ?)",
                  {plid, name, itemId, rate, calc});
    }

    // Takes the alias before the name, the reverse of the column order in the INSERT. Any group
    // other than 10 is named as creditors.
    void party(qint64 lid, const QString& alias, const QString& name, int group, const QString& address = QString(),
               const QString& phone = QString(), const QString& mobile = QString())
    {
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName, Address, Phone, MobileNo, Fax, "
                  "TargetAmt, CreditDays) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'TIN1', 500, 30)",
                  {lid, name, alias, group, group == 10 ? "SUNDRY DEBTORS" : "SUNDRY CREDITORS", address, phone, mobile});
    }
};

}  // namespace pickertest

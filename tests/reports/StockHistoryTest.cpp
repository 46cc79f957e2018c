// An item's stock history on both engines: the party and number each movement shows, taken from
// its own kind of voucher, and the figures of movements that follow one another.
#include "core/AppState.h"
#include "reports/statements/PartyStatements.h"
#include "support/TestEnv.h"

using namespace reports::statements;

namespace {

class StockHistoryTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gstrQtyFormat = "0.00";
        AppState.gstrAmountFormat = "0.00";
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (5, 'K1', 'KETTLE')");
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, AccountGroupID) VALUES (701, 'ANAND', 'ANAND', "
                  "'SUPPLIER', 11)");
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, AccountGroupID) VALUES (702, 'BINDU', 'BINDU', "
                  "'CUSTOMER', 10)");
    }
    void sale(qint64 id, const QString& no, const QString& type, const QVariant& party)
    {
        db().exec("INSERT INTO tblSales (InvID, InvNo, InvDate, VchType, Party, LedgerID) VALUES (?, ?, ?, ?, ?, 100)",
                  {id, no, QDate(2026, 5, 1), type, party});
    }
    void purchase(qint64 id, const QString& no, qint64 ledger)
    {
        db().exec("INSERT INTO tblPurchase (InvID, InvNo, InvDate, VchType, LedgerID) VALUES (?, ?, ?, 'Purchase', ?)",
                  {id, no, QDate(2026, 5, 1), ledger});
    }
    void journal(qint64 id, const QString& no, const QString& type, qint64 ledger)
    {
        db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID) VALUES (?, ?, ?, ?, ?)",
                  {id, no, QDate(2026, 5, 1), type, ledger});
    }
    struct Move {
        QString type;
        int day;
        qint64 ref;
        double in, out, pValue, sValue, mrpValue;
    };
    // Movements of item 5 in May, numbered in the order given; a side without quantity has no value,
    // and every movement keeps the stored rates 9, 8 and 7.
    void move(const std::vector<Move>& moves)
    {
        qint64 id = 0;
        for (const Move& m : moves)
            db().exec("INSERT INTO tblStockHistory (StockHisId, ItemID, VchType, VchDate, QtyIN, QtyOut, PvalueIN, PvalueOut, "
                      "SValueIN, SValueOut, MrpValueIN, MrpValueOut, Prate, Srate, MRP, RefID, AdnlRefID) VALUES (?, 5, ?, ?, ?, ?, ?, ?, "
                      "?, ?, ?, ?, 9, 8, 7, ?, '0')",
                      {++id, m.type, QDate(2026, 5, m.day), m.in, m.out, m.in ? m.pValue : 0, m.in ? 0 : m.pValue,
                       m.in ? m.sValue : 0, m.in ? 0 : m.sValue, m.in ? m.mrpValue : 0, m.in ? 0 : m.mrpValue, m.ref});
    }
    QStringList rows(int from, int to)
    {
        StockHistoryFilter f;
        f.itemId = 5;
        f.from = QDate(2026, 5, 1);
        f.to = QDate(2026, 5, 31);
        const reports::ReportTable t = FillStockHistory(db(), f).rows;
        QStringList out;
        for (int r = 1; r < t.rowCount(); ++r) {
            QStringList cells;
            for (int c = from; c <= to; ++c)
                cells << t.text(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
};

}  // namespace

// Sales, journals and purchases number their vouchers apart, so one voucher id stands for a bill of
// each kind: a movement shows the voucher of its own kind and type, or "None" where that voucher or
// its ledger is gone; a bill found without a party shows no party, not "None".
TEST_P(StockHistoryTest, EachMovementShowsThePartyAndNumberOfItsOwnKindOfVoucher)
{
    sale(1, "S-1", "Sales", "WALK IN");
    sale(2, "S-2", "Sales", QVariant());
    sale(3, "S-3", "Sales Cash", "CASH CUST");
    purchase(1, "P-1", 701);
    purchase(2, "P-2", 999);
    journal(1, "J-1", "Stock Adjustment", 702);
    journal(2, "J-2", "Delivery Note", 999);
    move({{"Sales", 2, 1, 0, 1, 10, 12, 15},
          {"Purchase", 2, 1, 4, 0, 100, 120, 150},
          {"Stock Adjustment", 2, 1, 1, 0, 9, 8, 7},
          {"Sales", 3, 2, 0, 1, 10, 12, 15},
          {"Purchase", 3, 2, 1, 0, 25, 30, 35},
          {"Delivery Note", 3, 2, 0, 1, 9, 8, 7},
          {"Sales", 4, 3, 0, 1, 10, 12, 15},
          {"Sales", 4, 9, 0, 1, 10, 12, 15},
          {"Opening Stock", 5, 1, 1, 0, 9, 8, 7}});
    EXPECT_EQ(rows(1, 4), (QStringList{"Purchase|02-May-2026|ANAND|P-1", "Sales|02-May-2026|WALK IN|S-1",
                                       "Stock Adjustment|02-May-2026|BINDU|J-1", "Delivery Note|03-May-2026|None|None",
                                       "Purchase|03-May-2026|None|None", "Sales|03-May-2026||S-2",
                                       // a bill of another sales type, and a bill that is not there
                                       "Sales|04-May-2026|None|None", "Sales|04-May-2026|None|None",
                                       "Opening Stock|05-May-2026|None|None"}));
}

// Movements one after another whose figures come back a row or two later, zeros among them, and a
// movement without quantities: each row shows its own quantities, rates and values.
TEST_P(StockHistoryTest, MovementsInARowEachShowTheirOwnFigures)
{
    move({{"Sales", 2, 1, 0, 1, 10, 12, 15},
          {"Purchase", 2, 1, 4, 0, 100, 120, 150},
          {"Sales", 2, 2, 0, 2, 10, 12, 15},
          {"Stock Adjustment", 3, 1, 0, 0, 0, 0, 0},
          {"Sales", 3, 3, 0, 1, 10, 12, 15},
          {"Purchase", 3, 2, 1, 0, 10, 0.5, 0}});
    EXPECT_EQ(rows(5, 15), (QStringList{
                               "4.00|0.00|25.00|30.00|37.50|100.00|0.00|120.00|0.00|150.00|0.00",
                               "0.00|1.00|10.00|12.00|15.00|0.00|10.00|0.00|12.00|0.00|15.00",
                               "0.00|2.00|5.00|6.00|7.50|0.00|10.00|0.00|12.00|0.00|15.00",
                               "1.00|0.00|10.00|0.50|0.00|10.00|0.00|0.50|0.00|0.00|0.00",
                               "0.00|1.00|10.00|12.00|15.00|0.00|10.00|0.00|12.00|0.00|15.00",
                               "0.00|0.00|9.00|8.00|7.00|0.00|0.00|0.00|0.00|0.00|0.00",
                           }));
}

SD_DB_TEST_SUITE(StockHistoryTest);

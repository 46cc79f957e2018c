// The stock ledger of items a repacking voucher moved: the packed goods come in and the raw
// materials go out under the repacking's own number, saved through the repacking save.
#include "stock/RepackingFixture.h"

#include "reports/engine/ReportRegistry.h"
#include "reports/stock/StockReports.h"

namespace repacktest {

namespace rst = reports::stock;

class StockLedgerRepackingTest : public RepackingDbTest {
protected:
    // Rows 1 and on, down to the first rule: date, party, kind, number, in, out, balance.
    QStringList lines(qint64 item)
    {
        rst::RegisterStockReports();
        const reports::ReportTable t =
            reports::ComputeReport(db(), rst::ProductLedgerRequest(item, QDate(2026, 6, 1), QDate(2026, 6, 30), QStringLiteral("ITEM")));
        QStringList out;
        for (int r = 1; r < t.rowCount() && !t.text(r, 6).startsWith(u'_'); ++r) {
            QStringList cells;
            for (const int c : {0, 1, 2, 3, 6, 7, 8})
                cells << t.text(r, c);
            out << cells.join(QStringLiteral(" | "));
        }
        return out;
    }
};
SD_DB_TEST_SUITE(StockLedgerRepackingTest);

TEST_P(StockLedgerRepackingTest, RepackingsShowTheirNumberWithTheRawMaterialsGoingOutAndThePackedGoodsComingIn)
{
    v.StockDate = QDate(2026, 6, 1);
    packed(31, "10");
    packed(32, "20");
    ASSERT_EQ(save(), RepackingSave::Result::Saved) << msgs().last().toStdString();
    fresh();
    v.StockDate = QDate(2026, 6, 10);
    v.FillMaterials = true;
    packed(10, "8");
    ASSERT_EQ(save(), RepackingSave::Result::Saved) << msgs().last().toStdString();

    EXPECT_EQ(lines(31), QStringList({"01-Jun-2026 | - | Repacking | 1 | 10.00 | 0.00 | 10 (+)",
                                      "10-Jun-2026 | - | Repacking | 2 | 0.00 | 2.00 | 8 (+)"}));
    EXPECT_EQ(lines(10), QStringList({"10-Jun-2026 | - | Repacking | 2 | 8.00 | 0.00 | 8 (+)"}));
}

}  // namespace repacktest

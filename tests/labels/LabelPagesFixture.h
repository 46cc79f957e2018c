#pragma once
// Labels to print in LabelPrintRecord, a label scheme of the test's own in the company's file,
// and the label print window's engine over them with every drawing recorded.

#include "../printing/PrintFixture.h"
#include "LabelFixture.h"

#include "core/Settings.h"
#include "labels/window/LabelPreview.h"
#include "support/TestEnv.h"

namespace labeltest {

// n labels: "Item 1" ... with their codes, rates and barcodes.
inline void FillLabels(int n)
{
    using labels::LabelPrintRecord;
    LabelPrintRecord = labels::LabelPrintRecordType();
    for (int i = 1; i <= n; ++i) {
        LabelPrintRecord.CompanyName << QStringLiteral("Sree Traders");
        LabelPrintRecord.ItemName << QStringLiteral("Item %1").arg(i);
        LabelPrintRecord.ItemCode << QStringLiteral("C%1").arg(i);
        LabelPrintRecord.Rate << QStringLiteral("10.00");
        LabelPrintRecord.MRP << QStringLiteral("12.00");
        LabelPrintRecord.BarCode << QStringLiteral("%1").arg(1000 + i);
    }
}

// A text object's record at (left, top) inches, left aligned, 1.5 inches wide; fields past the
// fourteen given are left out (no colour).
inline QString TextObject(const QString& key, double left, double top, const QString& caption = QString(),
                          double size = 8, int fields = 15)
{
    QStringList f = {key,
                     QStringLiteral("Tahoma"),
                     printing::plainNumber(size),
                     QStringLiteral("0"),
                     QStringLiteral("4"),
                     printing::plainNumber(top),
                     printing::plainNumber(left),
                     QStringLiteral("1.5"),
                     QStringLiteral("0.2"),
                     QStringLiteral("1"),
                     caption,
                     QStringLiteral("14"),
                     QStringLiteral("0.2"),
                     QStringLiteral(".75"),
                     QStringLiteral("0")};
    return Record(f.mid(0, fields));
}

// A scheme text of these records and settings ("key=value" each).
inline QString SchemeOf(const QStringList& records, const QStringList& settings)
{
    QString t;
    for (const QString& r : records)
        t += r + u'\xDC';
    t += u'\xC4';
    for (const QString& s : settings)
        t += s + u'\xAA';
    return t;
}

// The settings of the sheet the tests print on: margin 0.25, paper 8.4 by 11.6, 12 rows a page.
inline QStringList SheetSettings()
{
    return {"LINETHICKNESS=1", "WINPRINTPAPERLEFTMARGIN=0.25", "height=11.6", "WIDTH=8.4", "NoOfItems=12",
            "WINPRINTBLNLANDSCAPE=0", "ITEMHEIGHT=.75"};
}

// The ops of one kind, of page (0: every page).
inline std::vector<printing::DrawOp> OpsOf(const std::vector<printing::DrawOp>& log, printing::DrawOp::Kind kind,
                                           int page = 0)
{
    std::vector<printing::DrawOp> out;
    for (const auto& op : log)
        if (op.kind == kind && (page == 0 || op.page == page))
            out.push_back(op);
    return out;
}

class LabelPagesTestBase : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        AppState.gstrCompanyName = QStringLiteral("Sree Traders");
    }
    // The window's engine on the scheme, loaded as the label printing windows load it.
    std::unique_ptr<labels::LabelPreview> preview(const QString& scheme)
    {
        WriteBytes(CompanyFile(), scheme.toLatin1());
        auto p = std::make_unique<labels::LabelPreview>();
        EXPECT_TRUE(p->loadPrintTemplate(QStringLiteral("Label-Printing"), false));
        p->drawLog = &log;
        return p;
    }
    void perRow(const char* setting) { mdlMain::AppSetting(db(), "BARCODELABELS", true, setting); }
    std::vector<printing::DrawOp> log;
};

}  // namespace labeltest

#pragma once
// The statements' tests: a fresh company with the tax books, requests made as the report windows
// make them, and what the books hold that no statement may change.

#include "KindsRegistered.h"
#include "TaxBooks.h"

#include "reports/statements/Statements.h"
#include "support/TestEnv.h"

// Texts as text in a failure's report.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace reportstest {

class StatementTest : public sdtest::DbTest {
protected:
    // The first quarter of the test company's year.
    static inline const QDate kApril{2026, 4, 1}, kMay{2026, 5, 1}, kJune{2026, 6, 30};

    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        kinds_.start();
        reports::statements::RegisterStatements();
        taxbooks::Build(db());
    }
    void TearDown() override
    {
        kinds_.end();
        sdtest::DbTest::TearDown();
    }
    reportstest::KindsRegistered kinds_;

    static reports::ReportRequest request(const QString& kind, const QDate& from, const QDate& to,
                                          const QStringList& vchTypes = {}, const QVariantMap& options = {})
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = from;
        r.to = to;
        r.vchTypes.names = vchTypes;
        r.options = options;
        return r;
    }
    reports::ReportTable compute(const reports::ReportRequest& r) { return reports::ComputeReport(db(), r); }

    // The first row whose column 0 reads text (-1 when none).
    static int rowOf(const reports::ReportTable& t, const QString& text, int col = 0)
    {
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.text(r, col) == text)
                return r;
        return -1;
    }
    static int columnOf(const reports::ReportTable& t, const QString& caption)
    {
        for (int c = 0; c < t.columnCount(); ++c)
            if (t.caption(c) == caption)
                return c;
        return -1;
    }

    // Every row of the bills and lines, as text: a statement that wrote anything changes it.
    QString billsAsText()
    {
        QString out;
        for (const char* sql : {"SELECT * FROM tblSales ORDER BY InvId", "SELECT * FROM tblSalesItem ORDER BY InvID, slno",
                                "SELECT * FROM tblPurchase ORDER BY InvId", "SELECT * FROM tblPurchaseItem ORDER BY InvID, SLNO",
                                "SELECT * FROM tblVoucher ORDER BY MainID", "SELECT * FROM tblItemMaster ORDER BY ItemID"})
            for (const sd::Row& r : db().rows(QString::fromLatin1(sql))) {
                for (int i = 0; i < r.count(); ++i)
                    out += r.value(i).toString() + u'|';
                out += u'\n';
            }
        return out;
    }
};

}  // namespace reportstest

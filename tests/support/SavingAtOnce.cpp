/*
 * Runs one saving routine on several threads at once, each on its own connection to the scratch
 * database, and then tests through db what the saves left behind. runTogether starts the threads,
 * which share the list of saved vouchers and the failure count under one lock. The reads begin
 * after every thread has ended, so they see a finished state. Mismatches become gtest failures
 * that do not stop the run, and the saved vouchers still go back to the caller.
 */
#include "support/SavingAtOnce.h"

#include "books/engine/BooksCheck.h"

#include <QSet>
#include <mutex>

namespace sdtest {

QVector<SavedVoucher> expectSavedAtOnce(ScratchDb& scratch, sd::Db& db, const SavingAtOnce& run,
                                        const std::function<SavedVoucher(sd::Db&)>& save)
{
    std::mutex lock;
    QVector<SavedVoucher> saved;
    int failed = 0;
    // Made before the threads start, so that a message told by any of them is kept and answered
    // with Ok.
    MessagesTold told;
    QStringList problems = runTogether(run.computers, [&](int) {
        auto conn = scratch.openAnother();
        for (int i = 0; i < run.each; ++i) {
            const SavedVoucher s = save(*conn);
            std::lock_guard<std::mutex> g(lock);
            if (s.id > 0)
                saved << s;
            else
                ++failed;
        }
    });
    problems << told.stop();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(" | ").toStdString();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(saved.size(), run.computers * run.each);

    const QString table = QLatin1String(run.numbers.table), id = QLatin1String(run.numbers.id),
                  number = QLatin1String(run.numbers.number), running = QLatin1String(run.numbers.running);
    QSet<qint64> ids;
    for (const SavedVoucher& s : std::as_const(saved)) {
        ids.insert(s.id);
        // MIN gives one row whether the table holds several rows for the voucher or none; with
        // none the text does not match the number shown.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT MIN(%1) FROM %2 WHERE %3 = ?").arg(number, table, id), {s.id}).toString(),
                  s.number)
            << "voucher id " << s.id;
    }
    EXPECT_EQ(ids.size(), saved.size()) << "an id given twice";
    // Per type: as many running numbers (and numbers, where drawn) as vouchers, from the lowest to
    // the highest without a gap.
    // (A table that is one series counts as one type.)
    const bool typed = run.numbers.typed;
    for (const sd::Row& r :
         db.rows(QStringLiteral("SELECT %5 AS VchType, COUNT(DISTINCT %1) AS Ids, COUNT(DISTINCT %2) AS Numbers, "
                                "COUNT(DISTINCT %3) AS Runnings, MAX(%3) - MIN(%3) + 1 AS Span FROM %4%6")
                     .arg(id, number, running, table, typed ? QStringLiteral("VchType") : QStringLiteral("'all'"),
                          typed ? QStringLiteral(" GROUP BY VchType") : QString()))) {
        SCOPED_TRACE(r.text(QStringLiteral("VchType")).toStdString());
        const qint64 vouchers = r.id(QStringLiteral("Ids"));
        EXPECT_EQ(r.id(QStringLiteral("Runnings")), vouchers);
        // Three vouchers numbered 7, 8 and 9 give a span of 9 - 7 + 1 = 3; numbered 7, 8 and 10
        // they give 4 and fail here, though no number repeats.
        EXPECT_EQ(r.id(QStringLiteral("Span")), vouchers);
        if (run.numbersDrawn) {
            EXPECT_EQ(r.id(QStringLiteral("Numbers")), vouchers);
        }
    }
    const books::BooksCheck check = books::CheckBooks(db);
    EXPECT_TRUE(check.clean()) << check.report().toStdString();
    return saved;
}

}  // namespace sdtest

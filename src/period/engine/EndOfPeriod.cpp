/*
 * Splits a company's books at a date. SplitDB refuses a bad request, backs up the old company and
 * reads its closing into memory, then builds the new database through SplitStaging and fills it in
 * steps: masters, bills, job cards, ledger openings, stock. The new company is placed in the
 * catalogue only once the proof finds no mismatch. PeriodSwitch changes the period in AppState,
 * which is shared with the rest of the program, for the writing steps and puts it back during each
 * progress call. Inside the run a cancel or a failure travels as an exception to the handlers at
 * the end, after which an unfinished staging is discarded.
 */
#include "period/engine/EndOfPeriod.h"

#include "companydb/AdminError.h"
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/Unfinished.h"
#include "core/AppState.h"
#include "core/users/Permission.h"
#include "period/engine/CarryOver.h"
#include "period/engine/MasterCopy.h"
#include "period/engine/SplitProof.h"
#include "period/engine/SplitStaging.h"
#include "platform/AppPaths.h"

#include <memory>

namespace period {

namespace {

// A function-local static gives the whole process one hook, made on first use. It is empty until
// set, and calling an empty std::function throws, so callers test it first.
std::function<void(SplitStep, sd::Db&)>& stepHook()
{
    static std::function<void(SplitStep, sd::Db&)> hook;
    return hook;
}

// Cancel, told apart from a failure.
struct Cancelled {};

// AppState's period made the new company's while its saves and statements run on it (a voucher's
// dates and the statements' year start are read from there), and the login's own again whenever
// the run hands control back (progress lets the other windows work) and at its end.
class PeriodSwitch {
public:
    // Takes the login's period from AppState as it stands, so the object must be made before
    // anything switches the period. Nothing is switched until enter().
    PeriodSwitch() : oldStart_(AppState.gdtFYStart), oldEnd_(AppState.gdtFYEnd) {}
    // Puts the login's period back on a throw as well. A second leave() only writes the same two
    // dates again.
    ~PeriodSwitch() { leave(); }
    void enter(const QDate& start)
    {
        newStart_ = start;
        AppState.gdtFYStart = start;
        // The period is one year less a day: a start of 01-Apr-2025 ends on 31-Mar-2026.
        AppState.gdtFYEnd = start.addYears(1).addDays(-1);
        on_ = true;
    }
    void leave()
    {
        AppState.gdtFYStart = oldStart_;
        AppState.gdtFYEnd = oldEnd_;
        on_ = false;
    }
    // Runs fn with the login's period in place.
    bool outside(const std::function<bool()>& fn)
    {
        // Remembered before leave() clears on_. During the first steps enter() has not run yet and
        // newStart_ is still an invalid date, so the period may be switched again only if it was
        // on.
        const bool was = on_;
        leave();
        const bool result = fn();
        if (was)
            enter(newStart_);
        return result;
    }

private:
    QDate oldStart_, oldEnd_, newStart_;
    bool on_ = false;
};

QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MMM-yyyy")); }

// The LEFT JOIN still gives a row for a ledger whose group is missing, so found tells that case
// from a ledger that does not exist.
QString natureOf(sd::Db& db, qint64 lid, bool* found)
{
    const std::optional<sd::Row> r = db.first(QStringLiteral("SELECT g.Nature FROM tblLedger l LEFT JOIN tblAccountGroup g "
                                                             "ON g.AccountGroupID = l.AccountGroupID WHERE l.LID = ?"),
                                              {lid});
    *found = r.has_value();
    return r ? r->text(QStringLiteral("Nature")) : QString();
}

// Falls back to the program's own backup folder when the company's setting yields none.
QString backupFolderOf(sd::Db& old)
{
    const std::optional<QString> f = companydb::BackupFolderOf(companydb::ReadBackupSettings(old).folder);
    return f ? *f : sd::paths::backup();
}

// The row is committed in a unit of work of its own before this returns.
void logRun(sd::Db& db, const QString& text)
{
    sd::Transaction tx(db);
    mdlMain::InsertUserLog(db, 2, QStringLiteral("End of Year"), QStringLiteral("FrmEndofPeriod"), QString(), text, QString(),
                           QString(), QStringLiteral("0"));
    tx.commit();
}

}  // namespace

void setSplitStepHook(std::function<void(SplitStep, sd::Db&)> hook) { stepHook() = std::move(hook); }

QString StepText(SplitStep step)
{
    switch (step) {
    case SplitStep::Backup: return QStringLiteral("Backing up the company");
    case SplitStep::Company: return QStringLiteral("Making the new company");
    case SplitStep::Masters: return QStringLiteral("Copying the masters");
    case SplitStep::Bills: return QStringLiteral("Open bills and customers' points");
    case SplitStep::JobCards: return QStringLiteral("Open job cards");
    case SplitStep::Ledgers: return QStringLiteral("Opening balances of the ledgers");
    case SplitStep::Stock: return QStringLiteral("Opening stock");
    case SplitStep::Checks: return QStringLiteral("Checking that the two companies agree");
    case SplitStep::Listing: return QStringLiteral("Listing the new company");
    case SplitStep::Done: return QStringLiteral("Done");
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn of
    // a step that has no text.
    return {};
}

qint64 DefaultCapitalLedger(sd::Db& db)
{
    // MIN without a matching row still returns one row holding NULL, so isNull() decides whether
    // the wider search by nature is needed. There a NULL simply becomes 0, the value for no
    // ledger, which is also why LID 0 is left out of both searches.
    const QVariant byGroup = db.scalar(QStringLiteral("SELECT MIN(LID) FROM tblLedger WHERE AccountGroupID = 24 AND LID <> 0"));
    if (!byGroup.isNull())
        return byGroup.toLongLong();
    return db.scalar(QStringLiteral("SELECT MIN(l.LID) FROM tblLedger l JOIN tblAccountGroup g ON g.AccountGroupID = "
                                    "l.AccountGroupID WHERE g.Nature = 'Capital' AND l.LID <> 0"))
        .toLongLong();
}

QString DateRefusal(sd::Db& old, const QDate& split)
{
    const QDate start = AppState.gdtFYStart, end = AppState.gdtFYEnd;
    // Comes first because the comparisons and the queries below need a real date.
    if (!split.isValid())
        return QStringLiteral("Choose the split date, the first day of the new period.");
    if (start.isValid() && split <= start)
        return QStringLiteral("The split date must come after the period's first day (%1): it is the new period's first "
                              "day.")
            .arg(dayText(start));
    // For a period from 01-Apr-2024 to 31-Mar-2025 the split may fall from 02-Apr-2024 to
    // 01-Apr-2025; the latest of these closes the full period.
    if (end.isValid() && split > end.addDays(1))
        return QStringLiteral("The split date can be no later than %1, the day after the period's last day.")
            .arg(dayText(end.addDays(1)));
    // A split on the working date itself passes, since the old period's last day is then
    // yesterday.
    if (AppState.gdtAppDate.isValid() && split > AppState.gdtAppDate)
        return QStringLiteral("The split date %1 is after the working date %2: a period is closed once its last day is "
                              "over.")
            .arg(dayText(split), dayText(AppState.gdtAppDate));
    // Nothing of the new period may be left behind in the old company.
    const qint64 later = old.scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher WHERE TrDate >= ?"), {split}).toLongLong() +
                         old.scalar(QStringLiteral("SELECT COUNT(*) FROM tblStockHistory WHERE VchDate >= ?"), {split})
                             .toLongLong();
    // The figure adds rows of two tables, so it tells rows and not documents.
    if (later > 0)
        return QStringLiteral("The company holds %1 postings or stock movements dated on or after %2; the new company "
                              "would not have them. Split on a later date, or take them out first.")
            .arg(later)
            .arg(dayText(split));
    return {};
}

// The first reason found is returned and the later checks are not run. SplitDB makes this check
// itself before it starts, so it does not depend on the caller having done so.
QString CheckRequest(const sd::ServerConfig& server, sd::Db& catalogue, sd::Db& old, const SplitRequest& request)
{
    const QString date = DateRefusal(old, request.splitDate);
    if (!date.isEmpty())
        return date;
    if (request.name.trimmed().isEmpty())
        return QStringLiteral("Type the new company's name.");
    if (const std::optional<sd::DbError> refusal = companydb::NewCodeRefusal(server, catalogue, request.code.trimmed()))
        return refusal->message();
    // When DefaultCapitalLedger finds nothing to offer either, the message also says how to get
    // such a ledger.
    if (request.capitalLedger == 0)
        return QStringLiteral("Choose the capital ledger that takes the period's result.") +
               (DefaultCapitalLedger(old) == 0
                    ? QStringLiteral(" The company has none yet: make a ledger in the group Capital first.")
                    : QString());
    bool found = false;
    // The nature means something only when found is true, so a missing ledger is refused before
    // the nature is judged.
    const QString nature = natureOf(old, request.capitalLedger, &found);
    if (!found)
        return QStringLiteral("The capital ledger chosen is not in the company.");
    // Income and expense ledgers open the new period at nothing, so a result put on one of them
    // would not be carried over.
    if (IsIncomeOrExpense(nature))
        return QStringLiteral("The ledger %1 is an income or expense ledger; the period's result goes to a ledger of the "
                              "balance sheet.")
            .arg(mdlAccounts::GetLedgerName(old, request.capitalLedger));
    return {};
}

SplitOutcome SplitDB(const sd::ServerConfig& server, sd::Db& catalogue, sd::Db& old, const SplitRequest& requestIn,
                     const SplitProgress& progress)
{
    SplitOutcome out;
    // Trimmed in a copy, so that the check, the staging, the company's own record and the
    // catalogue all get the same code and name.
    SplitRequest request = requestIn;
    request.code = request.code.trimmed();
    request.name = request.name.trimmed();
    // Asked before leftovers are cleared, so a user without the right changes nothing.
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("End of Year"))) {
        out.message = QStringLiteral("You may not close the period.");
        return out;
    }
    try {
        // What stopped splits left goes first: a code they held is free again.
        companydb::ClearUnfinishedSplits(server, catalogue);
    } catch (const std::exception&) {
        // Left for the next start; a code still held is refused below.
    }
    out.message = CheckRequest(server, catalogue, old, request);
    if (!out.message.isEmpty())
        return out;

    // A split on 01-Apr-2025 gives 31-Mar-2025 as the last day. The old start is kept here because
    // AppState holds the new one once the period is switched.
    const QDate split = request.splitDate, lastDay = split.addDays(-1), oldStart = AppState.gdtFYStart;
    PeriodSwitch switcher;
    // Returns the caller's answer instead of throwing, for the places that need a bool; without a
    // progress function the run goes on.
    auto told = [&](SplitStep step, qint64 done, qint64 total) {
        return !progress || switcher.outside([&] { return progress(step, done, total); });
    };
    // Stands before each step's work, so a cancel at that point leaves the step unstarted.
    auto tell = [&](SplitStep step, qint64 done = 0, qint64 total = 0) {
        if (!told(step, done, total))
            throw Cancelled{};
    };
    // Declared outside the try so that the clean-up after the handlers can reach both. In this
    // order the connection is also destroyed before the staging.
    std::unique_ptr<SplitStaging> staging;
    std::unique_ptr<sd::Db> created;
    try {
        tell(SplitStep::Backup);
        const std::optional<sd::Row> own = old.first(QStringLiteral("SELECT CompanyCode, Address FROM tblCompanyMaster"));
        const QString oldCode = own ? own->text(0) : AppState.gstrCompanyCode;
        // Kept in the outcome even if the run fails or is cancelled later, as the backup stays.
        out.backup = companydb::BackupCompany(old.config(), oldCode, companydb::BackupKind::Manual, backupFolderOf(old));

        // The old period's figures, read before anything of the new one exists.
        const OldClosing closing = ReadOldClosing(old, oldStart, lastDay, request.capitalLedger);

        tell(SplitStep::Company);
        // Built under a name of its own: a run stopped before the end leaves no company.
        staging = std::make_unique<SplitStaging>(server, request.code);
        // The staging is already set here, so if creating the database fails the clean-up below
        // still discards it.
        created = sd::Db::create(staging->config());
        companydb::NewCompany company{request.code, request.name, own ? own->text(1) : QString(), split};
        companydb::InitialiseCompany(*created, company);
        // Uses created directly, so it may be called only until place() takes the connection.
        auto done = [&](SplitStep step) {
            if (stepHook())
                stepHook()(step, *created);
        };
        done(SplitStep::Company);

        // The closing was read under the login's period; the saves that follow need the new one.
        switcher.enter(split);
        {
            // No unit of work spans the statements that read the old company: on SQLite one would
            // take the old file's write lock too. A failure leaves nothing anyway (the new company
            // goes), and each statement is whole on its own.
            const SourceCompany source(*created, old.config());
            tell(SplitStep::Masters);
            // CopyTable empties each table first, so rows the new company was initialised with are
            // replaced. Batches come over with Qty 0 because their quantities belong to the
            // opening stock written later.
            for (const QString& table : MasterTables())
                CopyTable(*created, source, table, {}, {},
                          table == QLatin1String("tblStock") ? QHash<QString, QString>{{QStringLiteral("Qty"), QStringLiteral("0")}}
                                                             : QHash<QString, QString>{});
            done(SplitStep::Masters);

            tell(SplitStep::Bills);
            CarryOpenBills(*created, source);
            CarryCustomerPoints(*created, source, split);
            done(SplitStep::Bills);

            tell(SplitStep::JobCards);
            CarryOpenJobCards(*created, source);
            done(SplitStep::JobCards);
        }

        // The block above has ended and released the old company. From here on the openings and
        // the stock come from the closing held in memory.
        tell(SplitStep::Ledgers);
        // Needs the copied ledgers in place, since it sets openings on the ledgers the new company
        // has.
        WriteOpenings(*created, closing.openings, split);
        done(SplitStep::Ledgers);

        tell(SplitStep::Stock, 0, closing.stock.size());
        // The callback uses told, so a cancel returns through the writer, which keeps nothing of
        // the stock, and becomes an exception only here.
        if (!WriteOpeningStock(*created, closing.stock, split,
                              [&](qint64 d, qint64 t) { return told(SplitStep::Stock, d, t); }))
            throw Cancelled{};
        done(SplitStep::Stock);

        tell(SplitStep::Checks);
        out.mismatches = ProveAgreement(*created, closing, split);
        if (!out.mismatches.isEmpty())
            throw companydb::AdminError(QStringLiteral("The new company does not agree with the old one, so it was removed:\n") +
                                        out.mismatches.join(u'\n'));
        done(SplitStep::Checks);

        tell(SplitStep::Listing);
        const QString text = QStringLiteral("Split on %1 from %2 into %3").arg(dayText(split), oldCode, request.code);
        // Written before place(), which takes the connection away.
        logRun(*created, text);
        staging->place(std::move(created), catalogue, request.name, [&] {
            if (stepHook())
                stepHook()(SplitStep::Listing, catalogue);
        });
        // Set as soon as the company is placed: a later exception must not make the clean-up
        // discard a listed company.
        out.made = true;
        try {
            logRun(old, text);
        } catch (const sd::DbError&) {
            // The new company is made and listed; a log row the old one could not take undoes nothing.
        }
        out.message = QStringLiteral("The new company %1 (%2) starts on %3 with the closing of %4. The old company was "
                                     "backed up to %5.")
                          .arg(request.name, request.code, dayText(split), dayText(lastDay), out.backup);
        // Switched back for good, so that the last progress call does not bring the new period
        // back. Its answer is ignored, as it is too late to cancel.
        switcher.leave();
        told(SplitStep::Done, 1, 1);
    } catch (const Cancelled&) {
        out.cancelled = true;
        out.message = QStringLiteral("The end of the period was cancelled; no new company was made.");
    } catch (const companydb::AdminError& e) {
        out.message = e.message();
    } catch (const sd::DbError& e) {
        out.message = QStringLiteral("The new company could not be made, so nothing of it was kept:\n") + e.message();
    } catch (const std::exception& e) {
        out.message = QStringLiteral("The new company could not be made, so nothing of it was kept:\n") +
                      QString::fromStdString(e.what());
    }
    if (staging && !out.made) {
        // The connection is closed first, since an open one can keep the database from being
        // removed.
        created.reset();
        try {
            staging->discard();
        } catch (const sd::DbError& e) {
            // Added to the message, so the reason the run stopped is still told.
            out.message += QStringLiteral("\nThe new database could not be removed: ") + e.message();
        }
    }
    return out;
}

}  // namespace period

#include "voucher/VoucherSave.h"

#include "core/AppState.h"
#include "core/SaveFailure.h"
#include "core/users/Permission.h"

#include <memory>

namespace voucher {

VoucherSave::VoucherSave(sd::Db& db, const NumberTable& numbers, KindWords words)
    : db_(db), number_(db, numbers), words_(std::move(words))
{
}

void VoucherSave::tellFailure(const sd::DbError& e)
{
    sd::TellSaveFailure(e, words_.voucher);
}

bool VoucherSave::allowed(bool edit, const QString& rightsKey, const QDate& date) const
{
    if (rightChecked)
        return true;
    return mdlControlManager::CheckPermission(edit ? mdlRights::Edit : mdlRights::New, rightsKey, false, date);
}

bool VoucherSave::datesTaken()
{
    for (const VoucherDate& d : dates()) {
        if (mdlMain::DayTaken(d.date, d.kept, d.days))
            continue;
        if (d.days == mdlMain::VoucherDays::Opening) {
            // An opening stock is told the day it is dated, not the year it stands before.
            const mdlMain::DayRange r = mdlMain::VoucherDayRange(d.days);
            const QString format = QStringLiteral("dd/MMM/yyyy");
            sd::MsgBox(QStringLiteral("An opening stock is dated the day before the financial year begins, %1; a date from "
                                      "%2 to %3 is taken.")
                           .arg(AppState.gdtFYStart.addDays(-1).toString(format), r.first.toString(format),
                                r.last.toString(format)),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        } else {
            mdlMain::DateInYear(d.date, d.kept, d.days);  // tells the year's refusal
        }
        focusHint = d.focus;
        return false;
    }
    return true;
}

bool VoucherSave::figuresTaken(const ItemGrid& g, const QVector<FigureColumn>& columns, const QString& negativeText,
                               const QString& grid)
{
    const auto refused = RefuseLineFigures(g, 1, g.rows() - 2, columns, negativeText);
    if (!refused)
        return true;
    focusHint = grid;
    focusRow = refused->row;
    focusCol = refused->col;
    return false;
}

bool VoucherSave::runningFits(const QString& number, const QString& prefix)
{
    // The running number is what is left once the prefix is gone: digits of the prefix do not count.
    QString digits, rest = number;
    if (!prefix.isEmpty())
        rest.remove(prefix);
    for (const QChar ch : std::as_const(rest))
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    return digits.isEmpty() || digits.toDouble() <= kMaxRunningNumber;
}

bool VoucherSave::numberFits(const QString& number, const QString& prefix, const QString& shown, const QString& focus)
{
    if (runningFits(number, prefix))
        return true;
    sd::MsgBox(QStringLiteral("Value ") + shown + QStringLiteral(" is an abnormal value. Unable to proceed"), sd::MsgButtons::Ok,
               sd::MsgIcon::Critical);
    if (!focus.isEmpty())
        focusHint = focus;
    return false;
}

bool VoucherSave::loadedNumberFits(qint64 running)
{
    if (running < kMaxRunningNumber)
        return true;
    sd::MsgBox(QStringLiteral("Value ") + QString::number(running) +
                   QStringLiteral(" is an abnormal value. changing InvNo to default value"),
               sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    return false;
}

bool VoucherSave::extraAccountsDropped(QVector<mdlAccounts::ExtraAccountLine>& accounts, const QString& text)
{
    bool dropped = false;
    for (qsizetype i = accounts.size() - 1; i >= 0; --i)
        if (accounts[i].LedgerID < 1 || accounts[i].LedgerName.trimmed().isEmpty()) {
            accounts.removeAt(i);
            dropped = true;
        }
    if (dropped)
        sd::MsgBox(text);
    return dropped;
}

void VoucherSave::postBeforeNumber(const QString& type, qint64 id, const QString& number,
                                   const QVector<mdlAccounts::Posting>& posts)
{
    const QString particulars = QString::number(id);
    mdlAccounts::PostAccountsMany(db_, type, particulars, number, posts, false);
    number_.fill([type, particulars, posts](const QString& drawn, sd::Params& params) {
        return mdlAccounts::NumberPostingsText(drawn, type, particulars, RunningNumber::standIn(), posts, params);
    });
}

VoucherSave::Result VoucherSave::run()
{
    focusHint.clear();
    focusRow = focusCol = 0;
    keep();
    // The dates first, then the kind's checks; they read the database too: a lost connection there
    // is told, never thrown at the window.
    try {
        if (!datesTaken() || !checks()) {
            restore();
            return Result::Stopped;
        }
    } catch (const sd::DbError& e) {
        restore();
        tellFailure(e);
        return Result::Failed;
    }

    // On the server, in a unit of its own, a new voucher's number is drawn by the server in the
    // unit's last message. Should the number drawn there be held by a voucher typed by hand, the
    // message fails whole and the save runs again drawing the number here, which tells it.
    bool serverDraws = db_.isPostgres() && !db_.inTransaction() && !editing() && numberOnServer();
    std::unique_ptr<sd::Transaction> tx;
    auto rolledBack = [&] {
        tx.reset();
        restore();
    };
    for (;;) {
        try {
            // A caller's unit is joined: a failure here rolls it back too, so the caller can never
            // commit half a voucher.
            tx = std::make_unique<sd::Transaction>(db_);
            number_.start(serverDraws);
            if (editing())
                removeOld();
            else
                drawIds();
            writeRows();
            logRow();
            // A commit whose answer the connection loses is told by whether the voucher is there.
            if (const Proof p = proof(); !p.table.isEmpty())
                db_.setCommitProof(p.table, p.column, p.value);
            tx->commit();
            break;
        } catch (const SaveStop& s) {
            rolledBack();
            sd::MsgBox(s.text, sd::MsgButtons::Ok, s.icon);
            focusHint = s.focus;
            if (s.row > 0) {
                focusRow = s.row;
                focusCol = s.col;
            }
            return s.result;
        } catch (const RunningNumber::Taken& t) {
            // A number typed by hand that another voucher of the type holds: said plainly, as saving
            // again would not help (checked under the lock, so no other saver slips in between).
            rolledBack();
            sd::MsgBox(QStringLiteral("The %1 %2 is already used by %3 of this type. Please enter another number.")
                           .arg(words_.number, t.number, words_.other),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            focusHint = QStringLiteral("txtVchNo");
            return Result::Failed;
        } catch (const SaveAgain& a) {
            rolledBack();
            try {
                if (a.before && !a.before())
                    return Result::Stopped;
            } catch (const sd::DbError& e) {
                tellFailure(e);
                return Result::Failed;
            }
        } catch (const sd::DbError& e) {
            rolledBack();
            if (serverDraws && e.isUniqueViolation()) {
                serverDraws = false;
                continue;
            }
            if (again(e))
                continue;
            tellFailure(e);
            return Result::Failed;
        } catch (const std::exception& e) {
            rolledBack();
            sd::MsgBox(QString::fromLocal8Bit(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return Result::Failed;
        }
    }
    number_.finish();
    afterCommit();
    return Result::Saved;
}

LaterValue::LaterValue(sd::Db& db, const QString& sql, const sd::Params& params)
    : db_(db), rows_(db.writeReturning(sql, params))
{
}

QVariant LaterValue::value()
{
    if (rows_->isEmpty())
        db_.scalar(QStringLiteral("SELECT 1"));
    return rows_->isEmpty() ? QVariant() : rows_->first().value(0);
}

}  // namespace voucher

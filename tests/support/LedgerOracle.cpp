/*
 * Exports the vouchers that are not optional as a text journal for the ledger command-line tool,
 * and runs that tool to get closing balances worked out apart from the program's own code. The two
 * halves share the journal's path and the account names: the writer calls a ledger id L<id>, and
 * the reader strips the L to get the id back.
 */
#include "support/LedgerOracle.h"

#include "core/Helpers.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

namespace sdtest {

bool LedgerToolInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("ledger")).isEmpty(); }

void WriteLedgerJournal(sd::Db& db, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(("cannot write " + path).toStdString());
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&f);
    QString type;
    qint64 trId = -1;
    // The two mirrored rows of a posting share its kind and TrID; each row is its debit ledger's
    // side of it.
    db.eachValues(QStringLiteral("SELECT TrType, TrID, TrDate, DrLID, AmountD, AmountC FROM tblVoucher WHERE Optional = 0 "
                                 "ORDER BY TrType, TrID, DrLID, MainID"),
                  {}, [&](const QSqlQuery& q) {
                      const QString t = q.value(0).toString();
                      const qint64 id = q.value(1).toLongLong();
                      // This relies on the query's order: rows of one posting must be adjacent, or
                      // it would be split into entries that do not balance.
                      if (t != type || id != trId) {
                          type = t;
                          trId = id;
                          QDate d = q.value(2).toDate();
                          if (!d.isValid())
                              d = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
                          out << '\n' << d.toString(QStringLiteral("yyyy/MM/dd")) << ' ' << t << ' ' << id << '\n';
                      }
                      // Debits are positive and credits negative, so mirrored rows of 10.25 give
                      // 10.25 and -10.25 and the entry sums to zero.
                      const double amount = q.value(4).toDouble() - q.value(5).toDouble();
                      out << "    L" << q.value(3).toLongLong() << "  " << mdlMain::NumberText(amount) << '\n';
                      return true;
                  });
}

std::optional<QHash<qint64, double>> LedgerToolBalances(const QString& journalPath, const QDate& to, QString* error)
{
    QProcess p;
    // -e is exclusive: the day after `to`.
    p.start(QStringLiteral("ledger"),
            {QStringLiteral("-f"), journalPath, QStringLiteral("-e"), to.addDays(1).toString(QStringLiteral("yyyy/MM/dd")),
             QStringLiteral("bal"), QStringLiteral("--flat"), QStringLiteral("--no-total"), QStringLiteral("--balance-format"),
             QStringLiteral("%(account)\t%(quantity(display_total))\n")});
    // Waits up to five minutes; a tool that cannot start also ends here, giving no value rather
    // than an empty hash.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(p.readAllStandardError());
        return std::nullopt;
    }
    QHash<qint64, double> out;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() != 2 || !parts[0].startsWith(u'L'))
            continue;
        out.insert(parts[0].mid(1).toLongLong(), QString(parts[1]).remove(u',').trimmed().toDouble());
    }
    return out;
}

}  // namespace sdtest

/*
 * Gives outside programs their access to a company's data. One path creates or updates two
 * PostgreSQL login roles with fresh random passwords, and the result goes by value to a second
 * function that words it for the user. The other path copies the lines of one sale into KPRT_Logs.
 * The role run collects database errors instead of throwing them, so one failed statement doesn't
 * hide what the others achieved.
 */
#include "maintenance/engine/OutsideSystems.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace maintenance {

namespace {

QString randomPassword()
{
    // The alphabet has 57 characters and leaves out I, O, l, 0 and 1, which are easily misread
    // when copied by hand. It must never gain a single quote, because CreateBackupRoles puts the
    // password between single quotes in its statement.
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString out;
    for (int i = 0; i < 16; ++i)
        out += letters.at(QRandomGenerator::system()->bounded(static_cast<int>(letters.size())));
    return out;
}

}  // namespace

BackupRoles CreateBackupRoles(sd::Db& db)
{
    BackupRoles out;
    if (db.isSQLite()) {
        out.refusal = QStringLiteral("This company is a file of its own on this computer, without server logins: a backup "
                                     "tool copies the file, and the weighing-machine log is reached through the program. "
                                     "No login was made.");
        return out;
    }
    const QString schema = db.scalar(QStringLiteral("SELECT current_schema()")).toString();
    // An identifier can't be bound as a parameter, so the schema name is quoted here and inner
    // double quotes are doubled: my"co becomes "my""co".
    const QString quotedSchema = QStringLiteral("\"") + QString(schema).replace(u'"', QStringLiteral("\"\"")) + u'"';
    struct Plan {
        QString role;
        QStringList grants;
    };
    // PostgreSQL applies a grant on ALL SEQUENCES to the sequences that exist at that moment, so
    // one added later needs another run.
    const QVector<Plan> plans = {
        {QStringLiteral("bkpuser"),
         {QStringLiteral("GRANT USAGE ON SCHEMA %1 TO bkpuser"), QStringLiteral("GRANT SELECT ON %1.ITEM TO bkpuser"),
          QStringLiteral("GRANT SELECT ON %1.vwStockQty TO bkpuser")}},
        {QStringLiteral("sd"),
         {QStringLiteral("GRANT USAGE ON SCHEMA %1 TO sd"), QStringLiteral("GRANT INSERT, SELECT ON %1.KPRT_Logs TO sd"),
          QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA %1 TO sd")}},
    };
    for (const Plan& p : plans) {
        // The password is the program's own letters and digits: nothing typed reaches the statement.
        const QString password = randomPassword();
        // PostgreSQL roles belong to the whole server, not to one database, so the role may
        // already be there. In that case ALTER gives it the new password, and programs still using
        // the old one can no longer log in.
        const bool exists = db.scalar(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {p.role}).isValid();
        try {
            db.execDdl(QStringLiteral("%1 ROLE %2 WITH LOGIN PASSWORD '%3'")
                           .arg(exists ? QStringLiteral("ALTER") : QStringLiteral("CREATE"), p.role, password));
            // Recorded before the grants run, so the password still reaches the user when a grant
            // fails.
            out.roles.push_back({p.role, password});
        } catch (const sd::DbError& e) {
            out.errors << e.message();
            // Without a role its grants could only fail too, so the run moves on to the next plan.
            continue;
        }
        for (const QString& g : p.grants) {
            try {
                db.execDdl(g.arg(quotedSchema));
            } catch (const sd::DbError& e) {
                out.errors << e.message();
            }
        }
    }
    return out;
}

QString BackupRolesMessage(const BackupRoles& made)
{
    if (!made.refusal.isEmpty())
        return made.refusal;
    QStringList lines;
    for (const RoleMade& r : made.roles)
        lines << QStringLiteral("User Name : ") + r.name + QStringLiteral("   Password : ") + r.password;
    // When both roles fail, the text is "No login was made." followed by a blank line and the
    // errors.
    QString text = made.roles.isEmpty() ? QStringLiteral("No login was made.")
                                        : QStringLiteral("Backup user created . \nWrite these passwords down now: they are "
                                                         "not shown again.\n") + lines.join(u'\n');
    if (!made.errors.isEmpty())
        text += QStringLiteral("\n\n") + made.errors.join(u'\n');
    return text;
}

int PushWeighingBill(sd::Db& db, const QString& invoiceNo)
{
    const QString number = invoiceNo.trimmed();
    // The number is trimmed first, so " 125 " passes as 125, while an empty text or "12A" returns
    // -1.
    if (!QRegularExpression(QStringLiteral("^[0-9]+$")).match(number).hasMatch())
        return -1;
    const QVector<sd::Row> lines = db.rows(
        QStringLiteral("SELECT s.InvNo, s.InvDate, si.BatchCode, i.ItemCode, i.PLUNo, si.Qty, si.rate FROM tblSales s "
                       "INNER JOIN tblSalesItem si ON si.InvID = s.InvId INNER JOIN tblItemMaster i ON i.ItemID = si.ItemId "
                       "WHERE s.InvNo = ? ORDER BY si.slno"),
        {number});
    // Counts rows inserted, not lines of the bill: three lines, one of them without a PLU number,
    // give 2.
    int written = 0;
    for (const sd::Row& r : lines) {
        const double qty = r.num(QStringLiteral("Qty")), rate = r.num(QStringLiteral("rate"));
        // A line whose item has no PLU number is left out, as the machine cannot have weighed it.
        if (r.isNull(QStringLiteral("PLUNo")))
            continue;
        // Total is worked out here from quantity and rate, so 1.5 at 40 is logged as 60. BillDate
        // becomes the start of the sale's day.
        db.exec(QStringLiteral("INSERT INTO KPRT_Logs (MachineNo, BillNo, BillDate, ItemCode, barCode, PLU, Qty, Price, Total) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("10"), number.toLongLong(), r.date(QStringLiteral("InvDate")).startOfDay(), r.text(QStringLiteral("ItemCode")),
                 r.text(QStringLiteral("BatchCode")), r.text(QStringLiteral("PLUNo")), qty, rate, qty * rate});
        ++written;
    }
    return written;
}

}  // namespace maintenance

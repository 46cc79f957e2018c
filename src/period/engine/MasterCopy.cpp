/*
 * Copies whole tables or chosen rows between two companies inside the database engine.
 * SourceCompany makes the old tables reachable from the new company's connection and supplies
 * their qualified names, so it must outlive every copy that uses it. CopyTable builds its
 * statement from the new table's own columns, empties that table, fills it and, on PostgreSQL,
 * moves the identity counter on.
 */
#include "period/engine/MasterCopy.h"

namespace period {

namespace {
// The attached old file's name on the new company's SQLite connection.
constexpr auto kAttached = "splitsource";

// Identifiers cannot be bound as values, so the name is quoted with inner quotes doubled: a"b
// becomes "a""b". On PostgreSQL the quotes also keep the name's case.
QString quoted(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}
}  // namespace

SourceCompany::SourceCompany(sd::Db& target, const sd::ConnectionConfig& source) : target_(target)
{
    if (target.isSQLite()) {
        // The file is named as a bound value: a data folder's path may hold any character.
        target.exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(QLatin1String(kAttached)), {source.sqliteFile});
        // Set only after ATTACH has succeeded, so the destructor detaches just what was attached.
        attached_ = true;
        prefix_ = QLatin1String(kAttached) + u'.';
    } else {
        prefix_ = quoted(source.pgSchema) + u'.';
    }
}

SourceCompany::~SourceCompany()
{
    if (!attached_)
        return;
    // An exception leaving a destructor would end the program, so it stops here.
    try {
        target_.exec(QStringLiteral("DETACH DATABASE %1").arg(QLatin1String(kAttached)));
    } catch (...) {
        // The connection is closed (and the file let go) with the new company's Db anyway.
    }
}

// On SQLite tblLedger becomes splitsource.tblLedger. The table name stays unquoted, so PostgreSQL
// folds it to lower case.
QString SourceCompany::table(const QString& name) const { return prefix_ + name; }

// An unknown table gives an empty list, not an error.
QStringList TableColumns(sd::Db& db, const QString& table)
{
    QStringList out;
    if (db.isSQLite()) {
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table}))
            out << r.text(QStringLiteral("name"));
    } else {
        // PostgreSQL stores unquoted names in lower case, hence lower(). Without the schema
        // condition, the old company's table of the same name in this database would list its
        // columns too.
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                                       "WHERE table_schema = current_schema() AND table_name = lower(?) "
                                                       "ORDER BY ordinal_position"),
                                        {table}))
            out << r.text(QStringLiteral("column_name"));
    }
    return out;
}

namespace {
// The column PostgreSQL numbers itself, if the table has one.
QString identityColumn(sd::Db& db, const QString& table)
{
    // An empty result makes CopyTable skip the renumbering.
    if (!db.isPostgres())
        return {};
    return db.scalar(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                                    "current_schema() AND table_name = lower(?) AND is_identity = 'YES'"),
                     {table})
        .toString();
}
}  // namespace

int CopyTable(sd::Db& target, const SourceCompany& source, const QString& table, const QString& where,
              const sd::Params& params, const QHash<QString, QString>& values)
{
    const QStringList columns = TableColumns(target, table);
    QStringList picked;
    for (const QString& c : columns) {
        QString expr;
        // Case is ignored because PostgreSQL reports qty where the caller writes Qty. A key that
        // matches no column has no effect, and an empty expression counts as none given.
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key().compare(c, Qt::CaseInsensitive) == 0)
                expr = it.value();
        picked << (expr.isEmpty() ? QStringLiteral("s.") + c : expr);
    }
    // Rows already there would otherwise clash with the copied ids or remain among them.
    target.exec(QStringLiteral("DELETE FROM %1").arg(table));
    const int copied = target.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 s%5")
                                       .arg(table, columns.join(QStringLiteral(", ")), picked.join(QStringLiteral(", ")),
                                            source.table(table), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                   params);
    // Inserting explicit ids does not move PostgreSQL's sequence, so later inserts could hit ids
    // already taken. With a highest id of 57 the next number is 58; an empty table starts at 1.
    // The false makes the set value itself the next one given out.
    const QString identity = identityColumn(target, table);
    if (!identity.isEmpty())
        target.scalar(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), COALESCE((SELECT MAX(%1) FROM %2), 0) + 1, "
                                     "false)")
                          .arg(identity, table),
                      {table.toLower(), identity});
    return copied;
}

// SplitDB copies each of these tables whole. A column that must not keep its old value needs an
// expression there, as tblStock's Qty has.
QStringList MasterTables()
{
    // Groups before ledgers and items before their batches, as a reader of either would expect.
    return {QStringLiteral("tblAccountGroup"), QStringLiteral("tblLedger"),        QStringLiteral("tblAgent"),
            QStringLiteral("tblEmployeeMaster"), QStringLiteral("tblCustomerCard"), QStringLiteral("tblVchType"),
            QStringLiteral("tblAppSettings"),  QStringLiteral("tblSettings"),      QStringLiteral("tblVatSettings"),
            QStringLiteral("tblUserGroup"),    QStringLiteral("tblUserMaster"),    QStringLiteral("tblCategories"),
            QStringLiteral("tblItemMaster"),   QStringLiteral("tblStock"),         QStringLiteral("tblPricelist"),
            QStringLiteral("tblOffers"),       QStringLiteral("tblBoardRateMaster"), QStringLiteral("tblPrintScheme"),
            QStringLiteral("tbltransSMSScheme"), QStringLiteral("tblSMSTemplates"), QStringLiteral("tblSMSformats"),
            QStringLiteral("tblPaySlipPrint"), QStringLiteral("tblImageData"), QStringLiteral("tblReports")};
}

}  // namespace period

/*
 * Learns which functions, views and triggers the program makes by running its steps on a throwaway
 * database, then tests another database against that. build runs the steps, snapshot adds the
 * prints found after each to one OwnObjects, and ownObjects keeps the result per engine.
 * ForeignObject compares a live database with it, while ForeignObjectCheck writes the comparison
 * of prints as SQL for PostgreSQL. On PostgreSQL both sides are printed by printsSql, so what is
 * learnt and what is tested change together.
 */
#include "companydb/OwnObjects.h"

#include "companydb/Integrity.h"
#include "companydb/ModelCompany.h"
#include "companydb/PgScript.h"
#include "companydb/ReportViews.h"
#include "core/AppState.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QUuid>
#include <map>

namespace companydb {

namespace {

// Each function, view and trigger of the schema (as text; the search path must start with the
// schema, so that the server prints its own names unqualified whatever the schema is called):
// kind, name, print. Objects of other kinds come as "object" with their kind. A trigger's table is
// printed with its schema whatever the path, and its condition is left out: a dump reloaded reads
// a citext comparison there as one of text (the condition's calls are checked in the script).
QString printsSql(const QString& schema)
{
    // A function's header names its schema whatever the path, so that is cut: CREATE OR REPLACE
    // FUNCTION sdmodel_1.fnx( is hashed as CREATE OR REPLACE FUNCTION fnx(. An aggregate gets the
    // print 'kind a' in place of a hash. Types of kind c and b are passed over because a table
    // brings a row type and its array type; a composite type made by itself still shows up through
    // pg_class.
    const QString ns = QStringLiteral("'%1'::regnamespace").arg(schema);
    return QStringLiteral(
               "SELECT 'function' AS kind, p.proname AS name, CASE WHEN p.prokind = 'f' THEN "
               "md5(regexp_replace(pg_catalog.pg_get_functiondef(p.oid), '^(CREATE OR REPLACE FUNCTION )[^(.]*\\.', '\\1')) "
               "ELSE 'kind ' || p.prokind::text END AS print FROM pg_catalog.pg_proc p WHERE p.pronamespace = %1 "
               "UNION ALL SELECT 'view', c.relname, md5(pg_catalog.pg_get_viewdef(c.oid)) FROM pg_catalog.pg_class c "
               "WHERE c.relnamespace = %1 AND c.relkind = 'v' "
               "UNION ALL SELECT 'trigger', t.tgname, md5(regexp_replace(replace(pg_catalog.pg_get_triggerdef(t.oid), ' ON %2.', ' ON '), ' WHEN \\(.*\\) EXECUTE ', ' EXECUTE ')) "
               "FROM pg_catalog.pg_trigger t "
               "JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid WHERE c.relnamespace = %1 AND NOT t.tgisinternal "
               "UNION ALL SELECT 'object', c.relname, 'kind ' || c.relkind::text FROM pg_catalog.pg_class c "
               "WHERE c.relnamespace = %1 AND c.relkind NOT IN ('r', 'i', 'S', 'v') "
               "UNION ALL SELECT 'object', t.typname, 'kind ' || t.typtype::text FROM pg_catalog.pg_type t "
               "WHERE t.typnamespace = %1 AND t.typtype NOT IN ('c', 'b') "
               "UNION ALL SELECT 'object', o.oprname, 'operator' FROM pg_catalog.pg_operator o WHERE o.oprnamespace = %1")
        .arg(ns, schema);
}

// The texts of the schema's column types, defaults, constraints and indexes that call something.
QString callTextsSql(const QString& schema)
{
    // The last condition keeps texts with an opening parenthesis, since a call needs one. Sized
    // types come through too: numeric(12,2) is later read as a call of numeric, which is how such
    // type names enter the allowed calls.
    const QString ns = QStringLiteral("'%1'::regnamespace").arg(schema);
    return QStringLiteral(
               "SELECT DISTINCT t FROM (SELECT pg_catalog.format_type(a.atttypid, a.atttypmod) AS t FROM pg_catalog.pg_attribute a "
               "JOIN pg_catalog.pg_class c ON c.oid = a.attrelid WHERE c.relnamespace = %1 AND a.attnum > 0 AND NOT a.attisdropped "
               "UNION SELECT pg_catalog.pg_get_expr(d.adbin, d.adrelid) FROM pg_catalog.pg_attrdef d "
               "JOIN pg_catalog.pg_class c ON c.oid = d.adrelid WHERE c.relnamespace = %1 "
               "UNION SELECT pg_catalog.pg_get_constraintdef(k.oid) FROM pg_catalog.pg_constraint k WHERE k.connamespace = %1 "
               "UNION SELECT pg_catalog.pg_get_indexdef(i.indexrelid) FROM pg_catalog.pg_index i "
               "JOIN pg_catalog.pg_class c ON c.oid = i.indexrelid WHERE c.relnamespace = %1) s WHERE t LIKE '%(%'")
        .arg(ns);
}

// Adds to own without clearing it, so prints of earlier shapes stay beside later ones. Names are
// lowered, while the SQLite text is kept as stored and must match to the letter.
void snapshot(sd::Db& db, OwnObjects& own)
{
    if (db.isSQLite()) {
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('view', 'trigger')"))) {
            const bool view = r.text(QStringLiteral("type")) == QLatin1String("view");
            (view ? own.views : own.triggers).insert(r.text(QStringLiteral("sql")));
            (view ? own.viewNames : own.triggerNames).insert(r.text(QStringLiteral("name")).toLower());
        }
        return;
    }
    const QString schema = db.config().pgSchema;
    for (const sd::Row& r : db.rows(printsSql(schema))) {
        const QString kind = r.text(QStringLiteral("kind"));
        const QString name = r.text(QStringLiteral("name")).toLower();
        const QString print = r.text(QStringLiteral("print"));
        if (kind == QLatin1String("function")) {
            own.functions.insert(print);
            own.functionNames.insert(name);
        } else if (kind == QLatin1String("view")) {
            own.views.insert(print);
            own.viewNames.insert(name);
        } else if (kind == QLatin1String("trigger")) {
            own.triggers.insert(print);
            own.triggerNames.insert(name);
        }
    }
    // Calls qualified with the model's own schema are left out, as CallAllowed accepts the checked
    // schema by its qualifier.
    for (const sd::Row& r : db.rows(callTextsSql(schema)))
        for (const auto& [qualifier, name] : pgtools::CallsIn(r.text(0).toUtf8()))
            if (qualifier.isEmpty() || qualifier == QLatin1String("pg_catalog") || qualifier == QLatin1String("public"))
                own.calls.insert(name);
}

// Every step in order, a print of what it left after each; then the console's remaking of the
// report views (in both shapes of the stock view) and of the integrity triggers.
void runSteps(sd::Db& db, OwnObjects& own)
{
    // A database may have had only the first steps, so a function that one step makes and a later
    // one replaces must be known in both forms; a single print at the end would hold the last form
    // only.
    for (const SchemaStep& step : modelCompany()) {
        databaseupdation(db, SchemaSteps{step});
        snapshot(db, own);
    }
    integrity::CreateIntegrityTriggers(db);
    snapshot(db, own);
    const bool batchCode = AppState.gblnBatchCode;
    for (const bool shape : {!batchCode, batchCode}) {
        AppState.gblnBatchCode = shape;
        try {
            CreateReportViews(db);
        } catch (...) {
            AppState.gblnBatchCode = batchCode;
            throw;
        }
        snapshot(db, own);
    }
    AppState.gblnBatchCode = batchCode;
}

OwnObjects build(const sd::ConnectionConfig& cfg)
{
    OwnObjects own;
    if (cfg.engine == sd::Engine::SQLite) {
        QDir().mkpath(sd::paths::temp());
        // db is declared after dir and so goes first, before the folder is removed.
        QTemporaryDir dir(sd::paths::temp() + QStringLiteral("/model-XXXXXX"));
        sd::ConnectionConfig model;
        model.sqliteFile = dir.filePath(QStringLiteral("model.db"));
        std::unique_ptr<sd::Db> db = sd::Db::create(model);
        runSteps(*db, own);
        return own;
    }
    // Never committed: a kill leaves nothing, and no other computer sees it.
    sd::ConnectionConfig model = cfg;
    // Twelve hex digits of a new id keep runs on one server apart; with the prefix the name has 20
    // characters, under PostgreSQL's usual limit of 63 bytes, and needs no quotes.
    model.pgSchema = QStringLiteral("sdmodel_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    std::unique_ptr<sd::Db> db = sd::Db::open(model);
    // Declared after db, so the rollback happens while the connection still exists. The steps' own
    // transactions run inside this one.
    sd::Transaction tx(*db);
    db->exec(QStringLiteral("CREATE SCHEMA %1").arg(model.pgSchema));
    runSteps(*db, own);
    return own;  // rolled back as tx goes
}

}  // namespace

const OwnObjects& ownObjects(const sd::ConnectionConfig& cfg)
{
    // The lock is held while build runs, so a second caller waits instead of building again.
    // References stay valid because a std::map does not move its entries when another engine is
    // added. If build throws, nothing is stored and the next call tries again.
    static QMutex mutex;
    static std::map<sd::Engine, OwnObjects> made;
    QMutexLocker lock(&mutex);
    auto it = made.find(cfg.engine);
    if (it == made.end())
        it = made.emplace(cfg.engine, build(cfg)).first;
    return it->second;
}

QString ForeignObject(sd::Db& db)
{
    const OwnObjects& own = ownObjects(db.config());
    if (db.isSQLite()) {
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master"))) {
            const QString type = r.text(QStringLiteral("type"));
            const QString name = r.text(QStringLiteral("name"));
            const QString sql = r.text(QStringLiteral("sql"));
            // The chain yields true for a foreign object: a view or trigger whose text is unknown,
            // a virtual table, or a type other than these four. A plain table passes whatever its
            // columns.
            if (type == QLatin1String("view") ? !own.views.contains(sql)
                : type == QLatin1String("trigger") ? !own.triggers.contains(sql)
                : type == QLatin1String("table") ? sql.startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)
                                                  : type != QLatin1String("index"))
                return type + u' ' + name;
        }
        return QString();
    }
    // Needs a search path that starts with the company's schema; otherwise the server would
    // qualify names and the prints would differ from the learnt ones.
    for (const sd::Row& r : db.rows(printsSql(db.config().pgSchema))) {
        const QString kind = r.text(QStringLiteral("kind"));
        const QString print = r.text(QStringLiteral("print"));
        const bool ours = kind == QLatin1String("function") ? own.functions.contains(print)
                          : kind == QLatin1String("view")   ? own.views.contains(print)
                          : kind == QLatin1String("trigger") ? own.triggers.contains(print)
                                                             : false;
        if (!ours)
            return kind + u' ' + r.text(QStringLiteral("name"));
    }
    // What its columns, constraints, indexes and triggers' conditions call, as a restore's script
    // is checked; its own functions are named there without the schema (the path finds them).
    const QString schema = db.config().pgSchema;
    // The union goes in just before the closing parenthesis of the inner query, so the filter on
    // parentheses applies to it as well. Since printsSql cuts the WHEN part, this is where a
    // trigger's condition is looked at.
    const QString texts = callTextsSql(schema).replace(
        QStringLiteral(") s WHERE"), QStringLiteral(" UNION SELECT pg_catalog.pg_get_triggerdef(t.oid) FROM pg_catalog.pg_trigger t "
                                                    "JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid WHERE c.relnamespace = '%1'::regnamespace "
                                                    "AND NOT t.tgisinternal) s WHERE").arg(schema));
    // Function names are added because a trigger prints EXECUTE FUNCTION fnx(), which CallsIn
    // reports as a bare call.
    const QSet<QString> allowed = QSet<QString>(own.calls).unite(own.functionNames);
    for (const sd::Row& r : db.rows(texts))
        for (const auto& [qualifier, name] : pgtools::CallsIn(r.text(0).toUtf8()))
            if (!pgtools::CallAllowed(qualifier, name, schema, allowed))
                return QStringLiteral("call of %1").arg(qualifier.isEmpty() ? name : qualifier + u'.' + name);
    return QString();
}

QByteArray ForeignObjectCheck(const OwnObjects& own, const QString& schema, bool triggers)
{
    auto list = [](const QSet<QString>& prints) {
        QStringList quoted;
        for (const QString& p : prints)
            quoted << u'\'' + QString(p).replace(u'\'', QStringLiteral("''")) + u'\'';
        return QStringLiteral("ARRAY[%1]::text[]").arg(quoted.isEmpty() ? QStringLiteral("NULL") : quoted.join(u','));
    };
    // The path is set first so that definitions print as snapshot saw them. With triggers false,
    // %6 becomes true and triggers pass unchecked; rows of kind object match none of the three
    // branches. In RAISE the last % takes the name, giving for instance 'sdrefused: view vwx'.
    const QString sql = QStringLiteral(
                            "DO $sdcheck$ DECLARE bad text; BEGIN "
                            "PERFORM pg_catalog.set_config('search_path', '%1, public', true); "
                            "SELECT f.kind || ' ' || f.name INTO bad FROM (%2) f WHERE NOT ("
                            "(f.kind = 'function' AND f.print = ANY (%3)) OR (f.kind = 'view' AND f.print = ANY (%4)) OR "
                            "(f.kind = 'trigger' AND (%6 OR f.print = ANY (%5)))) LIMIT 1; "
                            "PERFORM pg_catalog.set_config('search_path', '', true); "
                            "IF bad IS NOT NULL THEN RAISE EXCEPTION '%7%', bad; END IF; END $sdcheck$;\n")
                            .arg(schema, printsSql(schema), list(own.functions), list(own.views), list(own.triggers),
                                 triggers ? QStringLiteral("false") : QStringLiteral("true"), QLatin1String(kRefusedMark));
    return sql.toUtf8();
}

}  // namespace companydb

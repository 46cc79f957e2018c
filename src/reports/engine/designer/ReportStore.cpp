/*
 * Turns a report definition into a row of comma-separated lists and back. SaveReport has the query
 * built, makes the row with ReportRow, passes it through CheckReportRow and only then opens a
 * transaction; LoadReport reads the row, gets the field list of its type and lets ApplyStoredRow
 * set the stored choices on it. The functions share one rule about the grid: the last row of a
 * definition is blank, and searches stop before it. ReportRow and ApplyStoredRow must change
 * together, because the position of an entry in one list has a meaning in another. The package
 * import uses the same column list and the same check.
 */
#include "reports/engine/designer/ReportStore.h"

#include "companydb/ReportViews.h"
#include "core/Ids.h"

namespace reports::designer {

namespace {

const QString kTable = QStringLiteral("tblReports");

// A grid of four fields has five rows and gives 4. An empty grid gives -1, which makes the loops
// that use this do nothing.
int rowsBeforeBlank(const Definition& def) { return static_cast<int>(def.rows.size()) - 1; }

// Compares without case or outer blanks and returns the first match, or -1. Where two rows share a
// name, callers that want both must loop themselves.
int findRow(const Definition& def, const QString& name)
{
    const QString u = name.trimmed().toUpper();
    for (int i = 0; i < rowsBeforeBlank(def); ++i)
        if (def.rows[i].field.trimmed().toUpper() == u)
            return i;
    return -1;
}

// The target is an index in the finished list: with A, B, C, D, moving 0 to 2 gives B, C, A, D. A
// target outside the grid leaves it unchanged; from is not checked and must be a valid index.
void moveRow(Definition& def, int from, int to)
{
    if (to < 0 || to >= static_cast<int>(def.rows.size()) || from == to)
        return;
    // The row is copied first because erase destroys it and shifts the rows behind it.
    FieldRow r = def.rows[from];
    def.rows.erase(def.rows.begin() + from);
    def.rows.insert(def.rows.begin() + to, r);
}

// Walks the stored "name<sep>value" list over the rows as the designer always has: an entry
// without the separator keeps the row's last name and value.
void applyPairs(Definition& def, const QString& list, const std::function<void(FieldRow&, const QString&)>& set)
{
    if (list.trimmed().isEmpty())
        return;
    const QStringList entries = list.split(u',');
    for (int i = 0; i < rowsBeforeBlank(def); ++i) {
        // Name and value start empty for each row, so nothing carries over from the walk for the
        // row before.
        QString name, value;
        for (const QString& e : entries) {
            if (e.contains(kPairSep)) {
                name = e.section(kPairSep, 0, 0);
                value = e.section(kPairSep, 1);
            }
            // Every matching entry calls set, so of two entries for one field the later wins. The
            // empty entry before a leading comma has no name and is passed over.
            if (!name.trimmed().isEmpty() && name.trimmed().toUpper() == def.rows[i].field.trimmed().toUpper())
                set(def.rows[i], value);
        }
    }
}

// Skipping empty parts removes the leading comma that ReportRow writes: ",Item,Qty" gives Item and
// Qty. Positions are lost this way, so lists that must line up with another are split separately.
QStringList entries(const QVariantMap& row, const char* column)
{
    return row.value(QLatin1String(column)).toString().split(u',', Qt::SkipEmptyParts);
}

}  // namespace

// Decides for loading, export and import alike whether a column is read as a number or as a text.
bool IsNumberColumn(const QString& c)
{
    return c == QLatin1String("ReportID") || c == QLatin1String("SubGroupingMode") || c == QLatin1String("blnDistinct") ||
           c == QLatin1String("blnShowDeactiveItems");
}

// The same list builds the SELECT and INSERT statements and fills their values by name, so a name
// added here must exist as a column of the table.
QStringList ReportColumns()
{
    return {QStringLiteral("ReportID"),        QStringLiteral("ReportName"),      QStringLiteral("ReportHeading"),
            QStringLiteral("ReportType"),      QStringLiteral("SelectFields"),    QStringLiteral("SortFields"),
            QStringLiteral("WhereFields"),     QStringLiteral("QueryString"),     QStringLiteral("FieldPosition"),
            QStringLiteral("GroupField"),      QStringLiteral("AliasField"),      QStringLiteral("SortOrder"),
            QStringLiteral("SUBTOTAL"),        QStringLiteral("ConditionField"),  QStringLiteral("SubGroupingMode"),
            QStringLiteral("GroupingFields"),  QStringLiteral("CustomGroupingFields"), QStringLiteral("blnDistinct"),
            QStringLiteral("blnShowDeactiveItems")};
}

QString SubTotalText(const std::vector<SubTotalPair>& pairs)
{
    QString out;
    // A pair is written when either side has text; a pair with both sides empty leaves no record
    // and is not there after loading.
    for (const SubTotalPair& p : pairs)
        if (!p.groupBy.isEmpty() || !p.sum.isEmpty())
            out += p.groupBy + kSubTotalSep + p.sum + kSubTotalEnd;
    return out;
}

std::vector<SubTotalPair> SubTotalsOf(const QString& text)
{
    std::vector<SubTotalPair> out;
    for (const QString& rec : text.split(kSubTotalEnd)) {
        // Each record ends with kSubTotalEnd, so the split leaves an empty piece after the last
        // one, which is dropped here.
        if (rec.trimmed().isEmpty())
            continue;
        out.push_back({rec.section(kSubTotalSep, 0, 0), rec.section(kSubTotalSep, 1)});
    }
    return out;
}

QVariantMap ReportRow(const Definition& def, const QString& selectPart)
{
    // The aggregate marks are set on a copy, which leaves the caller's definition as it was.
    std::vector<FieldRow> rows = def.rows;
    const bool agg = MarkAggregateFields(rows);
    QString select, sort, where, position, group, aliasList, order, condition;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const FieldRow& r = rows[i];
        // This list ends with a comma, while the others begin with one.
        position += QString::number(r.rowNumber) + u',';
        if (r.view) {
            select += u',' + r.field;
            // A negative row number marks a computed field. Its entry has five parts: expression,
            // display name, data type, format and alignment. CheckReportRow insists on that count
            // and ApplyStoredRow reads the parts in this order.
            if (r.rowNumber < 0)
                select += kComputedSep + r.display + kComputedSep + r.dataType + kComputedSep + r.format + kComputedSep +
                          r.alignment;
            aliasList += u',' + r.field + kPairSep + r.display;
            // Stores the place in the whole grid, counted from 1, including rows that are not
            // shown. With Item shown, Qty hidden and Rate shown, SelectFields is ",Item,Rate" and
            // SortOrder is ",1,3". Both get one entry per shown row, which is what lets
            // ApplyStoredRow pair them by index.
            order += u',' + QString::number(i + 1);
            if (agg && r.aggregated)
                group += u',' + r.field + kPairSep + r.function;
        }
        if (r.sort)
            sort += u',' + r.field;
        if (r.input)
            where += u',' + r.field;
        // Does not depend on view, so an aggregated field that is not shown is listed here but not
        // in GroupField.
        if (r.aggregated)
            condition += u',' + r.field;
    }
    QVariantMap m;
    m[QStringLiteral("ReportName")] = def.name;
    m[QStringLiteral("ReportHeading")] = def.heading;
    m[QStringLiteral("ReportType")] = def.type;
    m[QStringLiteral("SelectFields")] = select;
    m[QStringLiteral("SortFields")] = sort;
    m[QStringLiteral("WhereFields")] = where;
    m[QStringLiteral("QueryString")] = selectPart;
    m[QStringLiteral("FieldPosition")] = position;
    m[QStringLiteral("GroupField")] = group;
    m[QStringLiteral("AliasField")] = aliasList;
    m[QStringLiteral("SortOrder")] = order;
    m[QStringLiteral("SUBTOTAL")] = SubTotalText(def.subTotals);
    m[QStringLiteral("ConditionField")] = condition;
    // Any mode other than 1 is stored as 2, and ApplyStoredRow reads it back by the same rule.
    m[QStringLiteral("SubGroupingMode")] = def.subMode == 1 ? 1 : 2;
    m[QStringLiteral("GroupingFields")] = QString();
    m[QStringLiteral("CustomGroupingFields")] = def.customGrouping;
    m[QStringLiteral("blnDistinct")] = def.distinct ? 1 : 0;
    m[QStringLiteral("blnShowDeactiveItems")] = def.showDeactivated ? 1 : 0;
    return m;
}

// Stops at the first fault and returns its text. Columns missing from the map count as empty, so
// the import can call it before a row has its id. It reads no table rows; whether the name is free
// is left to NameTaken and the insert.
QString CheckReportRow(const QVariantMap& row)
{
    for (auto it = row.begin(); it != row.end(); ++it) {
        const int most = companydb::ReportColumnLength(it.key());
        // A length of 0 or less means there is no limit to test. The map is sorted by key, so of
        // several texts that are too long the first by column name is reported.
        if (most > 0 && it.value().toString().size() > most)
            return QStringLiteral("%1: longer than %2 characters").arg(it.key()).arg(most);
    }
    if (row.value(QStringLiteral("ReportName")).toString().trimmed().isEmpty())
        return QStringLiteral("ReportName: empty");
    const QString type = row.value(QStringLiteral("ReportType")).toString().trimmed();
    if (MasterView(type).isEmpty())
        return QStringLiteral("ReportType: no report type '%1'").arg(type);
    // A definition of the type's own fields, against which every stored name is read.
    Definition def;
    def.type = type;
    for (const QString& view : {MasterView(type), DetailView(type)}) {
        for (const QString& c : companydb::ReportViewColumns(view)) {
            FieldRow r;
            // Numbers run on from the master view into the detail view, starting at 1; negative
            // numbers are left to computed fields.
            r.rowNumber = static_cast<int>(def.rows.size()) + 1;
            r.field = r.display = c;
            r.table = view;
            def.rows.push_back(r);
        }
    }
    // Captures def by reference, so it also sees the blank row added on the next line. Without
    // that row findRow would miss the last real field.
    const auto known = [&](const QString& name) { return findRow(def, name) >= 0 || name.trimmed().isEmpty(); };
    def.rows.push_back(FieldRow{});
    for (const char* column : {"SortFields", "WhereFields", "ConditionField"})
        for (const QString& e : entries(row, column))
            if (!known(e) && !e.contains(kComputedSep)) {
                // A computed field is named in these lists by its expression.
                Definition probe = def;
                // The expression goes into the blank last row of a copy, so def stays clean for
                // the next entry. It is accepted when BuildQuery returns no error.
                probe.rows.back().field = e;
                QueryParts parts;
                probe.rows.back().rowNumber = -1;
                // These lists hold only the expression, so the probe has to be given a display
                // name of its own.
                probe.rows.back().display = QStringLiteral("X");
                probe.rows.back().view = true;
                if (BuildQuery(probe, parts))
                    return QStringLiteral("%1: no field '%2' in the report's views").arg(QLatin1String(column), e);
            }
    for (const QString& e : entries(row, "SelectFields")) {
        if (!e.contains(kComputedSep)) {
            if (!known(e))
                return QStringLiteral("SelectFields: no field '%1' in the report's views").arg(e);
            continue;
        }
        // A short entry does no harm before the count is tested, because value() gives an empty
        // text for a missing part. Four separators make the five parts required.
        const QStringList parts = e.split(kComputedSep);
        Definition probe = def;
        FieldRow& r = probe.rows.back();
        r.rowNumber = -1;
        r.view = true;
        r.field = parts.value(0);
        r.display = parts.value(1);
        QueryParts q;
        if (parts.size() != 5 || BuildQuery(probe, q))
            return QStringLiteral("SelectFields: the computed field '%1' is not valid").arg(parts.value(0));
    }
    // Only the display name is tested. A pair for a field that is not in the grid matches no row
    // in applyPairs and has no effect.
    for (const QString& e : entries(row, "AliasField")) {
        const QString display = e.section(kPairSep, 1);
        if (e.contains(kPairSep) && !IsDisplayName(display.trimmed()))
            return QStringLiteral("AliasField: the display name '%1' is not valid").arg(display);
    }
    for (const QString& e : entries(row, "GroupField"))
        if (e.contains(kPairSep) && !IsFunction(e.section(kPairSep, 1)))
            return QStringLiteral("GroupField: the function '%1' is not valid").arg(e.section(kPairSep, 1));
    // Counted after empty records have been dropped, so stray end marks do not use up a level.
    const std::vector<SubTotalPair> subs = SubTotalsOf(row.value(QStringLiteral("SUBTOTAL")).toString());
    if (subs.size() > static_cast<size_t>(kMaxSubTotalLevels))
        return QStringLiteral("SUBTOTAL: more than %1 sub-total levels").arg(kMaxSubTotalLevels);
    for (const SubTotalPair& p : subs)
        for (const QString& n : (p.groupBy + u',' + p.sum).split(u',', Qt::SkipEmptyParts))
            if (!IsDisplayName(n.trimmed()))
                return QStringLiteral("SUBTOTAL: the field '%1' is not valid").arg(n);
    // Only view fields are accepted here; unlike the sort and filter lists, an expression is not
    // tried as a computed field.
    for (const QString& e : entries(row, "CustomGroupingFields"))
        if (!known(e))
            return QStringLiteral("CustomGroupingFields: no field '%1' in the report's views").arg(e);
    return {};
}

// The default exceptId of 0 excludes no report as long as ids are positive, so a new report is
// compared with every row.
bool NameTaken(sd::Db& db, const QString& name, qint64 exceptId)
{
    return db.first(QStringLiteral("SELECT ReportName FROM tblReports WHERE ReportName = ? AND ReportID <> ?"),
                    {name, exceptId})
        .has_value();
}

void SaveReport(sd::Db& db, Definition& def, bool edit)
{
    // Building the query first means a definition that cannot be queried is refused before the
    // database is changed; its select part is stored as QueryString.
    QueryParts parts;
    if (auto f = BuildQuery(def, parts))
        throw sd::DbError(sd::DbError::Kind::Other, f->message);
    // ValidateFields gets a copy, so anything it adjusts reaches the stored row but not the
    // caller's definition.
    Definition copy = def;
    ValidateFields(copy);
    const QVariantMap row = ReportRow(copy, parts.select);
    const QString bad = CheckReportRow(row);
    if (!bad.isEmpty())
        throw sd::DbError(sd::DbError::Kind::Other, bad);
    sd::Transaction tx(db);
    qint64 id = def.id;
    // An edit deletes and inserts under the same id, so the old row has to go first. An edit
    // without a positive id is saved as a new report.
    if (edit && id > 0)
        db.exec(QStringLiteral("DELETE FROM tblReports WHERE ReportID = ?"), {id});
    else
        id = mdlControlManager::GetNextID(db, kTable, QStringLiteral("ReportID"));
    QStringList cols = ReportColumns(), marks;
    sd::Params params;
    for (const QString& c : cols) {
        marks << QStringLiteral("?");
        // ReportRow leaves ReportID out, so the id is put in at its place in the column order.
        params << (c == QLatin1String("ReportID") ? QVariant(id) : row.value(c));
    }
    db.exec(QStringLiteral("INSERT INTO tblReports (%1) VALUES (%2)").arg(cols.join(u','), marks.join(u',')), params);
    db.setCommitProof(kTable, QStringLiteral("ReportID"), id);
    tx.commit();
    // Set after the commit, so a save that throws leaves the caller's id unchanged.
    def.id = id;
}

// Expects def.rows to hold the field list of the type with the blank row at its end; id and type
// are left to the caller. SelectFields is handled first because it creates the computed rows that
// the later lists look up by their expression.
void ApplyStoredRow(const QVariantMap& row, Definition& def)
{
    def.name = row.value(QStringLiteral("ReportName")).toString();
    def.heading = row.value(QStringLiteral("ReportHeading")).toString();
    def.customGrouping = row.value(QStringLiteral("CustomGroupingFields")).toString();
    def.distinct = row.value(QStringLiteral("blnDistinct")).toInt() == 1;
    def.showDeactivated = row.value(QStringLiteral("blnShowDeactiveItems")).toInt() == 1;
    // Empty parts are kept in both splits: the leading commas give each list an empty first entry,
    // so index k means the same field in both.
    const QStringList select = row.value(QStringLiteral("SelectFields")).toString().split(u',');
    const QStringList order = row.value(QStringLiteral("SortOrder")).toString().split(u',');
    for (int k = 0; k < select.size(); ++k) {
        const QString entry = select[k];
        if (entry.trimmed().isEmpty())
            continue;
        const QString name = entry.contains(kComputedSep) ? entry.section(kComputedSep, 0, 0) : entry;
        int at = findRow(def, name);
        if (at < 0 && entry.contains(kComputedSep)) {
            // A new blank row is added and the old one, now second to last, becomes the computed
            // field. With four fields and a blank, the size goes from 5 to 6, at is 4 and the row
            // number is -5. The reference is taken after push_back, which may move the rows in
            // memory.
            def.rows.push_back(FieldRow{});
            at = static_cast<int>(def.rows.size()) - 2;
            FieldRow& r = def.rows[at];
            const QStringList parts = entry.split(kComputedSep);
            r.rowNumber = -(at + 1);
            r.field = parts.value(0);
            r.display = parts.value(1);
            r.dataType = parts.value(2);
            r.format = parts.value(3);
            r.alignment = parts.value(4);
            r.function = QStringLiteral("None");
        }
        if (at < 0)
            continue;
        // A saved list with one field still splits into two parts because of its leading comma, so
        // its place is restored too.
        if (select.size() > 1) {
            bool ok = false;
            const int p = order.value(k).trimmed().toInt(&ok);
            // A missing, unreadable or out-of-range place leaves the row where it is, and it is
            // still ticked as shown. From A, B, C, the lists ",C,A" and ",1,2" give C, A, B.
            if (ok && p >= 1 && p <= static_cast<int>(def.rows.size())) {
                moveRow(def, at, p - 1);
                at = p - 1;
            }
        }
        def.rows[at].view = true;
    }
    for (const QString& e : entries(row, "WhereFields"))
        if (const int at = findRow(def, e); at >= 0)
            for (int i = 0; i < rowsBeforeBlank(def); ++i)
                if (def.rows[i].field.trimmed().toUpper() == e.trimmed().toUpper())
                    def.rows[i].input = true;
    for (const QString& e : entries(row, "SortFields"))
        for (int i = 0; i < rowsBeforeBlank(def); ++i)
            if (def.rows[i].field.trimmed().toUpper() == e.trimmed().toUpper())
                def.rows[i].sort = true;
    applyPairs(def, row.value(QStringLiteral("GroupField")).toString(), [](FieldRow& r, const QString& fn) {
        // An unknown function is ignored and the row keeps the one it has.
        if (IsFunction(fn))
            r.function = fn;
    });
    applyPairs(def, row.value(QStringLiteral("AliasField")).toString(),
               [](FieldRow& r, const QString& display) { r.display = display; });
    // The aggregate marks are worked out again from the rows, not read from ConditionField, so
    // this comes after the functions have been restored.
    MarkAggregateFields(def.rows);
    def.subMode = row.value(QStringLiteral("SubGroupingMode")).toInt() == 1 ? 1 : 2;
    def.subTotals = SubTotalsOf(row.value(QStringLiteral("SUBTOTAL")).toString());
}

bool LoadReport(sd::Db& db, qint64 id, Definition& def)
{
    const std::optional<sd::Row> r =
        db.first(QStringLiteral("SELECT %1 FROM tblReports WHERE ReportID = ?").arg(ReportColumns().join(u',')), {id});
    if (!r)
        return false;
    QVariantMap row;
    for (const QString& c : ReportColumns())
        row[c] = IsNumberColumn(c) ? QVariant(r->num(c)) : QVariant(r->text(c));
    // The report is built in a separate definition and handed over at the end, so def keeps its
    // contents when the report is missing or a read throws.
    Definition fresh;
    fresh.id = id;
    fresh.type = row.value(QStringLiteral("ReportType")).toString();
    fresh.rows = ReadFieldList(db, fresh.type);
    ApplyStoredRow(row, fresh);
    def = fresh;
    return true;
}

ReportList ListReports(sd::Db& db, const QString& type, const std::function<bool(const QString&)>& kindShown)
{
    static const QStringList stockKinds{QStringLiteral("DeliveryNote"), QStringLiteral("ReceiptNote"),
                                        QStringLiteral("StockAdjustment"), QStringLiteral("PhysicalStock")};
    // Without a kindShown function every type is listed; with one, it is asked only about the four
    // stock kinds.
    const auto shown = [&](const QString& t) { return !stockKinds.contains(t) || !kindShown || kindShown(t); };
    // The filter and its parameter depend on the same test, so the statement has a mark exactly
    // when there is a value for it. Both queries below share them.
    const QString filter = type.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ReportType = ?");
    const sd::Params params = type.trimmed().isEmpty() ? sd::Params{} : sd::Params{type};
    ReportList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT ReportType FROM tblReports") + filter +
                                        QStringLiteral(" ORDER BY 1"),
                                    params))
        if (shown(r.text(0).trimmed()))
            out.types << r.text(0);
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT ReportID, ReportName, ReportType FROM tblReports") + filter +
                                        QStringLiteral(" ORDER BY 2"),
                                    params))
        if (shown(r.text(2).trimmed()))
            out.reports.push_back({r.id(QStringLiteral("ReportID")), r.text(1), r.text(2)});
    return out;
}

bool DeleteReport(sd::Db& db, qint64 id)
{
    // An id of 0 or less stands for a report not yet saved, so no transaction is opened for it.
    if (id <= 0)
        return false;
    sd::Transaction tx(db);
    const int n = db.exec(QStringLiteral("DELETE FROM tblReports WHERE ReportID = ?"), {id});
    tx.commit();
    // Reached only after the commit has returned; an id that matched no row gives false.
    return n > 0;
}

}  // namespace reports::designer

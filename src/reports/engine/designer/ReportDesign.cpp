/*
 * Turns the field grid a user fills in for a report type into runnable SQL. ReadFieldList fills
 * the grid from the type's head view and line view, ValidateFields checks it and records extra
 * grouping fields, and ShowQuery or PreviewQuery assembles the statement. Both rely on BuildQuery
 * for the clauses and add the condition joining the two views themselves; ShowQuery also binds
 * filters and ticked lists. BuildQuery reads customGrouping as ValidateFields left it, so
 * validation comes first when aggregates are used. Refusals come back as a Failure, while a
 * missing view makes ReadFieldList throw.
 */
#include "reports/engine/designer/ReportDesign.h"

#include "companydb/ReportViews.h"
#include "core/AppState.h"
#include "core/Figures.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace reports::designer {

namespace {

// The kinds ReportTypes can leave out through its callback. Each also stands in kTwoView, so
// hiding one from the offer does not change how its views are read.
const QStringList kStockKinds = {QStringLiteral("DeliveryNote"), QStringLiteral("ReceiptNote"),
                                 QStringLiteral("StockAdjustment"), QStringLiteral("PhysicalStock")};
// The spelling matters: MasterView returns the name unchanged as the view to read and DetailView
// appends "Item", so Sales reads from Sales and SalesItem. The lookups are case-sensitive.
const QStringList kTwoView = {QStringLiteral("Sales"),        QStringLiteral("Quotation"),   QStringLiteral("Purchase"),
                              QStringLiteral("Service"),      QStringLiteral("Orders"),      QStringLiteral("StockMovement"),
                              QStringLiteral("DeliveryNote"), QStringLiteral("ReceiptNote"), QStringLiteral("StockAdjustment"),
                              QStringLiteral("PhysicalStock")};
const QStringList kOneView = {QStringLiteral("Stock"), QStringLiteral("Accounts")};
// Held in upper case because ReadFieldList compares them with the upper-cased column name. They
// get no grid row, yet each still uses up a position number.
const QStringList kKeyColumns = {QStringLiteral("INVID"),  QStringLiteral("VCHID"),  QStringLiteral("VCHTYPEID"),
                                 QStringLiteral("STOCKID"), QStringLiteral("MAINID"), QStringLiteral("TRID")};
// The parenthesis belongs to each entry, so a column whose name merely begins with SUM or MIN is
// not taken for a function. "SUM (" with a space does not count as one either.
const QStringList kAggregates = {QStringLiteral("SUM("), QStringLiteral("AVG("), QStringLiteral("MIN("),
                                 QStringLiteral("MAX(")};

QString trimmedType(const Definition& def) { return def.type.trimmed(); }

bool holdsAggregate(const QString& text)
{
    const QString u = text.toUpper();
    for (const QString& a : kAggregates)
        if (u.contains(a))
            return true;
    return false;
}

// Gives the alias BuildQuery assigns in its from clause. Whatever is not in the detail view falls
// to MasterTable, so fieldSql checks the row's view before it relies on this.
QString alias(const Definition& def, const FieldRow& r)
{
    return IsTwoView(trimmedType(def)) && r.table.compare(DetailView(trimmedType(def)), Qt::CaseInsensitive) == 0
               ? QStringLiteral("DetailTable")
               : QStringLiteral("MasterTable");
}

// The view-field row a name of a computed field refers to.
const FieldRow* viewField(const Definition& def, const QString& name)
{
    // The first match in grid order wins, so a name held by both views resolves to the row
    // standing higher; ReadFieldList lists the head view's rows first. The pointer returned goes
    // into def.rows and lasts only until that vector changes.
    const QString u = name.trimmed().toUpper();
    for (const FieldRow& r : def.rows)
        if (!r.computed() && r.field.trimmed().toUpper() == u)
            return &r;
    return nullptr;
}

// A computed field rebuilt from its parts: numbers, the type's fields (each with its view's
// alias), + - * /, parentheses and SUM( AVG( MIN( MAX(. Anything else gives nothing.
std::optional<QString> computedSql(const Definition& def, const QString& text, QStringList* views = nullptr)
{
    const QString s = text.trimmed();
    QString out;
    // Checked at every closing parenthesis and again at the end: ")Qty(" balances to zero but is
    // refused at its first character, while "(Qty" is refused at the end with a depth of 1.
    int depth = 0;
    for (int i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (QStringLiteral("+-*/").contains(c)) {
            out += c;
            ++i;
        } else if (c == u'(' || c == u')') {
            depth += c == u'(' ? 1 : -1;
            if (depth < 0)
                return std::nullopt;
            out += c;
            ++i;
        } else if (c.isDigit() || c == u'.') {
            int j = i;
            while (j < s.size() && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            // The scan gathers any run of digits and dots, so "1.2.3" arrives here whole and
            // fig::parse decides whether it is a number.
            const QString n = s.mid(i, j - i);
            if (!fig::parse(n))
                return std::nullopt;
            out += n;
            i = j;
        } else if (c.isLetter() && c.unicode() < 128) {
            int j = i;
            while (j < s.size() && s[j].unicode() < 128 && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            const QString word = s.mid(i, j - i);
            // Only the function's name is written here; the loop resumes at the parenthesis, which
            // the branch above copies and counts. With Qty in the head view, "sum(Qty)*2" becomes
            // "SUM(MasterTable.Qty)*2".
            if (j < s.size() && s[j] == u'(' && kAggregates.contains(word.toUpper() + u'(')) {
                out += word.toUpper();
            } else if (const FieldRow* f = viewField(def, word)) {
                // The column's spelling comes from the grid row, not from the typed expression,
                // and its view is noted so that BuildQuery knows whether the detail view has to be
                // joined.
                out += alias(def, *f) + u'.' + f->field;
                if (views && !views->contains(f->table, Qt::CaseInsensitive))
                    *views << f->table;
            } else {
                return std::nullopt;
            }
            i = j;
        } else {
            return std::nullopt;
        }
    }
    if (depth != 0 || out.isEmpty())
        return std::nullopt;
    return out;
}

QString verifyMessage(const QString& operand)
{
    return QStringLiteral("Please verify the field '%1' for the report.").arg(operand);
}

QString displayMessage()
{
    return QStringLiteral("Invalid field diaplay name. Starting character of the display name should be an alphabet. "
                          "Please correct the entry and try again.");
}

// The row's field as the SQL names it, or why it cannot.
std::optional<QString> fieldSql(const Definition& def, const FieldRow& r, Failure& why, int index)
{
    // Both tests are needed: the column must belong to the view the row names, and that view must
    // be one of this type's two. A row kept from another type would otherwise get the alias
    // MasterTable for a view that is not in the from clause.
    if (!r.computed()) {
        // A view field comes only from the views' own column lists.
        if (!companydb::ReportViewColumns(r.table).contains(r.field, Qt::CaseInsensitive) ||
            (r.table.compare(MasterView(trimmedType(def)), Qt::CaseInsensitive) != 0 &&
             r.table.compare(DetailView(trimmedType(def)), Qt::CaseInsensitive) != 0)) {
            why = {verifyMessage(r.field), index, 3};
            return std::nullopt;
        }
        return alias(def, r) + u'.' + r.field;
    }
    const std::optional<QString> sql = computedSql(def, r.field);
    if (!sql)
        why = {verifyMessage(r.field.trimmed()), index, 3};
    return sql;
}

// Upper-casing lets an order by on the heading match the heading in the select, also after
// ShowQuery has upper-cased the whole select. Nothing is escaped here, so the heading must have
// passed IsDisplayName.
QString quoted(const QString& display) { return u'"' + display.toUpper() + u'"'; }

}  // namespace

QStringList ReportTypes(const std::function<bool(const QString&)>& kindShown)
{
    // The order of the result is the order offered: these five, then the stock kinds, then
    // Accounts. With no callback given, all four stock kinds are listed. Service and Orders are
    // known to kTwoView but are not offered here.
    QStringList out{QStringLiteral("Sales"), QStringLiteral("Quotation"), QStringLiteral("Purchase"),
                    QStringLiteral("Stock"), QStringLiteral("StockMovement")};
    for (const QString& k : kStockKinds)
        if (!kindShown || kindShown(k))
            out << k;
    out << QStringLiteral("Accounts");
    return out;
}

// Estimate counts as a two-view type only on request, and it is in neither view list, so
// MasterView still returns nothing for it.
bool IsTwoView(const QString& type, bool countEstimate)
{
    return kTwoView.contains(type.trimmed()) || (countEstimate && type.trimmed() == QLatin1String("Estimate"));
}

// Doubles as the list of permitted view names. Callers place the result straight into SQL text, so
// an unknown type must come back empty.
QString MasterView(const QString& type)
{
    const QString t = type.trimmed();
    return kTwoView.contains(t) || kOneView.contains(t) ? t : QString();
}

// Needs more than membership in kTwoView: the "Item" view must also have a known column list. When
// it has none, BuildQuery composes the report from the head view alone.
QString DetailView(const QString& type)
{
    const QString t = type.trimmed();
    if (!kTwoView.contains(t) || companydb::ReportViewColumns(t + QStringLiteral("Item")).isEmpty())
        return {};
    return t + QStringLiteral("Item");
}

std::vector<FieldRow> ReadFieldList(sd::Db& db, const QString& type)
{
    const QString t = type.trimmed();
    QStringList views{MasterView(t)};
    if (IsTwoView(t, true))
        views << t + QStringLiteral("Item");
    std::vector<FieldRow> rows;
    int position = 0;
    for (const QString& view : views) {
        const QStringList known = companydb::ReportViewColumns(view);
        QVector<sd::Row> cols;
        if (!known.isEmpty()) {
            cols = db.isSQLite()
                       ? db.rows(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"), {view})
                       : db.rows(QStringLiteral("SELECT column_name AS name, udt_name AS type FROM information_schema.columns "
                                                "WHERE table_schema = current_schema() AND table_name = lower(?) "
                                                "ORDER BY ordinal_position"),
                                 {view});
        }
        // An unknown view skips the query above and ends here too. The message names the type when
        // there is no view name to show.
        if (cols.isEmpty())
            throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("Invalid object name '%1'.").arg(view.isEmpty() ? t : view));
        for (const sd::Row& c : cols) {
            // Counted before the key columns are skipped and carried on from the first view into
            // the second. If INVID is column 1, the next column gets rowNumber 2, not 1.
            ++position;
            QString name = c.text(QStringLiteral("name"));
            // A case-insensitive search for the whole name, escaped so that no character acts as a
            // pattern. It restores the known spelling when the database reports folded names; a
            // name not found stays as it was read.
            const int k = known.indexOf(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(name)),
                                                           QRegularExpression::CaseInsensitiveOption));
            if (k >= 0)
                name = known[k];
            if (kKeyColumns.contains(name.toUpper()))
                continue;
            const QString declared = c.text(QStringLiteral("type")).toLower();
            // Any declared type that is neither a date or time nor a character type counts as a
            // number, including a column with no declared type at all.
            QMetaType kind(QMetaType::Double);
            if (declared.contains(QLatin1String("date")) || declared.contains(QLatin1String("time")))
                kind = QMetaType(QMetaType::QDate);
            else if (declared.contains(QLatin1String("char")) || declared.contains(QLatin1String("text")))
                kind = QMetaType(QMetaType::QString);
            int dt = GetDataType(kind);
            // Document numbers are treated as text whatever their declared type, so they get no
            // amount format and are filtered as text.
            if (name.contains(QLatin1String("InvNo"), Qt::CaseInsensitive) ||
                name.contains(QLatin1String("VchNo"), Qt::CaseInsensitive))
                dt = 0;
            FieldRow r;
            r.rowNumber = position;
            r.field = r.display = name;
            r.table = view;
            r.dataType = dt == 0 ? kText : dt == 3 ? kDate : kNumeric;
            r.format = dt == 0 ? QString() : AppState.gstrAmountFormat;
            r.alignment = dt == 1 ? QStringLiteral("right") : QStringLiteral("Left");
            rows.push_back(r);
        }
    }
    // The default rowNumber of 0 makes this row computed, and its blank field and heading make it
    // empty until the user types an expression into it.
    rows.push_back(FieldRow{});
    return rows;
}

// An empty function is not in the list; ValidateFields and BuildQuery let it through by a test of
// their own. BuildQuery writes the function into the SQL as typed, so this list decides which
// words can get there.
bool IsFunction(const QString& function)
{
    static const QStringList five{QStringLiteral("NONE"), QStringLiteral("SUM"), QStringLiteral("AVG"),
                                  QStringLiteral("MIN"), QStringLiteral("MAX")};
    return five.contains(function.trimmed().toUpper());
}

// "Total1" passes; "1Total", "Total Amt" and an empty text do not. The heading ends up inside
// double quotes in the SQL, so letting more characters in here would also mean escaping them in
// quoted().
bool IsDisplayName(const QString& display)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    return re.match(display).hasMatch();
}

bool MarkAggregateFields(std::vector<FieldRow>& rows)
{
    bool any = false;
    for (FieldRow& r : rows) {
        // A row that is not viewed is never marked, whatever its function or expression, because
        // it adds nothing to the select list.
        r.aggregated = r.view && (r.function.trimmed().toUpper() != QLatin1String("NONE") || holdsAggregate(r.field));
        any = any || r.aggregated;
    }
    return any;
}

// Stops at the first refusal and returns its row index. The aggregate marks are already renewed by
// then, but customGrouping is replaced only when every row has passed.
std::optional<Failure> ValidateFields(Definition& def)
{
    const bool agg = MarkAggregateFields(def.rows);
    QString custom;
    for (int i = 0; i < static_cast<int>(def.rows.size()); ++i) {
        const FieldRow& r = def.rows[i];
        const QString field = r.field.trimmed(), display = r.display.trimmed();
        if (!field.isEmpty() && !display.isEmpty()) {
            // A display name reaches the query as the column's name: letters and digits only.
            if ((r.view || r.input) && !IsDisplayName(display))
                return Failure{displayMessage(), i, 4};
            if (r.sort && !r.view)
                return Failure{QStringLiteral("Please select the view property for the field '%1'.").arg(field), i, 3};
        } else if (field.isEmpty() != display.isEmpty()) {
            // A half-filled row is tolerated as long as it is neither viewed nor an input.
            if (r.view || r.input)
                return Failure{QStringLiteral("Please input field name and display name for the field %1 - %2").arg(field, display), i, 4};
        } else if (r.view || r.sort) {
            return Failure{QStringLiteral("Please input field name and alias name for the field %1 - %2").arg(field, display), i, 4};
        }
        if (!IsFunction(r.function) && !r.function.trimmed().isEmpty())
            return Failure{QStringLiteral("Please verify the function of the field '%1'.").arg(field), i, 8};
        if (!r.computed() || field.isEmpty())
            continue;
        if (agg && !r.view)
            return Failure{QStringLiteral("Please select the view property for the field '%1'.").arg(field), i, -1};
        // Splits at the operators to look at one operand at a time: "SUM(Qty)*Rate" gives
        // "SUM(QTY)" and "RATE". Function names and parentheses are then stripped, leaving QTY and
        // RATE to be looked up as view fields.
        const QStringList operands = field.toUpper().split(QRegularExpression(QStringLiteral("[-+*/]")));
        for (const QString& operand : operands) {
            QString token = operand.trimmed();
            if (token.isEmpty())
                continue;
            for (const QString& a : kAggregates)
                token.remove(a);
            token.remove(u'(').remove(u')');
            token = token.trimmed();
            if (fig::parse(token))
                continue;
            const FieldRow* f = viewField(def, token);
            if (!f)
                return Failure{verifyMessage(operand.trimmed()), i, 0};
            // SQL wants a column used outside an aggregate in the group by. In "SUM(Qty)*Rate",
            // QTY sits inside a function, but RATE adds ",RATE" unless the grid already views Rate
            // with function None, which groups it anyway.
            if (agg && !(f->view && f->function.trimmed().toUpper() == QLatin1String("NONE")) &&
                r.function.trimmed().toUpper() == QLatin1String("NONE") && !holdsAggregate(operand))
                custom += u',' + QString(operand).remove(u'(').remove(u')').trimmed();
        }
        // The whole text must rebuild from its parts (no other sign, balanced parentheses).
        if (!computedSql(def, field))
            return Failure{verifyMessage(field), i, 0};
    }
    def.customGrouping = agg ? custom : QString();
    return std::nullopt;
}

// Clears out before anything else, so after a refusal it may hold a partial result. The from part
// lists two views without joining them; the caller must add the InvID condition or every head row
// pairs with every line.
std::optional<Failure> BuildQuery(const Definition& def, QueryParts& out)
{
    out = QueryParts{};
    // A copy, since def is const and the aggregate marks are set afresh here rather than taken
    // from the caller.
    std::vector<FieldRow> rows = def.rows;
    const bool agg = MarkAggregateFields(rows);
    const QString t = trimmedType(def);
    const QString detail = DetailView(t);
    // This pass runs ahead of the composing one because the order by needs to know whether both
    // views are in play. Input and sort fields count although they are not selected: a filter on a
    // line column needs the line view in the from clause. An expression that cannot be rebuilt is
    // refused in the second pass.
    for (const FieldRow& r : rows) {
        if (!(r.view || r.input || r.sort))
            continue;
        if (r.computed())
            computedSql(def, r.field, &out.usedViews);  // the views its fields come from
        else if (!out.usedViews.contains(r.table, Qt::CaseInsensitive))
            out.usedViews << r.table;
    }
    out.usesDetail = IsTwoView(t) && !detail.isEmpty() && out.usedViews.contains(detail, Qt::CaseInsensitive);
    const QStringList masterCols = companydb::ReportViewColumns(MasterView(t));
    const QStringList detailCols = companydb::ReportViewColumns(detail);
    QStringList select, order, group;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const FieldRow& r = rows[i];
        if (!r.view && !r.sort && !r.input)
            continue;
        if (r.empty())
            continue;
        Failure why;
        const std::optional<QString> f = fieldSql(def, r, why, i);
        if (!f)
            return why;
        if (r.view && !IsDisplayName(r.display.trimmed()))
            return Failure{displayMessage(), i, 4};
        if (!IsFunction(r.function) && !r.function.trimmed().isEmpty())
            return Failure{QStringLiteral("Please verify the function of the field '%1'.").arg(r.field), i, 8};
        const QString fn = r.function.trimmed();
        if (r.view) {
            const QString as = QStringLiteral(" as ") + quoted(r.display.trimmed());
            if (fn.isEmpty() || fn.toUpper() == QLatin1String("NONE"))
                select << *f + as;
            else
                select << fn + u'(' + *f + u')' + as;
        }
        if (r.sort) {
            // A column of both views would be ambiguous bare: the report's own column is meant.
            const bool both = out.usesDetail && masterCols.contains(r.field, Qt::CaseInsensitive) &&
                              detailCols.contains(r.field, Qt::CaseInsensitive);
            // A computed field sorts by its expression. A column held by both views sorts by its
            // heading when it is viewed and by its aliased name when it is not; a column of one
            // view can stand bare.
            if (r.computed())
                order << *f;
            else if (both && r.view)
                order << quoted(r.display.trimmed());
            else if (both)
                order << *f;
            else
                order << r.field;
        }
        // Once one viewed field is aggregated, each other viewed field has to be grouped. Fields
        // ticked only for sort or input stay out.
        if (r.view && !r.aggregated && agg)
            group << *f;
    }
    if (!order.isEmpty())
        out.orderBy = QStringLiteral(" Order by ") + order.join(u',');
    if (!group.isEmpty()) {
        // The extra grouping fields are names of view fields; each goes in as its column.
        QStringList custom;
        // The entries carry a leading comma, such as ",RATE", so empty parts are skipped. RATE is
        // looked up again and goes in as, say, MasterTable.Rate, never as the stored text.
        for (const QString& c : def.customGrouping.split(u',', Qt::SkipEmptyParts)) {
            const FieldRow* v = viewField(def, c);
            if (!v)
                return Failure{verifyMessage(c), -1, -1};
            custom << alias(def, *v) + u'.' + v->field;
        }
        out.groupBy = QStringLiteral(" Group By ") + group.join(u',') +
                      (custom.isEmpty() ? QString() : u',' + custom.join(u',')) + u' ';
    }
    if (!select.isEmpty())
        out.select = QStringLiteral(" Select ") + (def.distinct ? QStringLiteral("Distinct ") : QStringLiteral(" ")) +
                     select.join(u',');
    const QString master = MasterView(t);
    if (master.isEmpty())
        return Failure{QStringLiteral("Please select a report type."), -1, -1};
    if (out.usesDetail)
        out.from = QStringLiteral(" from ") + master + QStringLiteral(" as MasterTable,") + detail +
                   QStringLiteral(" as DetailTable ") + QStringLiteral("  ");
    else
        out.from = QStringLiteral(" from ") + master + QStringLiteral(" as MasterTable ") + QStringLiteral("  ");
    return std::nullopt;
}

// Looks only at the Input tick; whereOf uses it to ignore entries ticked in a list the report does
// not ask for.
bool WantsList(const Definition& def, const QString& field)
{
    for (const FieldRow& r : def.rows)
        if (r.input && r.field.trimmed().compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// fieldRow ties each filter to its grid row by index, so filters built before rows are moved,
// added or removed point at the wrong field and must be rebuilt.
std::vector<FilterRow> BuildFilterRows(const Definition& def, const QDate& workingDate)
{
    std::vector<FilterRow> out;
    for (int i = 0; i < static_cast<int>(def.rows.size()); ++i) {
        const FieldRow& r = def.rows[i];
        if (!r.input || r.empty())
            continue;
        const QString u = r.field.trimmed().toUpper();
        // VchType and ProductType are filtered through the ticked lists in RunOptions instead of a
        // value row.
        if (u == QLatin1String("CCNAME") || u == QLatin1String("PRODUCTTYPE") || u == QLatin1String("VCHTYPE"))
            continue;
        FilterRow f;
        f.field = r.field.trimmed();
        f.dataType = r.dataType;
        f.fieldRow = i;
        if (r.dataType == kDate) {
            // A working date of 15-Jul-2024 gives 01-Jul-2024 to 15-Jul-2024, in the first format
            // filterDate reads back.
            f.value1 = QDate(workingDate.year(), workingDate.month(), 1).toString(QStringLiteral("dd-MMM-yyyy"));
            f.value2 = workingDate.toString(QStringLiteral("dd-MMM-yyyy"));
        }
        out.push_back(f);
    }
    return out;
}

// The view name goes into the SQL text, so it comes from MasterView and not from the argument. A
// view without a VchType column gives an empty list rather than a failing query.
QStringList VoucherTypeList(sd::Db& db, const QString& type)
{
    QStringList out;
    const QString view = MasterView(type);
    if (view.isEmpty() || !companydb::ReportViewColumns(view).contains(QStringLiteral("VchType"), Qt::CaseInsensitive))
        return out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT VchType FROM %1 ORDER BY VchType").arg(view)))
        out << r.text(0);
    return out;
}

// Ticked entries are bound as they stand and compared with ProductType, so rewording one changes
// what the filter finds.
QStringList ItemClassList()
{
    return {QStringLiteral("STOCK ITEM"),       QStringLiteral("NON-STOCK ITEM"), QStringLiteral("LABOUR"),
            QStringLiteral("SERVICE"),          QStringLiteral("DESCRIPTION ONLY"), QStringLiteral("FINISHED GOODS"),
            QStringLiteral("RAW MATERIAL")};
}

QString DateColumns(const Definition& def)
{
    QStringList out;
    int n = 0;
    // The last row is normally the blank one and counts only when something has been entered in
    // it. Writing i + 1 < size avoids size - 1, which would wrap around for an empty grid.
    for (size_t i = 0; i + 1 < def.rows.size() || (i < def.rows.size() && !def.rows[i].empty()); ++i) {
        if (!def.rows[i].view)
            continue;
        // Counts viewed rows in grid order, the order in which BuildQuery selects them. Viewed
        // columns of Text, Date, Numeric, Date give "2,4" here and "3" in NumberColumns.
        ++n;
        if (def.rows[i].dataType == kDate)
            out << QString::number(n);
    }
    return out.join(u',');
}

QString NumberColumns(const Definition& def)
{
    QStringList out;
    int n = 0;
    // Must walk the rows just as DateColumns does, or the two lists would number the same result
    // column differently.
    for (size_t i = 0; i + 1 < def.rows.size() || (i < def.rows.size() && !def.rows[i].empty()); ++i) {
        if (!def.rows[i].view)
            continue;
        ++n;
        if (def.rows[i].dataType == kNumeric)
            out << QString::number(n);
    }
    return out.join(u',');
}

namespace {

// Tries the form BuildFilterRows writes, then the ISO form such as 2024-07-15. Text in neither
// form gives an invalid date, which whereOf reports as a refusal.
QDate filterDate(const QString& text)
{
    QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd-MMM-yyyy"));
    if (!d.isValid())
        d = QDate::fromString(text.trimmed(), Qt::ISODate);
    return d;
}

std::optional<Failure> whereOf(const Definition& def, const RunOptions& run, QString& where, QString& caption,
                               sd::Params& params)
{
    QString w;
    for (const FilterRow& f : run.filters) {
        // A filter left blank on both sides places no condition. A date filter with just one side
        // filled goes on and is refused below, as both ends are required.
        if (f.value1.trimmed().isEmpty() && f.value2.trimmed().isEmpty())
            continue;
        if (f.fieldRow < 0 || f.fieldRow >= static_cast<int>(def.rows.size()))
            continue;
        Failure why;
        const std::optional<QString> col = fieldSql(def, def.rows[f.fieldRow], why, f.fieldRow);
        if (!col)
            return why;
        if (f.dataType == kDate) {
            const QDate from = filterDate(f.value1), to = filterDate(f.value2);
            if (!from.isValid() || !to.isValid())
                return Failure{QStringLiteral("Please enter a valid date for the field '%1'.").arg(f.field)};
            // Each placeholder is added together with its parameter, in the same order; they are
            // matched by position, so the two must stay side by side. The range includes both end
            // dates.
            w += QStringLiteral(" and ") + *col + QStringLiteral(" between ? and ? ");
            params << from << to;
            caption += QStringLiteral("; From : ") + f.value1 + QStringLiteral(" - ") + f.value2;
        } else if (f.dataType == kText) {
            const QString value = f.value2.isEmpty() ? f.value1 : f.value2;
            w += QStringLiteral(" and ") + *col + QStringLiteral(" =? ");
            params << value;
            caption += QStringLiteral("; ") + f.field + QStringLiteral(" : ") + f.value2;
        } else {
            // The second value takes precedence and the first is used only when it is blank. The
            // text is parsed and bound as a number, so the column is not compared with a string.
            const QString value = f.value2.trimmed().isEmpty() ? f.value1 : f.value2;
            const std::optional<double> n = fig::parse(value);
            if (!n)
                return Failure{fig::notANumber(value, f.field)};
            w += QStringLiteral(" and ") + *col + QStringLiteral(" =?");
            params << *n;
            caption += QStringLiteral("; ") + f.field + QStringLiteral(" : ") + f.value2;
        }
    }
    // Ticking VchType entries A and B adds "VchType In (?,?)" and binds both. With nothing ticked
    // there is no condition, so all entries are shown rather than none.
    const auto list = [&](const QString& label, const QStringList& ticked) {
        if (ticked.isEmpty() || !WantsList(def, label))
            return;
        QStringList marks, tag;
        for (const QString& v : ticked) {
            marks << QStringLiteral("?");
            params << v;
            tag << u'\'' + v + u'\'';
        }
        w += QStringLiteral(" and ") + label + QStringLiteral(" In (") + marks.join(u',') + QStringLiteral(") ");
        caption += QStringLiteral("; ") + label + QStringLiteral(" : ") + tag.join(u',');
    };
    list(QStringLiteral("VchType"), run.voucherTypes);
    list(QStringLiteral("ProductType"), run.itemClasses);
    // Each piece starts with ";", so dropping one character removes the leading separator;
    // ShowQuery trims the space left behind.
    if (!caption.trimmed().isEmpty())
        caption = caption.mid(1);
    // Inactive items are left out only if the option was on view and not ticked; when the box is
    // not shown, no condition is added.
    if (trimmedType(def) == QLatin1String("Stock") && run.showDeactivatedShown && !def.showDeactivated)
        w += QStringLiteral(" and ActiveStatus = 1 ");
    where = w.trimmed();
    return std::nullopt;
}

}  // namespace

// Works on locals and fills out after the last check, so a refused run leaves the caller's
// previous query untouched.
std::optional<Failure> ShowQuery(const Definition& def, const RunOptions& run, DesignedQuery& out)
{
    QueryParts parts;
    if (auto f = BuildQuery(def, parts))
        return f;
    if (parts.select.isEmpty())
        return Failure{QStringLiteral("Select fields to proceed")};
    QString w, caption;
    sd::Params params;
    if (auto f = whereOf(def, run, w, caption, params))
        return f;
    const QString t = trimmedType(def);
    const QString join = IsTwoView(t, true) && parts.usesDetail ? QStringLiteral(" MasterTable.InvID=DetailTable.InvID ")
                                                                 : QString();
    QString where;
    // After trimming, w begins with "and", and mid(3) cuts that word off: "and MasterTable.Rate
    // =?" becomes " MasterTable.Rate =?". Every condition added in whereOf must therefore start
    // with " and ".
    if (!w.isEmpty() && !join.trimmed().isEmpty())
        where = join + QStringLiteral(" and ") + w.mid(3);
    else if (!join.trimmed().isEmpty())
        where = join;
    else if (!w.isEmpty())
        where = w.mid(3);
    if (!where.trimmed().isEmpty())
        where = QStringLiteral(" Where ") + where;
    // The display takes as many sub-total levels as it has rows for; one more ends the run.
    const auto levels = std::count_if(def.subTotals.begin(), def.subTotals.end(),
                                      [](const SubTotalPair& p) { return !p.groupBy.isEmpty() || !p.sum.isEmpty(); });
    if (levels > kMaxSubTotalLevels)
        return Failure{QStringLiteral("Subscript out of range")};
    out = DesignedQuery{};
    // The select and group by can be upper-cased whole because the headings inside the quotes
    // already are and the bare names do not depend on case. Filter values are not in the text, so
    // they keep their case.
    out.sql = parts.select.toUpper() + parts.from + where + u' ' + parts.groupBy.toUpper() + parts.orderBy;
    out.params = params;
    out.displayName = def.heading + QStringLiteral(" :- ") + caption.trimmed();
    // Skips blank pairs just as the count above does, so the levels passed on are the ones checked
    // against the limit.
    for (const SubTotalPair& p : def.subTotals)
        if (!p.groupBy.isEmpty() || !p.sum.isEmpty())
            out.levels.push_back({p.groupBy, p.sum});
    out.dateCols = DateColumns(def);
    out.numberCols = NumberColumns(def);
    if (t == QLatin1String("Sales") || t == QLatin1String("Purchase"))
        out.hiddenCols = QStringLiteral("InvID,VchtypeID");
    out.reportName = run.reportName;
    return std::nullopt;
}

// Takes the same clauses as ShowQuery but adds no condition beyond the join, so there are no
// parameters to bind and the sub-total limit does not apply.
std::optional<Failure> PreviewQuery(const Definition& def, const QString& reportName, DesignedQuery& out)
{
    QueryParts parts;
    if (auto f = BuildQuery(def, parts))
        return f;
    if (parts.select.isEmpty())
        return Failure{QStringLiteral("Select fields to proceed")};
    out = DesignedQuery{};
    // The join condition is required once the line view is in the from clause; a report on head
    // fields alone gets no where at all.
    out.sql = parts.select + parts.from +
              (parts.usesDetail ? QStringLiteral(" Where  MasterTable.InvID=DetailTable.InvID ") : QString()) +
              QStringLiteral("  ") + parts.groupBy + parts.orderBy;
    out.displayName = def.heading;
    out.dateCols = DateColumns(def);
    out.numberCols = NumberColumns(def);
    out.reportName = reportName;
    return std::nullopt;
}

// The first ItemName or ItemCode filter decides. If its value matches no item the result is 0, and
// later filters are not tried.
qint64 GetItemID(sd::Db& db, const Definition& def, const std::vector<FilterRow>& filters)
{
    Q_UNUSED(def);
    for (const FilterRow& f : filters) {
        const QString u = f.field.trimmed().toUpper();
        if (u != QLatin1String("ITEMNAME") && u != QLatin1String("ITEMCODE"))
            continue;
        // One value is tested against both code and name, so it does not matter which of the two
        // fields the filter is on.
        const QString v = (f.value2.isEmpty() ? f.value1 : f.value2).toUpper();
        const std::optional<sd::Row> r =
            db.first(QStringLiteral("SELECT ItemID FROM tblItemMaster WHERE ItemCode = ? OR ItemName = ?"), {v, v});
        return r ? r->id(QStringLiteral("ItemID")) : 0;
    }
    return 0;
}

QStringList ValueList(sd::Db& db, const Definition& def, const std::vector<FilterRow>& filters, const FilterRow& row)
{
    QStringList out{QString()};
    if (row.field.trimmed().isEmpty() || row.fieldRow < 0 || row.fieldRow >= static_cast<int>(def.rows.size()))
        return out;
    // Handled ahead of the view lookup because batches are read from tblStock for a single item,
    // so the list depends on the item filter on the same page. With no item found, the query runs
    // with item id 0.
    if (row.field.trimmed().compare(QLatin1String("Batch"), Qt::CaseInsensitive) == 0) {
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT BAtch FROM tblStock WHERE ItemID = ? ORDER BY BAtch"),
                                        {GetItemID(db, def, filters)}))
            out << r.text(0);
        return out;
    }
    const FieldRow& f = def.rows[row.fieldRow];
    // Column and view names cannot be bound and are written into the SQL below, so they must first
    // match the view's own column list. A computed field has no view and gets just the blank
    // entry.
    if (f.computed() || !companydb::ReportViewColumns(f.table).contains(f.field, Qt::CaseInsensitive))
        return out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(f.field, f.table)))
        out << r.text(0);
    return out;
}

}  // namespace reports::designer

/*
 * Reads customers and suppliers from tblLedger as a whole list, by the filled search boxes, as a
 * first match or by id. All but the first-match search share one SELECT whose WHERE clause is left
 * open, so callers append AND conditions, then the order and limit. Conditions and bound values
 * are built side by side, and values must be added in the order their question marks appear in the
 * statement. Nothing is kept between calls.
 */
#include "shell/pickers/PartyPickerEngine.h"

#include "core/Helpers.h"
#include "shell/pickers/PickerSql.h"

namespace pickers {

namespace {

// Ends inside the WHERE clause: what is appended must begin with a blank and AND, ORDER BY or
// LIMIT, and the group and ledger limits then hold for it too.
const QString kPartyColumns = QStringLiteral(
    "SELECT LID, LName, LAliasName, AccountGroupID, GroupName, Address, CreditDays, Phone, Fax, TargetAmt FROM tblLedger "
    "WHERE AccountGroupID IN (10, 11) AND LID NOT IN (45, 46, 47, 48)");

PartyRow partyFrom(const sd::Row& r, bool fullLoad)
{
    PartyRow p;
    p.lid = r.id("LID");
    p.groupId = r.integer("AccountGroupID");
    p.alias = r.text("LAliasName");
    p.name = r.text("LName");
    p.phone = r.text("Phone");
    if (fullLoad) {
        QString a = r.text("Address").left(200) + p.phone;
        a.remove(u'\r');
        a.remove(u'\n');
        p.address = a;
    } else {
        p.address = r.text("Address");
    }
    p.taxNo = r.text("Fax");
    p.creditDays = r.isNull("CreditDays") ? QString() : r.text("CreditDays");
    p.credit = r.isNull("TargetAmt") ? QStringLiteral("0") : mdlMain::NumberText(r.num("TargetAmt"));
    return p;
}

QVector<PartyRow> readParties(sd::Db& db, const QString& sql, const sd::Params& params, bool fullLoad)
{
    QVector<PartyRow> out;
    db.each(sql, params, [&](const sd::Row& r) {
        out.append(partyFrom(r, fullLoad));
        return true;
    });
    return out;
}

// The conditions of the filled boxes, bound.
QString conditions(const PartyFilter& f, sd::Params& params)
{
    QString where;
    QString code = f.code.trimmed();
    // Blanks go from the typed code and from the column alike, so "AB 12" finds an alias stored as
    // "A B12".
    code.remove(u' ');
    if (!code.isEmpty()) {
        where += QStringLiteral(" AND UPPER(REPLACE(%1, ' ', '')) LIKE UPPER(?)")
                     .arg(f.codeAsName ? QStringLiteral("LName") : QStringLiteral("LAliasName")) +
                 kEscape;
        params << LikeAnywhere(code);
    }
    const QList<QPair<QString, QString>> fields = {
        {"LName", f.name}, {"Address", f.address}, {"MobileNo", f.mobile}};
    for (const auto& fld : fields)
        if (!fld.second.isEmpty()) {
            where += QStringLiteral(" AND UPPER(%1) LIKE UPPER(?)").arg(fld.first) + kEscape;
            params << LikeAnywhere(fld.second);
        }
    return where;
}

}  // namespace

bool PartyFilter::isBlank() const
{
    return code.trimmed().isEmpty() && name.trimmed().isEmpty() && address.trimmed().isEmpty() && mobile.trimmed().isEmpty();
}

QVector<PartyRow> LoadParties(sd::Db& db, bool top10)
{
    return readParties(db, kPartyColumns + QStringLiteral(" ORDER BY GroupName, LAliasName") +
                               (top10 ? QStringLiteral(" LIMIT 10") : QString()),
                       {}, true);
}

QVector<PartyRow> FilterLedgers(sd::Db& db, const PartyFilter& f)
{
    if (f.isBlank())
        return {};
    sd::Params params;
    const QString where = conditions(f, params);
    // The limit's question mark comes last in the statement, so its value is added after those of
    // the conditions.
    params << f.limit;
    return readParties(db, kPartyColumns + where + QStringLiteral(" ORDER BY GroupName, LAliasName LIMIT ?"), params, false);
}

qint64 FindFirstParty(sd::Db& db, bool supplier, const PartyFilter& f)
{
    // The group is bound first since its question mark precedes the conditions.
    sd::Params params{supplier ? 11 : 10};
    const QString where = conditions(f, params);
    // With no box filled the answer is 0 rather than the first ledger of the group.
    if (where.isEmpty())
        return 0;
    const QVariant v = db.scalar(QStringLiteral("SELECT LID FROM tblLedger WHERE AccountGroupID = ? AND LID NOT IN (45, 46, 47, 48)") +
                                     where + QStringLiteral(" ORDER BY LAliasName LIMIT 1"),
                                 params);
    return v.isNull() ? 0 : v.toLongLong();
}

std::optional<PartyRow> ReadParty(sd::Db& db, qint64 lid)
{
    const auto rows = readParties(db, kPartyColumns + QStringLiteral(" AND LID = ?"), {lid}, false);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

}  // namespace pickers

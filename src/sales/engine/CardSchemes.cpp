/*
 * Loads, checks and stores loyalty card schemes in tblCustomerCard. A window would load a scheme
 * or start with an empty one, ask Refusal for a message, and call Save only when that is empty,
 * since Save does not repeat the checks. The id decides everything in Save: zero or less inserts,
 * a positive one updates. Each path also writes a user-log entry with the snapshots before and
 * after.
 */
#include "sales/engine/CardSchemes.h"

#include "core/AppState.h"
#include "core/Ids.h"
#include "core/db/Db.h"
#include "core/users/Permission.h"

namespace sales::cards {

// Returns nullopt when no row has this id, so a caller can tell a missing scheme from one whose
// values are zero.
std::optional<CardScheme> Load(sd::Db& db, qint64 id)
{
    const auto r = db.first(QStringLiteral("SELECT * FROM tblCustomerCard WHERE CustomerCardID = ?"), {id});
    if (!r)
        return std::nullopt;
    CardScheme s;
    s.CustomerCardID = id;
    s.Customercard = r->text(QStringLiteral("Customercard"));
    s.ValidFrom = r->date(QStringLiteral("ValidFrom"));
    s.ValidTo = r->date(QStringLiteral("ValidTo"));
    s.SalesValue = r->num(QStringLiteral("SalesValue"));
    s.PointforSV = r->num(QStringLiteral("PointforSV"));
    s.targetPoints = r->num(QStringLiteral("targetPoints"));
    return s;
}

// Checks in order and reports the first failure only. The name is trimmed for the test, so blanks
// alone are refused, but the scheme itself is not changed. Dates and points are not checked here.
QString Refusal(const CardScheme& s)
{
    if (s.Customercard.trimmed().isEmpty())
        return QStringLiteral("Please enter a valid name to save");
    // Points are earned per sales value: a value of 0 earns by no measure.
    if (s.SalesValue <= 0)
        return QStringLiteral("Please enter the Sales Value for which the points are given");
    return {};
}

void Save(sd::Db& db, CardScheme& s, const QString& caption, const QString& newSnapshot, const QString& oldSnapshot)
{
    sd::Transaction tx(db);
    // Decided before an id is assigned below, as the assignment would make a new scheme look like
    // an existing one.
    const bool isNew = s.CustomerCardID <= 0;
    if (isNew) {
        // The ids below 5 stay free for the schemes a company is created with.
        const qint64 next = mdlControlManager::GetNextID(db, QStringLiteral("tblCustomerCard"), QStringLiteral("CustomerCardID"));
        // The id is written back into the caller's scheme, so saving the same object again updates
        // the row. A next id of 1 or 2, as in an empty table, becomes 5.
        s.CustomerCardID = next <= 2 ? 5 : next;
        db.exec(QStringLiteral("INSERT INTO tblCustomerCard (CustomerCardID, Customercard, ValidFrom, ValidTo, SalesValue, "
                               "PointforSV, targetPoints) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {s.CustomerCardID, s.Customercard, s.ValidFrom, s.ValidTo, s.SalesValue, s.PointforSV, s.targetPoints});
        mdlMain::InsertUserLog(2, caption, QStringLiteral("frmCustomerpoints"), QString(),
                               s.Customercard + QStringLiteral(" details created on ") +
                                   AppState.gdtAppDate.toString(QStringLiteral("dd/MMM/yyyy")),
                               newSnapshot, oldSnapshot, QString::number(s.CustomerCardID));
    } else {
        db.exec(QStringLiteral("UPDATE tblCustomerCard SET Customercard = ?, ValidFrom = ?, ValidTo = ?, SalesValue = ?, "
                               "PointforSV = ?, targetPoints = ? WHERE CustomerCardID = ?"),
                {s.Customercard, s.ValidFrom, s.ValidTo, s.SalesValue, s.PointforSV, s.targetPoints, s.CustomerCardID});
        mdlMain::InsertUserLog(1, QStringLiteral(" Changed Customer Card detail of ") + s.Customercard,
                               QStringLiteral("frmCustomerpoints"), QString(), QString(), newSnapshot, oldSnapshot,
                               QString::number(s.CustomerCardID));
    }
    // Leaving by an exception before this point drops the transaction without a commit.
    tx.commit();
}

}  // namespace sales::cards

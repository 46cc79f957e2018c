/*
 * Keeps print schemes as rows of tblPrintScheme, found by voucher type and name, with the text cut
 * into three columns. writeScheme does the saving; storeScheme and copyScheme wrap it and turn
 * database errors into messages, while reserveName inserts a row without text. The row change and
 * its log entry come before one commit, and the callbacks to the scheme list run after it. Derived
 * classes supply the boxes and the built-in scheme. MstrSchemeName is the loaded scheme and
 * txtSave the typed name; a delete compares them to decide whether the window closes.
 */
#include "printing/PrintSchemeStore.h"

#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "printing/graphical/PrintObjectRecord.h"

namespace printing {

bool PrintSchemeStore::SplitSchemeText(const QString& text, QString& p1, QString& p2, QString& p3)
{
    // A text of 6000 characters gives pieces of 4999, 1001 and 0. One longer than 14997 still
    // fills all three with its beginning, so a caller must look at the result before using them.
    p1 = text.left(kSchemePiece);
    p2 = text.mid(kSchemePiece, kSchemePiece);
    p3 = text.mid(2 * kSchemePiece, kSchemePiece);
    // Written as empty texts, never as nulls: a null piece makes the stored scheme unreadable.
    for (QString* p : {&p1, &p2, &p3})
        if (p->isNull())
            *p = QStringLiteral("");
    return text.size() <= kLargestScheme;
}

QString PrintSchemeStore::label(const QString& name) const { return name + QStringLiteral(" (") + MVchType + u')'; }

// writeScheme, storeScheme, copyScheme and reserveName do not ask this themselves, so a derived
// class has to ask before calling them.
bool PrintSchemeStore::mayChangeSchemes() const
{
    if (format_.anyUser)
        return true;
    return mdlControlManager::CheckPermission(mdlRights::Edit, rightsKey.isEmpty() ? MVchType : rightsKey, false);
}

// An empty result does not tell a missing row from one that holds no text yet.
QString PrintSchemeStore::readScheme(const QString& name)
{
    const auto row = db_->first(QStringLiteral("SELECT CharWidthSerialNo, BlnShowSerialNo, BlnShowDescription, "
                                               "SettingsStr, SettingsStr1, SettingsStr2 FROM tblPrintScheme "
                                               "WHERE VchType = ? AND SchemeName = ?"),
                                {MVchType, name});
    if (!row)
        return QString();
    // The struct holds references, so assigning through it changes the window's boxes although b
    // is const. A null column leaves its box as it was, and the boxes are set even when the row
    // turns out to hold no text.
    const SchemeColumnBoxes b = columnBoxes();
    if (!row->isNull(QStringLiteral("CharWidthSerialNo")))
        b.charWidth = plainNumber(row->num(QStringLiteral("CharWidthSerialNo")));
    if (!row->isNull(QStringLiteral("BlnShowSerialNo")))
        b.showSerial = row->integer(QStringLiteral("BlnShowSerialNo")) == 1;
    if (!row->isNull(QStringLiteral("BlnShowDescription")))
        b.showDescription = row->integer(QStringLiteral("BlnShowDescription")) == 1;
    // A row whose pieces are not all written holds no scheme yet (a seeded one until it is first saved).
    if (row->isNull(QStringLiteral("SettingsStr")) || row->isNull(QStringLiteral("SettingsStr1")) ||
        row->isNull(QStringLiteral("SettingsStr2")))
        return QString();
    // Joined in the order in which SplitSchemeText cut them, with nothing between.
    return row->text(QStringLiteral("SettingsStr")) + row->text(QStringLiteral("SettingsStr1")) +
           row->text(QStringLiteral("SettingsStr2"));
}

bool PrintSchemeStore::writeScheme(const QString& name, const QString& text, const QString& verb)
{
    QString p1, p2, p3;
    if (!SplitSchemeText(text, p1, p2, p3)) {
        // Stored cut, the settings at the text's end would be lost: nothing is written.
        sd::MsgBox(QStringLiteral("The print settings data is too large to accomadate"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
    const SchemeColumnBoxes c = columnBoxes();
    // The cast drops a fraction, so a width of 6.7 is stored as 6.
    const int serial = c.showSerial ? 1 : 0, desc = c.showDescription ? 1 : 0, width = int(numberIn(c.charWidth));
    sd::Db& db = *db_;
    sd::Transaction tx(db);
    // The UPDATE goes first and leaves BlnDefault and BlnDoS of an existing row alone. Only when
    // no row matched is one inserted, with BlnDefault 0 so that the delete's condition can match
    // it later. The two statements bind their values in different orders.
    const int changed = db.exec(QStringLiteral("UPDATE tblPrintScheme SET CharWidthSerialNo = ?, BlnShowSerialNo = ?, "
                                               "BlnShowDescription = ?, SettingsStr = ?, SettingsStr1 = ?, "
                                               "SettingsStr2 = ? WHERE VchType = ? AND SchemeName = ?"),
                                {width, serial, desc, p1, p2, p3, MVchType, name});
    if (changed == 0)
        db.exec(QStringLiteral("INSERT INTO tblPrintScheme (SchemeName, BlnDoS, BlnDefault, VchType, SettingsStr, "
                               "SettingsStr1, SettingsStr2, BlnShowSerialNo, BlnShowDescription, CharWidthSerialNo) "
                               "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
                {name, format_.textMode ? 1 : 0, MVchType, p1, p2, p3, serial, desc, width});
    mdlMain::InsertUserLog(1, format_.noun + u' ' + verb, format_.form, QString(), label(name), QString(), QString(),
                           QStringLiteral("0"));
    // An exception thrown above skips this commit, so the row is not committed without its log
    // entry.
    tx.commit();
    return true;
}

bool PrintSchemeStore::storeScheme(const QString& name, const QString& text, const QString& verb)
{
    try {
        // False means that the user has seen a message already, from the handler below or from
        // writeScheme for a text too long.
        return writeScheme(name, text, verb);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
}

namespace {
void tellNameNotWritten(const sd::DbError& e)
{
    if (e.isUniqueViolation())
        sd::MsgBox(QStringLiteral(" An Invoice Scheme with the same Name already exists. Please choose a different "
                                  "one to continue."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    else
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
}
}  // namespace

bool PrintSchemeStore::copyScheme(const QString& name, const QString& text, const QString& verb)
{
    try {
        if (!writeScheme(name, text, verb))
            return false;
    } catch (const sd::DbError& e) {
        tellNameNotWritten(e);
        return false;
    }
    // Later saves go to the copy the user made, not back over the scheme it came from.
    MstrSchemeName = name;
    // Runs after writeScheme has committed, so the list gains only names that were stored.
    if (schemeAdded)
        schemeAdded(name);
    return true;
}

bool PrintSchemeStore::reserveName(const QString& name, const QString& verb)
{
    try {
        sd::Db& db = *db_;
        sd::Transaction tx(db);
        // Unlike writeScheme this tries no UPDATE first, so a row already there is not
        // overwritten; a unique violation is told as a name in use. MstrSchemeName stays as it is,
        // because the window does not move to the reserved name.
        db.exec(QStringLiteral("INSERT INTO tblPrintScheme (SchemeName, BlnDoS, BlnDefault, VchType) VALUES (?, ?, 0, ?)"),
                {name, format_.textMode ? 1 : 0, MVchType});
        mdlMain::InsertUserLog(2, format_.noun + u' ' + verb, format_.form, QString(), label(name), QString(), QString(),
                               QStringLiteral("0"));
        tx.commit();
    } catch (const sd::DbError& e) {
        tellNameNotWritten(e);
        return false;
    }
    if (schemeAdded)
        schemeAdded(name);
    return true;
}

AfterAction PrintSchemeStore::cmdSchemeDelete_Click()
{
    const auto enterAnswers = format_.deleteAsksNoFirst ? std::optional(sd::MsgResult::No) : std::nullopt;
    if (sd::MsgBox(QStringLiteral("Are you sure to Delete this Print Scheme"), sd::MsgButtons::YesNo,
                   sd::MsgIcon::Question, QString(), enterAnswers) != sd::MsgResult::Yes)
        return AfterAction::None;
    // Must come before the name is taken below, so that the DELETE, the log and the callback all
    // get the loaded scheme's name.
    if (format_.blankNameIsLoaded && txtSave.trimmed().isEmpty())
        txtSave = MstrSchemeName;
    if (!mayChangeSchemes())
        return AfterAction::None;
    // A copy, so that a schemeRemoved that changes the box cannot affect the comparison after it.
    const QString name = txtSave;
    try {
        sd::Db& db = *db_;
        int gone = 0;
        {
            // The inner block ends the transaction before the lookup and the messages, so none
            // stays open while the user reads.
            sd::Transaction tx(db);
            gone = db.exec(QStringLiteral("DELETE FROM tblPrintScheme WHERE BlnDefault = 0 AND VchType = ? AND "
                                          "SchemeName = ?"),
                           {MVchType, name});
            if (gone > 0)
                mdlMain::InsertUserLog(4, format_.noun + QStringLiteral(" deleted"), format_.form, label(name),
                                       QString(), QString(), QString(), QStringLiteral("0"));
            tx.commit();
        }
        // The DELETE passes over built-in rows, so a count of 0 has two possible reasons; the
        // lookup without the BlnDefault condition tells them apart.
        if (gone == 0) {
            // A built-in scheme or a name without a row stays where it is, and the user is told.
            const bool builtIn = db.first(QStringLiteral("SELECT SchemeName FROM tblPrintScheme WHERE VchType = ? AND "
                                                         "SchemeName = ?"),
                                          {MVchType, name})
                                     .has_value();
            sd::MsgBox(builtIn ? QStringLiteral("A built-in print scheme cannot be deleted.")
                               : QStringLiteral("There is no print scheme of this name to delete."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return AfterAction::None;
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return AfterAction::None;
    }
    if (schemeRemoved)
        schemeRemoved(name);
    // With the loaded scheme gone the window has no stored row behind it and is told to close.
    // After any other delete it stays, and only the name box is emptied.
    if (name == MstrSchemeName)
        return AfterAction::CloseWindow;
    txtSave.clear();
    return AfterAction::None;
}

bool PrintSchemeStore::cmdRestore_Click(bool byUser)
{
    // With byUser false the right, the password and the log are skipped, but the question below is
    // still asked.
    if (byUser) {
        if (!mayChangeSchemes())
            return false;
        // Without a passwordPrompt the restore is refused just as for a wrong password.
        if (!passwordPrompt || !passwordPrompt()) {
            sd::MsgBox(QStringLiteral("Incorrect password"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return false;
        }
    }
    if (sd::MsgBox(QStringLiteral("This will clear all current schemes and default scheme will be loaded"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return false;
    if (!restoreBuiltIn())
        return false;
    // Reached only once restoreBuiltIn has succeeded, so a refused or failed restore leaves no log
    // entry.
    if (byUser)
        mdlMain::LogUserAction(1, format_.noun + QStringLiteral(" restored"), format_.form, QString(),
                               label(MstrSchemeName));
    return true;
}

}  // namespace printing

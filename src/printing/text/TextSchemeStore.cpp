// The text template store: a template and its printer settings in a tblPrintScheme row
// (BlnDoS 1), loaded into the design and settings, saved, copied, deleted, restored to its
// built-in text, exported and imported. Every change needs the edit right of the template's
// voucher type and is logged.
#include "printing/text/PrintDesigner.h"

#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "printing/graphical/PrintObjectRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;
using sd::MsgResult;

namespace {
constexpr QChar kTagEnd(0x00DC);     // "Ü" after each tag entry
constexpr QChar kPartSep(0x00A2);    // "¢" between tags, template and settings
constexpr QChar kItemSep(0x0192);    // "ƒ" between settings items
constexpr QChar kShownBlank(0x00BA); // "º": a blank while spaces are shown
constexpr QChar kTagField(0x00A3);   // "£" between the fields of a tag
const QString kForm = QStringLiteral("frmPrintDesigner");
const char* const kNoFormats = "Failed to get Print formats";

QString tick(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

const QStringList& TextFontList()
{
    static const QStringList l = {QStringLiteral("DRAFT"), QStringLiteral("SANS SERIEF"), QStringLiteral("ROMAN"),
                                  QStringLiteral("<DEFAULT>")};
    return l;
}

const QStringList& TextFontSizeList()
{
    static const QStringList l = {QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")};
    return l;
}

const QStringList& PrinterTypeList()
{
    static const QStringList l = {QStringLiteral("Dot Matrix"), QStringLiteral("Thermal Printer")};
    return l;
}

bool PrintDesigner::mayChangeSchemes() const
{
    return mdlControlManager::CheckPermission(mdlRights::Edit, rightsKey.isEmpty() ? MVchType : rightsKey, false);
}

bool PrintDesigner::loadPrintTemplate(const QString& SchemeName, qint64, bool, const QString& REstorefilename,
                                      const QString& VchType)
{
    MVchType = VchType;
    MstrSchemeName = SchemeName;
    QString text;
    if (db_) {
        try {
            if (auto row = db_->first(QStringLiteral("SELECT CharWidthSerialNo, BlnShowSerialNo, BlnShowDescription, "
                                                     "SettingsStr, SettingsStr1, SettingsStr2 FROM tblPrintScheme "
                                                     "WHERE VchType = ? AND SchemeName = ?"),
                                      {MVchType, SchemeName})) {
                // A seeded row holds no text until the template is first saved.
                if (!row->isNull(QStringLiteral("SettingsStr")) && !row->isNull(QStringLiteral("SettingsStr1")) &&
                    !row->isNull(QStringLiteral("SettingsStr2")))
                    text = row->text(QStringLiteral("SettingsStr")) + row->text(QStringLiteral("SettingsStr1")) +
                           row->text(QStringLiteral("SettingsStr2"));
                if (!row->isNull(QStringLiteral("CharWidthSerialNo")))
                    settings.txtDescCharWidth = plainNumber(row->num(QStringLiteral("CharWidthSerialNo")));
                if (!row->isNull(QStringLiteral("BlnShowSerialNo")))
                    settings.chkShowSLNoOnBottom = row->integer(QStringLiteral("BlnShowSerialNo")) == 1;
                if (!row->isNull(QStringLiteral("BlnShowDescription")))
                    settings.chkShowDescription = row->integer(QStringLiteral("BlnShowDescription")) == 1;
            }
        } catch (const sd::DbError& e) {
            MsgBox(e.message(), MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
    }
    if (!REstorefilename.trimmed().isEmpty())
        text = mdlSalesPrint::ReadWriteTextFile(REstorefilename, true);
    if (text.trimmed().isEmpty())
        text = FillTemplateStrValue(MVchType, SchemeName);
    const QStringList parts = text.split(kPartSep);
    if (parts.size() < 2) {
        MsgBox(QString::fromLatin1(kNoFormats), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    txtDesign = parts[1];
    applySettings(parts.size() > 2 ? parts[2] : QString());
    return true;
}

void PrintDesigner::applySettings(const QString& section)
{
    TextSettings& s = settings;
    for (const QString& item : section.split(kItemSep)) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0)
            continue;
        // Keyed by the whole text before "=": a printer named "Left Desk" is a printer.
        const QString key = item.left(eq);
        const QString v = item.mid(eq + 1);
        if (key == QLatin1String("CharWidth")) s.txtWidth = v;
        else if (key == QLatin1String("Condensed")) { if (numberIn(v) == 1) s.optCondensed = true; }
        else if (key == QLatin1String("Left")) s.txtLeft = v;
        else if (key == QLatin1String("ItemLines")) s.txtNoOfLines = v;
        else if (key == QLatin1String("ForwardFeed")) s.txtPaperFeeder = v;
        else if (key == QLatin1String("ReverseFeed")) s.txtReverseFeed = v;
        else if (key == QLatin1String("PrinterType")) {
            const int at = qRound(numberIn(v));
            s.cboPrinterType = at >= 0 && at < PrinterTypeList().size() ? at : -1;
        }
        else if (key == QLatin1String("Printer")) s.cboPrinters = v;
        else if (key == QLatin1String("FontName")) s.cboFont = v;
        else if (key == QLatin1String("FontSize")) s.cboFontSize = v;
        else if (key == QLatin1String("FooterLines")) s.txtfooterLines = v;
        else if (key == QLatin1String("Copy")) s.txtPrintCopies = numberIn(v) < 1 ? QStringLiteral("1") : v;
    }
}

void PrintDesigner::SaveInTreTag()
{
    const int at = trvPrint.selected;
    if (!trvPrint.valid(at))
        return;
    TreeNode& n = trvPrint.node(at);
    const QString rest = kTagField + settings.cboFont + kTagField + plainNumber(numberIn(settings.cboFontSize)) +
                         kTagField + tick(n.checked);
    n.tag = n.key + rest;
    if (n.key == QLatin1String("ItemDetails") || isItemDetails(at)) {
        const int item = trvPrint.indexOf(QStringLiteral("ItemDetails"));
        if (item)
            trvPrint.node(item).tag = QStringLiteral("ItemDetails") + rest;
    }
}

QString PrintDesigner::ComposeTextSchemeText() const
{
    QString t;
    for (int i = 1; i <= trvPrint.count(); ++i)
        t += trvPrint.node(i).tag + kTagEnd;
    QString design = txtDesign;
    design.replace(kShownBlank, u' ');
    t += kPartSep + design + kPartSep;
    const TextSettings& s = settings;
    const QStringList items = {
        QStringLiteral("CharWidth=") + plainNumber(numberIn(s.txtWidth)),
        QStringLiteral("Condensed=") + tick(s.optCondensed),
        QStringLiteral("Left=") + plainNumber(numberIn(s.txtLeft)),
        QStringLiteral("ItemLines=") + plainNumber(numberIn(s.txtNoOfLines)),
        QStringLiteral("ForwardFeed=") + plainNumber(numberIn(s.txtPaperFeeder)),
        QStringLiteral("ReverseFeed=") + plainNumber(numberIn(s.txtReverseFeed)),
        QStringLiteral("Printer=") + s.cboPrinters,
        QStringLiteral("FontName=") + s.cboFont,
        QStringLiteral("FontSize=") + s.cboFontSize,
        QStringLiteral("FooterLines=") + s.txtfooterLines,
        QStringLiteral("PrinterType=") + QString::number(s.cboPrinterType),
        QStringLiteral("Copy=") + plainNumber(numberIn(s.txtPrintCopies))};
    return t + items.join(kItemSep);
}

bool PrintDesigner::writeScheme(const QString& name, const QString& text, const QString& action)
{
    QString p1, p2, p3;
    if (!WindowsPrint::SplitSchemeText(text, p1, p2, p3)) {
        // Stored cut, the settings at the text's end would be lost: nothing is written.
        MsgBox(QStringLiteral("The print settings data is too large to accomadate"), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    const int serial = settings.chkShowSLNoOnBottom ? 1 : 0, desc = settings.chkShowDescription ? 1 : 0;
    const int width = int(numberIn(settings.txtDescCharWidth));
    sd::Db& db = *db_;
    sd::Transaction tx(db);
    const int changed = db.exec(QStringLiteral("UPDATE tblPrintScheme SET CharWidthSerialNo = ?, BlnShowSerialNo = ?, "
                                               "BlnShowDescription = ?, SettingsStr = ?, SettingsStr1 = ?, "
                                               "SettingsStr2 = ? WHERE VchType = ? AND SchemeName = ?"),
                                {width, serial, desc, p1, p2, p3, MVchType, name});
    if (changed == 0)
        db.exec(QStringLiteral("INSERT INTO tblPrintScheme (SchemeName, BlnDoS, BlnDefault, VchType, SettingsStr, "
                               "SettingsStr1, SettingsStr2, BlnShowSerialNo, BlnShowDescription, CharWidthSerialNo) "
                               "VALUES (?, 1, 0, ?, ?, ?, ?, ?, ?, ?)"),
                {name, MVchType, p1, p2, p3, serial, desc, width});
    mdlMain::InsertUserLog(1, action, kForm, QString(), name + QStringLiteral(" (") + MVchType + u')', QString(),
                           QString(), QStringLiteral("0"));
    tx.commit();
    return true;
}

QString PrintDesigner::SaveTextSchemeText(const QString& Path)
{
    if (numberIn(settings.txtPrintCopies) == 0)
        settings.txtPrintCopies = QStringLiteral("1");
    if (settings.cboPrinterType < 0)
        settings.cboPrinterType = 0;
    const QString text = ComposeTextSchemeText();
    try {
        if (!writeScheme(MstrSchemeName, text, QStringLiteral("Text print template saved")))
            return QString();
    } catch (const sd::DbError& e) {
        MsgBox(e.message(), MsgButtons::Ok, MsgIcon::Exclamation);
        return QString();
    }
    if (!Path.isEmpty()) {
        // Each separator is one byte of the Windows code page, as other installations read it.
        bool ok = true;
        const QByteArray bytes = sd::textfile::encode(text, &ok);
        QFile f(Path);
        if (!ok || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            MsgBox(QStringLiteral("Action Aborted"), MsgButtons::Ok, MsgIcon::Exclamation);
            return QString();
        }
    }
    return text;
}

bool PrintDesigner::cmdSave_Click()
{
    if (!mayChangeSchemes())
        return false;
    return !SaveTextSchemeText().isEmpty();
}

bool PrintDesigner::cmdSaveScheme_Click()
{
    const QString name = txtSave.trimmed();
    if (name.isEmpty() || !mayChangeSchemes())
        return false;
    // A failed save of the loaded template leaves nothing to copy.
    const QString text = SaveTextSchemeText();
    if (text.isEmpty())
        return false;
    try {
        if (!writeScheme(name, text, QStringLiteral("Text print template saved as")))
            return false;
    } catch (const sd::DbError& e) {
        if (e.isUniqueViolation())
            MsgBox(QStringLiteral(" An Invoice Scheme with the same Name already exists. Please choose a different one "
                                  "to continue."),
                   MsgButtons::Ok, MsgIcon::Exclamation);
        else
            MsgBox(e.message(), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // Later saves go to the copy the user made, not back over the template it came from.
    MstrSchemeName = name;
    if (schemeAdded)
        schemeAdded(name);
    return true;
}

AfterAction PrintDesigner::cmdSchemeDelete_Click()
{
    if (MsgBox(QStringLiteral("Are you sure to Delete this Print Scheme"), MsgButtons::YesNo, MsgIcon::Question,
               QString(), MsgResult::No) != MsgResult::Yes)
        return AfterAction::None;
    if (txtSave.trimmed().isEmpty())
        txtSave = MstrSchemeName;
    if (!mayChangeSchemes())
        return AfterAction::None;
    const QString name = txtSave;
    try {
        sd::Db& db = *db_;
        int gone = 0;
        {
            sd::Transaction tx(db);
            gone = db.exec(QStringLiteral("DELETE FROM tblPrintScheme WHERE BlnDefault = 0 AND VchType = ? AND "
                                          "SchemeName = ?"),
                           {MVchType, name});
            if (gone > 0)
                mdlMain::InsertUserLog(4, QStringLiteral("Text print template deleted"), kForm,
                                       name + QStringLiteral(" (") + MVchType + u')', QString(), QString(), QString(),
                                       QStringLiteral("0"));
            tx.commit();
        }
        if (gone == 0) {
            // A built-in template or a name without a row stays where it is, and the user is told.
            const bool builtIn = db.first(QStringLiteral("SELECT SchemeName FROM tblPrintScheme WHERE VchType = ? AND "
                                                         "SchemeName = ?"),
                                          {MVchType, name})
                                     .has_value();
            MsgBox(builtIn ? QStringLiteral("A built-in print scheme cannot be deleted.")
                           : QStringLiteral("There is no print scheme of this name to delete."),
                   MsgButtons::Ok, MsgIcon::Exclamation);
            return AfterAction::None;
        }
    } catch (const sd::DbError& e) {
        MsgBox(e.message(), MsgButtons::Ok, MsgIcon::Exclamation);
        return AfterAction::None;
    }
    if (schemeRemoved)
        schemeRemoved(name);
    if (name == MstrSchemeName)
        return AfterAction::CloseWindow;
    txtSave.clear();
    return AfterAction::None;
}

bool PrintDesigner::cmdRestore_Click(bool byUser)
{
    if (byUser) {
        if (!mayChangeSchemes())
            return false;
        if (!passwordPrompt || !passwordPrompt()) {
            MsgBox(QStringLiteral("Incorrect password"), MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
    }
    if (MsgBox(QStringLiteral("This will clear all current schemes and default scheme will be loaded"), MsgButtons::YesNo,
               MsgIcon::Question) != MsgResult::Yes)
        return false;
    const QStringList parts = FillTemplateStrValue(MVchType, MstrSchemeName).split(kPartSep);
    if (parts.size() < 2) {
        MsgBox(QString::fromLatin1(kNoFormats), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    txtDesign = parts[1];
    applySettings(parts.size() > 2 ? parts[2] : QString());
    if (settings.cboPrinterType < 0)
        settings.cboPrinterType = 0;
    if (byUser)
        mdlMain::LogUserAction(1, QStringLiteral("Text print template restored"), kForm, QString(),
                               MstrSchemeName + QStringLiteral(" (") + MVchType + u')');
    return true;
}

bool PrintDesigner::cmdExport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseSaveFile(QDir(folder).filePath(QStringLiteral("NewTemplate.txt")),
                                         QStringLiteral("Print Settings Files (*.txt);;All files (*)"));
    if (!file) {
        MsgBox(QStringLiteral("Action Aborted"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!mayChangeSchemes())
        return false;
    if (SaveTextSchemeText(*file).isEmpty())
        return false;
    mdlMain::LogUserAction(5, QStringLiteral("Text print template exported"), kForm, QString(), *file);
    return true;
}

bool PrintDesigner::cmdImport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseOpenFile(folder, QStringLiteral("Print Settings Files (*.txt);;All files (*)"));
    if (!file) {
        MsgBox(QStringLiteral("Action Aborted"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // An unreadable or foreign file would put the built-in template in place of the user's.
    const QString text = mdlSalesPrint::ReadWriteTextFile(*file, true);
    if (!text.contains(kPartSep)) {
        MsgBox(QStringLiteral("Action Aborted: ") + QFileInfo(*file).fileName() +
                   QStringLiteral(" could not be read or holds no text print template."),
               MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!mayChangeSchemes())
        return false;
    if (!loadPrintTemplate(MstrSchemeName, 0, false, *file, MVchType))
        return false;
    mdlMain::LogUserAction(1, QStringLiteral("Text print template imported"), kForm, QString(), *file);
    return true;
}

}  // namespace printing

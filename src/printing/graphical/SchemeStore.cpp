// The graphical scheme store: a scheme's text in its table row, loaded into the object tree
// and the settings, saved, copied, deleted, restored to its built-in layout, exported and
// imported. Every change needs the edit right of the scheme's voucher type and is logged.
#include "printing/graphical/WindowsPrint.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;
using sd::MsgResult;

namespace {
constexpr int kPiece = 4999;
constexpr int kLargest = 3 * kPiece;
const char* const kTooLarge = "The print settings data is too large to accomadate";
const QString kForm = QStringLiteral("frmWindowsPrint");

bool isBox(const QString& key)
{
    bool ok = false;
    const int n = key.startsWith(QLatin1String("Box")) ? key.mid(3).toInt(&ok) : 0;
    return ok && n >= 1 && n <= 10;
}

QString tick(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

bool WindowsPrint::SplitSchemeText(const QString& text, QString& p1, QString& p2, QString& p3)
{
    p1 = text.left(kPiece);
    p2 = text.mid(kPiece, kPiece);
    p3 = text.mid(2 * kPiece, kPiece);
    // Written as empty texts, never as nulls: a null piece makes the stored scheme unreadable.
    for (QString* p : {&p1, &p2, &p3})
        if (p->isNull())
            *p = QStringLiteral("");
    return text.size() <= kLargest;
}

bool WindowsPrint::mayChangeSchemes(bool silent) const
{
    const QString key = rightsKey.isEmpty() ? MVchType : rightsKey;
    return mdlControlManager::CheckPermission(mdlRights::Edit, key, silent);
}

void WindowsPrint::loadPrintTemplate(const QString& SchemeName, const QString& VchType, bool BlnRestore,
                                     const QString& ExternalFileName)
{
    MVchType = VchType;
    MstrSchemeName = SchemeName;
    for (int i = 1; i <= trvPrint.count(); ++i) {
        trvPrint.node(i).tag.clear();
        trvPrint.node(i).checked = false;
    }
    QString text;
    if (BlnRestore) {
        text = FillTemplateStrValue(MVchType, MstrSchemeName);
    } else if (db_) {
        try {
            if (auto row = db_->first(QStringLiteral("SELECT SettingsStr, SettingsStr1, SettingsStr2, BlnShowDescription, "
                                                     "BlnShowSerialNo, CharWidthSerialNo FROM tblPrintScheme "
                                                     "WHERE VchType = ? AND SchemeName = ?"),
                                      {MVchType, SchemeName})) {
                // A row whose pieces are not all written holds no scheme yet.
                if (!row->isNull(QStringLiteral("SettingsStr")) && !row->isNull(QStringLiteral("SettingsStr1")) &&
                    !row->isNull(QStringLiteral("SettingsStr2")))
                    text = row->text(QStringLiteral("SettingsStr")) + row->text(QStringLiteral("SettingsStr1")) +
                           row->text(QStringLiteral("SettingsStr2"));
                if (!row->isNull(QStringLiteral("BlnShowDescription")))
                    settings.chkShowDescription = row->integer(QStringLiteral("BlnShowDescription")) == 1;
                if (!row->isNull(QStringLiteral("BlnShowSerialNo")))
                    settings.chkShowSLNoOnBottom = row->integer(QStringLiteral("BlnShowSerialNo")) == 1;
                if (!row->isNull(QStringLiteral("CharWidthSerialNo")))
                    settings.txtDescCharWidth = plainNumber(row->num(QStringLiteral("CharWidthSerialNo")));
            }
        } catch (const sd::DbError&) {
            // A failed read loads nothing; the scheme counts as missing.
        }
    }
    const auto& app = AppState;
    text.replace(QLatin1String("<SAMPLE FORMAT>"), app.gstrCompanyName);
    text.replace(QLatin1String("<SampleAddress>"), app.gstrCompanyAddress);
    text.replace(QLatin1String("<KVAT>"), app.gstrCompanyState);
    text.replace(QLatin1String("<State>"), app.gstrCompanyState);
    text.replace(QLatin1String("<VCHTYPE>"), MVchType);
    MblnSchemeMissing = text.trimmed().isEmpty();
    if (!ExternalFileName.isEmpty() && QFileInfo::exists(ExternalFileName)) {
        QFile f(ExternalFileName);
        if (f.open(QIODevice::ReadOnly)) {
            text = sd::textfile::decode(f.readAll());
        }
    }
    const qsizetype sep = text.indexOf(kSectionSep);
    const QString objects = sep >= 0 ? text.left(sep) : text;
    const QString section = sep >= 0 ? text.mid(sep + 1) : QString();
    for (const QString& entry : objects.split(kObjectSep)) {
        if (!entry.contains(kFieldSep))
            continue;
        const PrintObjectRecord r(entry);
        const QString key = r.text(fKey).trimmed();
        if (key.isEmpty())
            continue;
        const int node = trvPrint.indexOf(r.text(fKey));
        if (!node)
            continue;
        trvPrint.node(node).tag = entry;
        trvPrint.node(node).checked = r.num(fVisible) != 0;
    }
    applySettings(section);
    const int slNo = trvPrint.indexOf(QStringLiteral("SlNo"));
    if (slNo)
        trvPrint.selected = slNo;
    FillResizeGrid();
}

void WindowsPrint::applySettings(const QString& section)
{
    QStringList items = section.split(kSettingSep);
    items.removeLast();  // what follows the last separator is no finished item
    PrintSettings& s = settings;
    for (const QString& item : items) {
        const QStringList kv = item.split(u'=');
        const QString key = kv.value(0), v = kv.value(1);
        const double n = numberIn(v);
        if (key == QLatin1String("LINETHICKNESS")) s.txtLineThickNess = v;
        else if (key == QLatin1String("BLNDescription")) s.chkShowDescription = n == 1;
        else if (key == QLatin1String("BLNSLNOUNDER")) s.chkShowSLNoOnBottom = n == 1;
        else if (key == QLatin1String("WINPRINTPAPERLEFTMARGIN")) s.txtLeftMargin = v;
        else if (key == QLatin1String("WINPRINTLOGOPATH")) s.txtLogoPath = v;
        else if (key == QLatin1String("WINPRINTLOGOPATH2")) s.txtLogoPath2 = v;
        else if (key == QLatin1String("height")) s.txtPaperHeight = v;
        else if (key == QLatin1String("WIDTH")) s.txtPaperWidth = v;
        else if (key == QLatin1String("NoOfItems")) s.txtNoOfLines = v;
        else if (key == QLatin1String("WINPRINTBLNLANDSCAPE")) s.chkLandScape = n == 1;
        else if (key == QLatin1String("ITEMHEIGHT")) s.txtItemHeight = v;
        else if (key == QLatin1String("ITEMTOP")) s.txtItemTop = v;
        else if (key == QLatin1String("BLNPRINTSELECTION")) s.chkSelectPrinter = n != 0;
        else if (key == QLatin1String("BLNHIDEBORDER")) s.chkHideBorder = n != 0;
        else if (key == QLatin1String("BLNVARIABLE")) s.chkVariable = n == 1;
        else if (key == QLatin1String("BLNPAPERTEAR")) s.chkPaperTear = n == 1;
        else if (key == QLatin1String("COPY")) s.txtPrintCopies = QString::number(qRound(n));
        else if (key == QLatin1String("SYMBOLOGY")) {
            const int at = qRound(n);
            s.cboSymbology = at >= 0 && at < SymbologyList().size() ? at : -1;
        }
        else if (key == QLatin1String("ITEMHEADHEIGHT")) s.txtItemHeadHeight = v;
        else if (key == QLatin1String("LINESBETWEENITEMS")) s.chklinesbetweenItems = n == 1;
        else if (key == QLatin1String("SHOWLANGUAGEUNDERITEMNAME")) s.chkLanguageUNderItem = n == 1;
        else if (key == QLatin1String("PRINTER")) s.cboPrinters = v;
    }
}

QString WindowsPrint::ComposeSchemeText() const
{
    QString t;
    for (int i = 1; i <= trvPrint.count(); ++i)
        t += trvPrint.node(i).tag + kObjectSep;
    t += kSectionSep;
    const PrintSettings& s = settings;
    const QList<QPair<const char*, QString>> items = {
        {"LINETHICKNESS", plainNumber(numberIn(s.txtLineThickNess))},
        {"BLNDescription", tick(s.chkShowDescription)},
        {"BLNSLNOUNDER", tick(s.chkShowSLNoOnBottom)},
        {"WINPRINTPAPERLEFTMARGIN", plainNumber(numberIn(s.txtLeftMargin))},
        {"WINPRINTLOGOPATH", s.txtLogoPath},
        {"WINPRINTLOGOPATH2", s.txtLogoPath2},
        {"height", plainNumber(numberIn(s.txtPaperHeight))},
        {"WIDTH", plainNumber(numberIn(s.txtPaperWidth))},
        {"NoOfItems", plainNumber(numberIn(s.txtNoOfLines))},
        {"WINPRINTBLNLANDSCAPE", tick(s.chkLandScape)},
        {"ITEMHEIGHT", s.txtItemHeight},
        {"ITEMTOP", plainNumber(numberIn(s.txtItemTop))},
        {"BLNPRINTSELECTION", tick(s.chkSelectPrinter)},
        {"BLNHIDEBORDER", tick(s.chkHideBorder)},
        {"BLNVARIABLE", tick(s.chkVariable)},
        {"BLNPAPERTEAR", tick(s.chkPaperTear)},
        {"COPY", plainNumber(numberIn(s.txtPrintCopies))},
        {"SYMBOLOGY", QString::number(s.cboSymbology)},
        {"ITEMHEADHEIGHT", s.txtItemHeadHeight},
        {"LINESBETWEENITEMS", tick(s.chklinesbetweenItems)},
        {"SHOWLANGUAGEUNDERITEMNAME", tick(s.chkLanguageUNderItem)},
        {"PRINTER", s.cboPrinters}};
    for (const auto& [k, v] : items)
        t += QString::fromLatin1(k) + u'=' + v + kSettingSep;
    return t;
}

bool WindowsPrint::writeScheme(const QString& name, const QString& text)
{
    QString p1, p2, p3;
    if (!SplitSchemeText(text, p1, p2, p3)) {
        // Stored cut, the settings at the text's end would be lost: nothing is written.
        MsgBox(QString::fromLatin1(kTooLarge), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    const int serial = settings.chkShowSLNoOnBottom ? 1 : 0, desc = settings.chkShowDescription ? 1 : 0;
    const int width = int(numberIn(settings.txtDescCharWidth));
    sd::Db& db = *db_;
    db.begin();
    try {
        const int changed = db.exec(QStringLiteral("UPDATE tblPrintScheme SET CharWidthSerialNo = ?, BlnShowSerialNo = ?, "
                                                   "BlnShowDescription = ?, SettingsStr = ?, SettingsStr1 = ?, "
                                                   "SettingsStr2 = ? WHERE VchType = ? AND SchemeName = ?"),
                                    {width, serial, desc, p1, p2, p3, MVchType, name});
        if (changed == 0)
            db.exec(QStringLiteral("INSERT INTO tblPrintScheme (SchemeName, BlnDoS, BlnDefault, VchType, SettingsStr, "
                                   "SettingsStr1, SettingsStr2, BlnShowSerialNo, BlnShowDescription, CharWidthSerialNo) "
                                   "VALUES (?, 0, 0, ?, ?, ?, ?, ?, ?, ?)"),
                    {name, MVchType, p1, p2, p3, serial, desc, width});
        mdlMain::InsertUserLog(1, QStringLiteral("Print scheme saved"), kForm, QString(),
                               name + QStringLiteral(" (") + MVchType + u')', QString(), QString(),
                               QStringLiteral("0"));
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
    return true;
}

QString WindowsPrint::SaveSchemeText()
{
    const QString text = ComposeSchemeText();
    try {
        if (!writeScheme(MstrSchemeName, text))
            return QString();
    } catch (const sd::DbError& e) {
        MsgBox(e.message(), MsgButtons::Ok, MsgIcon::Exclamation);
        return QString();
    }
    return text;
}

bool WindowsPrint::cmdSave_Click()
{
    if (!mayChangeSchemes())
        return false;
    if (SaveSchemeText().isEmpty())
        return false;
    cmdSaveEnabled = false;
    return true;
}

bool WindowsPrint::cmdSaveScheme_Click()
{
    if (!mayChangeSchemes())
        return false;
    const QString name = txtSave.trimmed();
    if (name.isEmpty())
        return false;
    // A failed save of the loaded scheme leaves nothing to copy.
    const QString text = SaveSchemeText();
    if (text.isEmpty())
        return false;
    try {
        if (!writeScheme(name, text))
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
    MstrSchemeName = name;
    cmdSaveEnabled = false;
    if (schemeAdded)
        schemeAdded(name);
    return true;
}

AfterAction WindowsPrint::cmdSchemeDelete_Click()
{
    if (MsgBox(QStringLiteral("Are you sure to Delete this Print Scheme"), MsgButtons::YesNo, MsgIcon::Question) !=
        MsgResult::Yes)
        return AfterAction::None;
    if (!mayChangeSchemes())
        return AfterAction::None;
    const QString name = txtSave;
    try {
        sd::Db& db = *db_;
        db.begin();
        int gone = 0;
        try {
            gone = db.exec(QStringLiteral("DELETE FROM tblPrintScheme WHERE BlnDefault = 0 AND VchType = ? AND "
                                          "SchemeName = ?"),
                           {MVchType, name});
            if (gone > 0)
                mdlMain::InsertUserLog(4, QStringLiteral("Print scheme deleted"), kForm,
                                       name + QStringLiteral(" (") + MVchType + u')', QString(), QString(), QString(),
                                       QStringLiteral("0"));
            db.commit();
        } catch (...) {
            db.rollback();
            throw;
        }
        if (gone == 0) {
            // A built-in scheme or a name without a row stays where it is, and the user is told.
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

bool WindowsPrint::cmdRestore_Click(bool byUser)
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
    loadPrintTemplate(MstrSchemeName, MVchType, true);
    settings.chkShowDescription = false;
    settings.chkShowSLNoOnBottom = false;
    cmdApply_Click();
    cmdRestoreEnabled = false;
    if (byUser)
        mdlMain::LogUserAction(1, QStringLiteral("Print scheme restored"), kForm, QString(),
                               MstrSchemeName + QStringLiteral(" (") + MVchType + u')');
    return true;
}

void WindowsPrint::CheckScheme()
{
    if (!MblnSchemeMissing)
        return;
    cmdRestore_Click(false);
    // Written whatever the answer, so the scheme is not missing at its next opening.
    try {
        writeScheme(MstrSchemeName, ComposeSchemeText());
    } catch (const sd::DbError& e) {
        MsgBox(e.message(), MsgButtons::Ok, MsgIcon::Exclamation);
    }
    MblnSchemeMissing = false;
}

bool WindowsPrint::cmdExport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseSaveFile(QDir(folder).filePath(MstrSchemeName + QStringLiteral(".rtf")),
                                         QStringLiteral("Print Settings Files (*.rtf);;All files (*)"));
    if (!file) {
        MsgBox(QStringLiteral("The action was cancelled"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    if (!mayChangeSchemes())
        return false;
    const QString text = SaveSchemeText();
    if (text.isEmpty())
        return false;
    // Each separator is one byte of the Windows code page, as other installations read it.
    const QByteArray bytes = sd::textfile::encode(text);
    QFile f(*file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        MsgBox(QStringLiteral("The action was cancelled") + f.errorString(), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    f.close();
    mdlMain::LogUserAction(5, QStringLiteral("Print scheme exported"), kForm, QString(), *file);
    return true;
}

bool WindowsPrint::cmdImport_Click()
{
    const QString folder = sd::paths::ensureDir(sd::paths::resources());
    const auto file = sd::ChooseOpenFile(folder, QStringLiteral("Print Settings Files (*.rtf);;All files (*)"));
    if (!file) {
        MsgBox(QStringLiteral("The action was cancelled"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    QFile f(*file);
    QString text;
    if (f.open(QIODevice::ReadOnly)) {
        text = sd::textfile::decode(f.readAll());
    }
    // An unreadable or foreign file would overwrite the scheme with nothing usable.
    if (text.trimmed().isEmpty() || !text.contains(kFieldSep)) {
        MsgBox(QStringLiteral("The action was cancelled: ") + QFileInfo(*file).fileName() +
                   QStringLiteral(" holds no print scheme."),
               MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    if (!mayChangeSchemes())
        return false;
    try {
        MstrSchemeName = MstrSchemeName.trimmed();
        if (!writeScheme(MstrSchemeName, text))
            return false;
    } catch (const sd::DbError& e) {
        MsgBox(QStringLiteral("The action was cancelled") + e.message(), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    loadPrintTemplate(MstrSchemeName, MVchType, false, *file);
    cmdApply_Click();
    return true;
}

void WindowsPrint::SaveInTreTag()
{
    if (!trvPrint.valid(trvPrint.selected))
        return;
    objResize.visible = false;
    TreeNode& n = trvPrint.node(trvPrint.selected);
    const PropertyBoxes& b = props;
    if (isBox(n.key))
        props.txtCaption.clear();
    const QString tickText = tick(n.checked);
    n.tag = PrintObjectRecord::compose(
        {n.key, b.txtFont, plainNumber(numberIn(b.txtSize)), tick(b.chkBold), QString::number(b.cboAlignment),
         plainNumber(numberIn(b.txtTop)), plainNumber(numberIn(b.txtLeft)), plainNumber(numberIn(b.txtWidth)),
         plainNumber(numberIn(b.txtHeight)), tickText, b.txtCaption, settings.txtNoOfLines, settings.txtItemHeight,
         settings.txtItemTop, QString::number(b.shpFontColor), QString::number(b.shpBackColor)});
    if (n.key == QLatin1String("ItemDetails") || isItemDetails(trvPrint.selected)) {
        const int item = trvPrint.indexOf(QStringLiteral("ItemDetails"));
        if (item)
            trvPrint.node(item).tag = PrintObjectRecord::compose(
                {QStringLiteral("ItemDetails"), b.txtFont, plainNumber(numberIn(b.txtSize)), tick(b.chkBold),
                 QString::number(b.cboAlignment), plainNumber(numberIn(settings.txtItemTop)),
                 plainNumber(numberIn(b.txtLeft)), plainNumber(numberIn(b.txtWidth)),
                 plainNumber(numberIn(settings.txtItemHeight)), tickText, b.txtCaption, settings.txtNoOfLines,
                 settings.txtItemHeight, settings.txtItemTop, QString::number(b.shpFontColor),
                 QString::number(b.shpBackColor)});
    }
    FillResizeGrid();
}

void WindowsPrint::SaveInTreTagFromObjResize()
{
    auto inches = [](double units) { return mdlMain::FormatNumber(units / kTwipsPerInch, QStringLiteral("#0.00")); };
    props.txtTop = inches(objResize.top);
    props.txtLeft = inches(objResize.left);
    props.txtHeight = inches(objResize.height);
    props.txtWidth = inches(objResize.width);
    props.txtCaption = objResize.text;
    const bool wasVisible = objResize.visible;
    SaveInTreTag();
    objResize.visible = wasVisible;
}

void WindowsPrint::FillResizeGrid()
{
    msgResize.clear();
    if (MintItemStart + MintItemEnd == 0)
        return;
    for (int i = MintItemStart; i <= MintItemEnd && trvPrint.valid(i); ++i) {
        const TreeNode& n = trvPrint.node(i);
        ResizeColumn c{n.text, n.tag, 0};
        if (n.tag.contains(kFieldSep) && n.checked)
            c.width = qRound(PrintObjectRecord(n.tag).num(fWidth) * 1000);
        msgResize.push_back(c);
    }
    ApplyColumnResize();
}

}  // namespace printing

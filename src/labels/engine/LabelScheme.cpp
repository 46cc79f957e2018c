/*
 * Translates a label design between its scheme text, an object tree and a settings structure.
 * ReadSchemeText has the whole text checked, then splits it into records and key and value pairs,
 * which ApplySettings puts into LabelSettings. ComposeSchemeText goes the other way, and
 * BuiltInSchemeText yields a scheme with the same separators. A setting's key is spelled out on
 * both the reading and the writing side, so a change to one needs the same change in the other.
 */
#include "labels/engine/LabelScheme.h"

#include "printing/DesignerKit.h"
#include "printing/graphical/PrintObjectRecord.h"

namespace labels {

using printing::kFieldSep;
using printing::kObjectSep;
using printing::kSectionSep;
using printing::kSettingSep;
using printing::numberIn;
using printing::plainNumber;

namespace {
// Entries are numbered from 0, so 17 is the last that ApplySettings accepts; 18 leaves none
// chosen.
constexpr int kSymbologies = 18;  // the entries of the barcode symbology list
}  // namespace

const QStringList& ObjectKeys()
{
    // Built at the first call and shared afterwards. "Header" must stay first, as BuildLabelTree
    // takes the first key for the parent of all the others.
    static const QStringList keys = {"Header",   "CompanyName", "ItemName",     "ItemCode",     "Rate",     "MRP",
                                     "BatchCode", "BarCode",    "PRate",        "Mnf",          "PrateENC", "SRateENC",
                                     "SerialNo", "ExpiryDate",  "MfgDate",      "Description1", "Description2",
                                     "LOGO"};
    return keys;
}

void BuildLabelTree(printing::ObjectTree& tree)
{
    // Emptied first, so that building again does not double the entries.
    tree.clear();
    const int header = tree.add(ObjectKeys().first(), ObjectKeys().first(), 0);
    for (const QString& key : ObjectKeys().mid(1))
        tree.add(key, key == QLatin1String("LOGO") ? QStringLiteral("Logo") : key, header);
}

std::optional<SchemeText> ReadSchemeText(const QString& text, QString* problem)
{
    // Checked before anything is split, so a damaged text yields nothing instead of a part of its
    // records.
    if (const auto damage = printing::SchemeDamage(text, printing::SchemeForm::Graphical)) {
        if (problem)
            *problem = *damage;
        return std::nullopt;
    }
    SchemeText out;
    const qsizetype sep = text.indexOf(kSectionSep);
    const QString objects = sep >= 0 ? text.left(sep) : text;
    // The piece after the last separator and entries without a key and field separator are no
    // records and are passed over.
    for (const QString& segment : objects.split(kObjectSep))
        if (segment.contains(kFieldSep) && !segment.left(segment.indexOf(kFieldSep)).trimmed().isEmpty())
            out.records << segment;
    // A text of objects only returns no settings, and ApplySettings then leaves every box as it
    // was.
    if (sep < 0)
        return out;
    // The settings end where the next "Ä" would begin another part.
    const QString section = text.mid(sep + 1).section(kSectionSep, 0, 0);
    QStringList items = section.split(kSettingSep);
    // split returns at least one item even for an empty section, so there is one to remove. Two
    // finished settings split into three items, the last of them empty.
    items.removeLast();  // what follows the last "ª" is no finished setting
    for (const QString& item : items) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0) {
            if (problem)
                *problem = QStringLiteral("the setting \"%1\" has no \"=\"").arg(item);
            return std::nullopt;
        }
        // The value runs to a second "=", should there be one.
        out.settings.append({item.left(eq), printing::AsTyped(item.mid(eq + 1).section(u'=', 0, 0))});
    }
    return out;
}

QStringList ApplySettings(const QList<QPair<QString, QString>>& settings, LabelSettings& s)
{
    QStringList unknown;
    // Taken in text order, so the last of two equal keys wins, and a key that is absent leaves its
    // field unchanged. Keys are compared with their letter case: "height" is known, "HEIGHT" is
    // not.
    for (const auto& [key, v] : settings) {
        if (key == QLatin1String("ITEMHEIGHT"))
            s.txtItemTop = v;
        else if (key == QLatin1String("LINETHICKNESS"))
            s.txtLineThickNess = v;
        else if (key == QLatin1String("WINPRINTPAPERLEFTMARGIN"))
            s.txtLeftMargin = v;
        else if (key == QLatin1String("WINPRINTLOGOPATH"))
            s.txtLogoPath = v;
        else if (key == QLatin1String("height"))
            s.txtPaperHeight = v;
        else if (key == QLatin1String("WIDTH"))
            s.txtPaperWidth = v;
        else if (key == QLatin1String("NoOfItems"))
            s.txtNoOfLines = v;
        else if (key == QLatin1String("WINPRINTBLNLANDSCAPE"))
            s.chkLandScape = numberIn(v) == 1;
        else if (key == QLatin1String("SYMBOLOGY")) {
            // An entry the list does not have leaves none chosen (Code 128 Auto is drawn).
            const int at = int(numberIn(v));
            s.cboSymbology = at >= 0 && at < kSymbologies ? at : -1;
        } else if (key != QLatin1String("BLNDescription") && key != QLatin1String("BLNSLNOUNDER"))
            unknown << key + u'=' + v;
    }
    return unknown;
}

QString ComposeSchemeText(const printing::ObjectTree& tree, const LabelSettings& s)
{
    QString t;
    // The tree's nodes are numbered from 1, and each tag is written as it stands, so the tags must
    // already hold the finished record texts.
    for (int i = 1; i <= tree.count(); ++i)
        t += tree.node(i).tag + kObjectSep;
    t += kSectionSep;
    auto number = [](const QString& box) { return plainNumber(numberIn(box)); };
    // The two fixed zeros belong to keys that ApplySettings passes over; they are written whatever
    // the settings hold.
    const QList<QPair<const char*, QString>> items = {
        {"LINETHICKNESS", number(s.txtLineThickNess)},
        {"BLNDescription", QStringLiteral("0")},
        {"BLNSLNOUNDER", QStringLiteral("0")},
        {"WINPRINTPAPERLEFTMARGIN", number(s.txtLeftMargin)},
        {"WINPRINTLOGOPATH", s.txtLogoPath},
        {"height", number(s.txtPaperHeight)},
        {"WIDTH", number(s.txtPaperWidth)},
        {"NoOfItems", number(s.txtNoOfLines)},
        {"WINPRINTBLNLANDSCAPE", s.chkLandScape ? QStringLiteral("1") : QStringLiteral("0")},
        {"ITEMHEIGHT", s.txtItemTop},
        {"SYMBOLOGY", QString::number(s.cboSymbology)}};
    // KeepSafe is the counterpart of the AsTyped call in ReadSchemeText: a value goes through one
    // when written and through the other when read.
    for (const auto& [k, v] : items)
        t += QString::fromLatin1(k) + u'=' + printing::KeepSafe(v, printing::kSettingSeparators) + kSettingSep;
    return t;
}

QString BuiltInSchemeText()
{
    // Each record needs all fifteen texts in field order, because the loop below reads every slot
    // of the array.
    static const char* const records[][15] = {
        {"Header", "Free 3 of 9 Extended", "12", "0", "4", "0.71", "0.24", "0.91", "0.23", "0", "", "15", "0.2", ".75",
         "8421504"},
        {"CompanyName", "Tahoma", "8", "1", "1", "0.24", "0.23", "1.2", "0.25", "1", "", "14", "4", ".75", "0"},
        {"ItemName", "Tahoma", "8", "0", "1", "0.4", "0.23", "1.2", "0.25", "1", "", "14", "0.2", ".75", "0"},
        {"ItemCode", "Tahoma", "8", "0", "4", "0", "1", "2", "0.25", "0", "ItemCode", "14", "0.2", ".75", "0"},
        {"Rate", "Tahoma", "10", "0", "4", "0.56", "0.23", "1.2", "0.25", "1", "Rs : ", "14", "0.2", ".75", "0"},
        {"BatchCode", "Tahoma", "8", "0", "2", "0.54", "0.55", "1", "0.25", "1", "", "14", "0.2", ".75", "0"},
        {"BarCode", "Free 3 of 9 Extended", "12", "0", "1", "0.71", "0.24", "1.5", "0.23", "1", "", "14", "0.2", ".75",
         "0"}};
    QString t;
    for (const auto& r : records) {
        QStringList fields;
        for (const char* f : r)
            fields << QString::fromLatin1(f);
        t += printing::PrintObjectRecord::compose(fields) + kObjectSep;
    }
    t += kSectionSep;
    // As no symbology is named, applying this scheme leaves the choice already in the settings
    // alone.
    for (const char* s : {"LINETHICKNESS=0", "BLNDescription=0", "BLNSLNOUNDER=0", "WINPRINTPAPERLEFTMARGIN=0",
                          "WINPRINTLOGOPATH=", "height=11.6", "WIDTH=8.25", "NoOfItems=14", "WINPRINTBLNLANDSCAPE=0",
                          "ITEMHEIGHT=.75"})
        t += QString::fromLatin1(s) + kSettingSep;
    return t;
}

QPair<QString, QString> SplitPrintFileName(const QString& printFileName)
{
    // The search starts at the last but one character, so "Label-" has no kind. Shorter names are
    // excluded because Qt counts a negative start from the end, and a lone "-" would then match.
    const qsizetype dash = printFileName.size() < 2 ? -1 : printFileName.lastIndexOf(u'-', printFileName.size() - 2);
    if (dash < 0)
        return {printFileName, QString()};
    // A "-" at the very start gives an empty name: "-Printing" splits into "" and "Printing".
    return {printFileName.left(dash), printFileName.mid(dash + 1)};
}

}  // namespace labels

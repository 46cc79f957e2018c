/*
 * Turns label templates, texts of printer commands with tags in them, into raw print jobs. The
 * advanced template is split at its markers into a header, up to four label boxes and a footer.
 * For each row of labels the boxes are filled from the grid and joined between header and footer,
 * and the resulting job is sent to the printer. Template files pass one size and content check
 * before they are decoded, and problems found there are told to the user where they arise, so
 * callers just stop on an empty result.
 */
#include "labels/engine/LabelTemplates.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/reports/RateCode.h"
#include "labels/engine/LabelSheet.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/RawText.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace labels {

namespace {
const QString kSplit = QStringLiteral("<SPLIT>");
// Positions past the fourth have no template box.
constexpr int kTemplatePositions = 4;
// Far more than a label's printer commands, a downloaded logo among them, ever take.
constexpr qint64 kLargestTemplate = 1024 * 1024;

// Printer languages are text with a few control codes of their own (a label's start and end,
// escape sequences, a form feed); any other control byte, a NUL above all, is a binary file.
bool templateBinary(const QByteArray& bytes)
{
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte from 0x80 up would be negative, fall below
        // 0x20 and make accented text count as binary.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != '\f' && b != 0x01 && b != 0x02 && b != 0x03 &&
            b != 0x1B)
            return true;
    }
    return false;
}
// The file's bytes, never more than a template can be; nothing, with the user told, for a file
// too large or binary.
std::optional<QByteArray> templateBytes(QFile& f)
{
    const QString shown = QDir::toNativeSeparators(f.fileName());
    auto refuse = [&shown](const QString& why) {
        sd::MsgBox(QStringLiteral("The label template %1 %2. No label is printed from it.").arg(shown, why),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return std::nullopt;
    };
    // One byte more than the limit is asked for, so an oversized file is noticed without reading
    // all of it: a result of 1048577 bytes means too large, 1048576 is still accepted.
    const QByteArray bytes = f.read(kLargestTemplate + 1);
    if (bytes.size() > kLargestTemplate)
        return refuse(QStringLiteral("is larger than a label template can be (at most %1 KB)")
                          .arg(kLargestTemplate / 1024));
    if (templateBinary(bytes))
        return refuse(QStringLiteral("holds binary data, not a label's printer commands"));
    return bytes;
}

// Starting templates: one line a value, so the tags are there to move into the printer's commands.
const char* const kStartLabel = "<COMPANYNAME>\r\n<ItemName>\r\nCode <ItemCode>  MRP <MRP>  Rate <PRICE>\r\n<BCODE>\r\n";
}  // namespace

QString MissingTemplateMessage(const QString& path)
{
    return QStringLiteral("Template File not found: %1. Make it in BarCode Manager's \"Template\" tab with "
                          "\"Edit Template\": a starting template is written for your label printer's commands.")
        .arg(QDir::toNativeSeparators(path));
}

// Writes the starting templates that do not exist yet and returns the paths it wrote. A file
// already there is left alone, and a failure on one file is told and does not stop the other.
QStringList MakeMissingTemplates()
{
    const QString label = QString::fromLatin1(kStartLabel);
    // The advanced text starts with a marker, so its header is empty. Its five markers give six
    // parts, the header, four labels and the footer, as SplitTemplateAdv expects for four
    // positions.
    const QList<QPair<QString, QString>> files = {
        {TemplatePath(), label + QStringLiteral("Rows <N>\r\n")},
        {TemplateAdvPath(), QStringLiteral("<SPLIT>") + label + kSplit + label + kSplit + label + kSplit + label +
                                kSplit + QStringLiteral("Copies <N>\r\n")}};
    QStringList made;
    sd::paths::ensureDir(sd::paths::resources());
    for (const auto& [path, text] : files) {
        if (QFileInfo::exists(path))
            continue;
        QFile f(path);
        const QByteArray bytes = sd::textfile::encode(text);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            sd::MsgBox(QStringLiteral("The label template %1 could not be written: %2.")
                           .arg(QDir::toNativeSeparators(path), f.errorString()),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            continue;
        }
        made << path;
    }
    return made;
}

QString TemplatePath() { return sd::paths::resources() + QStringLiteral("/Template.ini"); }
QString TemplateAdvPath() { return sd::paths::resources() + QStringLiteral("/TemplateAdv.ini"); }
QString PrinterFilePath() { return sd::paths::resources() + QStringLiteral("/barCodePrinter.txt"); }
QString LabelJobPath() { return sd::paths::mapWindowsPath(QStringLiteral("C:\\SDData\\BarCode.txt")); }

// Works on its own copy of the template. The closing ">" belongs to each tag, so "<PRICE>" does
// not match inside "<PRICEENC>". A tag that is not in the list stays in the text as it stands, and
// so does one written in another case.
QString FillTags(QString tmpl, const TagValues& tags)
{
    for (const auto& [tag, value] : tags)
        tmpl.replace(tag, value, Qt::CaseSensitive);
    return tmpl;
}

// Each way of failing shows its own message before nothing is returned, so a caller need not tell
// the user again.
std::optional<QString> ReadLabelTemplate(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile f(path);
    if (QFileInfo(f).isDir() || !f.open(QIODevice::ReadOnly)) {
        const QString why = QFileInfo(f).isDir() ? QStringLiteral("it is a folder") : f.errorString();
        sd::MsgBox(QStringLiteral("The label template %1 cannot be read: %2.").arg(shown, why), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return std::nullopt;
    }
    const auto bytes = templateBytes(f);
    if (!bytes)
        return std::nullopt;
    const QString text = sd::textfile::decode(*bytes);
    // A file of blanks and line ends alone counts as empty, because it would give the printer
    // nothing to print.
    if (text.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("The label template %1 is empty. Please put the label's printer commands in it.").arg(shown),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return std::nullopt;
    }
    return text;
}

QString LabelPrinterName()
{
    // Without the file the name is empty. The trim below drops a line end after the name, which
    // would otherwise become part of it.
    if (!QFile::exists(PrinterFilePath()))
        return QString();
    return mdlSalesPrint::ReadWriteTextFile(PrinterFilePath(), true).trimmed();
}

// Box 0 is the header, boxes 1 to 4 the labels and box 5 the footer. Four parts fill the header,
// two labels and the footer; six parts fill all the boxes. Text without a marker gives a default
// TemplateAdv.
TemplateAdv SplitTemplateAdv(const QString& text)
{
    TemplateAdv t;
    const QStringList parts = text.split(kSplit);
    const int n = int(parts.size());
    if (n < 2)
        return t;
    t.boxes[0] = parts[0];
    t.boxes[1] = parts[1];
    if (n >= 3) {
        t.boxes[2] = parts[2];
        // The footer is the last part however many there are, so it is found by n and not by a
        // fixed place.
        t.boxes[5] = parts[n - 1];
    }
    if (n >= 5) {
        t.boxes[3] = parts[3];
        t.boxes[4] = parts[4];
    }
    t.positions = n >= 5 ? 4 : 2;
    return t;
}

TemplateAdv LoadTemplateAdv()
{
    const QString adv = TemplateAdvPath();
    // Without an advanced file this call returns an empty template, even when it has just copied
    // the single template into place; a later call reads that copy.
    if (!QFile::exists(adv)) {
        if (QFile::exists(TemplatePath()))
            QFile::copy(TemplatePath(), adv);
        return {};
    }
    QFile f(adv);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const auto bytes = templateBytes(f);
    if (!bytes)
        return {};
    return SplitTemplateAdv(sd::textfile::decode(*bytes));
}

// Fills one label's template from one grid row. A row without a batch code gives an empty text,
// which TemplateAdvJobs leaves out of the job.
QString FillAdvLabel(const LabelGrid& g, int row, const QString& tmpl)
{
    const QString code = g.cell(row, colBatchCode);
    if (code.isEmpty())
        return QString();
    auto cell = [&g, row](int c) { return g.cell(row, c); };
    const QString price = cell(colSRate).trimmed();
    const QString prate = cell(colPRate).trimmed();
    const QString crate = cell(colCRate).trimmed();
    // The C locale keeps the parsing independent of the computer's language. A date that does not
    // parse is not lost: <PKDATE2> then shows the cell's own text.
    const QDate packed = QLocale::c().toDate(cell(colVchDate), mdlMain::ShortDateFormat());
    const TagValues tags = {
        {QStringLiteral("<COMPANYNAME>"), AppState.gstrCompanyName},
        {QStringLiteral("<BCODE>"), code},
        {QStringLiteral("<ItemName>"), cell(colItemName).toUpper()},
        {QStringLiteral("<ItemCode>"), cell(colItemCode).toUpper()},
        {QStringLiteral("<PRICE>"), price},
        {QStringLiteral("<PRICEENC>"), mdlReports::GetPrateCode(price)},
        {QStringLiteral("<PRATE>"), prate},
        {QStringLiteral("<PRATEENC>"), mdlReports::GetPrateCode(prate)},
        {QStringLiteral("<MRP>"), cell(colMRP).trimmed()},
        {QStringLiteral("<PKDATE>"), cell(colVchDate)},
        {QStringLiteral("<PKDATE2>"), packed.isValid() ? QLocale::c().toString(packed, QStringLiteral("dd/MM/yy")) : cell(colVchDate)},
        {QStringLiteral("<UNIT>"), cell(colUnit)},
        {QStringLiteral("<MNF>"), cell(colMnf)},
        // The row's description, as the single-batch template shows the item's.
        {QStringLiteral("<DESC>"), cell(colDescription)},
        {QStringLiteral("<BRAND>"), cell(colBrand)},
        {QStringLiteral("<COLOR>"), cell(colColor)},
        {QStringLiteral("<MATERIAL>"), cell(colMaterial)},
        {QStringLiteral("<COMMCODE>"), cell(colCommCode)},
        {QStringLiteral("<SCHNO>"), cell(colSchNo)},
        {QStringLiteral("<PARTY>"), cell(colParty)},
        {QStringLiteral("<PARTYCODE>"), cell(colPartyCode)},
        {QStringLiteral("<CRATE>"), cell(colCRate)},
        {QStringLiteral("<MFGDATE>"), cell(colMfgDate)},
        {QStringLiteral("<EXPIRYDATE>"), cell(colExpiryDate)},
        {QStringLiteral("<CRATEENC>"), mdlReports::GetPrateCode(crate)},
    };
    return FillTags(tmpl, tags);
}

// Builds one job for each row of labels and prints nothing itself, so the result can be examined
// without a printer.
QStringList TemplateAdvJobs(const LabelGrid& g, const TemplateAdv& t, int perRow)
{
    QStringList jobs;
    // This guard also keeps the loop below from running forever, as perRow is its step.
    if (perRow <= 0)
        return jobs;
    // The footer is the same for all jobs, so it is filled once. Its count is 1 because a repeated
    // label stands in the list again and is not left to the printer to copy.
    const QString footer = FillTags(t.boxes[5], {{QStringLiteral("<N>"), QStringLiteral("1")}});
    const QVector<int> labels = ExpandLabels(g);
    // Five labels at two a row start at 0, 2 and 4, which makes three jobs, the last with a single
    // label.
    for (int first = 0; first < labels.size(); first += perRow) {
        QString joined;
        for (int p = 0; p < perRow && first + p < labels.size(); ++p) {
            // Box 0 is the header, so position p uses box p + 1. A position past the fourth gets
            // an empty template and so adds nothing.
            const QString tmpl = p < kTemplatePositions ? t.boxes[p + 1] : QString();
            const QString text = FillAdvLabel(g, labels[first + p], tmpl);
            if (!text.trimmed().isEmpty())
                joined += text;
        }
        // A row whose labels all came out blank gives no job; otherwise its header and footer
        // would be sent alone.
        if (!joined.isEmpty())
            jobs << t.boxes[0] + joined + footer;
    }
    return jobs;
}

// Returns false when the labels a row are unusable or too many, or when a job fails to print. A
// grid that yields no jobs returns true with nothing sent.
bool PrintTemplateAdv(sd::Db& db, const LabelGrid& g, const TemplateAdv& t)
{
    const auto perRow = LabelsPerRow(db);
    if (!perRow)
        return false;
    // Refused before anything is sent, because the labels past the fourth position would be
    // dropped from every row without a word.
    if (*perRow > kTemplatePositions) {
        sd::MsgBox(QStringLiteral("The labels a row (setting BARCODELABELS) are %1, but the label template %2 has places for "
                                  "%3 labels a row. Please set BARCODELABELS to %3 or fewer.")
                       .arg(*perRow)
                       .arg(QDir::toNativeSeparators(TemplateAdvPath()))
                       .arg(kTemplatePositions),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    const QStringList jobs = TemplateAdvJobs(g, t, *perRow);
    const QString copy = LabelJobPath();
    sd::paths::ensureDir(QFileInfo(copy).absolutePath());
    // The file of an earlier run is removed before the first job, so its text does not mix with
    // this run's.
    QFile::remove(copy);
    for (const QString& job : jobs) {
        // The copy is written before the job goes to the printer, so a job that fails to print has
        // been handed to the file as well.
        mdlSalesPrint::ReadWriteTextFile(copy, false, job, true);
        // Each printed row is a job of its own; what went stays sent when one fails.
        if (!mdlSalesPrint::PrintRawText(job))
            return false;
    }
    return true;
}

}  // namespace labels

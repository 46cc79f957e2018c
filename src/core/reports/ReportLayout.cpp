/*
 * Readies a banded report from the company's settings, then writes its laid-out pages to a file.
 * SetReportLayout first has GetExportFormats fill the list of formats, then sets the margins, the
 * named controls of the first band and the formats of the bands after it. ExportBandedReport turns
 * report and pages into lines of text and picks its writer by the key of the chosen format. What
 * fails while writing is shown in a message box and answered with an empty path.
 */
#include "core/reports/ReportLayout.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/reports/GridWorkbook.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

namespace mdlReports {

namespace {

// The whole format has to equal the tag, in either case: "qalqty" matches, "QALQTY 0" does not.
bool isTag(const QString& format, const char* tag) { return format.compare(QLatin1String(tag), Qt::CaseInsensitive) == 0; }

}  // namespace

// A second call adds nothing, since each key is then found. ExportBandedReport tests for these
// same keys, so a key changed here has to change there too.
void GetExportFormats(reports::BandedReport& report)
{
    const reports::ExportFormat formats[] = {
        {QStringLiteral("Excel"), QStringLiteral("Excel [*.xls]"), QStringLiteral("*.xls")},
        {QStringLiteral("Word"), QStringLiteral("Word [*.Doc]"), QStringLiteral("*.Doc")},
        {QStringLiteral("Rich Text Format"), QStringLiteral("RTF [*.RTF]"), QStringLiteral("*.RTF")},
    };
    for (const reports::ExportFormat& f : formats) {
        const bool has = std::any_of(report.exportFormats.begin(), report.exportFormats.end(),
                                     [&](const reports::ExportFormat& e) { return e.key == f.key; });
        if (!has)
            report.exportFormats.push_back(f);
    }
}

void SetReportLayout(reports::BandedReport& report)
{
    GetExportFormats(report);
    // A setting that is not a number leaves the margin as the report had it; a fraction is cut
    // towards zero, so 12.9 gives 12.
    auto margin = [](const char* key, double& into) {
        if (const auto n = mdlMain::ParseNumber(mdlMain::AppSetting(QLatin1String(key), false, QStringLiteral("100")).trimmed()))
            into = std::trunc(*n);
    };
    margin("INTREPORT_LEFT", report.leftMargin);
    margin("INTREPORT_RIGHT", report.rightMargin);
    margin("INTREPORT_TOP", report.topMargin);
    margin("INTREPORT_BOTTOM", report.bottomMargin);
    // Without bands the formats and margins above are still set; front() below needs at least one
    // band.
    if (report.bands.empty())
        return;
    reports::Band& first = report.bands.front();
    // Only a number equal to zero hides: a missing setting reads as "1", and a text that is no
    // number counts as 1 too.
    auto shown = [](const char* key) {
        return mdlMain::ParseNumber(mdlMain::AppSetting(QLatin1String(key), false, QStringLiteral("1")).trimmed()).value_or(1) != 0;
    };
    reports::BandControl* name = first.control(QStringLiteral("lblCompanyName"));
    reports::BandControl* address = first.control(QStringLiteral("lblAddress"));
    if (name) {
        if (!shown("BLNSHOWCOMPANYNAME"))
            name->visible = false;
        // The caption is set even when hidden: a report that shows the label again prints it.
        name->caption = AppState.gstrCompanyName;
        name->height = 200;
        name->fontName = QStringLiteral("BankGothic Md BT");
        name->fontSize = 16;
        name->bold = true;
    }
    // The flag is only ever cleared, so a label the report itself hides stays hidden whatever the
    // setting says.
    if (address && !shown("BLNSHOWCOMPANYADDRESS"))
        address->visible = false;
    if (reports::BandControl* logo = first.control(QStringLiteral("ImgLogo"))) {
        // A stored path is a Windows one; a missing or unreadable picture leaves the logo empty.
        const QString path = mdlMain::AppSetting(QStringLiteral("REPORTLOGOPATH"), false, QString()).trimmed();
        QImage picture;
        if (!path.isEmpty())
            picture.load(sd::textfile::localPath(path));
        // Assigned in every case, so a picture the control had before does not stay when no path
        // is set.
        logo->picture = picture;
    }
    if (address) {
        address->caption = AppState.gstrCompanyAddress + u'\n';
        address->fontName = QStringLiteral("Trebuchet MS");
        address->fontSize = 9;
        address->bold = false;
    }
    // Starts at the second band: the first is the heading dealt with above, and its formats stay
    // as they are.
    for (size_t b = 1; b < report.bands.size(); ++b)
        for (reports::BandControl& c : report.bands[b].controls) {
            if (c.kind == reports::BandControl::Sum)
                c.align = u'>';
            if (c.kind != reports::BandControl::Field && c.kind != reports::BandControl::Sum)
                continue;
            // A tag gives way to the company's format; a format that is none of the three tags is
            // kept.
            if (isTag(c.format, "QALQTY"))
                c.format = AppState.gstrQtyFormat;
            else if (isTag(c.format, "QALAMT"))
                c.format = AppState.gstrAmountFormat;
            else if (isTag(c.format, "QALDATE"))
                c.format = AppState.gstrDateFormat;
        }
}

QString ExportBandedReport(const reports::BandedReport& report, const std::vector<reports::BandedPage>& pages,
                           const QString& FormatKey, const QString& Path)
{
    // Built before the try, so an exception from here goes to the caller and not to the message
    // box.
    const QStringList lines = reports::BandedReportText(report, pages);
    try {
        if (FormatKey == QLatin1String("Excel")) {
            // The workbook writer writes a real workbook: its name says so.
            QFileInfo info(Path);
            // Only the last suffix is replaced: "sales.v2.xls" becomes "sales.v2.xlsx", while a
            // name with another suffix is used as given.
            const QString path = info.suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0
                                     ? info.path() + u'/' + info.completeBaseName() + QStringLiteral(".xlsx")
                                     : Path;
            reports::ReportTable t;
            int width = 1;
            // The widest line sets the column count, as setText throws for a cell outside the
            // table: a line with two tabs needs three columns.
            for (const QString& l : lines)
                width = std::max(width, static_cast<int>(l.count(u'\t')) + 1);
            t.setColumnCount(width);
            for (const QString& l : lines) {
                // addRow gives 1 for the first line, since row 0 is the heading row and is left
                // without captions.
                const int r = t.addRow();
                const QStringList cells = l.split(u'\t');
                for (int c = 0; c < cells.size(); ++c)
                    t.setText(r, c, cells[c]);
            }
            WriteGridWorkbook(t, report.caption, QString(), path);
            return path;
        }
        if (FormatKey == QLatin1String("Word") || FormatKey == QLatin1String("Rich Text Format")) {
            QFile f(Path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw std::runtime_error(f.errorString().toStdString());
            const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
            QByteArray bytes("\xff\xfe", 2);
            for (const QChar ch : text) {
                // Low byte first, to agree with the mark FF FE: "A" (U+0041) is written as 41 00.
                // A character beyond 16 bits goes out as its two surrogates.
                bytes += char(ch.unicode() & 0xff);
                bytes += char(ch.unicode() >> 8);
            }
            // A short write counts as a failure, just as an error does.
            if (f.write(bytes) != bytes.size())
                throw std::runtime_error(f.errorString().toStdString());
            return Path;
        }
        // An unknown key takes the same way out as a failed write: message box and empty path.
        throw std::runtime_error(QStringLiteral("The report has no export format \"%1\".").arg(FormatKey).toStdString());
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return QString();
    }
}

}  // namespace mdlReports

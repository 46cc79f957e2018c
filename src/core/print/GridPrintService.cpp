/*
 * Holds the one installed grid-print handler, runs jobs through it, and builds the usual job of a
 * display window.
 */
#include "core/print/GridPrintService.h"

#include "platform/Messages.h"

namespace sd::gridprint {

namespace {
GridPrintHandler& slot()
{
    static GridPrintHandler h;
    return h;
}
}  // namespace

GridPrintHandler setHandler(GridPrintHandler handler)
{
    GridPrintHandler old = std::move(slot());
    slot() = std::move(handler);
    return old;
}

bool Run(const GridPrintJob& job)
{
    if (slot())
        return slot()(job);
    MsgBox(QString::fromLatin1(kNotAvailable), MsgButtons::Ok, MsgIcon::Information);
    return false;
}

bool Available() { return static_cast<bool>(slot()); }

GridPrintJob DisplayJob(const reports::ReportTable& table, const QString& companyName, const QString& caption)
{
    GridPrintJob job;
    // Only the address is kept: the table must live until the job has run.
    job.table = &table;
    job.reportTitle = companyName;
    // The caption's lines become sub-headings, split at carriage returns as the print reads them.
    QString lines = caption;
    // Pairs go first, so that "A\r\nB\nC" becomes "A\rB\rC". Replacing single line feeds first
    // would turn the pair into two breaks and add an empty sub-heading.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    lines.replace(u'\n', u'\r');
    job.subHeadings = lines;
    return job;
}

}  // namespace sd::gridprint

/*
 * Keeps the item grid's column widths in a text file per voucher type. Format builds the text that
 * Save writes, and Apply reads such text back by line position, so the order of lines must match
 * the columns.
 */
#include "sales/engine/SalesColumnWidths.h"

#include "platform/AppPaths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace sales::ColumnWidths {

QString FilePath(const QString& VchType)
{
    // A user voucher type's name is the user's text: it names a file, never a folder.
    QString name = VchType;
    // These characters go first, because removing one can bring two dots together: ".:." becomes
    // ".." and is caught by the next step.
    name.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")));
    name.replace(QStringLiteral(".."), QString());
    return sd::paths::resources() + u'/' + name + QStringLiteral("MSGWidthSettings.txt");
}

QString Format(const ItemGrid& g)
{
    QString text;
    for (int c = 1; c < kGridCols; ++c)
        text += QString::number(g.width(c)) + u'=' + g.text(0, c) + u'\r';
    return text;
}

bool Apply(ItemGrid& g, const QString& text, QString* error)
{
    if (text.isEmpty())
        return true;
    const QStringList lines = text.split(u'\r');
    for (int c = 1; c < kGridCols; ++c) {
        if (c - 1 >= lines.size()) {
            if (error)
                *error = QStringLiteral("The column width file has no line for column ") + QString::number(c) +
                         QStringLiteral(" of the item table.");
            return false;
        }
        // Only the leading digits count, so an edited caption does no harm. The leading blanks
        // allowed here also cover a line feed left by an editor that ends lines with CR LF.
        static const QRegularExpression lead(QStringLiteral("^\\s*(\\d+)"));
        const auto m = lead.match(lines[c - 1]);
        g.setWidth(c, m.hasMatch() ? m.captured(1).toInt() : 0);
    }
    return true;
}

bool Save(const ItemGrid& g, const QString& VchType)
{
    const QString path = FilePath(VchType);
    QDir().mkpath(sd::paths::resources());
    // Without this removal, an old file would make the final check report success after a failed
    // write.
    QFile::remove(path);
    mdlSalesPrint::ReadWriteTextFile(path, false, Format(g));
    return QFile::exists(path);
}

}  // namespace sales::ColumnWidths

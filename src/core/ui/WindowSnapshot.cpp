/*
 * Turns the named controls of a window into text records and fills a window from such records.
 * Serialising walks the child widgets; the result is compared with an earlier one to detect
 * changes, or written to a file behind a heading record. On import the whole file is checked
 * before the first control is touched, so a refused file leaves the window as it was. The object
 * name is the sole link between a record and its control, so renaming a control cuts it off from
 * snapshots already written.
 */
#include "core/ui/WindowSnapshot.h"

#include "core/AppState.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTableWidget>

namespace mdlGridPrint {

namespace {
const QString kSep = QStringLiteral("<<");

// The line edit inside a combo or spin box is part of that control and not a text box of its own;
// a combo writes its own record with the same text.
bool isTextBox(QWidget* w)
{
    if (qobject_cast<QPlainTextEdit*>(w))
        return true;
    auto* e = qobject_cast<QLineEdit*>(w);
    return e && !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
}

// Password boxes never go into a snapshot: snapshots are logged and written to files.
bool isSecret(QWidget* w)
{
    // Every echo mode but Normal counts as secret, so NoEcho and PasswordEchoOnEdit boxes are left
    // out too.
    auto* e = qobject_cast<QLineEdit*>(w);
    return e && e->echoMode() != QLineEdit::Normal;
}

// Call it only after isTextBox said yes: whatever is not a line edit is cast to QPlainTextEdit
// unchecked.
QString textOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

// Example: name "txtName", values "5" and "Abc" give "TXTNAME<<5<<Abc<<==##". The name is
// upper-cased here, so readers must compare it without regard to case.
QString record(const QString& name, const QString& a, const QString& b)
{
    return name.toUpper() + kSep + a + kSep + b + kSep + QStringLiteral("==##");
}

// Example: row data 7 and the cells A and B give "7||A||B||//". A missing item still writes its
// mark, so later cells keep their column.
QString gridRows(QTableWidget* g)
{
    QString out;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem* h = g->verticalHeaderItem(r);
        out += (h ? h->data(Qt::UserRole).toString() : QString()) + QStringLiteral("||");
        for (int c = 0; c < g->columnCount(); ++c) {
            const QTableWidgetItem* it = g->item(r, c);
            out += (it ? it->text() : QString()) + QStringLiteral("||");
        }
        out += QStringLiteral("//");
    }
    return out;
}

// Reads back what gridRows wrote. The row count is set to that of the text, while columns are
// added when needed but not taken away.
void restoreGrid(QTableWidget* g, const QString& rowsText)
{
    QStringList rows = rowsText.split(QStringLiteral("//"));
    // The closing "//" leaves an empty last piece that is no row. Empty text also ends up here
    // with no rows, which empties the grid.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    g->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells = rows[r].split(QStringLiteral("||"));
        // Drops just the piece after the closing mark: "7||A||||" splits into 7, A and two empty
        // pieces, and one empty piece stays as the empty second cell.
        if (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        if (cells.isEmpty())
            continue;
        auto* h = new QTableWidgetItem(QString::number(r + 1));
        h->setData(Qt::UserRole, cells.first());
        g->setVerticalHeaderItem(r, h);
        if (g->columnCount() < cells.size() - 1)
            g->setColumnCount(static_cast<int>(cells.size() - 1));
        for (int c = 1; c < cells.size(); ++c) {
            // An existing item is reused, so its flags, alignment and other data survive; only its
            // text changes.
            if (QTableWidgetItem* it = g->item(r, c - 1))
                it->setText(cells[c]);
            else
                g->setItem(r, c - 1, new QTableWidgetItem(cells[c]));
        }
    }
}
}  // namespace

namespace {
// Looks at each ancestor, since an editor may sit in a panel that itself lies on the viewport.
bool floatsOverAGrid(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(p); view && view->viewport()->isAncestorOf(w))
            return true;
    return false;
}

QString serialize(QWidget* Form, bool entriesOnly)
{
    if (!Form)
        return QString();
    QString out;
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // A control without a name could not be found again on restoring, and the "qt_" names
        // belong to Qt's own inner widgets, such as a scroll area's viewport.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || isSecret(w))
            continue;
        if (entriesOnly && (qobject_cast<QListWidget*>(w) || floatsOverAGrid(w)))
            continue;
        if (isTextBox(w)) {
            out += record(name, w->property("Tag").toString(), textOf(w));
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int i = c->currentIndex();
            // "-1" stands for no selection or an entry without data; RestoreWindow then goes by
            // the text.
            const QString id = i >= 0 && c->itemData(i).isValid() ? c->itemData(i).toString() : QStringLiteral("-1");
            out += record(name, id, c->currentText());
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            const QListWidgetItem* it = l->currentItem();
            out += record(name, it && it->data(Qt::UserRole).isValid() ? it->data(Qt::UserRole).toString() : QStringLiteral("-1"),
                          it ? it->text() : QString());
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            // Qt numbers partially checked 1 and checked 2; the record has them the other way
            // round, 1 for checked and 2 for partial. RestoreWindow turns them back, so both
            // places must change together.
            const QString v = QString::number(static_cast<int>(k->checkState()) == 2 ? 1 : static_cast<int>(k->checkState()) == 1 ? 2 : 0);
            out += record(name, v, v);
        } else if (auto* g = qobject_cast<QTableWidget*>(w)) {
            out += record(name, g->property("Tag").toString(), gridRows(g));
        }
    }
    return out;
}
}  // namespace

QString SerializeWindow(QWidget* Form) { return serialize(Form, false); }

QString SerializeEntries(QWidget* Form)
{
    // A control moved to another parent (a panel floated over the grid) changes the order, not the entries.
    QStringList records = serialize(Form, true).split(QStringLiteral("##"), Qt::SkipEmptyParts);
    records.sort();
    return records.join(QStringLiteral("##"));
}

// Compares a new snapshot with the one kept by take, which must have run first: without it the
// kept text is empty and a window with any entry counts as changed.
bool LoadedEntries::changed(const QWidget* Form, const QList<QTableWidget*>& grids) const
{
    // A figure typed into a cell's editor is not in the cell until the editor leaves it.
    for (QTableWidget* g : grids)
        if (const auto* ed = qobject_cast<const QLineEdit*>(GridCellEditor::ShownEditor(g));
            ed && ed->isVisible() && ed->isModified())
            return true;
    // Reading the entries changes nothing in the window.
    return SerializeEntries(const_cast<QWidget*>(Form)) != entries_;
}

// Applies the records in the order of the text and skips those that are too short or name no
// control. Signals are not blocked here, so handlers connected to the controls run while the
// window is still partly filled.
void RestoreWindow(const QString& Text, QWidget* Form)
{
    if (!Form)
        return;
    for (const QString& rec : Text.split(QStringLiteral("##"), Qt::SkipEmptyParts)) {
        const QStringList parts = rec.split(kSep);
        if (parts.size() < 3)
            continue;
        const QString name = parts[0];
        const QString first = parts[1];
        // The grid's rows may hold "<<" no more than any other text; the second value runs to the end mark.
        QString second = parts.mid(2).join(kSep);
        // Example: "TXTNAME<<5<<Abc<<==" leaves "Abc<<==" as the second value, and chopping four
        // characters gives "Abc".
        if (second.endsWith(kSep + QStringLiteral("==")))
            second.chop(kSep.size() + 2);
        QWidget* w = nullptr;
        for (QWidget* c : Form->findChildren<QWidget*>())
            if (c->objectName().compare(name, Qt::CaseInsensitive) == 0) {
                w = c;
                break;
            }
        if (!w || isSecret(w))
            continue;
        if (isTextBox(w)) {
            // The Tag is set before the text, so a handler of the text change already sees the new
            // Tag.
            w->setProperty("Tag", first);
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(second);
            else
                static_cast<QPlainTextEdit*>(w)->setPlainText(second);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The item data is tried first, then the text without regard to case. If both fail, an
            // editable combo takes the text as typed and another one is left with no selection.
            if (first == u"-1" || !mdlControlManager::SelectComboItem(c, first.toLongLong())) {
                const int i = c->findText(second, Qt::MatchFixedString);
                if (i >= 0)
                    c->setCurrentIndex(i);
                else if (c->isEditable())
                    c->setEditText(second);
                else
                    c->setCurrentIndex(-1);
            }
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            // Lists have no fallback to the text: with "-1" the present selection stays.
            if (first != u"-1")
                mdlControlManager::SelectComboItem(l, first.toLongLong());
        } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
            const int v = first.toInt();
            k->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        } else if (auto* g = qobject_cast<QTableWidget*>(w)) {
            g->setProperty("Tag", first);
            restoreGrid(g, second);
        }
    }
}

namespace {
// The heading record of a file: the window class that wrote it and how many records follow it
// (files written before the count have none there). Restoring skips it like any record that
// names no control.
const QString kWindowRecord = QStringLiteral("SNAPSHOTOF");
constexpr qint64 kLargestFile = 32 * 1024 * 1024;

QString windowClass(const QWidget* Form)
{
    return QString::fromLatin1(Form->metaObject()->className());
}

// A name part of a file name: no folder separators or parent references from outside input.
QString safePart(QString s)
{
    // Example: "../x" first becomes ".._x" and then "__x", so the name stays one part of the path.
    for (QChar& c : s)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32)
            c = u'_';
    s.replace(QStringLiteral(".."), QStringLiteral("_"));
    return s;
}
}  // namespace

QString ExportWindowFile(QWidget* Form, const QString& Name1, const QString& Name2)
{
    const QString folder = sd::paths::temp() + u'/' + safePart(gstrDatabaseName);
    if (!QDir().mkpath(folder)) {
        sd::ShowError(QStringLiteral("The folder %1 could not be made.").arg(folder));
        return QString();
    }
    const QString path = folder + u'/' + safePart(Name2) + u'_' + safePart(Name1) + QStringLiteral(".tra");
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier file of that name intact.
    QSaveFile f(path);
    const QString snapshot = SerializeWindow(Form);
    qsizetype records = 0;
    // Counted by the same rule as in ReadWindowFile, which compares the two numbers; changing one
    // alone would make new files fail the check.
    for (const QString& rec : snapshot.split(QStringLiteral("##"), Qt::SkipEmptyParts))
        records += rec.trimmed().isEmpty() ? 0 : 1;
    const QString text = record(kWindowRecord, windowClass(Form), QString::number(records)) + snapshot;
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit()) {
        sd::ShowError(QStringLiteral("The file %1 could not be written: %2").arg(path, f.errorString()));
        return QString();
    }
    return path;
}

std::optional<QString> ReadWindowFile(const QString& FileName, QWidget* Form, const QStringList& required)
{
    if (!Form)
        return std::nullopt;
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asks for one byte more than allowed, so too large a file shows itself without being read
    // whole.
    const QByteArray bytes = f.read(kLargestFile + 1);
    if (bytes.isEmpty() || bytes.size() > kLargestFile)
        return std::nullopt;
    // Stateless makes a character cut off at the end of the file an error; otherwise the decoder
    // would wait for more bytes. The decoding happens on conversion to QString, so hasError has to
    // be asked after it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar(0)))
        return std::nullopt;
    QStringList names;
    for (const QWidget* w : Form->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            names << w->objectName().toUpper();
    QStringList missing;
    for (const QString& r : required)
        missing << r.toUpper();
    bool known = false;
    // The records the heading says follow it: a file cut after a whole record holds fewer.
    std::optional<qsizetype> told;
    qsizetype records = 0;
    for (const QString& rec : text.split(QStringLiteral("##"), Qt::SkipEmptyParts)) {
        if (rec.trimmed().isEmpty())
            continue;
        const int sep = rec.indexOf(kSep);
        // A record needs a name and three separators, as in "A<<1<<B<<==". One bad record refuses
        // the whole file.
        if (sep <= 0 || !rec.endsWith(kSep + QStringLiteral("==")) || rec.count(kSep) < 3)
            return std::nullopt;
        const QString name = rec.left(sep).toUpper();
        if (name == kWindowRecord) {
            // The heading has to name this window's class and come before the records; a further
            // heading after a count was read is refused too.
            if (rec.section(kSep, 1, 1) != windowClass(Form) || told || records > 0)
                return std::nullopt;
            const QString count = rec.section(kSep, 2, 2);
            if (!count.isEmpty()) {
                bool number = false;
                told = count.toLongLong(&number);
                if (!number)
                    return std::nullopt;
            }
            continue;
        }
        ++records;
        known = known || names.contains(name);
        missing.removeAll(name);
    }
    // Example: a heading that counts 12 with 11 records after it is refused.
    if (!known || !missing.isEmpty() || (told && *told != records))
        return std::nullopt;
    return text;
}

bool ImportWindowFile(const QString& FileName, QWidget* Form, const QStringList& required, const QString& what)
{
    // A missing file is passed over without a message; whatever ReadWindowFile turns down is
    // reported to the user.
    if (!QFile::exists(FileName))
        return false;
    const auto text = ReadWindowFile(FileName, Form, required);
    if (!text) {
        sd::MsgBox(QStringLiteral("The file ") + FileName + QStringLiteral(" is not a ") + what + QStringLiteral(" file."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    RestoreWindow(*text, Form);
    return true;
}

}  // namespace mdlGridPrint

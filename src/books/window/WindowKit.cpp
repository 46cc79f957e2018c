/*
 * Small helpers for windows built from Qt combos and tables: colours to and from stored text, ids
 * kept in item data, and key presses seen before the focused control. Cells and row headers are
 * created on first write, while reading a missing one gives an empty text or 0.
 */
#include "books/window/WindowKit.h"

#include "core/ui/TypeColours.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTableWidget>

namespace books::ui {

QColor colorOf(const QString& stored)
{
    return sdui::storedColour(stored);
}

QColor typeColorOf(const QString& stored)
{
    return sdui::typeColour(stored);
}

// Red is the lowest byte: red 255, green 128, blue 0 give 255 + 32768 = 33023. An invalid colour
// is stored like black.
QString storedColor(const QColor& c)
{
    if (!c.isValid())
        return QStringLiteral("0");
    return QString::number(c.red() + c.green() * 256 + c.blue() * 65536);
}

// Nothing is selected afterwards, so chosenId gives 0 until a choice is made; an entry whose own
// id is 0 reads the same.
void fill(QComboBox* combo, const QVector<ListEntry>& entries)
{
    const QSignalBlocker block(combo);
    combo->clear();
    for (const ListEntry& e : entries)
        combo->addItem(e.text, e.id);
    combo->setCurrentIndex(-1);
}

qint64 chosenId(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toLongLong();
}

QString cell(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void setCell(QTableWidget* g, int row, int col, const QString& text)
{
    QTableWidgetItem* it = g->item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        g->setItem(row, col, it);
    }
    it->setText(text);
}

qint64 rowData(const QTableWidget* g, int row)
{
    const QTableWidgetItem* it = g->verticalHeaderItem(row);
    return it ? it->data(Qt::UserRole).toLongLong() : 0;
}

void setRowData(QTableWidget* g, int row, qint64 id)
{
    QTableWidgetItem* it = g->verticalHeaderItem(row);
    if (!it) {
        // A new header item starts without text, so the row number is supplied.
        it = new QTableWidgetItem(QString::number(row + 1));
        g->setVerticalHeaderItem(row, it);
    }
    it->setData(Qt::UserRole, id);
}

KeyPreview::KeyPreview(QWidget* window, Handler handler) : QObject(window), handler_(std::move(handler)) {}

void KeyPreview::watch(QWidget* w)
{
    if (!w)
        return;
    // Removing first keeps one filter per widget when watch is called again, which is needed for
    // children added later.
    w->removeEventFilter(this);
    w->installEventFilter(this);
    for (QWidget* child : w->findChildren<QWidget*>()) {
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handler_)
        return handler_(watched, static_cast<QKeyEvent*>(event));
    return false;
}

}  // namespace books::ui

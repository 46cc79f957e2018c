// Column widths of grids and list views, remembered per user.
#include "core/grid/GridCellEditor.h"

#include "platform/Registry.h"
#include "platform/Screen.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace GridCellEditor {

namespace {

// Null for a view that is neither a table nor a tree, such as a plain list; the callers then do
// nothing.
QHeaderView* columnHeader(QAbstractItemView* view)
{
    if (auto* t = qobject_cast<QTableView*>(view))
        return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(view))
        return t->header();
    return nullptr;
}

QString section(const QString& key) { return QStringLiteral("GridLayout\\") + key; }

// Views without an object name share the value "Columns", so two of them under one layout key
// would overwrite each other's widths.
QString valueName(QAbstractItemView* view)
{
    return view->objectName().isEmpty() ? QStringLiteral("Columns") : view->objectName();
}

// One number per column in logical order, so moving a column doesn't shift the list. Widths of 100
// and 80 pixels around a hidden column give "100,0,80".
QString widthsText(QHeaderView* h, const LayoutStore& store)
{
    QStringList w;
    for (int c = 0; c < h->count(); ++c) {
        const int px = h->isSectionHidden(c) ? 0 : h->sectionSize(c);
        w << QString::number(store.twips ? qRound(sd::screen::PixelsToTwips(px)) : px);
    }
    return (store.leadingSeparator ? QString(store.separator) : QString()) + w.join(store.separator);
}

void applyWidths(QHeaderView* h, const QString& stored, const LayoutStore& store)
{
    QStringList parts = stored.split(store.separator);
    // The leading separator yields an empty first part: ":1500:0" splits into "", "1500" and "0".
    // Dropping it puts 1500 back on column 0.
    if (store.leadingSeparator && !parts.isEmpty())
        parts.removeFirst();
    // The text may hold fewer or more widths than there are columns; columns without one stay as
    // they are, and surplus numbers are ignored.
    for (int c = 0; c < h->count() && c < parts.size(); ++c) {
        bool ok = false;
        const int w = parts.at(c).trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (store.zeroHides) {
            h->setSectionHidden(c, w <= 0);
            if (w > 0)
                h->resizeSection(c, store.twips ? sd::screen::TwipsToPixels(w) : w);
        } else if (w > 0 && !h->isSectionHidden(c)) {
            // A 0 here may just mean the column was hidden when saved, so it is no width to
            // restore.
            h->resizeSection(c, store.twips ? sd::screen::TwipsToPixels(w) : w);
        }
    }
}

LayoutStore registryStore(const QString& AppName, QAbstractItemView* view, const QString& LayoutKey)
{
    LayoutStore s;
    const QString name = valueName(view);
    s.read = [AppName, LayoutKey, name] { return sd::registry::GetSetting(AppName, section(LayoutKey), name); };
    s.write = [AppName, LayoutKey, name](const QString& text) {
        sd::registry::SaveSetting(AppName, section(LayoutKey), name, text);
    };
    s.cacheKey = AppName + u'|' + LayoutKey;
    return s;
}

}  // namespace

void ColumnLayout(QAbstractItemView* view, const LayoutStore& store, bool blnSave)
{
    QHeaderView* h = view ? columnHeader(view) : nullptr;
    if (!h)
        return;
    const char* cacheProp = "sdSavedColumnLayout";
    if (blnSave) {
        const QString text = widthsText(h, store);
        // Called on every mouse move: write only what changed.
        const QString cacheKey = store.cacheKey + u'|' + text;
        if (!store.cacheKey.isEmpty() && view->property(cacheProp).toString() == cacheKey)
            return;
        store.write(text);
        view->setProperty(cacheProp, cacheKey);
        return;
    }
    const QString stored = store.read();
    if (stored.isEmpty())
        return;
    applyWidths(h, stored, store);
    // The key is built from the widths the header really took, which may differ from the stored
    // ones through size limits or rounding. A save right after the restore then finds nothing
    // changed.
    view->setProperty(cacheProp, store.cacheKey + u'|' + widthsText(h, store));
}

void ColumnLayout(const QString& AppName, QAbstractItemView* view, const QString& LayoutKey, bool blnSave)
{
    if (view)
        ColumnLayout(view, registryStore(AppName, view, LayoutKey), blnSave);
}

void RememberColumnLayout(const QString& AppName, QAbstractItemView* view, const QString& LayoutKey)
{
    QHeaderView* h = view ? columnHeader(view) : nullptr;
    if (!h)
        return;
    // The restore comes before the connection. Otherwise each column it resizes would trigger a
    // save while later columns still had their old widths.
    ColumnLayout(AppName, view, LayoutKey, false);
    QObject::connect(h, &QHeaderView::sectionResized, view, [AppName, view, LayoutKey] {
        ColumnLayout(AppName, view, LayoutKey, true);
    });
}

}  // namespace GridCellEditor

// Column widths of grids and list views, remembered per user.
#include "core/grid/GridCellEditor.h"

#include "platform/Registry.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace GridCellEditor {

namespace {

QHeaderView* columnHeader(QAbstractItemView* view)
{
    if (auto* t = qobject_cast<QTableView*>(view))
        return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(view))
        return t->header();
    return nullptr;
}

QString section(const QString& key) { return QStringLiteral("GridLayout\\") + key; }

QString valueName(QAbstractItemView* view)
{
    return view->objectName().isEmpty() ? QStringLiteral("Columns") : view->objectName();
}

QString widthsText(QHeaderView* h)
{
    QStringList w;
    for (int c = 0; c < h->count(); ++c)
        w << QString::number(h->isSectionHidden(c) ? 0 : h->sectionSize(c));
    return w.join(u',');
}

}  // namespace

void ColumnLayout(const QString& AppName, QAbstractItemView* view, const QString& LayoutKey, bool blnSave)
{
    QHeaderView* h = view ? columnHeader(view) : nullptr;
    if (!h)
        return;
    const char* cacheProp = "sdSavedColumnLayout";
    if (blnSave) {
        const QString text = widthsText(h);
        // Called on every mouse move: write only what changed.
        const QString cacheKey = AppName + u'|' + LayoutKey + u'|' + text;
        if (view->property(cacheProp).toString() == cacheKey)
            return;
        sd::registry::SaveSetting(AppName, section(LayoutKey), valueName(view), text);
        view->setProperty(cacheProp, cacheKey);
        return;
    }
    const QString stored = sd::registry::GetSetting(AppName, section(LayoutKey), valueName(view));
    if (stored.isEmpty())
        return;
    const QStringList parts = stored.split(u',');
    for (int c = 0; c < h->count() && c < parts.size(); ++c) {
        bool ok = false;
        const int w = parts.at(c).trimmed().toInt(&ok);
        if (ok && w > 0 && !h->isSectionHidden(c))
            h->resizeSection(c, w);
    }
    view->setProperty(cacheProp, AppName + u'|' + LayoutKey + u'|' + widthsText(h));
}

void RememberColumnLayout(const QString& AppName, QAbstractItemView* view, const QString& LayoutKey)
{
    QHeaderView* h = view ? columnHeader(view) : nullptr;
    if (!h)
        return;
    ColumnLayout(AppName, view, LayoutKey, false);
    QObject::connect(h, &QHeaderView::sectionResized, view, [AppName, view, LayoutKey] {
        ColumnLayout(AppName, view, LayoutKey, true);
    });
}

}  // namespace GridCellEditor

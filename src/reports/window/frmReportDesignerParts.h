#pragma once
// What the report designer window's files share: the field grid's columns, the cell roles and the
// small cell and list helpers. Included only by frmReportDesigner*.cpp.

#include "platform/Messages.h"
#include "reports/engine/designer/ReportDesign.h"

#include <QListWidget>
#include <QTableWidget>

namespace reportwin::designerwin {

using namespace reports::designer;

inline const QString kForm = QStringLiteral("Report Designer");
inline const QString kWindow = QStringLiteral("frmReportDesigner");
inline const QString kNextCaption = QStringLiteral("&Next>>");
inline const QString kSaveCaption = QStringLiteral("&Save");
constexpr int kLastStep = 3;  // the Sub Total page, whose button saves
enum FieldCol { cView, cInput, cSort, cField, cDisplay, cType, cFormat, cAlign, cFunction, cCondition, cTable, cCount };
constexpr int kIdRole = Qt::UserRole;       // a tree node's report id
constexpr int kCheckRole = Qt::UserRole;    // a check cell's "R" or "£"
constexpr int kNumberRole = Qt::UserRole;   // the field's row number (on its Field Name cell)
constexpr int kFunctionRole = Qt::UserRole; // the last function written to a Function cell

inline QString boxOf(const QString& mark) { return mark == kTicked ? QStringLiteral("\u2611") : QStringLiteral("\u2610"); }

inline QTableWidgetItem* cell(QTableWidget* g, int r, int c)
{
    QTableWidgetItem* it = g->item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        g->setItem(r, c, it);
    }
    return it;
}

inline QString text(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

inline bool ticked(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it && it->data(kCheckRole).toString() == kTicked;
}

inline void setTick(QTableWidget* g, int r, int c, bool on)
{
    QTableWidgetItem* it = cell(g, r, c);
    it->setData(kCheckRole, on ? kTicked : kUnticked);
    it->setText(boxOf(on ? kTicked : kUnticked));
    it->setTextAlignment(Qt::AlignCenter);
}

inline QStringList selectedTexts(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected() && !l->item(i)->text().trimmed().isEmpty())
            out << l->item(i)->text();
    return out;
}

inline QStringList checkedTexts(const QListWidget* l)
{
    QStringList out;
    if (l->isHidden())
        return out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked)
            out << l->item(i)->text();
    return out;
}

inline void fillCheckList(QListWidget* l, const QStringList& entries)
{
    l->clear();
    for (const QString& e : entries) {
        auto* it = new QListWidgetItem(e, l);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

inline void tell(const Failure& f, sd::MsgIcon icon = sd::MsgIcon::Information) { sd::MsgBox(f.message, sd::MsgButtons::Ok, icon); }

}  // namespace reportwin::designerwin

/*
 * Lists the saved vouchers of a type and moves a window from one to another. The free functions
 * build the queries from a NavigationConfig, so the windows differ by table, fixed entries and
 * flags and not by code. VoucherNavigator puts the result in a popup list and hands the chosen id
 * to the window's load function, where 0 means a new voucher. The window has to set typeName,
 * shownDate, currentId and load before the first use; mayReplace may stay empty.
 */
#include "counter/VoucherNavigation.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"
#include "shell/pickers/PickerSql.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace counter {

const NavigationConfig& navigationFor(NavWindow w)
{
    // The order of the fixed entries matters: choose takes entry 1 as the step back and entry 2 as
    // the step forward.
    static const NavigationConfig counterCfg{QStringLiteral("tblSales"), false, false,
                                             {QStringLiteral("<New>"), QStringLiteral("<PrevBill>"), QStringLiteral("<NextBill>")},
                                             false};
    static const NavigationConfig purchaseCfg{QStringLiteral("tblPurchase"), true, true, {QStringLiteral("<New>")}, true};
    static const NavigationConfig orderCfg{QStringLiteral("tblOrder"), false, false, {QStringLiteral("<New>")}, false};
    switch (w) {
    case NavWindow::Counter: return counterCfg;
    case NavWindow::Purchase: return purchaseCfg;
    default: return orderCfg;
    }
}

namespace {
// The purchase table calls its amount column BillAmount, the other tables BillAmt; the query
// renames either to Amount.
QString amountColumn(const NavigationConfig& cfg)
{
    return cfg.table.compare(QStringLiteral("tblPurchase"), Qt::CaseInsensitive) == 0 ? QStringLiteral("BillAmount")
                                                                                      : QStringLiteral("BillAmt");
}

QVector<BillEntry> listRows(sd::Db& db, const NavigationConfig& cfg, const QString& where, const sd::Params& p)
{
    QString sql = QStringLiteral("SELECT InvId, InvNo");
    if (cfg.numberPartyAmount)
        sql += QStringLiteral(", Party, ") + amountColumn(cfg) + QStringLiteral(" AS Amount");
    // The table and the condition go into the SQL as text, so typed values must arrive through p,
    // in the order of the question marks in where.
    sql += QStringLiteral(" FROM ") + cfg.table + QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY ");
    if (cfg.sortNumberFirst)
        sql += QStringLiteral("SortNumber, ");
    // The id settles the order between vouchers that share a number.
    sql += QStringLiteral("InvNo DESC, InvId DESC");
    QVector<BillEntry> out;
    for (const sd::Row& r : db.rows(sql, p)) {
        QString text = r.text(QStringLiteral("InvNo"));
        if (cfg.numberPartyAmount)
            text += QStringLiteral(" - ") + r.text(QStringLiteral("Party")) + QStringLiteral(" - ") +
                    mdlMain::NumberText(r.num(QStringLiteral("Amount")));
        out.push_back({r.id(QStringLiteral("InvId")), text});
    }
    return out;
}
}  // namespace

QVector<BillEntry> BillList(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, const QDate& fromDate,
                            const QString& computer)
{
    QString where = QStringLiteral("VchType = ? AND InvDate >= ?");
    sd::Params p{vchType, fromDate};
    if (!computer.isEmpty()) {
        where += QStringLiteral(" AND ComputerName = ?");
        p << computer;
    }
    QVector<BillEntry> out;
    // Fixed entries carry id 0, which load takes as a new voucher. They come first, so their rows
    // do not depend on how many vouchers are found.
    for (const QString& f : cfg.fixedEntries)
        out.push_back({0, f});
    out += listRows(db, cfg, where, p);
    return out;
}

QVector<BillEntry> SearchByNumber(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, const QString& typed)
{
    // The type has to be in p before likeCondition receives it, because its question mark stands
    // first in the condition.
    sd::Params p{vchType};
    const QString like = db.likeCondition(QStringLiteral("InvNo"), pickers::LikeAnywhere(typed), p);
    return listRows(db, cfg, QStringLiteral("VchType = ? AND ") + like, p);
}

// Ids need not be consecutive. With 3, 7 and 9 saved for the type, up from 7 gives 9, down gives
// 3, and up from 9 gives nothing.
std::optional<qint64> Step(sd::Db& db, const NavigationConfig& cfg, const QString& vchType, qint64 currentId, bool up)
{
    // Up is the next higher id in every window, down the next lower one.
    const QString sql = up ? QStringLiteral("SELECT InvId FROM %1 WHERE VchType = ? AND InvId > ? ORDER BY InvId ASC LIMIT 1")
                           : QStringLiteral("SELECT InvId FROM %1 WHERE VchType = ? AND InvId < ? ORDER BY InvId DESC LIMIT 1");
    const QVariant id = db.scalar(sql.arg(cfg.table), {vchType, currentId});
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

VoucherNavigator::VoucherNavigator(QWidget* window, NavWindow kind) : QObject(window), window_(window), kind_(kind)
{
    // The list is a child of the window, as is the navigator itself, so Qt deletes both with it.
    lstBillNos = new QListWidget(window);
    lstBillNos->setObjectName(QStringLiteral("lstBillNos"));
    lstBillNos->hide();
    lstBillNos->installEventFilter(this);
    connect(lstBillNos, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { choose(lstBillNos->row(it)); });
}

void VoucherNavigator::FillBillList(bool blnAllComputers)
{
    // Emptied even when the call merely hides the list; the entries are read again at each
    // showing.
    lstBillNos->clear();
    if (lstBillNos->isVisible()) {
        lstBillNos->hide();
        return;
    }
    try {
        const auto entries = BillList(sd::gcnCompany(), navigationFor(kind_), typeName(), shownDate(),
                                      blnAllComputers ? QString() : AppState.gstrSystemName);
        for (const BillEntry& e : entries) {
            auto* it = new QListWidgetItem(e.text, lstBillNos);
            // The id travels with the entry, since the text alone does not identify a voucher;
            // choose reads it back from the same role.
            it->setData(Qt::UserRole, e.id);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    if (window_) {
        // Sits 8 pixels from the right edge: a window 1000 wide and 600 high gets the list at x
        // 772 with a height of 300. The height does not go below 120.
        const int w = 220;
        lstBillNos->setGeometry(window_->width() - w - 8, 40, w, qMax(120, window_->height() / 2));
    }
    lstBillNos->show();
    lstBillNos->raise();
    // Row 0 is "<New>" in all three configurations, so Return right after opening asks for a new
    // voucher.
    lstBillNos->setCurrentRow(0);
    lstBillNos->setFocus();
}

void VoucherNavigator::choose(int row)
{
    // A hidden list chooses nothing, so a caller that also hides the list must call choose first.
    if (!lstBillNos->isVisible() || row < 0 || row >= lstBillNos->count())
        return;
    const NavigationConfig& cfg = navigationFor(kind_);
    const QString text = lstBillNos->item(row)->text();
    if (kind_ == NavWindow::Counter && text == cfg.fixedEntries.value(1)) {
        UpdownInvoices(false);
        return;
    }
    if (kind_ == NavWindow::Counter && text == cfg.fixedEntries.value(2)) {
        UpdownInvoices(true);
        return;
    }
    // An unsaved voucher is not replaced without asking.
    if (mayReplace && !mayReplace())
        return;
    load(lstBillNos->item(row)->data(Qt::UserRole).toLongLong());
    // The load may have moved the focus or hidden the list; while it is still shown, the arrow
    // keys should go on working in it.
    if (lstBillNos->isVisible())
        lstBillNos->setFocus();
}

void VoucherNavigator::UpdownInvoices(bool BlnUP)
{
    std::optional<qint64> found;
    try {
        found = Step(sd::gcnCompany(), navigationFor(kind_), typeName(), currentId(), BlnUP);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    if (!found && BlnUP && navigationFor(kind_).sayNoneHigher)
        sd::MsgBox(QStringLiteral("No bills higher than current bill found"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    // Stepping past either end loads 0, a new voucher; the message above is for the upward step
    // alone.
    load(found.value_or(0));
}

bool VoucherNavigator::eventFilter(QObject* o, QEvent* e)
{
    if (o == lstBillNos && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const int row = lstBillNos->currentRow();
            // The choice comes before hide because choose ignores a hidden list. Returning true
            // keeps the key from the list's own handling.
            choose(row);
            lstBillNos->hide();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            lstBillNos->hide();
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

}  // namespace counter

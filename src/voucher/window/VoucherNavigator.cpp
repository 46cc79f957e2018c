/*
 * Feeds the shared bill list navigator with voucher queries chosen by the window's kind. The
 * constructor installs the two callbacks the base works through, one filling the list and one
 * stepping. Both read the window's own callbacks when they run, so typeName, shownDate and
 * currentId must be set before the list or a step is used.
 */
#include "voucher/window/VoucherNavigator.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <QListWidget>

namespace voucher {

using namespace navigation;

VoucherNavigator::VoucherNavigator(QWidget* window, NavWindow kind, QListWidget* list, QWidget* panel)
    : sdui::BillListNavigator(window, list, panel), kind_(kind)
{
    entries = [this](bool allComputers) {
        // An empty system name stands for all computers.
        return sdui::listed(BillList(sd::gcnCompany(), navigationFor(kind_), typeName(), shownDate(),
                               allComputers ? QString() : AppState.gstrSystemName));
    };
    step = [this](bool up) { return Step(sd::gcnCompany(), navigationFor(kind_), typeName(), currentId(), up); };
    if (navigationFor(kind_).sayNoneHigher)
        noneHigher = QStringLiteral("No bills higher than current bill found");
}

void VoucherNavigator::choose(int row)
{
    // The counter's list leads to the bills either side of the shown one as well.
    if (kind_ == NavWindow::Counter && row >= 0 && row < lstBillNos->count()) {
        const NavigationConfig& cfg = navigationFor(kind_);
        const QString text = lstBillNos->item(row)->text();
        // The entries are told by their text, not their row; value() yields an empty text when the
        // kind has fewer entries.
        if (panel()->isVisible() && (text == cfg.fixedEntries.value(1) || text == cfg.fixedEntries.value(2))) {
            UpdownInvoices(text == cfg.fixedEntries.value(2));
            return;
        }
    }
    sdui::BillListNavigator::choose(row);
}

void VoucherNavigator::search(const QString& typed)
{
    try {
        list(sdui::listed(SearchByNumber(sd::gcnCompany(), navigationFor(kind_), typeName(), typed)));
    } catch (const sd::DbError& e) {
        // A failed query ends here as a warning and does not reach the caller.
        sd::ShowWarning(e.message());
    }
}

}  // namespace voucher

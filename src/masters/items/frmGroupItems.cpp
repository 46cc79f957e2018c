/*
 * Lets the user pick one item and list the component items it is made of, with quantities, then
 * hands that list to GroupItemsEngine to be stored. The picked item's id travels in the Tag
 * property of txtItemCode, and each row's item id in the user data of its vertical header; Save
 * works from those ids, not from the codes on show. LoadWindow sets the mode, fills the rows and
 * takes the snapshot that Save later logs as the old state. Enter on a code passes through
 * eventFilter to the two choose methods, which resolve the text with findItem.
 */
#include "masters/items/frmGroupItems.h"

#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace masters;
using masters::ui::named;

namespace {

// The order is a contract: the header labels, the cells list in FillComponentRow and the ten-slot
// editor lists are all written by position. A column added in the middle has to be added at the
// same place in each of them.
enum Col { ColNo, ColCode, ColName, ColQty, ColMRP, ColSRate, ColPRate, ColCategory, ColMaker, ColInclusive, ColCount };

// The item of a typed code: the code itself, else the first code or name that begins with it.
std::optional<sd::Row> findItem(const QString& text)
{
    // The LIKE tests ignore case. The CASE sorts an exact code first: of the codes A1 and A10,
    // typing A1 ranks A1 as 0 and A10 as 1, while typing A ranks both as 1 and the lower code, A1,
    // is taken.
    return sd::gcnCompany().first(
        QStringLiteral("SELECT ItemID, ItemCode, ItemName, ProductGroupIDs FROM tblItemMaster WHERE ItemID > 0 AND "
                       "(ItemCode = ? OR UPPER(ItemCode) LIKE UPPER(?) OR UPPER(ItemName) LIKE UPPER(?)) "
                       "ORDER BY CASE WHEN ItemCode = ? THEN 0 ELSE 1 END, ItemCode LIMIT 1"),
        {text, text + QStringLiteral("%"), text + QStringLiteral("%"), text});
}

// A row's item id is kept in its vertical header, not in a cell. A row without a header item, and
// row -1 when no cell is current, give 0, which callers read as "no item".
qint64 rowItem(const QTableWidget* g, int row)
{
    const QTableWidgetItem* h = g->verticalHeaderItem(row);
    return h ? h->data(Qt::UserRole).toLongLong() : 0;
}

}  // namespace

frmGroupItems::frmGroupItems(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGroupItems"));
    setWindowTitle(QStringLiteral("Group Items"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtItemCode = named(new QLineEdit(this), "txtItemCode");
    txtItemName = named(new QLineEdit(this), "txtItemName");
    txtItemName->setReadOnly(true);
    txtItemName->setFocusPolicy(Qt::NoFocus);
    form->addRow(QStringLiteral("I&tem Code:"), txtItemCode);
    form->addRow(QStringLiteral("&Item Name:"), txtItemName);
    outer->addLayout(form);
    outer->addWidget(new QLabel(QStringLiteral("Raw Material Item Details:"), this));
    msgGroupItems = named(new QTableWidget(1, ColCount, this), "msgGroupItems");
    msgGroupItems->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Item Code"), QStringLiteral("Item Name"),
                                              QStringLiteral("Qty"), QStringLiteral("MRP"), QStringLiteral("SRate"),
                                              QStringLiteral("PRate"), QStringLiteral("Category"),
                                              QStringLiteral("Manufacturer"), QStringLiteral("Inclusive")});
    for (int c = ColMRP; c < ColCount; ++c)
        msgGroupItems->setColumnHidden(c, true);
    msgGroupItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgGroupItems->setToolTip(GridCellEditor::kKeyHelp);
    outer->addWidget(msgGroupItems);
    outer->addWidget(new QLabel(GridCellEditor::kKeyHelp, this));
    // As children of the viewport the boxes share its coordinates with the cells they are laid
    // over.
    cbo = named(new QLineEdit(msgGroupItems->viewport()), "cbo");
    txtfloat = named(new QLineEdit(msgGroupItems->viewport()), "txtfloat");
    cbo->hide();
    txtfloat->hide();
    ui::numericBox(txtfloat);
    auto* buttons = new QHBoxLayout;
    cmdSave = ui::button(this, "cmdSave", QStringLiteral("Save [F5]"));
    cmdRefresh = ui::button(this, "cmdRefresh", QStringLiteral("Refresh [F8]"));
    cmdClose = ui::button(this, "cmdClose", QStringLiteral("&Close"));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmGroupItems::Save);
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { LoadWindow(blnEditMode, lngItemID); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A choice left in this shared slot by another window would otherwise be taken by
    // chooseGroupItem at the first Enter.
    gcolSelectedItem.reset();
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // One slot for each column: the code box at index 1 (ColCode), the quantity box at index 3
    // (ColQty), null for the rest. eventFilter and Save write out the same list and have to stay
    // in step with it.
    GridCellEditor::Attach(msgGroupItems, [this](int) {
        return GridCellEditor::Editors{nullptr, cbo, nullptr, txtfloat, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    });
    txtItemCode->installEventFilter(this);
    // The grid editor watches its boxes once it first shows them; the window's own filter is put
    // in front again after that, so it sees the code's Enter and the window keys first.
    connect(msgGroupItems, &QTableWidget::currentCellChanged, this, [this] {
        // Qt asks the filter installed last first, so installing it again moves it to the front.
        for (QLineEdit* e : {cbo, txtfloat}) {
            e->removeEventFilter(this);
            e->installEventFilter(this);
        }
    });
}

frmGroupItems::~frmGroupItems()
{
    // This body runs before QWidget's destructor deletes the child boxes, so they still exist
    // while the handlers are detached.
    mdlControlManager::DetachWindowHandlers(this);
}

bool frmGroupItems::LoadWindow(bool edit, qint64 id)
{
    blnEditMode = edit;
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Group Item")))
        return false;
    lngItemID = id;
    ClearGroupWindow();
    if (edit) {
        try {
            const auto r = sd::gcnCompany().first(
                QStringLiteral("SELECT ItemID, ItemCode, ItemName, ProductGroupIDs FROM tblItemMaster WHERE ItemID = ?"), {id});
            if (r) {
                txtItemCode->setProperty("Tag", QString::number(r->id(QStringLiteral("ItemID"))));
                txtItemCode->setText(r->text(QStringLiteral("ItemCode")));
                txtItemName->setText(r->text(QStringLiteral("ItemName")));
                const auto list = GroupItemsEngine::Parse(r->text(QStringLiteral("ProductGroupIDs")));
                for (int i = 0; i < list.size(); ++i) {
                    // ClearGroupWindow left one row, and each pass adds one below it before
                    // filling row i. Two components therefore give three rows: 0 and 1 filled, 2
                    // blank for the next entry.
                    msgGroupItems->insertRow(msgGroupItems->rowCount());
                    FillComponentRow(i, list[i].ItemID);
                    // Set after FillComponentRow, which replaces the cells of the row and can
                    // carry over only a quantity that is already there.
                    msgGroupItems->setItem(i, ColQty, new QTableWidgetItem(list[i].Qty));
                }
            }
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        }
    }
    // Taken after the rows are filled, so that Save can log the list as it was loaded next to the
    // list as stored.
    oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
    txtItemCode->setFocus();
    return true;
}

void frmGroupItems::ClearGroupWindow()
{
    oldSnapshot_.clear();
    txtItemCode->clear();
    txtItemCode->setProperty("Tag", QString());
    txtItemName->clear();
    cbo->hide();
    txtfloat->hide();
    msgGroupItems->clearContents();
    msgGroupItems->setRowCount(1);
    // clearContents leaves the headers alone, and the header holds the item id. Without a new
    // header item, row 0 would still count as holding its former component.
    msgGroupItems->setVerticalHeaderItem(0, new QTableWidgetItem(QStringLiteral("1")));
    txtItemCode->setFocus();
}

// Puts the item's id in the row header and its data in the cells. The category join is an inner
// one: an item without a matching category yields no record, and the row then gets a number but no
// id, so members() skips it.
void frmGroupItems::FillComponentRow(int row, qint64 id)
{
    const auto r = sd::gcnCompany().first(
        QStringLiteral("SELECT ItemCode, ItemName, MRP, SRate, PRate, Category, Manufacturer, "
                       "CASE RateInclusive WHEN 1 THEN 'Yes' ELSE 'No' END AS RateInc FROM tblItemMaster, tblCategories "
                       "WHERE tblItemMaster.CategoryID = tblCategories.CategoryID AND tblItemMaster.ItemID = ?"),
        {id});
    auto* head = new QTableWidgetItem(QString::number(row + 1));
    if (!r) {
        msgGroupItems->setVerticalHeaderItem(row, head);
        return;
    }
    head->setData(Qt::UserRole, id);
    msgGroupItems->setVerticalHeaderItem(row, head);
    // The quantity is read here because the loop below replaces the cells, and setItem deletes the
    // item it replaces. This keeps the quantity when a row's code is changed.
    const QStringList cells = {QString::number(row + 1) + QStringLiteral("."), r->text("ItemCode"), r->text("ItemName"),
                               msgGroupItems->item(row, ColQty) ? msgGroupItems->item(row, ColQty)->text() : QString(),
                               r->text("MRP"), r->text("SRate"), r->text("PRate"), r->text("Category"),
                               r->text("Manufacturer"), r->text("RateInc")};
    for (int c = 0; c < ColCount; ++c)
        msgGroupItems->setItem(row, c, new QTableWidgetItem(cells[c]));
    // Replaces a typed beginning by the full code, so the next Enter finds box and cell equal in
    // chooseComponent and needs no lookup.
    cbo->setText(r->text("ItemCode"));
}

// Blank rows are skipped, so an index in this list need not be the row number. Quantities are
// passed on as text, unchecked.
QVector<GroupMember> frmGroupItems::members() const
{
    QVector<GroupMember> out;
    for (int r = 0; r < msgGroupItems->rowCount(); ++r)
        if (const qint64 id = rowItem(msgGroupItems, r); id > 0)
            out.append({id, msgGroupItems->item(r, ColQty) ? msgGroupItems->item(r, ColQty)->text() : QString()});
    return out;
}

// A picked item waiting in gcolSelectedItem wins over the typed text and is used once. True means
// that the box, the name and the Tag id now agree.
bool frmGroupItems::chooseGroupItem()
{
    const QString typed = txtItemCode->text().trimmed();
    if (gcolSelectedItem) {
        txtItemCode->setText(gcolSelectedItem->ItemCode);
        txtItemName->setText(gcolSelectedItem->ItemName);
        txtItemCode->setProperty("Tag", QString::number(gcolSelectedItem->ItemID));
        gcolSelectedItem.reset();
        return true;
    }
    if (typed.isEmpty())
        return false;
    const auto r = findItem(typed);
    if (!r) {
        sd::ShowInfo(QStringLiteral("No item has the code ") + typed);
        return false;
    }
    txtItemCode->setText(r->text(QStringLiteral("ItemCode")));
    txtItemName->setText(r->text(QStringLiteral("ItemName")));
    txtItemCode->setProperty("Tag", QString::number(r->id(QStringLiteral("ItemID"))));
    return true;
}

bool frmGroupItems::chooseComponent()
{
    const int row = msgGroupItems->currentRow();
    const QString typed = cbo->text().trimmed();
    // An empty code is accepted on a row that already has an item; with no current row the result
    // is false.
    if (row < 0 || typed.isEmpty())
        return rowItem(msgGroupItems, row) > 0;
    if (rowItem(msgGroupItems, row) > 0 && msgGroupItems->item(row, ColCode) &&
        msgGroupItems->item(row, ColCode)->text() == typed)
        return true;
    const auto r = findItem(typed);
    if (!r) {
        sd::ShowInfo(QStringLiteral("No item has the code ") + typed);
        return false;
    }
    // Tested before FillComponentRow, so a refused code leaves the row as it was.
    if (GroupItemsEngine::IsGroupItem(r->text(QStringLiteral("ProductGroupIDs")))) {
        cbo->clear();  // a group item cannot be a component
        return false;
    }
    FillComponentRow(row, r->id(QStringLiteral("ItemID")));
    return true;
}

bool frmGroupItems::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F5 || k->key() == Qt::Key_F8) {
        // The grid's editors keep their keys; the window's keys still reach the window.
        keyPressEvent(k);
        return true;
    }
    const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
    if (o == txtItemCode && enter) {
        if (!chooseGroupItem())
            return true;
        msgGroupItems->setFocus();
        msgGroupItems->setCurrentCell(0, ColCode);
        GridCellEditor::MoveEditor(msgGroupItems, GridCellEditor::EnterCell,
                                   {nullptr, cbo, nullptr, txtfloat, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
        return true;
    }
    // After a successful choice the key is not consumed here but goes on to the filters behind
    // this one.
    if (o == cbo && enter && !chooseComponent())
        return true;  // stays on the code until it names an item
    return QWidget::eventFilter(o, e);
}

void frmGroupItems::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        Save();
        return;
    }
    if (e->key() == Qt::Key_F8) {
        LoadWindow(blnEditMode, lngItemID);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmGroupItems::Save()
{
    if (!mdlControlManager::CheckPermission(blnEditMode ? mdlRights::Edit : mdlRights::New, QStringLiteral("ITEM")))
        return false;
    // members() reads cells, not the boxes, so an editor still open has to leave its cell first.
    if (GridCellEditor::ShownEditor(msgGroupItems))
        GridCellEditor::MoveEditor(msgGroupItems, GridCellEditor::LeaveCell,
                                   {nullptr, cbo, nullptr, txtfloat, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    if (!mdlControlManager::CheckMandatory(txtItemCode) || !mdlControlManager::CheckMandatory(txtItemName))
        return false;
    const qint64 parent = txtItemCode->property("Tag").toLongLong();
    const QVector<GroupMember> list = members();
    // The first row must hold an item, even if later rows do; otherwise Check is not asked at all.
    const QString problem = rowItem(msgGroupItems, 0) > 0 ? GroupItemsEngine::Check(parent, list) : QStringLiteral("Enter items.");
    if (!problem.isEmpty()) {
        // The icon here and the jump to the duplicate below depend on the wording of Check's
        // messages. A changed text there has to be changed here too.
        const bool parentProblem = problem.startsWith(QStringLiteral("Parent"));
        sd::MsgBox(problem, sd::MsgButtons::Ok, parentProblem ? sd::MsgIcon::Exclamation : sd::MsgIcon::Information);
        if (problem == QStringLiteral("Remove duplicate item.")) {
            const int dup = GroupItemsEngine::FindDuplicate(list);
            // Turns the list index back into a row by counting rows that hold an item. With row 1
            // blank and items in rows 0, 2 and 3, index 2 is row 3.
            for (int r = 0, n = -1; r < msgGroupItems->rowCount(); ++r)
                if (rowItem(msgGroupItems, r) > 0 && ++n == dup)
                    msgGroupItems->setCurrentCell(r, ColCode);
        }
        msgGroupItems->setFocus();
        return false;
    }
    try {
        // On a database error the window keeps its rows, so the entry can be corrected and saved
        // again.
        GroupItemsEngine::Save(sd::gcnCompany(), parent, list);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.isUniqueViolation()
                       ? QStringLiteral(" An item with the same ItemCode already exists. Please choose a different one to continue")
                       : e.message(),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    cbo->hide();
    emit sd::DataNotifier::instance().itemSaved(parent);
    // Has to come before ClearGroupWindow, which empties both the fields and oldSnapshot_.
    mdlMain::LogUserAction(blnEditMode ? 1 : 2, QStringLiteral("GroupItems"), QStringLiteral("frmGroupItems"), QString(),
                           QStringLiteral("ItemCode : ") + txtItemCode->text(), mdlGridPrint::SerializeWindow(this),
                           oldSnapshot_, QString::number(parent));
    sdui::TellSaved(QStringLiteral("The raw materials of ") + txtItemCode->text());
    if (blnEditMode)
        close();
    else
        ClearGroupWindow();
    return true;
}

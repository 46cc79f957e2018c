/*
 * Edits one item offer: its name, period, quantities and rates, with two lists of stock batches,
 * one for what is bought and one for what is offered. LoadWindow starts a new offer or reads a
 * stored one, search refills the list on the open tab as the user types, and cmdSaveClick gathers
 * the fields and both lists and hands them to sales::offers::Save. Batches enter the lists through
 * fill and leave through rowsOf, which rely on the same item data roles. The offer's id travels in
 * the Tag property of txtOfferName, and together with mblnEditMode it decides whether a save
 * replaces an offer or adds one.
 */
#include "sales/window/frmOffers.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "sales/window/NumberBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using sales::offers::StockBatch;

namespace {
// Data slots on column 0 of a list row. They hold the raw id, batch code and MRP, so rowsOf need
// not parse the formatted text of the columns.
enum Role { ItemRole = Qt::UserRole, BatchRole, MrpRole };

// Both tabs use this one column set. The order of the ten headers has to match the order in which
// fill passes its texts, as nothing else ties a value to its column.
QTreeWidget* stockList(QWidget* parent, const char* name)
{
    auto* t = new QTreeWidget(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setRootIsDecorated(false);
    t->setHeaderLabels({QStringLiteral("ItemName"), QStringLiteral("ItemCode"), QStringLiteral("BatchCode"),
                        QStringLiteral("Manufacturer"), QStringLiteral("Category"), QStringLiteral("QOH"),
                        QStringLiteral("CRate"), QStringLiteral("SRate"), QStringLiteral("Prate"), QStringLiteral("Mrp")});
    return t;
}
}  // namespace

// Builds the widgets and connects them, then ends in the state of a new offer. Everything made
// here has a Qt parent, which deletes it along with the window.
frmOffers::frmOffers(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOffers"));
    setWindowTitle(QStringLiteral("Offers"));
    auto* lay = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    txtOfferName = new QLineEdit(this);
    txtOfferName->setObjectName(QStringLiteral("txtOfferName"));
    dtpFrom = new QDateEdit(this);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo = new QDateEdit(this);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    // Both dates show the month as letters, such as 05/Feb/2027, so day and month cannot be
    // confused.
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
        d->setCalendarPopup(true);
    }
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cboBuyType = new QComboBox(this);
    cboBuyType->setObjectName(QStringLiteral("cboBuyType"));
    cboBuyType->addItems({QStringLiteral("Individual Buy"), QStringLiteral("Combo Buy")});
    head->addWidget(new QLabel(QStringLiteral("Scheme Name :"), this), 0, 0);
    head->addWidget(txtOfferName, 0, 1, 1, 3);
    auto* from = new QLabel(QStringLiteral("&From:"), this);
    // The & in a label's text only works as a shortcut key when the label has a buddy: Alt+F then
    // moves the focus to dtpFrom.
    from->setBuddy(dtpFrom);
    auto* to = new QLabel(QStringLiteral("&To:"), this);
    to->setBuddy(dtpTo);
    head->addWidget(from, 1, 0);
    head->addWidget(dtpFrom, 1, 1);
    head->addWidget(to, 1, 2);
    head->addWidget(dtpTo, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Buy Type:"), this), 2, 0);
    head->addWidget(cboBuyType, 2, 1);
    head->addWidget(new QLabel(QStringLiteral("ItemCode,Name,Category,Manufacturer,BatchCode :"), this), 3, 0, 1, 2);
    head->addWidget(txtSearch, 3, 2, 1, 2);
    lay->addLayout(head);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* buy = new QWidget(SSTab1);
    auto* buyLay = new QGridLayout(buy);
    lsvMainbuy = stockList(buy, "lsvMainbuy");
    txtBuyQty = sales::window::numberBox(buy, "txtBuyQty");
    txtOfferQty = sales::window::numberBox(buy, "txtOfferQty");
    txtRateDiscount = sales::window::numberBox(buy, "txtRateDiscount");
    txtRateFixed = sales::window::numberBox(buy, "txtRateFixed");
    buyLay->addWidget(lsvMainbuy, 0, 0, 1, 8);
    const std::pair<const char*, QLineEdit*> boxes[] = {{"Buy Item Qty:", txtBuyQty},
                                                        {"Offer Item Qty:", txtOfferQty},
                                                        {"Rate Discount %:", txtRateDiscount},
                                                        {"Rate Fixed:", txtRateFixed}};
    // The column counter goes up twice per pair: captions land in columns 0, 2, 4 and 6 and boxes
    // in 1, 3, 5 and 7. That is why the list above them spans 8 columns; a fifth pair needs a span
    // of 10.
    int c = 0;
    for (const auto& [caption, box] : boxes) {
        buyLay->addWidget(new QLabel(QString::fromLatin1(caption), buy), 1, c++);
        buyLay->addWidget(box, 1, c++);
    }
    SSTab1->addTab(buy, QStringLiteral("Buy Items"));
    auto* get = new QWidget(SSTab1);
    auto* getLay = new QVBoxLayout(get);
    lsvMainGet = stockList(get, "lsvMainGet");
    getLay->addWidget(new QLabel(QStringLiteral("Offer is a different Item/ Items"), get));
    getLay->addWidget(lsvMainGet);
    SSTab1->addTab(get, QStringLiteral("Offer Items"));
    lay->addWidget(SSTab1, 1);

    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("Save [F5]"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    lay->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // As a child of the window the shortcut works whichever field has the focus. It runs the same
    // save as the button.
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] { cmdSaveClick(); });
    // Runs at each change of the text, so every keystroke in the box is a new search.
    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& t) { search(t); });
    mdlControlManager::ApplyWindowStyle(this);
    resize(800, 520);
    // Has to come last, since it writes to widgets created throughout the constructor.
    Clear();
}

// Empties the entry fields and both lists and sets the defaults of a new offer. It leaves
// mblnEditMode and the Tag with the offer's id alone, so LoadWindow and cmdSaveClick reset those
// themselves.
void frmOffers::Clear()
{
    lsvMainbuy->clear();
    lsvMainGet->clear();
    for (QLineEdit* e : {txtOfferName, txtBuyQty, txtOfferQty, txtRateDiscount, txtRateFixed})
        e->clear();
    txtBuyQty->setText(QStringLiteral("1"));
    txtOfferQty->setText(QStringLiteral("1"));
    dtpFrom->setDate(AppState.gdtAppDate);
    dtpTo->setDate(AppState.gdtAppDate);
    // Emptying the box would emit textChanged and run search. The blocker holds the signal back
    // until the end of the function.
    const QSignalBlocker quiet(txtSearch);
    txtSearch->clear();
}

// Replaces the whole content of the list, ticks included, with the given rows; no rows leaves it
// empty. Each item is created with the list as its parent, which appends it and makes the list its
// owner.
void frmOffers::fill(QTreeWidget* list, const QVector<StockBatch>& rows)
{
    list->clear();
    for (const StockBatch& b : rows) {
        auto* it = new QTreeWidgetItem(list, {b.ItemName, b.ItemCode, b.BatchCode, b.Manufacturer, b.Category,
                                              mdlMain::NumberText(b.QOH), mdlMain::NumberText(b.CRate),
                                              mdlMain::NumberText(b.SRate), mdlMain::NumberText(b.PRate),
                                              mdlMain::NumberText(b.MRP)});
        // What rowsOf reads back later; a value left out here comes back from there as 0 or empty.
        it->setData(0, ItemRole, b.ItemID);
        it->setData(0, BatchRole, b.BatchCode);
        it->setData(0, MrpRole, b.MRP);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, b.Checked ? Qt::Checked : Qt::Unchecked);
    }
    for (int col = 0; col < list->columnCount(); ++col)
        list->resizeColumnToContents(col);
}

// Turns the list back into batches for the save. Unticked rows are returned as well, with Checked
// false, so the receiver has to look at that flag. Only the id, batch code, MRP, name and tick are
// filled in; stock, rates, manufacturer and category keep the defaults of StockBatch.
QVector<StockBatch> frmOffers::rowsOf(const QTreeWidget* list)
{
    QVector<StockBatch> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list->topLevelItem(i);
        StockBatch b;
        b.ItemID = it->data(0, ItemRole).toLongLong();
        b.BatchCode = it->data(0, BatchRole).toString();
        b.MRP = it->data(0, MrpRole).toDouble();
        b.ItemName = it->text(0);
        b.Checked = it->checkState(0) == Qt::Checked;
        out << b;
    }
    return out;
}

bool frmOffers::LoadWindow(qint64 RefID, bool blnEdit)
{
    mblnEditMode = blnEdit;
    if (!blnEdit) {
        Clear();
        txtOfferName->setProperty("Tag", 0);
        return true;
    }
    try {
        // Load fills these local vectors first, so when it throws, the lists on screen have not
        // been touched.
        QVector<StockBatch> buy, get;
        const auto s = sales::offers::Load(*db_, RefID, buy, get);
        fill(lsvMainbuy, buy);
        fill(lsvMainGet, get);
        if (!s)
            return true;
        // From here the window knows which stored offer it shows; cmdSaveClick reads the id back
        // from this property.
        txtOfferName->setProperty("Tag", s->OfferID);
        txtOfferName->setText(s->OfferName);
        txtBuyQty->setText(mdlMain::NumberText(s->BuyQty));
        txtOfferQty->setText(mdlMain::NumberText(s->OfferQty));
        txtRateDiscount->setText(mdlMain::NumberText(s->RateDiscountPer));
        txtRateFixed->setText(mdlMain::NumberText(s->FixedPrice));
        dtpFrom->setDate(s->StartDate);
        dtpTo->setDate(s->EndDate);
        // Without the blocker, emptying the search text would call search, which answers an empty
        // text by clearing the list on the open tab, and so the batches just loaded.
        const QSignalBlocker quiet(txtSearch);
        txtSearch->clear();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    return true;
}

void frmOffers::search(const QString& text)
{
    // The open tab decides which list is searched: index 0 is the buy list, 1 the offer list. The
    // tabs must therefore keep the order in which the constructor adds them.
    QTreeWidget* list = SSTab1->currentIndex() == 0 ? lsvMainbuy : SSTab1->currentIndex() == 1 ? lsvMainGet : nullptr;
    if (!list)
        return;
    try {
        // A text of blanks only empties the list without asking the database.
        fill(list, text.trimmed().isEmpty() ? QVector<StockBatch>() : sales::offers::SearchBatches(*db_, text));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Collects the fields into an OfferScheme and saves it with both lists. When it returns false the
// window keeps all that was entered, so the user can correct it and save again.
bool frmOffers::cmdSaveClick()
{
    sales::offers::OfferScheme s;
    s.OfferID = txtOfferName->property("Tag").toLongLong();
    s.OfferName = txtOfferName->text().trimmed();
    s.StartDate = dtpFrom->date();
    s.EndDate = dtpTo->date();
    s.BuyQty = sales::window::boxNumber(txtBuyQty);
    s.OfferQty = sales::window::boxNumber(txtOfferQty);
    s.RateDiscountPer = sales::window::boxNumber(txtRateDiscount);
    s.FixedPrice = sales::window::boxNumber(txtRateFixed);
    try {
        // Replacing needs both the edit mode and an id above 0. A Tag that was never set reads as
        // 0, which makes the save an addition.
        if (!sales::offers::Save(*db_, s, rowsOf(lsvMainbuy), rowsOf(lsvMainGet), mblnEditMode && s.OfferID > 0))
            return false;
    } catch (const sd::DbError& e) {
        // The offer as it was stays: its rows are removed and written in one unit of work.
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // Ready for the next offer: a further save never replaces the one just written.
    mblnEditMode = false;
    txtOfferName->setProperty("Tag", 0);
    Clear();
    return true;
}

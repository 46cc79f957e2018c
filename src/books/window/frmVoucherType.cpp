/*
 * Edits one voucher type: its name, numbering, switches, defaults, colours, column widths and the
 * lists it is limited to. The constructor builds the controls and fills the database lists once;
 * LoadWindow then prepares a blank type or loads a stored one. LoadCustomisationDet turns the
 * parent kind into offer_, which decides what is shown and what the lists hold, so it has to run
 * before applyRecord puts stored values on the controls. Saving goes the other way: readRecord
 * lays the controls over a copy of rec_, and SaveRecord gets the result. Rows of lstSettings match
 * offer_.settings by position in both directions.
 */
#include "books/window/frmVoucherType.h"

#include "books/engine/AccountsVoucher.h"
#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/users/Permission.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace books::vchtype;

namespace {

// Hands the pointer back with its own type, so a control can be created, named and assigned to its
// member in one expression.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Rebuilds the list with its entries unticked. The id goes under Qt::UserRole, where tickIds and
// tickedIds look for it.
void fillList(QListWidget* list, const QVector<books::ListEntry>& entries)
{
    list->clear();
    for (const books::ListEntry& e : entries) {
        auto* it = new QListWidgetItem(e.text, list);
        it->setData(Qt::UserRole, e.id);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the check box appear; Qt draws none for an item that has
        // no check state.
        it->setCheckState(Qt::Unchecked);
    }
}

// A stored comma list ticks its ids wherever they stand in the list; an empty list ticks every
// entry, a Null one none.
void tickIds(QListWidget* list, const QString& ids, bool isNull)
{
    const QVector<qint64> wanted = books::AccountsLists::IdList(ids);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* it = list->item(i);
        // isNull is tested first, so it wins over whatever the text holds. With "3,7" the entries
        // with ids 3 and 7 are ticked and the others are unticked, whatever their state was
        // before.
        const bool tick = !isNull && (ids.trimmed().isEmpty() || wanted.contains(it->data(Qt::UserRole).toLongLong()));
        it->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    }
}

// The ids come out in list order, not in the order they were stored: "7,3" returns as "3,7" when 3
// stands higher in the list. Nothing ticked gives an empty string.
QString tickedIds(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << QString::number(list->item(i)->data(Qt::UserRole).toLongLong());
    return out.join(u',');
}

// The first entry whose id has the same absolute value; none when there is no such entry.
void chooseById(QComboBox* c, qint64 id)
{
    // Cleared first, so an id without a match leaves no choice instead of the previous one.
    c->setCurrentIndex(-1);
    for (int i = 0; i < c->count(); ++i)
        if (std::llabs(c->itemData(i).toLongLong()) == std::llabs(id)) {
            c->setCurrentIndex(i);
            return;
        }
}

// No choice (-1) counts as the first entry, so 0 is what gets stored for it.
int position(const QComboBox* c) { return qMax(0, c->currentIndex()); }

}  // namespace

// Order matters here: the controls must exist before they are styled and filled. Loading a record
// is left to LoadWindow.
frmVoucherType::frmVoucherType(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmVoucherType"));
    setWindowTitle(QStringLiteral("Voucher Type"));
    // The window deletes itself once closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    mdlControlManager::ApplyWindowStyle(this);
    // setColor changes only the palette's Window colour, which a label paints only when it fills
    // its own background.
    for (QLabel* l : {shogridColor, windowColor, textcolor})
        l->setAutoFillBackground(true);
    fillDatabaseLists();
}

// The handlers are detached while the child controls still exist; the QWidget base destructor
// deletes them after this body has run.
frmVoucherType::~frmVoucherType()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Builds the controls of every voucher kind once; LoadCustomisationDet later shows or hides them.
// The order of the addTab calls fixes the page numbers used there: General 0, Advanced 1, Default
// Settings 2, Grid Color 3, ItemClass 4.
void frmVoucherType::buildControls()
{
    tabVoucherType = named(new QTabWidget(this), "tabVoucherType");
    // General
    auto* general = new QWidget;
    auto* g = new QGridLayout(general);
    txtVchType = named(new QLineEdit(general), "txtVchType");
    txtDescription = named(new QLineEdit(general), "txtDescription");
    txtPrefix = named(new QLineEdit(general), "txtPrefix");
    mdlControlManager::InstallKeyFilter(txtPrefix, mdlControlManager::AllowLetterKey);
    cboParentKind = named(new QComboBox(general), "cboParentKind");
    cboParentKind->addItems(ParentKinds());
    // Adding items makes the first one current, so that is undone here. cmdSaveClick relies on -1
    // to notice that no parent was chosen for a new type.
    cboParentKind->setCurrentIndex(-1);
    lblParentKind = new QLabel(QStringLiteral("&Under Voucher:"), general);
    lblParentKind->setBuddy(cboParentKind);
    cboNumberMode = named(new QComboBox(general), "cboNumberMode");
    // The position is what numberingCode stores, 0 to 2, so the order of these entries must not
    // change.
    cboNumberMode->addItems({"Automatic Locked", "Automatic Editable", "Custom"});
    chkActiveStatus = named(new QCheckBox(QStringLiteral("Deactive"), general), "chkActiveStatus");
    lstSettings = named(new QListWidget(general), "lstSettings");
    // Mouse presses reach the list's viewport and key presses the list itself, so eventFilter has
    // to watch both.
    lstSettings->viewport()->installEventFilter(this);
    lstSettings->installEventFilter(this);
    cmdERset = named(new QPushButton(QStringLiteral("Reset Bill No"), general), "cmdERset");
    cmdERset->setAutoDefault(false);
    cmdERset->hide();  // offered with the Sales kinds' switches
    auto* nameCaption = new QLabel(QStringLiteral(" &VoucherType:"), general);
    nameCaption->setBuddy(txtVchType);
    g->addWidget(nameCaption, 0, 0);
    g->addWidget(txtVchType, 0, 1);
    g->addWidget(lblParentKind, 0, 2);
    g->addWidget(cboParentKind, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Description:"), general), 1, 0);
    g->addWidget(txtDescription, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Prefix:"), general), 2, 0);
    g->addWidget(txtPrefix, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Numbering:"), general), 2, 2);
    g->addWidget(cboNumberMode, 2, 3);
    g->addWidget(chkActiveStatus, 3, 0);
    g->addWidget(cmdERset, 3, 3);
    auto* settingsCaption = new QLabel(QStringLiteral("&General Settings:"), general);
    settingsCaption->setBuddy(lstSettings);
    g->addWidget(settingsCaption, 4, 0);
    g->addWidget(lstSettings, 5, 0, 1, 4);
    tabVoucherType->addTab(general, QStringLiteral("General"));

    // Advanced
    auto* advanced = new QWidget;
    auto* a = new QGridLayout(advanced);
    cboAccountsPosting = named(new QComboBox(advanced), "cboAccountsPosting");
    // This choice is stored by its item data, not its position: "<None>" stands third but is
    // stored as 0.
    cboAccountsPosting->addItem(QStringLiteral("Simple format ( Tax && Taxable Split only)"), 1);
    cboAccountsPosting->addItem(QStringLiteral("Detailed format (Tax Taxable Discount Round Off)"), 2);
    cboAccountsPosting->addItem(QStringLiteral("<None>"), 0);
    chkStockPosting = named(new QCheckBox(QStringLiteral("Post Quantity to Stock"), advanced), "chkStockPosting");
    cboItemSearch = named(new QComboBox(advanced), "cboItemSearch");
    cboItemSearch->addItems({"Subwindow", "Inteligent Serach"});
    txtPOSCellWidth = named(new QLineEdit(advanced), "txtPOSCellWidth");
    txtPOSColumnsPerRow = named(new QLineEdit(advanced), "txtPOSColumnsPerRow");
    lblPOSCellWidth = new QLabel(QStringLiteral("Cell Height * Cell Width :"), advanced);
    lblPOSColumnsPerRow = new QLabel(QStringLiteral("Columns Per Row:"), advanced);
    PicRoundOffSettings = named(new QFrame(advanced), "PicRoundOffSettings");
    PicRoundOffSettings->setFrameShape(QFrame::StyledPanel);
    auto* r = new QGridLayout(PicRoundOffSettings);
    sldRoundOff = named(new QSlider(Qt::Horizontal, PicRoundOffSettings), "sldRoundOff");
    // The slider value is stored as RoundOffMode and matches the five captions below it, so 0 is
    // "None" and 3 is "Downward".
    sldRoundOff->setRange(0, 4);
    sldRoundOff->setTickPosition(QSlider::TicksBelow);
    txtRoundOffBlock = named(new QLineEdit(PicRoundOffSettings), "txtRoundOffBlock");
    mdlControlManager::InstallKeyFilter(txtRoundOffBlock, [](int& k, QWidget* c) { mdlControlManager::AllowNumericKey(k, c); });
    cboCreditLimit = named(new QComboBox(PicRoundOffSettings), "cboCreditLimit");
    // This list and the two after it are stored by position, so new entries belong at the end.
    // Here Warn is stored as 1.
    cboCreditLimit->addItems({"Allow ", "Warn", "Block "});
    cboDiscountMode = named(new QComboBox(PicRoundOffSettings), "cboDiscountMode");
    cboDiscountMode->addItems({"Invoice/Bill Discount Only", "Item Discount Percentage Wise Only",
                               "Both Item & Invoice Discount ", "Item Discount Amount Wise Only", "No Discount"});
    cboNegativeBalance = named(new QComboBox(PicRoundOffSettings), "cboNegativeBalance");
    cboNegativeBalance->addItems({"Allow", "Warn", "Block "});
    lblDiscountMode = new QLabel(QStringLiteral("Discount Mode:"), PicRoundOffSettings);
    lblNegativeBalance = new QLabel(QStringLiteral("Negative Balance:"), PicRoundOffSettings);
    auto* marks = new QHBoxLayout;
    // Equal stretch spreads the captions evenly across the width of the slider above them.
    for (const char* t : {"None", "Normal", "Upward", "Downward", "Manual"})
        marks->addWidget(new QLabel(QString::fromLatin1(t), PicRoundOffSettings), 1);
    r->addWidget(new QLabel(QStringLiteral("Round Off Settings"), PicRoundOffSettings), 0, 0, 1, 2);
    r->addWidget(sldRoundOff, 1, 0, 1, 2);
    r->addLayout(marks, 2, 0, 1, 2);
    r->addWidget(new QLabel(QStringLiteral("RoundOff Block:"), PicRoundOffSettings), 3, 0);
    r->addWidget(txtRoundOffBlock, 3, 1);
    r->addWidget(new QLabel(QStringLiteral("Credit Limit of Customer:"), PicRoundOffSettings), 4, 0);
    r->addWidget(cboCreditLimit, 4, 1);
    r->addWidget(lblDiscountMode, 5, 0);
    r->addWidget(cboDiscountMode, 5, 1);
    r->addWidget(lblNegativeBalance, 6, 0);
    r->addWidget(cboNegativeBalance, 6, 1);
    a->addWidget(new QLabel(QStringLiteral("Accounts Posting"), advanced), 0, 0);
    a->addWidget(cboAccountsPosting, 0, 1);
    a->addWidget(chkStockPosting, 1, 1);
    a->addWidget(new QLabel(QStringLiteral("Item Searching Mode"), advanced), 2, 0);
    a->addWidget(cboItemSearch, 2, 1);
    a->addWidget(lblPOSCellWidth, 3, 0);
    a->addWidget(txtPOSCellWidth, 3, 1);
    a->addWidget(lblPOSColumnsPerRow, 4, 0);
    a->addWidget(txtPOSColumnsPerRow, 4, 1);
    a->addWidget(PicRoundOffSettings, 5, 0, 1, 2);
    tabVoucherType->addTab(advanced, QStringLiteral("Advanced"));

    // Defaults
    auto* defaults = new QWidget;
    auto* d = new QGridLayout(defaults);
    // Lays out one default per grid row: caption, choice and lock. The pointers are taken by
    // reference, so the call fills the window's members with the widgets it creates.
    auto row = [defaults, d](QLabel*& label, const QString& caption, QComboBox*& combo, const char* comboName,
                             QCheckBox*& lock, const char* lockName, int at) {
        label = new QLabel(caption, defaults);
        combo = named(new QComboBox(defaults), comboName);
        label->setBuddy(combo);
        lock = named(new QCheckBox(QStringLiteral("Locked with Default"), defaults), lockName);
        d->addWidget(label, at, 0);
        d->addWidget(combo, at, 1);
        d->addWidget(lock, at, 2);
    };
    // This caption is not hidden or renamed later, so it needs no member; its parent page owns it.
    QLabel* lblPrintScheme = nullptr;
    row(lblMOP, QStringLiteral("MO&P (Default):"), cboMOP, "cboMOP", chkLockMOP, "chkLockMOP", 0);
    row(lblTaxMode, QStringLiteral("Ta&xMode (Default):"), cboTaxMode, "cboTaxMode", chkLockTaxMode, "chkLockTaxMode", 1);
    row(lblAgent, QStringLiteral("Agent (Default):"), cboAgent, "cboAgent", chklockAgent, "chklockAgent", 2);
    row(lblPriceList, QStringLiteral("Price &List  (Default):"), cboPriceList, "cboPriceList", chkLockPriceList,
        "chkLockPriceList", 3);
    row(lblSalesMan, QStringLiteral("Sales &Man  (Default):"), cboSalesMan, "cboSalesMan", chklockSalesMan,
        "chklockSalesMan", 4);
    row(lblPrintScheme, QStringLiteral("Print Scheme  (Default):"), cboPrintScheme, "cboPrintScheme", chkLockPrintScheme,
        "chkLockPrintScheme", 5);
    LstSalesStaff = named(new QListWidget(defaults), "LstSalesStaff");
    d->addWidget(LstSalesStaff, 6, 0, 1, 3);
    tabVoucherType->addTab(defaults, QStringLiteral(" Default Settings"));

    // Colours and widths
    auto* colours = new QWidget;
    auto* c = new QGridLayout(colours);
    shogridColor = named(new QLabel(colours), "shogridColor");
    windowColor = named(new QLabel(colours), "windowColor");
    textcolor = named(new QLabel(colours), "textcolor");
    int at = 0;
    // The counter is shared with the rows after the loop: the colours take rows 0 to 2, which
    // leaves at = 3 for the widths caption and row 4 for the table.
    for (auto [label, caption] : {std::pair{shogridColor, "Grid Color :"}, std::pair{windowColor, "WindowColor :"},
                                  std::pair{textcolor, "Text Color :"}}) {
        label->setMinimumSize(80, 20);
        label->setFrameShape(QFrame::Box);
        label->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so eventFilter turns a mouse release on it into the
        // colour dialog.
        label->installEventFilter(this);
        c->addWidget(new QLabel(QString::fromLatin1(caption), colours), at, 0);
        c->addWidget(label, at++, 1);
    }
    lblColwidth = new QLabel(QStringLiteral("Colwidth of Item Grid :"), colours);
    msgColwidth = named(new QTableWidget(0, 2, colours), "msgColwidth");
    msgColwidth->horizontalHeader()->hide();
    msgColwidth->verticalHeader()->hide();
    // Qt's own cell editor is switched off because widthKey does the typing, reached through the
    // filter installed below.
    msgColwidth->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgColwidth->installEventFilter(this);
    c->addWidget(lblColwidth, at, 0);
    c->addWidget(msgColwidth, at + 1, 0, 1, 2);
    tabVoucherType->addTab(colours, QStringLiteral("Grid Color"));

    // Item classes and account groups
    auto* classes = new QWidget;
    auto* k = new QGridLayout(classes);
    lstItemClass = named(new QListWidget(classes), "lstItemClass");
    lstAccgroup1 = named(new QListWidget(classes), "lstAccgroup1");
    lstAccgroup2 = named(new QListWidget(classes), "lstAccgroup2");
    lblItemClass = new QLabel(QStringLiteral("ItemClass :"), classes);
    lblAccgroup1 = new QLabel(QStringLiteral("AccountGroup Top :"), classes);
    lblAccgroup2 = new QLabel(QStringLiteral("AccountGroup Table:"), classes);
    k->addWidget(lblItemClass, 0, 0);
    k->addWidget(lstItemClass, 1, 0);
    k->addWidget(lblAccgroup1, 0, 1);
    k->addWidget(lstAccgroup1, 1, 1);
    k->addWidget(lblAccgroup2, 0, 2);
    k->addWidget(lstAccgroup2, 1, 2);
    tabVoucherType->addTab(classes, QStringLiteral("ItemClass"));

    cmdSave = named(new QPushButton(QStringLiteral("&Save [F5]"), this), "cmdSave");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    for (QPushButton* b : {cmdSave, cmdClose})
        b->setAutoDefault(false);
    auto* v = new QVBoxLayout(this);
    v->addWidget(tabVoucherType, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);
    resize(720, 560);

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdERset, &QPushButton::clicked, this, [this] { cmdEResetClick(); });
    // activated fires for a choice made by the user, not for setCurrentIndex, so LoadWindow can
    // reset the box without rebuilding the offer. In edit mode the parent kind is fixed and the
    // signal is ignored.
    connect(cboParentKind, &QComboBox::activated, this, [this] {
        if (!mblnEditMode)
            LoadCustomisationDet(cboParentKind->currentText(), 0);
    });
    // Comes last, when the controls it is to wire have all been created.
    mdlControlManager::WireEntryControls(this);
}

// Runs once, from the constructor, so entries added to these tables while the window is open do
// not appear in it. Each query stands alone: if one fails, its list is empty and the others are
// still filled.
void frmVoucherType::fillDatabaseLists()
{
    sd::Db& db = *db_;
    // The first column is read as the id and the second as the text, so a query passed here must
    // select them in that order.
    auto entries = [&db](const QString& sql) {
        QVector<books::ListEntry> out;
        try {
            for (const sd::Row& r : db.rows(sql))
                out.push_back({r.value(0).toLongLong(), r.value(1).toString()});
        } catch (const sd::DbError&) {
            // An empty list: the rest of the editor works without it.
        }
        return out;
    };
    // With agents switched off the box stays empty, and readRecord then stores agent 0.
    if (AppState.gblnAgent) {
        books::ui::fill(cboAgent, entries(QStringLiteral("SELECT DISTINCT AgentID, AgentCode FROM tblAgent ORDER BY AgentCode")));
        if (cboAgent->count() == 0)
            cboAgent->addItem(QStringLiteral("<NONE>"), 0);
    }
    // One query serves both the staff tick list and the salesman box, so the two offer the same
    // active employees.
    const auto staff =
        entries(QStringLiteral("SELECT DISTINCT EmpID, EmpName FROM tblEmployeeMaster WHERE active = 1 ORDER BY EmpName"));
    fillList(LstSalesStaff, staff);
    books::ui::fill(cboSalesMan, staff);
    const auto groups = entries(QStringLiteral("SELECT DISTINCT AccountGroupID, AccountGroup FROM tblAccountGroup ORDER BY AccountGroup"));
    fillList(lstAccgroup1, groups);
    fillList(lstAccgroup2, groups);
    if (AppState.gblnPriceList)
        books::ui::fill(cboPriceList, entries(QStringLiteral("SELECT DISTINCT PLID, PriceList FROM tblPriceList ORDER BY PriceList")));
    else
        books::ui::fill(cboPriceList, {{0, QStringLiteral("R Rate")}, {0, QStringLiteral("W Rate")}});
    // Goes in as the second entry whatever the sort order: lists A and B become A, <MRP=AUTO>, B.
    // An empty list does not get it. Its id of -100 is what readRecord stores for this choice.
    if (cboPriceList->count() > 0)
        cboPriceList->insertItem(1, QStringLiteral("<MRP=AUTO>"), -100);
    // Filling may have made an entry current; the choice is left open until a record or the user
    // sets it.
    cboPriceList->setCurrentIndex(-1);
}

// Works out the offer for a parent kind and rebuilds the dependent controls from it. Boxes, ticks
// and widths are emptied on the way, so stored values have to be applied after this call, as
// LoadWindow does.
void frmVoucherType::LoadCustomisationDet(const QString& VchType, qint64)
{
    // The full qualification is needed: inside the class the plain name would find this method and
    // not the function in books::vchtype.
    offer_ = books::vchtype::LoadCustomisationDet(VchType, CompanySwitches::FromAppState());
    const Offer& o = offer_;
    lblMOP->setText(o.mopLabel);
    cboMOP->clear();
    cboMOP->addItems(o.mop);
    cboTaxMode->clear();
    cboTaxMode->addItems(o.taxModes);
    lstItemClass->clear();
    for (const NamedId& ic : o.itemClasses) {
        auto* it = new QListWidgetItem(ic.text, lstItemClass);
        it->setData(Qt::UserRole, ic.id);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    cboPrintScheme->clear();
    if (o.printSchemes) {
        try {
            // Schemes are looked up by the name in the box, which is why LoadWindow fills
            // txtVchType before it calls this method.
            books::ui::fill(cboPrintScheme, PrintSchemesOf(*db_, txtVchType->text()));
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        // Must stay the last entry: applyRecord finds it by that place when the stored id is
        // negative, and readRecord knows it by its negative data. It is added even when reading
        // the schemes failed.
        cboPrintScheme->addItem(QStringLiteral("<MEM LAST ENTERED>"), -1);
    }
    // A default's choice, caption and lock are shown or hidden together, so no caption is left
    // beside a missing box.
    for (QWidget* w : {static_cast<QWidget*>(cboMOP), static_cast<QWidget*>(lblMOP), static_cast<QWidget*>(chkLockMOP)})
        w->setVisible(o.showMOP);
    for (QWidget* w : {static_cast<QWidget*>(cboTaxMode), static_cast<QWidget*>(lblTaxMode), static_cast<QWidget*>(chkLockTaxMode)})
        w->setVisible(o.showTaxMode);
    for (QWidget* w : {static_cast<QWidget*>(cboAgent), static_cast<QWidget*>(lblAgent), static_cast<QWidget*>(chklockAgent)})
        w->setVisible(o.showAgent);
    for (QWidget* w :
         {static_cast<QWidget*>(cboPriceList), static_cast<QWidget*>(lblPriceList), static_cast<QWidget*>(chkLockPriceList)})
        w->setVisible(o.showPriceList);
    for (QWidget* w :
         {static_cast<QWidget*>(cboSalesMan), static_cast<QWidget*>(lblSalesMan), static_cast<QWidget*>(chklockSalesMan)})
        w->setVisible(o.showSalesMan);
    LstSalesStaff->setVisible(o.showStaff);
    cmdERset->setVisible(o.showResetBillNo);
    lstItemClass->setVisible(o.showItemClasses);
    lblItemClass->setVisible(o.showItemClasses);
    for (QWidget* w : {static_cast<QWidget*>(lstAccgroup1), static_cast<QWidget*>(lstAccgroup2),
                       static_cast<QWidget*>(lblAccgroup1), static_cast<QWidget*>(lblAccgroup2)})
        w->setVisible(o.showAccountGroups);
    cboDiscountMode->setVisible(o.showDiscountMode);
    lblDiscountMode->setVisible(o.showDiscountMode);
    cboNegativeBalance->setVisible(o.showNegativeBalance);
    lblNegativeBalance->setVisible(o.showNegativeBalance);
    PicRoundOffSettings->setVisible(o.showRoundOff);
    for (QWidget* w : {static_cast<QWidget*>(txtPOSCellWidth), static_cast<QWidget*>(txtPOSColumnsPerRow),
                       static_cast<QWidget*>(lblPOSCellWidth), static_cast<QWidget*>(lblPOSColumnsPerRow)})
        w->setVisible(o.showPOSLayout);
    cboItemSearch->setEnabled(o.itemSearchEnabled);
    // Starts at 1 because the General page, number 0, is shown for every kind.
    for (int t = 1; t < 5; ++t)
        tabVoucherType->setTabVisible(t, o.tabs[t]);
    tabVoucherType->setTabText(4, o.tab4Caption);
    msgColwidth->setVisible(o.widthsShown);
    lblColwidth->setVisible(o.widthsShown);
    lstSettings->clear();
    // One row per setting in the offer's order. applyRecord and readRecord pair rows and settings
    // by index, so this list must not be sorted or filtered.
    for (const SettingRow& s : o.settings) {
        auto* it = new QListWidgetItem(s.text(), lstSettings);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    // The widths of the type shown before do not belong to this kind. With the text cleared,
    // showWidths leaves the offer's own widths in the grid.
    rec_.Colwidthstr.clear();
    showWidths();
}

// Works in two layers: the offer's rows are written first, then the stored text, if there is one,
// is applied over them. An edit runs this twice, first with the text cleared and then from
// applyRecord with the stored one.
void frmVoucherType::showWidths()
{
    const QVector<WidthRow>& rows = offer_.widths;
    msgColwidth->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        books::ui::setCell(msgColwidth, r, 0, rows[r].caption);
        books::ui::setCell(msgColwidth, r, 1, rows[r].width);
    }
    msgColwidth->setColumnWidth(0, offer_.group == Group::CounterBilling ? 200 : 133);
    // With an empty text this call only reads the grid, and the string it returns is dropped.
    ColwidthStrGrid(rec_.Colwidthstr);
}

// Works in both directions. An empty Text turns the grid into the string to be stored; any other
// Text is applied to the grid, and the result is then an empty string.
QString frmVoucherType::ColwidthStrGrid(const QString& Text)
{
    QVector<WidthRow> rows;
    for (int i = 0; i < msgColwidth->rowCount(); ++i)
        rows.push_back({books::ui::cell(msgColwidth, i, 0), books::ui::cell(msgColwidth, i, 1)});
    if (Text.trimmed().isEmpty())
        return WidthText(rows);
    ApplyWidthText(rows, Text);
    // The row count is taken again because ApplyWidthText is given the rows to change and the grid
    // has to follow them.
    msgColwidth->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        books::ui::setCell(msgColwidth, i, 0, rows[i].caption);
        books::ui::setCell(msgColwidth, i, 1, rows[i].width);
    }
    return QString();
}

// Prepares the window for a new type or for the stored one with id RefID. False means that the
// permission to open was refused; a record that could not be loaded still shows the window and
// returns true.
bool frmVoucherType::LoadWindow(bool blnEditMode, qint64 RefID, bool)
{
    mblnEditMode = blnEditMode;
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("VoucherType")))
        return false;
    // Hidden while the controls are refilled and rearranged, then shown again when they are
    // settled.
    hide();
    tabVoucherType->setCurrentIndex(0);
    // readRecord starts from rec_, so a fresh record keeps values of the previous type out of the
    // next save.
    rec_ = VoucherTypeRecord{};
    if (blnEditMode) {
        // Name and parent kind are fixed once a type exists, so one is locked and the other
        // hidden.
        txtVchType->setEnabled(false);
        cboParentKind->hide();
        lblParentKind->hide();
        std::optional<VoucherTypeRecord> r;
        try {
            r = LoadRecord(*db_, static_cast<int>(RefID));
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
        }
        if (!r) {
            show();
            return true;
        }
        rec_ = *r;
        txtDescription->setText(rec_.Description);
        // Set before the next call, which looks up the print schemes by this name.
        txtVchType->setText(rec_.VchType);
        LoadCustomisationDet(rec_.ParentID, rec_.VchTypeID);
        // LoadCustomisationDet has just cleared the widths in rec_; they are put back from the
        // loaded record so that applyRecord can show them.
        rec_.Colwidthstr = r->Colwidthstr;
        applyRecord(rec_);
    } else {
        txtVchType->setEnabled(true);
        txtVchType->clear();
        txtDescription->clear();
        txtPrefix->clear();
        cboParentKind->show();
        lblParentKind->show();
        cboParentKind->setCurrentIndex(-1);
        // The settings depend on the parent kind, so there are no rows until the user picks one
        // and LoadCustomisationDet fills them.
        lstSettings->clear();
        cboItemSearch->setCurrentIndex(0);
        cboNumberMode->setCurrentIndex(0);
    }
    show();
    if (!blnEditMode)
        txtVchType->setFocus();
    return true;
}

// Puts a stored record on the controls. LoadCustomisationDet must have run for its parent kind
// first, because positions and ids are matched against the lists as they stand now.
void frmVoucherType::applyRecord(const VoucherTypeRecord& r)
{
    cboDiscountMode->setCurrentIndex(r.DiscountMode);
    cboNegativeBalance->setCurrentIndex(r.NegativeBalance);
    cboCreditLimit->setCurrentIndex(r.CreditLImit);
    // The staff list has no Null flag of its own here, so it is passed as not Null.
    tickIds(LstSalesStaff, r.StaffIDS, false);
    // A default missing from the record leaves the box as it was filled. A position past the end
    // shows no choice: 5 with three entries gives -1, while 2 selects the third.
    if (r.DEFMOPID)
        cboMOP->setCurrentIndex(*r.DEFMOPID < cboMOP->count() ? *r.DEFMOPID : -1);
    chkLockMOP->setChecked(r.BLNLOCKMOP);
    cboTaxMode->setCurrentIndex(r.DEFTAXMODEID < cboTaxMode->count() ? r.DEFTAXMODEID : -1);
    chkLockTaxMode->setChecked(r.BLNLOCKTAXMODE);
    chooseById(cboAgent, r.DEFAGENTID);
    chklockAgent->setChecked(r.BLNLOCKAGENT);
    chooseById(cboPriceList, r.DEFPRICELISTID);
    chkLockPriceList->setChecked(r.BLNLOCKPRICELIST);
    chooseById(cboSalesMan, r.DEFSALESMANID);
    chklockSalesMan->setChecked(r.BLNLOCKSALESMAN);
    showWidths();
    // Gives the box a blank entry when the kind offers no print schemes, so that position 0 can
    // still be selected.
    if (cboPrintScheme->count() == 0)
        cboPrintScheme->addItem(QString(), 0);
    // A negative id stands for the last entry, <MEM LAST ENTERED>; other values are positions.
    // With five entries, 2 selects the third and 7 selects none.
    if (r.DEFPRINTID < 0)
        cboPrintScheme->setCurrentIndex(cboPrintScheme->count() - 1);
    else
        cboPrintScheme->setCurrentIndex(r.DEFPRINTID < cboPrintScheme->count() ? r.DEFPRINTID : -1);
    chkLockPrintScheme->setChecked(r.BLNLOCKPRINT);
    setColor(shogridColor, r.GridColor);
    // The ticks follow the order of offer_.settings, which is also the row order. The loop stops
    // at the shorter of the two.
    const QVector<bool> ticks = TickedRows(offer_.settings, r.GeneralSettings);
    for (int i = 0; i < lstSettings->count() && i < ticks.size(); ++i)
        lstSettings->item(i)->setCheckState(ticks[i] ? Qt::Checked : Qt::Unchecked);
    txtRoundOffBlock->setText(fig::textUpTo(r.RoundOffBlock, 6));
    sldRoundOff->setValue(r.RoundOffMode);
    // The box is captioned "Deactive", so it shows the opposite of the stored flag; readRecord
    // turns it round again.
    chkActiveStatus->setChecked(!r.Active);
    // A code outside the three modes goes to the nearest end: 5 becomes 2 and -1 becomes 0.
    cboNumberMode->setCurrentIndex(qBound(0, r.numberingCode, 2));
    txtPrefix->setText(r.Prefix);
    cboItemSearch->setCurrentIndex(qBound(0, r.ItemSearchMode, 1));
    chooseById(cboAccountsPosting, r.IntAccountsPosting);
    chkStockPosting->setChecked(r.IntStockPosting);
    setColor(windowColor, r.windowColor);
    setColor(textcolor, r.textcolor);
    tickIds(lstItemClass, r.ItemClassIDS, r.ItemClassNull);
    tickIds(lstAccgroup1, r.DebitGroupIDs, r.DebitGroupNull);
    tickIds(lstAccgroup2, r.CreditGroupIDs, r.CreditGroupNull);
    txtPOSCellWidth->setText(r.POSCellWidth);
    txtPOSColumnsPerRow->setText(QString::number(r.ColumPerRow));
}

// Keeps the stored text in the "Stored" property beside the colour painted. readRecord takes the
// property, so text that gives no valid colour is still saved back unchanged.
void frmVoucherType::setColor(QLabel* label, const QString& stored)
{
    label->setProperty("Stored", stored);
    QPalette p = label->palette();
    // Blank text is painted as 16777215, but the property above keeps the blank.
    const QColor c = books::ui::colorOf(stored.trimmed().isEmpty() ? QStringLiteral("16777215") : stored);
    // Without a valid colour the label takes the window's button colour.
    p.setColor(QPalette::Window, c.isValid() ? c : palette().color(QPalette::Button));
    label->setPalette(p);
}

// The dialog opens on the label's present colour, or on white when the stored text gives none.
void frmVoucherType::chooseColor(QLabel* label)
{
    const QColor start = books::ui::colorOf(label->property("Stored").toString());
    const auto chosen = sd::ChooseColor(start.isValid() ? start : QColor(Qt::white));
    // A cancelled dialog keeps the colour there was.
    if (chosen)
        setColor(label, books::ui::storedColor(*chosen));
}

// Begins with a copy of rec_, so values that have no control here, such as VchTypeID, reach the
// save as they were loaded.
VoucherTypeRecord frmVoucherType::readRecord() const
{
    VoucherTypeRecord r = rec_;
    r.VchType = txtVchType->text();
    // In edit mode the parent box is hidden and holds no choice for this type, so ParentID stays
    // as loaded.
    if (!mblnEditMode)
        r.ParentID = cboParentKind->currentText();
    r.Description = txtDescription->text();
    r.Active = !chkActiveStatus->isChecked();
    r.numberingCode = position(cboNumberMode);
    r.Prefix = txtPrefix->text();
    r.ItemClassIDS = tickedIds(lstItemClass);
    QVector<bool> ticked;
    // Collected row by row to match offer_.settings. The earlier settings text is passed along, so
    // BuildSettings has it as a base.
    for (int i = 0; i < lstSettings->count(); ++i)
        ticked << (lstSettings->item(i)->checkState() == Qt::Checked);
    r.GeneralSettings = BuildSettings(offer_.settings, ticked, rec_.GeneralSettings);
    r.DiscountMode = position(cboDiscountMode);
    r.NegativeBalance = position(cboNegativeBalance);
    r.CreditLImit = position(cboCreditLimit);
    r.RoundOffBlock = fig::value(txtRoundOffBlock->text());
    r.RoundOffMode = sldRoundOff->value();
    // Payment mode and tax mode are stored as positions in their lists, while agent, price list
    // and salesman below are stored by id. applyRecord reads them back the same way.
    r.DEFMOPID = position(cboMOP);
    r.BLNLOCKMOP = chkLockMOP->isChecked();
    r.DEFTAXMODEID = position(cboTaxMode);
    r.BLNLOCKTAXMODE = chkLockTaxMode->isChecked();
    // No choice falls back to the first entry's id; 0 results when the list is empty or the entry
    // carries no number.
    auto idOr0 = [](const QComboBox* c) {
        const int i = c->currentIndex() < 0 ? 0 : c->currentIndex();
        return i < c->count() ? c->itemData(i).toInt() : 0;
    };
    r.DEFAGENTID = idOr0(cboAgent);
    r.BLNLOCKAGENT = chklockAgent->isChecked();
    r.DEFPRICELISTID = idOr0(cboPriceList);
    r.BLNLOCKPRICELIST = chkLockPriceList->isChecked();
    r.DEFSALESMANID = idOr0(cboSalesMan);
    r.BLNLOCKSALESMAN = chklockSalesMan->isChecked();
    const int print = cboPrintScheme->currentIndex();
    // Three cases: no choice gives 0, the entry with negative data gives -1, and any other gives
    // its position, so the third scheme is stored as 2.
    r.DEFPRINTID = print < 0 ? 0 : (cboPrintScheme->itemData(print).toInt() < 0 ? -1 : print);
    r.BLNLOCKPRINT = chkLockPrintScheme->isChecked();
    // The cast is needed because ColwidthStrGrid is not const. With an empty string it only reads
    // the grid, so nothing changes here.
    r.Colwidthstr = const_cast<frmVoucherType*>(this)->ColwidthStrGrid(QString());
    r.StaffIDS = tickedIds(LstSalesStaff);
    // The colours come from the property set by setColor, not from the palette, which may hold a
    // substitute colour.
    r.GridColor = shogridColor->property("Stored").toString();
    r.windowColor = windowColor->property("Stored").toString();
    r.textcolor = textcolor->property("Stored").toString();
    r.ItemSearchMode = position(cboItemSearch);
    r.IntAccountsPosting = idOr0(cboAccountsPosting);
    r.IntStockPosting = chkStockPosting->isChecked();
    r.DebitGroupIDs = tickedIds(lstAccgroup1);
    r.CreditGroupIDs = tickedIds(lstAccgroup2);
    r.POSCellWidth = txtPOSCellWidth->text();
    // The cast drops a fraction, so 4.7 becomes 4.
    r.ColumPerRow = static_cast<int>(fig::value(txtPOSColumnsPerRow->text()));
    return r;
}

// Checks the permission for the current mode, then the name and, for a new type, the parent,
// before anything is written. Returns true only after a save. An edit closes the window; a new
// type leaves it open and empty for the next one.
bool frmVoucherType::cmdSaveClick()
{
    if (!mdlControlManager::CheckPermission(mblnEditMode ? mdlRights::Edit : mdlRights::New, QStringLiteral("VoucherType")))
        return false;
    if (txtVchType->text().trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Enter Voucher Type Name"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        // The name box is disabled in edit mode and could not take the focus.
        if (txtVchType->isEnabled())
            txtVchType->setFocus();
        return false;
    }
    if (!mblnEditMode && cboParentKind->currentIndex() < 0) {
        sd::MsgBox(QStringLiteral("Choose the voucher the new type comes under."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Information);
        cboParentKind->setFocus();
        return false;
    }
    VoucherTypeRecord r = readRecord();
    QString error;
    // Disabled so that no second save can start meanwhile, and enabled again before the messages
    // below set the focus.
    setEnabled(false);
    const SaveResult result = SaveRecord(*db_, r, mblnEditMode, &error);
    setEnabled(true);
    if (result == SaveResult::NameTaken) {
        sd::MsgBox(QStringLiteral("This Name already exists, enter a new one."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Information);
        if (txtVchType->isEnabled())
            txtVchType->setFocus();
        return false;
    }
    if (result == SaveResult::Failed) {
        sd::ShowWarning(QStringLiteral("Unexpected errors. please check the input parameters once again.") + error);
        return false;
    }
    // Reached only after a successful save, so the launcher's list is rebuilt with the new or
    // changed type.
    sd::launcher::RebuildExplorer();
    if (mblnEditMode) {
        // Closing also schedules the window's deletion, so its members are left alone from here
        // on.
        close();
        return true;
    }
    LoadWindow(false, 0);
    show();
    return true;
}

// Acts on the stored type: name and prefix come from rec_, not from what is being typed. Only when
// no type is loaded does the name in the box serve instead. The final message appears when the
// reset reports success.
void frmVoucherType::cmdEResetClick()
{
    if (!sd::AskYesNo(QStringLiteral("Do you want to re start bill number of this voucher")))
        return;
    if (ResetBillNumbers(*db_, rec_.VchType.isEmpty() ? txtVchType->text() : rec_.VchType, rec_.Prefix))
        sd::ShowInfo(QStringLiteral("DONE"));
}

// Receives keys the focused control did not handle, which lets F5 save from most places in the
// window.
void frmVoucherType::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        cmdSaveClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Edits the widths table by key press. The result tells eventFilter whether the key is used up:
// true keeps it from the table, false lets the table handle it. Without a current cell nothing is
// taken.
bool frmVoucherType::widthKey(int key, const QString& text)
{
    const int row = msgColwidth->currentRow();
    const int col = msgColwidth->currentColumn();
    if (row < 0 || col < 0)
        return false;
    const QString now = books::ui::cell(msgColwidth, row, col);
    if (key == Qt::Key_Delete) {
        books::ui::setCell(msgColwidth, row, col, QString());
        return true;
    }
    if (key == Qt::Key_Backspace) {
        // On an empty cell the length passed is -1, for which left() returns the whole string, so
        // the cell stays empty.
        books::ui::setCell(msgColwidth, row, col, now.left(now.size() - 1));
        return true;
    }
    // Enter walks through the cells: from column 0 to column 1, then to the start of the next row.
    // On the last row a new one is added first, so with five rows (4, 1) leads to (5, 0).
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (col < msgColwidth->columnCount() - 1) {
            msgColwidth->setCurrentCell(row, col + 1);
        } else {
            if (row == msgColwidth->rowCount() - 1)
                msgColwidth->insertRow(msgColwidth->rowCount());
            msgColwidth->setCurrentCell(row + 1, 0);
        }
        return true;
    }
    // Digits are added at the end of the cell's text, so typing 0 on "12" gives "120".
    if (text.size() == 1 && text.at(0).isDigit()) {
        books::ui::setCell(msgColwidth, row, col, now + text);
        return true;
    }
    // Keys that carry no text, such as the arrows, return false and so still move through the
    // table.
    return !text.isEmpty();  // any other character is ignored
}

// Handles the input the controls do not offer as signals: clicks on the colour labels, typing in
// the widths table, and Enter and right clicks in the settings list. Returning true stops the
// event there.
bool frmVoucherType::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse button is not checked, so releasing any of them over a colour label opens the
    // dialog.
    for (QLabel* l : {shogridColor, windowColor, textcolor})
        if (watched == l && event->type() == QEvent::MouseButtonRelease) {
            chooseColor(l);
            return true;
        }
    if (watched == msgColwidth && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        return widthKey(k->key(), k->text());
    }
    if (watched == lstSettings && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return true;  // Enter keeps the focus in the list
    }
    // A right press goes to ToggleListCheck and is used up here, so the list does not also treat
    // it as a press of its own.
    if (watched == lstSettings->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton) {
            mdlGridPrint::ToggleListCheck(Qt::RightButton, lstSettings);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

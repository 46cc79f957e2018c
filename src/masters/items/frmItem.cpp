// The item window: its controls, loading a record and the rate rules.
#include "platform/Screen.h"
#include "masters/items/frmItem.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/PickerChoices.h"
#include "core/Ids.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowParts.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

using namespace masters;
using masters::ui::named;

namespace {

// Each name ends with the "||" separator, the last one too, because ApplyFieldSettings drops
// whatever follows the final separator.
const QString kDefaultFieldSettings = QStringLiteral(
    "Category||Manufacturer||Vat||CST||Purch tax||Type||Agent Commission||ROL||Rack||Description||Scheme||");
// These texts are keys as well as captions: they are stored in the setting and looked up letter by
// letter in ApplyFieldSettings. A changed spelling there or here, "Colie Per Bag" included, would
// leave its fields hidden.
const QStringList kFieldEntries = {"Category", "Manufacturer", "Color", "Size", "SubCategory", "Unit of measure",
                                   "ItemClass", "Vat", "CST", "Purch tax", "Type", "MRP Minus per", "Op Stock",
                                   "Expiry Applicable", "Manufacturer barCode", "Cess On Tax", "Commodity Code",
                                   "Schedule No", "Agent Commission", "Colie Per Bag", "ROL", "Rack", "Description",
                                   "Scheme", "Language", "Regular Supplier", "Weighing Machine fields"};

// A box that holds no number counts 0 here; Save refuses it before anything is stored.
double val(const QLineEdit* e) { return mdlMain::ParseNumber(e->text()).value_or(0); }
// Zero is shown as an empty box, and val() reads an empty box as 0, so the pair carries a zero
// there and back.
QString shown(double v) { return v == 0 ? QString() : fig::text(v); }

// NoInsert keeps Enter from adding the typed text to the list. The text itself is the value, which
// record() reads with currentText().
QComboBox* editableCombo(QWidget* parent, const char* name)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The column name becomes part of the SQL text, as a name cannot be bound as a parameter, so
// callers pass fixed column names. The id is 0 for every entry because only the text counts.
void fillDistinct(QComboBox* c, const QString& column)
{
    const QString keep = c->currentText();
    mdlControlManager::FillControl(c, QStringLiteral("SELECT DISTINCT 0 AS id, %1 FROM tblItemMaster WHERE %1 IS NOT NULL "
                                                     "AND %1 <> '' ORDER BY %1")
                                          .arg(column));
    // Filling the list may change the edit text, so what stood in the box before is put back.
    c->setEditText(keep);
}

}  // namespace

// build() has to run first, since the later steps use the controls it creates. The field settings
// are read after that, and the window's own key filters are installed last.
frmItem::frmItem(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmItem"));
    setWindowTitle(QStringLiteral("Items"));
    build();
    similarTimer_ = new QTimer(this);
    similarTimer_->setSingleShot(true);
    // Each keystroke in the name restarts this one-shot timer, so the search waits for a pause.
    // Letters typed at 0, 200 and 400 ms cause a single search at about 750 ms.
    similarTimer_->setInterval(350);
    connect(similarTimer_, &QTimer::timeout, this, &frmItem::fillSimilar);
    cameraTimer_ = new QTimer(this);
    cameraTimer_->setInterval(300);
    connect(cameraTimer_, &QTimer::timeout, this, &frmItem::pollCamera);
    fillLists();
    buildPriceGrid();
    txtAgentComm->setText(QStringLiteral("0"));
    const int cess = AppState.gintCessMode;
    txtCess->setVisible(cess == 1);
    labels_.value(txtCess)->setVisible(cess == 1);
    chkCessOnTax->setVisible(cess == 1 || cess == 2);
    lstSettings->setProperty("Tag", mdlMain::AppSetting(QStringLiteral("ItemMasterSettings"), false, kDefaultFieldSettings));
    // Copied before the loop on purpose: each tick that changes fires itemChanged, whose handler
    // rewrites the Tag property from the ticks set so far.
    const QStringList ticked = lstSettings->property("Tag").toString().split(QStringLiteral("||"));
    for (int i = 0; i < lstSettings->count(); ++i)
        lstSettings->item(i)->setCheckState(ticked.contains(lstSettings->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // The window's own Enter handling comes after the shared wiring, so it sees keys first.
    for (QWidget* w : {static_cast<QWidget*>(txtItemCode), static_cast<QWidget*>(txtPGST), static_cast<QWidget*>(txtMRP),
                       static_cast<QWidget*>(txtsRatePerOnMRP), static_cast<QWidget*>(txtfloat),
                       static_cast<QWidget*>(txtMfgBarCode), static_cast<QWidget*>(cboParty),
                       static_cast<QWidget*>(txtPrate), static_cast<QWidget*>(txtSRate),
                       static_cast<QWidget*>(txtsRatePer), static_cast<QWidget*>(txtMrpPer), static_cast<QWidget*>(cbocategory),
                       static_cast<QWidget*>(lstSimilar), static_cast<QWidget*>(ImgProduct), static_cast<QWidget*>(txtOpeningStock)})
        w->installEventFilter(this);
}

frmItem::~frmItem()
{
    // The child controls are deleted by QWidget's destructor after this body, so they still exist
    // while the handlers are detached.
    mdlControlManager::DetachWindowHandlers(this);
}

// Creates the controls in the order in which they are laid out, then connects them. The
// connections stand at the end because their handlers use controls from all over the window, and
// because filling the boxes during the build should not set off the rules.
void frmItem::build()
{
    auto* outer = new QVBoxLayout(this);
    // The fields scroll on a small screen; picture, lists and buttons stay in sight.
    auto* fields = new QWidget;
    grid_ = new QGridLayout(fields);
    grid_->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(ui::named(new sdui::ScrollPart(fields, this), "scrFields"), 1);
    int row = 0, col = 0;
    // Lays out two caption and field pairs to a grid row: pair 0 uses columns 0 and 1, pair 1 uses
    // columns 2 and 3. The third narrow field thus starts the second row. A wide field spans
    // columns 1 to 3 and must be added while col is 0, or it would run past the fourth column.
    auto add = [&](const QString& caption, QWidget* w, bool wide = false) {
        auto* l = new QLabel(caption, this);
        l->setBuddy(w);
        grid_->addWidget(l, row, col * 2);
        grid_->addWidget(w, row, col * 2 + 1, 1, wide ? 3 : 1);
        // Remembered so that a caption can be shown and hidden together with its field.
        labels_.insert(w, l);
        if (wide || ++col == 2) {
            col = 0;
            ++row;
        }
    };
    // This hidden box carries the id of the item on screen; record() and the GroupItems button
    // read it from here.
    txtItemID = named(new QLineEdit(this), "txtItemID");
    txtItemID->hide();
    txtItemName = named(new QLineEdit(this), "txtItemName");
    add(QStringLiteral("Ite&m Name:"), txtItemName, true);
    txtItemCode = named(new QLineEdit(this), "txtItemCode");
    add(QStringLiteral("It&em Code:"), txtItemCode);
    cboProductTYpe = named(new QComboBox(this), "cboProductTYpe");
    // The position in kItemClasses is what is stored as ProductTypeID, and record() looks the
    // class text up by it, so the box has to keep the order of that list.
    cboProductTYpe->addItems(kItemClasses);
    add(QStringLiteral("I&tem Class:"), cboProductTYpe);
    cbocategory = named(new QComboBox(this), "cbocategory");
    // "more": a new category made in the category window lands chosen in this box.
    chkMore = named(new QCheckBox(QStringLiteral("more"), this), "chkMore");
    chkMore->setFocusPolicy(Qt::NoFocus);
    connect(chkMore, &QCheckBox::clicked, this, [this] {
        // Unticked at once, so the check box works like a button. setChecked does not emit
        // clicked, so this handler is not entered again.
        chkMore->setChecked(false);
        openCategoryMaster();
    });
    auto* categoryBox = new QWidget(this);
    auto* categoryRow = new QHBoxLayout(categoryBox);
    categoryRow->setContentsMargins(0, 0, 0, 0);
    categoryRow->addWidget(cbocategory, 1);
    categoryRow->addWidget(chkMore);
    // The caption's shortcut goes to its buddy, the container; the proxy passes the focus on to
    // the combo box.
    categoryBox->setFocusProxy(cbocategory);
    add(QStringLiteral("Categor&y:"), categoryBox);
    // add() stored the caption under the container, but ApplyFieldSettings looks it up under the
    // combo box, so it is stored under both.
    labels_.insert(cbocategory, labels_.value(categoryBox));
    cboManufacturer = editableCombo(this, "cboManufacturer");
    cboManufacturer->lineEdit()->setMaxLength(100);
    add(QStringLiteral("Manu&facturer:"), cboManufacturer);
    cboParty = named(new QLineEdit(this), "cboParty");
    // The Tag holds the supplier's ledger id, which record() stores whatever the text says. This
    // is the id used until another supplier is chosen, and resetNewItem sets it again.
    cboParty->setProperty("Tag", QStringLiteral("101"));
    add(QStringLiteral("Regular Supplier:"), cboParty);
    txtUnit = named(new QLineEdit(this), "txtUnit");
    add(QStringLiteral("Un&it of Measure:"), txtUnit);
    // Enter goes from the purchase rate to the sales rate and the MRP; the percentages that can
    // make them come after.
    if (col != 0)
        ++row;
    // Col is 0 here already, as the six narrow fields above fill three rows. The step keeps the
    // rates starting at the left when a field is added or removed above.
    col = 0;
    txtPrate = named(new QLineEdit(this), "txtPrate");
    add(QStringLiteral("&PRate:"), txtPrate);
    txtSRate = named(new QLineEdit(this), "txtSRate");
    add(QStringLiteral("SR&ate:"), txtSRate);
    txtMRP = named(new QLineEdit(this), "txtMRP");
    add(QStringLiteral("M&RP"), txtMRP);
    txtsRatePerOnMRP = named(new QLineEdit(this), "txtsRatePerOnMRP");
    add(QStringLiteral("-%MRP"), txtsRatePerOnMRP);
    txtsRatePer = named(new QLineEdit(this), "txtsRatePer");
    add(QStringLiteral("SRate % on PRate:"), txtsRatePer);
    txtMrpPer = named(new QLineEdit(this), "txtMrpPer");
    add(QStringLiteral("MRP % on PRate:"), txtMrpPer);
    lblProfit = named(new QLabel(this), "lblProfit");
    lblProfit->setVisible(!AppState.gblnHideProfit);
    lblHelp = named(new QLabel(this), "lblHelp");
    grid_->addWidget(lblProfit, row, 0);
    grid_->addWidget(lblHelp, row++, 1, 1, 3);
    msgPricelist = named(new QTableWidget(1, 1, this), "msgPricelist");
    msgPricelist->setFocusPolicy(Qt::NoFocus);
    msgPricelist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgPricelist->verticalHeader()->hide();
    msgPricelist->setMaximumHeight(70);
    grid_->addWidget(msgPricelist, row++, 0, 1, 4);
    // Laid over the current price cell by the currentCellChanged handler further down; the
    // viewport as parent gives it the same coordinates as visualRect.
    txtfloat = named(new QLineEdit(msgPricelist->viewport()), "txtfloat");
    txtfloat->hide();
    auto* inclusive = new QHBoxLayout;
    inclusive->addWidget(new QLabel(QStringLiteral("Rate Inclusive of Tax:"), this));
    chkRateInclusive = named(new QCheckBox(QStringLiteral("Sales"), this), "chkRateInclusive");
    chkRateInclusivePurchase = named(new QCheckBox(QStringLiteral("Purc&hase"), this), "chkRateInclusivePurchase");
    inclusive->addWidget(chkRateInclusive);
    inclusive->addWidget(chkRateInclusivePurchase);
    inclusive->addStretch();
    grid_->addLayout(inclusive, row++, 0, 1, 4);
    txtGst = named(new QLineEdit(this), "txtGst");
    add(QStringLiteral("&VAT%:"), txtGst);
    txtCST = named(new QLineEdit(this), "txtCST");
    add(QStringLiteral("CST%:"), txtCST);
    txtPGST = named(new QLineEdit(this), "txtPGST");
    add(QStringLiteral("P&urc Tax%:"), txtPGST);
    txtCess = named(new QLineEdit(this), "txtCess");
    add(QStringLiteral("Cess%:"), txtCess);
    chkCessOnTax = named(new QCheckBox(QStringLiteral("CessOnTax"), this), "chkCessOnTax");
    grid_->addWidget(chkCessOnTax, row++, 1);
    cboTrType = named(new QComboBox(this), "cboTrType");
    cboTrType->addItems(kItemKinds);
    add(QStringLiteral("Type:"), cboTrType);
    cboBoardRateProduct = named(new QComboBox(this), "cboBoardRateProduct");
    cboBoardRateProduct->addItems(kProductTypes);
    add(QStringLiteral("Product Type:"), cboBoardRateProduct);
    txtMfgBarCode = named(new QLineEdit(this), "txtMfgBarCode");
    add(QStringLiteral("Manufacturing Barcode:"), txtMfgBarCode);
    chkExpiry = named(new QCheckBox(QStringLiteral("Expiry Applicable"), this), "chkExpiry");
    grid_->addWidget(chkExpiry, row, 1);
    txtExpriyDays = named(new QLineEdit(this), "txtExpriyDays");
    col = 1;
    add(QStringLiteral("Normal Expiry in Days:"), txtExpriyDays);
    txtOpeningStock = named(new QLineEdit(QStringLiteral("0"), this), "txtOpeningStock");
    add(QStringLiteral("Op Stock:"), txtOpeningStock);
    txtOpeningValue = named(new QLineEdit(QStringLiteral("0"), this), "txtOpeningValue");
    add(QStringLiteral("Value:"), txtOpeningValue);
    txtRol = named(new QLineEdit(this), "txtRol");
    add(QStringLiteral("RO&L:"), txtRol);
    txtMaxStock = named(new QLineEdit(this), "txtMaxStock");
    add(QStringLiteral("Ma&ximum Stock :"), txtMaxStock);
    txtRAck = named(new QLineEdit(this), "txtRAck");
    add(QStringLiteral("Rac&k:"), txtRAck);
    txtSchemeDetails = named(new QLineEdit(this), "txtSchemeDetails");
    add(QStringLiteral("Scheme Details:"), txtSchemeDetails);
    txtDescription = editableCombo(this, "txtDescription");
    txtDescription->lineEdit()->setMaxLength(1001);
    add(QStringLiteral("&Description:"), txtDescription, true);
    cboCommodityCode = editableCombo(this, "cboCommodityCode");
    cboCommodityCode->lineEdit()->setMaxLength(100);
    add(QStringLiteral("Commodity Code:"), cboCommodityCode);
    cboScheduleNo = editableCombo(this, "cboScheduleNo");
    add(QStringLiteral("Schedule &No:"), cboScheduleNo);
    txtAgentComm = named(new QLineEdit(this), "txtAgentComm");
    add(QStringLiteral("Agent Comm%:"), txtAgentComm);
    txtCoolie = named(new QLineEdit(this), "txtCoolie");
    add(QStringLiteral("Coolie/Bag:"), txtCoolie);
    cboColor = editableCombo(this, "cboColor");
    add(QStringLiteral("Color:"), cboColor);
    cboSize = editableCombo(this, "cboSize");
    add(QStringLiteral("Size:"), cboSize);
    cboSubcategory = editableCombo(this, "cboSubcategory");
    add(QStringLiteral("Sub Category:"), cboSubcategory);
    txtMalEngLish = named(new QLineEdit(this), "txtMalEngLish");
    add(QStringLiteral("In English letters:"), txtMalEngLish);
    txtMalayalam = named(new QLineEdit(this), "txtMalayalam");
    add(QStringLiteral("Malayalam"), txtMalayalam);
    txtPLUNo = named(new QLineEdit(this), "txtPLUNo");
    add(QStringLiteral("PLU No:"), txtPLUNo);
    txtGVInt = named(new QLineEdit(this), "txtGVInt");
    add(QStringLiteral("GVInt:"), txtGVInt);
    txtBaseUnit = named(new QLineEdit(this), "txtBaseUnit");
    add(QStringLiteral("BaseUnit:"), txtBaseUnit);
    txtMaxDiscount = named(new QLineEdit(this), "txtMaxDiscount");
    add(QStringLiteral("MaxDiscount %"), txtMaxDiscount);
    txtItemDiscount = named(new QLineEdit(this), "txtItemDiscount");
    add(QStringLiteral("Item Disc %"), txtItemDiscount);
    if (col != 0)
        ++row;

    auto* side = new QHBoxLayout;
    ImgProduct = named(new QLabel(QStringLiteral("Click to Add an Image"), this), "ImgProduct");
    ImgProduct->setFixedSize(160, 120);
    ImgProduct->setAlignment(Qt::AlignCenter);
    ImgProduct->setFrameShape(QFrame::Box);
    lstSimilar = named(new QListWidget(this), "lstSimilar");
    lstSimilar->setFocusPolicy(Qt::NoFocus);
    lstSimilar->setMaximumHeight(ImgProduct->height());
    lstSettings = named(new QListWidget(this), "lstSettings");
    lstSettings->setFocusPolicy(Qt::NoFocus);
    // The ticks are set before itemChanged is connected, so building the list does not overwrite
    // the stored setting.
    for (const QString& e : kFieldEntries) {
        auto* it = new QListWidgetItem(e, lstSettings);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    lstSettings->hide();
    side->addWidget(ImgProduct);
    side->addWidget(lstSimilar);
    side->addWidget(lstSettings);
    outer->addLayout(side);

    auto* buttons = new QHBoxLayout;
    chkDeactivate = named(new QCheckBox(QStringLiteral("Deactivate"), this), "chkDeactivate");
    chkMemory = named(new QCheckBox(QStringLiteral("Mem&ory"), this), "chkMemory");
    cmdSave = ui::button(this, "cmdSave", QStringLiteral("&Save[F5]"));
    cmdClose = ui::button(this, "cmdClose", QStringLiteral("&Close"));
    cmdGroupItems = ui::button(this, "cmdGroupItems", QStringLiteral("GroupItems"));
    // Shown by showRecord for an item whose group list is filled, and hidden again by
    // resetNewItem.
    cmdGroupItems->hide();
    cmdCamera = ui::button(this, "cmdCamera", QStringLiteral("Camera"));
    cmdSettings = ui::button(this, "cmdSettings", QStringLiteral("..."));
    for (QWidget* w : {static_cast<QWidget*>(chkDeactivate), static_cast<QWidget*>(chkMemory),
                       static_cast<QWidget*>(cmdGroupItems), static_cast<QWidget*>(cmdCamera),
                       static_cast<QWidget*>(cmdSettings)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    for (QLineEdit* e : {txtMRP, txtSRate, txtPrate, txtGst, txtCST, txtPGST, txtCess, txtRol, txtOpeningStock,
                         txtOpeningValue, txtAgentComm, txtsRatePer, txtMrpPer, txtsRatePerOnMRP, txtCoolie, txtMaxStock,
                         txtMaxDiscount, txtItemDiscount, txtExpriyDays, txtPLUNo})
        ui::numericBox(e);
    ui::numericBox(txtfloat, true);
    txtOpeningStock->setEnabled(false);
    txtOpeningValue->setEnabled(false);
    // Shown here; entered with the opening-stock voucher.
    for (QLineEdit* e : {txtOpeningStock, txtOpeningValue})
        e->setToolTip(QStringLiteral("The opening stock is entered with the Opening Stock voucher (Transactions)."));

    connect(cmdSave, &QPushButton::clicked, this, &frmItem::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCamera, &QPushButton::clicked, this, &frmItem::startCamera);
    connect(cmdSettings, &QPushButton::clicked, this, [this] { lstSettings->setVisible(!lstSettings->isVisible()); });
    connect(cmdGroupItems, &QPushButton::clicked, this, [this] {
        sd::OpenRequest r{QStringLiteral("frmGroupItems"), QString(), true, txtItemID->text().toLongLong(), {}};
        if (QWidget* w = sd::openRegisteredWindow(r)) {
            w->show();
            w->setFocus();
        }
    });
    // A tick takes effect and is stored at once, without Save. ApplyProductTypeRules has to come
    // second: ApplyFieldSettings may show the barcode box, which stays hidden while the product
    // type is the first one.
    connect(lstSettings, &QListWidget::itemChanged, this, [this] {
        const QString s = CurrentFieldSettings();
        lstSettings->setProperty("Tag", s);
        mdlMain::AppSetting(QStringLiteral("ItemMasterSettings"), true, s);
        ApplyFieldSettings(s);
        ApplyProductTypeRules();
    });
    // activated fires for a choice by the user, not for setCurrentIndex, so LoadWindow and
    // showRecord call ApplyItemClassRules themselves. The product type box below uses
    // currentIndexChanged, which fires for both.
    connect(cboProductTYpe, &QComboBox::activated, this, &frmItem::ApplyItemClassRules);
    connect(cboBoardRateProduct, &QComboBox::currentIndexChanged, this, &frmItem::ApplyProductTypeRules);
    // textChanged also fires when code sets a rate, so the profit follows computed rates too. The
    // percentage rules below use textEdited, which setText does not fire; otherwise a rate
    // computed from a percentage would at once clear that percentage.
    connect(txtSRate, &QLineEdit::textChanged, this, &frmItem::calculateprofit);
    connect(txtMRP, &QLineEdit::textChanged, this, &frmItem::calculateprofit);
    connect(txtPrate, &QLineEdit::textChanged, this, &frmItem::calculateprofit);
    connect(txtsRatePer, &QLineEdit::textEdited, this, [this] { onRatePercent(txtsRatePer); });
    connect(txtMrpPer, &QLineEdit::textEdited, this, [this] { onRatePercent(txtMrpPer); });
    connect(txtsRatePerOnMRP, &QLineEdit::textEdited, this, &frmItem::onMrpMinus);
    connect(txtPrate, &QLineEdit::textEdited, this, &frmItem::onPrateTyped);
    // A sales rate or MRP typed by hand is the rate: the percentage that made it no longer holds
    // and must not make it again from the next purchase rate.
    connect(txtSRate, &QLineEdit::textEdited, this, [this] { txtsRatePer->clear(); });
    connect(txtMRP, &QLineEdit::textEdited, this, [this] { txtMrpPer->clear(); });
    for (QLineEdit* e : {txtGst, txtPGST, txtCST, txtCess})
        connect(e, &QLineEdit::textEdited, this, [e] {
            // A tax percentage of 100 or more is wiped as it is typed: 99.5 stays, but the third
            // digit of 100 empties the box.
            if (val(e) >= 100)
                e->clear();
        });
    connect(txtItemName, &QLineEdit::textEdited, this, [this] {
        lblHelp->clear();
        similarTimer_->start();
    });
    connect(chkExpiry, &QCheckBox::toggled, this, [this](bool on) {
        // The days box follows the tick only if the field is switched on in the settings;
        // otherwise it stays hidden, ticked or not.
        if (lstSettings->property("Tag").toString().contains(QStringLiteral("Expiry Applicable||"))) {
            txtExpriyDays->setVisible(on);
            labels_.value(txtExpriyDays)->setVisible(on);
        }
    });
    // Every change goes straight into the current cell, so rates() can read the cells at any time
    // without closing an editor first.
    connect(txtfloat, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (auto* it = msgPricelist->item(0, msgPricelist->currentColumn()))
            it->setText(t);
    });
    connect(msgPricelist, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        // Column 0 holds the "Amt/%" label and takes no entry, so the box is hidden there.
        if (r < 0 || c < 1) {
            txtfloat->hide();
            return;
        }
        const QRect rect = msgPricelist->visualRect(msgPricelist->model()->index(r, c));
        txtfloat->setGeometry(rect.adjusted(1, 1, -1, -1));
        // This fires textChanged, which writes the text back into the same cell, since the grid's
        // current cell has already moved by now.
        txtfloat->setText(msgPricelist->item(r, c) ? msgPricelist->item(r, c)->text() : QString());
        QPalette p = txtfloat->palette();
        // The box takes over the cell's colour, so a percentage list and an amount list stay
        // distinguishable while typing.
        p.setColor(QPalette::Base, msgPricelist->item(r, c) ? msgPricelist->item(r, c)->background().color() : Qt::white);
        txtfloat->setPalette(p);
        txtfloat->show();
        txtfloat->selectAll();
        txtfloat->setFocus();
    });
    connect(lstSimilar, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        // False means "not new": the chosen item is loaded for editing and replaces what is in the
        // window.
        if (sd::AskYesNo(QStringLiteral("Do you want to edit this Item ") + it->text() + QStringLiteral(" ?")))
            LoadWindow(false, it->data(Qt::UserRole).toLongLong());
    });
}

// The free-text boxes offer the values already used in the item table. "<None>" is inserted for
// the manufacturer unless the table holds that text, and record() turns it into an empty name.
void frmItem::fillLists()
{
    mdlControlManager::FillControl(cbocategory, QStringLiteral("SELECT CategoryID, Category FROM tblCategories ORDER BY Category"));
    fillDistinct(cboManufacturer, QStringLiteral("Manufacturer"));
    fillDistinct(cboCommodityCode, QStringLiteral("CommCode"));
    fillDistinct(cboScheduleNo, QStringLiteral("ScheduleNo"));
    fillDistinct(cboSubcategory, QStringLiteral("SubCategory"));
    fillDistinct(txtDescription, QStringLiteral("Description"));
    fillDistinct(cboColor, QStringLiteral("Color"));
    fillDistinct(cboSize, QStringLiteral("Size"));
    if (cboManufacturer->findText(QStringLiteral("<None>")) < 0)
        cboManufacturer->insertItem(0, QStringLiteral("<None>"), 0);
    // The blank first entry lets the user go back to no code by choosing from the list.
    cboCommodityCode->insertItem(0, QString(), 0);
    cboScheduleNo->insertItem(0, QString(), 0);
}

void frmItem::buildPriceGrid()
{
    try {
        // If the lists cannot be read, lists_ is left empty; the grid then has its label column
        // alone and stays hidden, and the rest of the window still works.
        lists_ = ItemEngine::ActivePriceLists(sd::gcnCompany());
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        lists_.clear();
    }
    msgPricelist->setColumnCount(int(lists_.size()) + 1);
    msgPricelist->setRowCount(1);
    auto* label = new QTableWidgetItem(QStringLiteral("Amt/%"));
    msgPricelist->setItem(0, 0, label);
    msgPricelist->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    msgPricelist->setColumnWidth(0, sd::screen::TwipsToPixels(500));
    for (int i = 0; i < lists_.size(); ++i) {
        // Grid column i + 1 belongs to lists_[i], and rates() relies on that offset. The list id
        // in the header is what LoadWindow matches the stored rates against.
        auto* h = new QTableWidgetItem(lists_[i].heading());
        h->setData(Qt::UserRole, lists_[i].PLID);
        msgPricelist->setHorizontalHeaderItem(i + 1, h);
        auto* cell = new QTableWidgetItem;
        cell->setBackground(lists_[i].Percentage ? QColor(210, 219, 190) : QColor(192, 192, 255));
        msgPricelist->setItem(0, i + 1, cell);
    }
    msgPricelist->setProperty("Tag", lists_.isEmpty() ? QStringLiteral("1") : QString());
    msgPricelist->setVisible(!lists_.isEmpty() && AppState.gintPriceListOptions > 0);
}

// Starts at column 1 to leave the label alone, and empties the texts instead of removing the
// cells, because the cells carry the background colours.
void frmItem::clearRates()
{
    for (int c = 1; c < msgPricelist->columnCount(); ++c)
        if (auto* it = msgPricelist->item(0, c))
            it->setText(QString());
    txtfloat->clear();
    txtfloat->hide();
}

// Returns false when the Open permission is refused. A failed read shows a message and still
// returns true, so true does not prove that the record was found. RefID is not used for a new
// item.
bool frmItem::LoadWindow(bool blnISNEw, qint64 RefID)
{
    editMode_ = !blnISNEw;
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Item")))
        return false;
    try {
        const QString language = mdlMain::AppSetting(QStringLiteral("BLNLANGUAGE"), false, QString());
        const bool lang = !(language.isEmpty() || language == QStringLiteral("0"));
        for (QWidget* w : {static_cast<QWidget*>(txtMalayalam), static_cast<QWidget*>(txtMalEngLish)}) {
            w->setVisible(lang);
            labels_.value(w)->setVisible(lang);
        }
        static const char* captions[] = {"Malayalam", "Tamil", "Telungu", "Kannada", "Unicode", "Fontbased:"};
        // The range check keeps the index inside the six captions; any other id leaves the caption
        // as it is.
        if (AppState.gintLanguageID >= 0 && AppState.gintLanguageID <= 5)
            static_cast<QLabel*>(labels_.value(txtMalayalam))->setText(QString::fromLatin1(captions[AppState.gintLanguageID]));
        const bool comm = mdlMain::AppSetting(QStringLiteral("BLNCOMMCODE"), false, QStringLiteral("0")) != QStringLiteral("0");
        for (QWidget* w : {static_cast<QWidget*>(cboScheduleNo), static_cast<QWidget*>(cboCommodityCode)}) {
            w->setVisible(comm);
            labels_.value(w)->setVisible(comm);
        }
        if (!AppState.gblnTaxEnabled) {
            for (QWidget* w : {static_cast<QWidget*>(txtGst), static_cast<QWidget*>(txtPGST), static_cast<QWidget*>(txtCST)}) {
                w->hide();
                labels_.value(w)->hide();
            }
            chkCessOnTax->hide();
            chkRateInclusive->hide();
            chkRateInclusivePurchase->hide();
        }
        ApplyFieldSettings(lstSettings->property("Tag").toString());
        // A search still waiting for the previous item's name must not fire into the window once
        // another item is loaded.
        similarTimer_->stop();
        if (blnISNEw) {
            oldData_.clear();
            txtItemID->setText(QString::number(mdlControlManager::GetNextID(QStringLiteral("tblItemMaster"), QStringLiteral("ItemID"))));
            txtItemCode->clear();
            txtItemName->clear();
            cmdSave->setEnabled(true);
            // With Memory ticked, the entries of the last item stay as a pattern for the next one.
            // The id, the code, the name and the price-list rates are renewed in either case.
            if (!chkMemory->isChecked())
                resetNewItem();
            txtOpeningStock->setEnabled(false);
            txtOpeningValue->setEnabled(false);
            txtCoolie->setEnabled(!AppState.gblnBatchCode);
            clearRates();
            // Lifts the lock that applyStockLock may have put on these four controls for the item
            // shown before.
            for (QWidget* w : {static_cast<QWidget*>(chkExpiry), static_cast<QWidget*>(cboProductTYpe),
                               static_cast<QWidget*>(txtMfgBarCode), static_cast<QWidget*>(cboBoardRateProduct)})
                w->setEnabled(true);
            // Needed even without a reset: with Memory ticked the class may still be one that is
            // not a stock class, and its fields have to be locked accordingly.
            ApplyItemClassRules();
        } else {
            sd::Db& db = sd::gcnCompany();
            const auto r = ItemEngine::Load(db, RefID);
            if (r) {
                showRecord(*r);
                // Cleared first, because the loop below fills only the lists that have a stored
                // rate; the others would keep the previous item's figures.
                clearRates();
                // Stored rates are matched by list id, not by position. A rate whose list has no
                // column in the grid is passed over.
                for (const auto& [plid, rate] : ItemEngine::LoadRates(db, RefID))
                    for (int c = 1; c < msgPricelist->columnCount(); ++c)
                        if (msgPricelist->horizontalHeaderItem(c)->data(Qt::UserRole).toLongLong() == plid) {
                            msgPricelist->item(0, c)->setText(fig::text(rate));
                            break;
                        }
                if (!AppState.gblnBatchCode) {
                    const auto s = ItemEngine::LoadOpeningStock(db, RefID);
                    txtOpeningStock->setText(s.Found ? mdlMain::NumberText(s.Qty, AppState.gintQtyDecimals) : QStringLiteral("0"));
                    txtOpeningValue->setText(s.Found && s.Value != 0 ? mdlMain::NumberText(s.Value, AppState.gintAmountDecimals)
                                                                     : QStringLiteral("0"));
                }
                ItemPicture p;
                p.Bytes = ItemEngine::LoadPicture(db, QStringLiteral("ITEM"), RefID);
                setPicture(p);
                // Has to follow showRecord, because the lock looks at the barcode on screen and
                // overrides the enabled states.
                applyStockLock(RefID);
            }
            oldData_ = QStringLiteral("ItemName : ") + txtItemName->text() + QStringLiteral(",ItemCode : ") + txtItemCode->text();
        }
        // A class other than the first switches fields off, so its box is shown even if the
        // settings hide it; the user can then see why those fields are closed.
        if (cboProductTYpe->currentIndex() > 0) {
            cboProductTYpe->show();
            labels_.value(cboProductTYpe)->show();
        }
        // Taken after everything is filled in, so it holds the item as loaded, before any typing.
        oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
        if (blnISNEw)
            txtItemName->setFocus();
    } catch (const std::exception& e) {
        // A DbError carries its own message text; for any other exception the text comes from
        // what().
        const auto* db = dynamic_cast<const sd::DbError*>(&e);
        sd::MsgBox(db ? db->message() : QString::fromLocal8Bit(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
    return true;
}

// Empties the entry fields for a new item. LoadWindow skips it while Memory is ticked, and calls
// ApplyItemClassRules afterwards, because setting the class here does not trigger that rule.
void frmItem::resetNewItem()
{
    cboProductTYpe->setCurrentIndex(0);
    for (QLineEdit* e : {txtMRP, txtRAck, txtRol, txtUnit, txtGst, txtCST, txtsRatePerOnMRP, txtPrate, txtSRate,
                         txtSchemeDetails, txtsRatePer, txtExpriyDays, txtMrpPer, txtMfgBarCode, txtPGST, txtItemDiscount,
                         txtPLUNo, txtCoolie, cboParty, txtMalEngLish, txtMalayalam})
        e->clear();
    // Only the edit text is emptied: clear() on a combo box would remove its list entries as well.
    cboCommodityCode->setEditText(QString());
    cboScheduleNo->setEditText(QString());
    txtDescription->setEditText(QString());
    // Has to come after the rates are cleared: clearing them runs calculateprofit, which may write
    // to the label and leaves the old text when there is no new one.
    lblProfit->clear();
    // The supplier's id lives in the Tag, so emptying the text alone would keep the previous
    // supplier for the new item.
    cboParty->setProperty("Tag", QStringLiteral("101"));
    chkExpiry->setChecked(false);
    cboTrType->setCurrentIndex(0);
    txtOpeningStock->setText(QStringLiteral("0"));
    txtOpeningValue->setText(QStringLiteral("0"));
    cboBoardRateProduct->setCurrentIndex(0);
    // The lists are read again, so makers and descriptions stored since the window opened can be
    // chosen. The boxes are blanked after that.
    fillDistinct(cboManufacturer, QStringLiteral("Manufacturer"));
    fillDistinct(txtDescription, QStringLiteral("Description"));
    cboManufacturer->insertItem(0, QStringLiteral("<None>"), 0);
    cboManufacturer->setCurrentIndex(-1);
    cboManufacturer->setEditText(QString());
    txtDescription->setEditText(QString());
    // record() passes this property on, so without the reset a new item would inherit the
    // component list of the one shown before.
    setProperty("ProductGroupIDs", QString());
    cmdGroupItems->hide();
    chkDeactivate->setChecked(false);
    lstSimilar->clear();
    setPicture({});
    chkCessOnTax->setChecked(false);
    cbocategory->setCurrentIndex(cbocategory->count() > 0 ? 0 : -1);
    ApplyProductTypeRules();
}

// Fills the boxes with setText, which does not fire textEdited, so the stored rates go in as they
// are and no percentage rule recalculates them. The class and product type rules run at the end,
// when the boxes they depend on are set.
void frmItem::showRecord(const ItemRecord& r)
{
    txtItemID->setText(QString::number(r.ItemID));
    txtItemCode->setText(r.ItemCode);
    txtItemName->setText(r.ItemName);
    cboParty->setProperty("Tag", QString::number(r.LedgerID));
    // If the ledger is missing, the name is blank but the Tag keeps its id, so record() still
    // returns the stored supplier.
    const auto party = sd::gcnCompany().first(QStringLiteral("SELECT LName FROM tblLedger WHERE LID = ?"), {r.LedgerID});
    cboParty->setText(party ? party->text(QStringLiteral("LName")) : QString());
    txtMalEngLish->setText(r.MalayalamEnglish);
    txtMalayalam->setText(r.Malayalam);
    // A category that is not in the list leaves nothing selected, and record() then reads the
    // category id as 0.
    if (!mdlControlManager::SelectComboItem(cbocategory, r.CategoryID))
        cbocategory->setCurrentIndex(-1);
    txtUnit->setText(r.Unit);
    txtMRP->setText(shown(r.MRP));
    txtRol->setText(shown(r.ROL));
    txtRAck->setText(r.Rack);
    txtDescription->setEditText(r.Description);
    txtSRate->setText(shown(r.Srate));
    txtGst->setText(shown(r.GSTPER));
    txtCST->setText(shown(r.CSTPER));
    txtPrate->setText(shown(r.Prate));
    chkRateInclusive->setChecked(r.RateInclusive == 1);
    cboManufacturer->setEditText(r.Manufacturer);
    // A stored percentage that no longer gives the stored rate is not shown: it would change
    // that rate at the next purchase rate typed.
    const auto holds = [&r](double pct, double rate) { return pct != 0 && std::abs(ItemEngine::AddPercent(r.Prate, pct) - rate) < 0.005; };
    // With a purchase rate of 100 and a stored 20 percent, a sales rate of 120 matches and the 20
    // is shown; a sales rate of 125 is off by 5, so the box stays empty. Differences below 0.005
    // pass as rounding.
    txtsRatePer->setText(holds(r.SratePer, r.Srate) ? shown(r.SratePer) : QString());
    txtMrpPer->setText(holds(r.MrpPer, r.MRP) ? shown(r.MrpPer) : QString());
    txtPGST->setText(shown(r.PstPer));
    cboTrType->setCurrentIndex(r.IntLocal == 1 ? 1 : 0);
    cboScheduleNo->setEditText(r.ScheduleNo);
    // A record with a blank class text counts as the first class, whatever its id. Other ids are
    // kept within 0 to 4, so an id of 7 selects entry 4.
    cboProductTYpe->setCurrentIndex(r.ProductType.trimmed().isEmpty() ? 0 : std::clamp(r.ProductTypeID, 0, 4));
    // The box has the opposite sense of the stored field: any status other than 1 shows as
    // deactivated, and record() writes 0 for ticked and 1 for unticked.
    chkDeactivate->setChecked(r.ActiveStatus != 1);
    chkRateInclusivePurchase->setChecked(r.RateInclusivePurchase == 1);
    chkCessOnTax->setChecked(r.BLNTaxONMRP == 1);
    cboCommodityCode->setEditText(r.CommCode);
    txtCess->setText(shown(r.ItemCessPer));
    txtSchemeDetails->setText(r.Schemedetails);
    txtAgentComm->setText(fig::text(r.AgentCommPer));
    txtCoolie->setText(mdlMain::NumberText(r.Coolie, AppState.gintAmountDecimals));
    txtsRatePerOnMRP->setText(r.sRatePerOnMRP == 0 ? QString() : mdlMain::NumberText(r.sRatePerOnMRP, AppState.gintAmountDecimals));
    cboBoardRateProduct->setCurrentIndex(std::clamp(r.blnBoardRate, 0, 2));
    cboColor->setEditText(r.Color);
    cboSize->setEditText(r.Size);
    cboSubcategory->setEditText(r.SubCategory);
    chkExpiry->setChecked(r.BlnExpiry == 1);
    txtMfgBarCode->setText(r.mfgBarcode);
    txtPLUNo->setText(shown(double(r.PLUNo)));
    txtGVInt->setText(r.GVInt);
    txtBaseUnit->setText(r.BaseUnit);
    txtMaxStock->setText(shown(r.MaxStock));
    txtMaxDiscount->setText(shown(r.MaxDiscPer));
    txtItemDiscount->setText(shown(r.DiscPer));
    txtExpriyDays->setText(shown(r.Expirydays));
    setProperty("ProductGroupIDs", r.ProductGroupIDs);
    cmdGroupItems->setVisible(r.ProductGroupIDs.size() > 2);
    ApplyItemClassRules();
    ApplyProductTypeRules();
    calculateprofit();
}

// The counterpart of showRecord: gathers the boxes into a record without checking them. Numbers go
// through val(), so an empty or unreadable box becomes 0, and ids come from Tag properties or
// combo data, not from the visible text.
ItemRecord frmItem::record() const
{
    ItemRecord r;
    r.ItemID = txtItemID->text().toLongLong();
    r.ItemCode = txtItemCode->text().trimmed();
    r.ItemName = txtItemName->text().trimmed();
    r.LedgerID = cboParty->property("Tag").toLongLong();
    r.MalayalamEnglish = txtMalEngLish->text();
    r.Malayalam = txtMalayalam->text();
    r.CategoryID = cbocategory->currentData().toLongLong();
    r.Unit = txtUnit->text();
    r.MRP = val(txtMRP);
    r.ROL = val(txtRol);
    r.Rack = txtRAck->text();
    r.Description = txtDescription->currentText();
    r.Srate = val(txtSRate);
    r.GSTPER = val(txtGst);
    r.CSTPER = val(txtCST);
    r.Prate = val(txtPrate);
    r.RateInclusive = chkRateInclusive->isChecked() ? 1 : 0;
    r.Manufacturer = cboManufacturer->currentText() == QStringLiteral("<None>") ? QString() : cboManufacturer->currentText();
    r.Discount = val(txtOpeningStock);
    r.SratePer = val(txtsRatePer);
    r.MrpPer = val(txtMrpPer);
    r.PstPer = val(txtPGST);
    r.IntLocal = std::max(0, cboTrType->currentIndex());
    r.ScheduleNo = cboScheduleNo->currentText();
    // A combo box with nothing selected has index -1; max turns that into 0, so the lookup in
    // kItemClasses below has a valid index.
    r.ProductTypeID = std::max(0, cboProductTYpe->currentIndex());
    r.ProductType = kItemClasses.at(r.ProductTypeID);
    r.ActiveStatus = chkDeactivate->isChecked() ? 0 : 1;
    r.RateInclusivePurchase = chkRateInclusivePurchase->isChecked() ? 1 : 0;
    r.BLNTaxONMRP = chkCessOnTax->isChecked() ? 1 : 0;
    r.CommCode = cboCommodityCode->currentText();
    r.ItemCessPer = val(txtCess);
    // Not editable in this window, but carried through so that the record handed on still has the
    // component list it was loaded with.
    r.ProductGroupIDs = property("ProductGroupIDs").toString();
    r.Schemedetails = txtSchemeDetails->text();
    r.AgentCommPer = val(txtAgentComm);
    r.Coolie = val(txtCoolie);
    r.sRatePerOnMRP = val(txtsRatePerOnMRP);
    r.blnBoardRate = std::max(0, cboBoardRateProduct->currentIndex());
    r.Color = cboColor->currentText();
    r.Size = cboSize->currentText();
    r.SubCategory = cboSubcategory->currentText();
    r.BlnExpiry = chkExpiry->isChecked() ? 1 : 0;
    r.mfgBarcode = txtMfgBarCode->text();
    r.PLUNo = txtPLUNo->text().toLongLong();
    r.GVInt = txtGVInt->text();
    r.BaseUnit = txtBaseUnit->text();
    r.MaxStock = val(txtMaxStock);
    r.MaxDiscPer = val(txtMaxDiscount);
    r.DiscPer = val(txtItemDiscount);
    r.Expirydays = val(txtExpriyDays);
    return r;
}

// Pairs each active price list with the raw text of its cell, column c with lists_[c - 1]. Lists
// with an empty cell are included, so the receiver can tell that no rate was entered.
QVector<ItemPriceRate> frmItem::rates() const
{
    QVector<ItemPriceRate> out;
    for (int c = 1; c < msgPricelist->columnCount() && c - 1 < lists_.size(); ++c)
        out.append({lists_[c - 1], msgPricelist->item(0, c) ? msgPricelist->item(0, c)->text() : QString()});
    return out;
}

// Once an item has stock movements, its class, expiry flag, product type and barcode are locked.
// An item without a barcode gets the last two opened again, so a barcode can still be added later.
void frmItem::applyStockLock(qint64 itemId)
{
    const bool locked = ItemEngine::HasStockMovements(sd::gcnCompany(), itemId);
    for (QWidget* w : {static_cast<QWidget*>(chkExpiry), static_cast<QWidget*>(cboProductTYpe),
                       static_cast<QWidget*>(txtMfgBarCode), static_cast<QWidget*>(cboBoardRateProduct)})
        w->setEnabled(!locked);
    if (txtMfgBarCode->text().trimmed().isEmpty()) {
        cboBoardRateProduct->setEnabled(true);
        txtMfgBarCode->setEnabled(true);
    }
}

// When ProfitText gives nothing, the label keeps its last text; whoever needs it blank has to
// clear it, as resetNewItem does.
void frmItem::calculateprofit()
{
    const QString t = ItemEngine::ProfitText(val(txtPrate), val(txtSRate));
    if (!t.isEmpty())
        lblProfit->setText(t);
}

// Makes the sales rate or the MRP from the purchase rate, depending on which percentage box is
// passed in. With a purchase rate of 200, 10 percent gives 220. An empty or zero percentage
// returns early, which leaves a rate typed by hand untouched.
void frmItem::onRatePercent(QLineEdit* changed)
{
    const double pct = val(changed);
    if (pct == 0)
        return;
    (changed == txtsRatePer ? txtSRate : txtMRP)->setText(fig::text(ItemEngine::AddPercent(val(txtPrate), pct)));
    calculateprofit();
}

// Makes the sales rate from the MRP: 10 percent off an MRP of 100 gives 90. The two percentages on
// the purchase rate are set to 0 and disabled meanwhile, so a purchase rate typed later cannot
// overwrite the result. Going back to 0 opens them again but leaves the sales rate as it is.
void frmItem::onMrpMinus()
{
    const double pct = val(txtsRatePerOnMRP);
    if (pct != 0) {
        txtSRate->setText(fig::text(ItemEngine::LessPercent(val(txtMRP), pct)));
        txtsRatePer->setText(QStringLiteral("0"));
        txtMrpPer->setText(QStringLiteral("0"));
    }
    txtsRatePer->setEnabled(pct == 0);
    txtMrpPer->setEnabled(pct == 0);
    calculateprofit();
}

// Each percentage still standing makes its rate again from the new purchase rate. If 20 stands for
// the sales rate and the MRP percentage is empty, a purchase rate of 50 gives a sales rate of 60
// and the MRP stays.
void frmItem::onPrateTyped()
{
    onRatePercent(txtsRatePer);
    onRatePercent(txtMrpPer);
    calculateprofit();
}

// The first class, or none selected, counts as a stock item. For the other classes the purchase,
// tax, reorder and supplier boxes are disabled and emptied, so going back to the first class opens
// them again without their former values. The sales rate and the MRP stay open for every class.
void frmItem::ApplyItemClassRules()
{
    const bool stock = cboProductTYpe->currentIndex() <= 0;
    msgPricelist->setVisible(stock && AppState.gintPriceListOptions > 0 && !lists_.isEmpty());
    for (QLineEdit* e : {txtGst, txtsRatePer, txtCST, txtPGST, txtPrate, txtMrpPer, txtRol, txtRAck, cboParty}) {
        e->setEnabled(stock);
        if (!stock)
            e->clear();
    }
    for (QCheckBox* c : {chkRateInclusive, chkRateInclusivePurchase, chkCessOnTax})
        c->setEnabled(stock);
    if (!stock) {
        txtOpeningStock->clear();
        txtOpeningValue->clear();
        txtfloat->hide();
    }
}

void frmItem::ApplyProductTypeRules()
{
    const bool barcode = cboBoardRateProduct->currentIndex() > 0;
    txtMfgBarCode->setVisible(barcode);
    labels_.value(txtMfgBarCode)->setVisible(barcode);
}

// Builds the text in list order, whatever the order of ticking: with ROL and Rack ticked the
// result is "ROL||Rack||". With nothing ticked it is empty, which ApplyFieldSettings takes as no
// optional field.
QString frmItem::CurrentFieldSettings() const
{
    QString s;
    for (int i = 0; i < lstSettings->count(); ++i)
        if (lstSettings->item(i)->checkState() == Qt::Checked)
            s += lstSettings->item(i)->text() + QStringLiteral("||");
    return s;
}

// Works in two passes: all optional fields are hidden, then those of the named entries are shown.
// This also hides the fields of entries just unticked. Values are not emptied by being hidden, so
// record() still reads them.
void frmItem::ApplyFieldSettings(const QString& settings)
{
    QStringList names = settings.split(QStringLiteral("||"));
    // "ROL||Rack||" splits into ROL, Rack and an empty piece, and the empty one goes. An empty
    // setting splits into one empty piece, so there is something to remove even then.
    names.removeLast();  // a name not followed by "||" does not count
    auto setShown = [this](QWidget* w, bool on) {
        w->setVisible(on);
        // Some of these controls, such as chkMore and chkExpiry, were not added with a caption, so
        // the lookup may give null.
        if (QWidget* l = labels_.value(w))
            l->setVisible(on);
    };
    const QList<QWidget*> optional = {txtExpriyDays, cboProductTYpe, cbocategory, chkMore, cboManufacturer, cboColor, cboSize,
                                      cboSubcategory, txtUnit, txtGst, txtCST, txtPGST, cboTrType, txtsRatePerOnMRP,
                                      txtOpeningStock, txtOpeningValue, cboBoardRateProduct, txtMfgBarCode, txtCess,
                                      chkCessOnTax, cboCommodityCode, cboScheduleNo, txtAgentComm, txtCoolie, txtRol,
                                      txtMaxStock, txtRAck, txtDescription, txtSchemeDetails, txtMalEngLish, txtMalayalam,
                                      cboParty, txtPLUNo, txtGVInt, txtBaseUnit, chkExpiry};
    for (QWidget* w : optional)
        setShown(w, false);
    // The keys have to match kFieldEntries. "Cess" has no tick box there, so CurrentFieldSettings
    // cannot produce it; it is understood when a stored setting contains it. A name without an
    // entry here shows nothing.
    const QHash<QString, QList<QWidget*>> shows = {
        {"Category", {cbocategory, chkMore}}, {"Manufacturer", {cboManufacturer}}, {"Color", {cboColor}}, {"Size", {cboSize}},
        {"SubCategory", {cboSubcategory}}, {"Unit of measure", {txtUnit}}, {"ItemClass", {cboProductTYpe}},
        {"Vat", {txtGst}}, {"CST", {txtCST}}, {"Purch tax", {txtPGST}}, {"Type", {cboTrType}},
        {"MRP Minus per", {txtsRatePerOnMRP}}, {"Op Stock", {txtOpeningStock, txtOpeningValue}},
        {"Manufacturer barCode", {cboBoardRateProduct, txtMfgBarCode}}, {"Cess On Tax", {txtCess}}, {"Cess", {txtCess}},
        {"Commodity Code", {cboCommodityCode}}, {"Schedule No", {cboScheduleNo}}, {"Agent Commission", {txtAgentComm}},
        {"Colie Per Bag", {txtCoolie}}, {"ROL", {txtRol, txtMaxStock}}, {"Rack", {txtRAck}},
        {"Description", {txtDescription}}, {"Scheme", {txtSchemeDetails}}, {"Language", {txtMalEngLish, txtMalayalam}},
        {"Regular Supplier", {cboParty}}, {"Weighing Machine fields", {txtPLUNo, txtGVInt, txtBaseUnit}}};
    for (const QString& n : names) {
        for (QWidget* w : shows.value(n))
            setShown(w, true);
        // Handled apart from the table because it depends on more than its name: expiry has to be
        // switched on for the program, and the days box also needs the tick.
        if (n == QStringLiteral("Expiry Applicable")) {
            if (AppState.gblnExpiry) {
                setShown(chkExpiry, true);
                setShown(txtExpriyDays, chkExpiry->isChecked());
            } else {
                chkExpiry->setChecked(false);
            }
        }
    }
    txtOpeningStock->setEnabled(false);
    txtOpeningValue->setEnabled(false);
}

void frmItem::fillSimilar()
{
    const QString name = txtItemName->text();
    if (name.trimmed().isEmpty())
        return;
    try {
        lstSimilar->clear();
        // Searches for the first three letters anywhere in the name: "Sugar 1kg" looks for "Sug"
        // and so also finds "Brown Sugar". The limit keeps a common beginning from filling the
        // list with the whole table.
        for (const sd::Row& r : sd::gcnCompany().rows(QStringLiteral("SELECT ItemID, ItemName FROM tblItemMaster WHERE ItemID > 0 "
                                                                     "AND UPPER(ItemName) LIKE UPPER(?) ORDER BY ItemName LIMIT 200"),
                                                      {QStringLiteral("%") + name.left(3) + QStringLiteral("%")})) {
            auto* it = new QListWidgetItem(r.text(QStringLiteral("ItemName")), lstSimilar);
            // The double-click handler set up in build() loads the item by this id.
            it->setData(Qt::UserRole, r.id(QStringLiteral("ItemID")));
        }
        lstSimilar->show();
    } catch (const sd::DbError&) {
        // the list is a help only
    }
}

void frmItem::openCategoryMaster()
{
    // The combo box itself is passed along as a QObject pointer, so the receiving window has to
    // read the value as that type.
    sd::launcher::OpenOrSay({QStringLiteral("frmAgent"), QStringLiteral("Category"), QString(), false, 0,
                             {{QStringLiteral("Mode"), QStringLiteral("Category")},
                              {QStringLiteral("ObjCtl"), QVariant::fromValue<QObject*>(cbocategory)}}});
}

void frmItem::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5:
        // The key does not go through the button, so the button's enabled state has to be checked
        // here; otherwise F5 would save while the button is closed.
        if (cmdSave->isEnabled())
            Save();
        return;
    case Qt::Key_F2:
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0,
                                 {{QStringLiteral("DisplayEditData"), QStringLiteral("Items")}}});
        return;
    // Brings the profit label into view when gblnHideProfit kept it hidden at the start. Loading
    // another item does not hide it again.
    case Qt::Key_F11:
        lblProfit->setVisible(true);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void frmItem::mousePressEvent(QMouseEvent* e)
{
    // A right click opens the expiry box again after applyStockLock has closed it. That lasts
    // until the next stored item is loaded and the lock is worked out anew.
    if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
        chkExpiry->setEnabled(true);
    QWidget::mousePressEvent(e);
}

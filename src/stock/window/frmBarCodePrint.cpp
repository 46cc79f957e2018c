#include "stock/window/frmBarCodePrint.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "stock/window/BatchListModel.h"
#include "stock/window/BatchWindowParts.h"
#include "platform/Messages.h"
#include "shell/pickers/frmSubWindow.h"
#include "stock/engine/BatchChanger.h"
#include "stock/engine/BatchMaintenance.h"
#include "stock/engine/StockJournalStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeView>

using sdui::named;
using stockui::captioned;

frmBarCodePrint::frmBarCodePrint()
{
    setObjectName(QStringLiteral("frmBarCodePrint"));
    setWindowTitle(QStringLiteral("BarCode Printing /Batch Deletion"));
    tabMain = named(new QTabWidget(this), "tabMain");
    tabMain->addTab(labelPanel(), QStringLiteral("Single &Label"));
    tabMain->addTab(batchTab(), QStringLiteral("Batch &Tools"));
    auto* all = new QVBoxLayout(this);
    all->addWidget(tabMain);
    mdlControlManager::WireEntryControls(this);
    for (QLineEdit* b : {txtItemName, txtItemNameA})
        b->installEventFilter(this);
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave, [this] { cmdSave_Click(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdDelete, [this] { cmdDelete_Click(); });
    mdlControlManager::ApplyWindowStyle(this);
}

frmBarCodePrint::~frmBarCodePrint()
{
    mdlControlManager::DetachWindowHandlers(this);
}

sd::Db& frmBarCodePrint::db()
{
    return sd::gcnCompany();
}

bool frmBarCodePrint::LoadWindow()
{
    return mdlControlManager::CheckPermission(mdlRights::Open, stock::batchManagerKey(), false, QDate());
}

QWidget* frmBarCodePrint::labelPanel()
{
    auto* page = new QWidget;
    txtItemName = named(new QLineEdit(page), "txtItemName");
    CboBatch = named(new QComboBox(page), "CboBatch");
    CboBatch->setEditable(true);
    txtQty = named(new QLineEdit(page), "txtQty");
    txtRate = named(new QLineEdit(page), "txtRate");
    txtMRP = named(new QLineEdit(page), "txtMRP");
    txtPrate = named(new QLineEdit(page), "txtPrate");
    for (QLineEdit* b : {txtQty, txtRate, txtMRP, txtPrate})
        mdlControlManager::AcceptPlainNumbers(b);
    txtUnit = named(new QLineEdit(page), "txtUnit");
    txtmfgdate = named(new QLineEdit(page), "txtmfgdate");
    txtExpiryDate = named(new QLineEdit(page), "txtExpiryDate");
    txtExpiryOld = named(new QLabel(page), "txtExpiryOld");
    LBLBLNeXPIRY = named(new QLabel(page), "LBLBLNeXPIRY");
    LBLBLNeXPIRY->hide();
    cmdSave = sdui::button(page, "cmdSave", QStringLiteral("&Save [F5]"));
    cmdDelete = sdui::button(page, "cmdDelete", QStringLiteral(" &Delete [F7]"));
    auto* g = new QGridLayout(page);
    captioned(g, 0, 0, QStringLiteral("Item &Name :"), txtItemName);
    captioned(g, 0, 2, QStringLiteral("Batc&h :"), CboBatch);
    captioned(g, 1, 0, QStringLiteral("&Qty :"), txtQty);
    captioned(g, 1, 2, QStringLiteral("&Unit :"), txtUnit);
    captioned(g, 2, 0, QStringLiteral("Rat&e :"), txtRate);
    captioned(g, 2, 2, QStringLiteral("&MRP :"), txtMRP);
    captioned(g, 3, 0, QStringLiteral("&PRate :"), txtPrate);
    captioned(g, 3, 2, QStringLiteral("M&fg Date :"), txtmfgdate);
    captioned(g, 4, 0, QStringLiteral("E&xpiry :"), txtExpiryDate);
    g->addWidget(txtExpiryOld, 4, 3);
    g->addLayout(sdui::buttonRow({cmdSave, cmdDelete}), 5, 0, 1, 4);
    g->setRowStretch(6, 1);
    connect(CboBatch, &QComboBox::currentTextChanged, this, [this] { showPanelBatch(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmBarCodePrint::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBarCodePrint::cmdDelete_Click);
    return page;
}

QWidget* frmBarCodePrint::batchTab()
{
    auto* page = new QWidget;
    auto* change = new QGroupBox(page);
    txtItemNameA = named(new QLineEdit(change), "txtItemNameA");
    txtItemCodeA = named(new QLabel(change), "txtItemCodeA");
    cboBatchA = named(new QComboBox(change), "cboBatchA");
    txtBatchMRP = named(new QLabel(change), "txtBatchMRP");
    txtMRPa = named(new QLineEdit(change), "txtMRPa");
    txtMRPa->setEnabled(false);
    txtBatchExpiry = named(new QLabel(change), "txtBatchExpiry");
    txtExpiryA = named(new QDateEdit(change), "txtExpiryA");
    txtExpiryA->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    txtExpiryA->setEnabled(false);
    txtNewBatchCode = named(new QLineEdit(change), "txtNewBatchCode");
    cmdChangeBarcode = sdui::button(change, "cmdChangeBarcode", QStringLiteral("Change Barcode"));
    auto* c = new QGridLayout(change);
    auto* note = new QLabel(QStringLiteral("This option is used to change the existing barcode of an item to a new barcode. "
                                           "Take backup before this operation "),
                            change);
    note->setWordWrap(true);
    c->addWidget(note, 0, 0, 1, 4);
    captioned(c, 1, 0, QStringLiteral("&Item Name :"), txtItemNameA);
    captioned(c, 1, 2, QStringLiteral("Item Code :"), txtItemCodeA);
    captioned(c, 2, 0, QStringLiteral("&BatchCode :"), cboBatchA);
    captioned(c, 2, 2, QStringLiteral("M&RP :"), txtBatchMRP);
    c->addWidget(txtMRPa, 2, 4);
    captioned(c, 3, 0, QStringLiteral("&Expiry :"), txtBatchExpiry);
    c->addWidget(txtExpiryA, 3, 2);
    captioned(c, 4, 0, QStringLiteral("Ne&w BatchCode :"), txtNewBatchCode);
    c->addWidget(cmdChangeBarcode, 4, 2);

    auto* list = new QGroupBox(page);
    txtBatchCodeSearch = named(new QLineEdit(list), "txtBatchCodeSearch");
    chkZeroBatches = named(new QCheckBox(QStringLiteral("Show &Zero Batches"), list), "chkZeroBatches");
    cmdShowtoDeactivate = sdui::button(list, "cmdShowtoDeactivate", QStringLiteral("Sh&ow"));
    lsvMain = named(new QTreeView(list), "lsvMain");
    batchList_ = new stockui::BatchListModel(lsvMain);
    lsvMain->setModel(batchList_);
    lsvMain->setRootIsDecorated(false);
    lsvMain->setUniformRowHeights(true);
    chkChecked = named(new QCheckBox(QStringLiteral("In&vert ticks"), list), "chkChecked");
    cmdDeactivateBatches = sdui::button(list, "cmdDeactivateBatches", QStringLiteral("De&activate Batches"));
    auto* l = new QGridLayout(list);
    captioned(l, 0, 0, QStringLiteral("Batch Code ( Part of batch code) :"), txtBatchCodeSearch);
    l->addWidget(chkZeroBatches, 0, 2);
    l->addWidget(cmdShowtoDeactivate, 0, 3);
    l->addWidget(lsvMain, 1, 0, 1, 4);
    l->addWidget(chkChecked, 2, 0);
    l->addWidget(cmdDeactivateBatches, 2, 3);
    auto* v = new QVBoxLayout(page);
    v->addWidget(change);
    v->addWidget(list, 1);

    connect(cboBatchA, &QComboBox::currentTextChanged, this, [this] { showChangeBatch(); });
    connect(cmdChangeBarcode, &QPushButton::clicked, this, &frmBarCodePrint::cmdChangeBarcode_Click);
    connect(cmdShowtoDeactivate, &QPushButton::clicked, this, &frmBarCodePrint::cmdShowtoDeactivate_Click);
    connect(cmdDeactivateBatches, &QPushButton::clicked, this, &frmBarCodePrint::cmdDeactivateBatches_Click);
    connect(chkChecked, &QCheckBox::clicked, this, &frmBarCodePrint::chkChecked_Click);
    return page;
}

void frmBarCodePrint::fillBatches(QComboBox* list, qint64 itemId, bool withNone)
{
    QSignalBlocker quiet(list);
    list->clear();
    for (const sd::Row& r : db().rows(QStringLiteral("SELECT DISTINCT BatchUnique FROM vwStockQty WHERE ItemID = ? ORDER BY BatchUnique"),
                                      {itemId}))
        list->addItem(r.text(QStringLiteral("BatchUnique")));
    if (withNone)
        list->addItem(QStringLiteral("<NONE>"));
    list->setCurrentIndex(-1);
}

void frmBarCodePrint::takeItem(QLineEdit* box)
{
    if (!gcolSelectedItem)
        return;
    const ItemChoice choice = *gcolSelectedItem;
    gcolSelectedItem.reset();
    box->setText(choice.ItemName);
    box->setProperty("Tag", choice.ItemID);
    try {
        if (box == txtItemNameA) {
            txtItemCodeA->setText(choice.ItemCode);
            fillBatches(cboBatchA, choice.ItemID, true);
            cboBatchA->setCurrentIndex(0);
        } else {
            txtUnit->setText(choice.Unit);
            fillBatches(CboBatch, choice.ItemID, false);
            CboBatch->setCurrentIndex(0);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmBarCodePrint::showPanelBatch()
{
    try {
        const auto b = stock::FindBatch(db(), CboBatch->currentText());
        if (!b || b->ItemID != txtItemName->property("Tag").toLongLong())
            return;
        txtQty->setText(fig::qty(b->QOH));
        txtRate->setText(fig::amount(b->SRate));
        txtMRP->setText(fig::amount(b->MRP));
        txtPrate->setText(fig::amount(b->PRate));
        txtmfgdate->setText(b->MfgDate);
        txtExpiryDate->setText(b->ExpiryDate);
        txtExpiryOld->setText(b->ExpiryDate);
        LBLBLNeXPIRY->setText(b->BlnExpiry ? QStringLiteral("1") : QStringLiteral("0"));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmBarCodePrint::showChangeBatch()
{
    try {
        const auto b = stock::FindBatch(db(), cboBatchA->currentText());
        if (!b || b->BatchUnique.compare(cboBatchA->currentText().trimmed(), Qt::CaseInsensitive) != 0)
            return;
        txtBatchMRP->setText(fig::amount(b->MRP));
        txtMRPa->setText(fig::amount(b->MRP));
        const QDate expiry = mdlStock::ParseLineDate(b->ExpiryDate);
        txtExpiryA->setVisible(b->BlnExpiry);
        if (expiry.isValid())
            txtExpiryA->setDate(expiry);
        txtBatchExpiry->setText(b->BlnExpiry ? b->ExpiryDate : QStringLiteral("NA"));
    } catch (const sd::DbError&) {
        // The details only follow the choice; the change reads the batch again.
    }
}

void frmBarCodePrint::cmdChangeBarcode_Click()
{
    stock::BarcodeChange c;
    c.ItemID = txtItemNameA->property("Tag").toLongLong();
    c.ItemName = txtItemNameA->text();
    c.ItemCode = txtItemCodeA->text();
    c.OldKey = cboBatchA->currentText();
    c.NewCode = txtNewBatchCode->text();
    c.MRP = fig::value(txtMRPa->text());
    c.Expiry = txtBatchExpiry->text() == u"NA" ? QStringLiteral("NA") : stock::store::LineDateText(txtExpiryA->date());
    if (stock::ChangeBarcode(db(), c) < 0)
        return;
    try {
        fillBatches(cboBatchA, c.ItemID, false);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    txtNewBatchCode->clear();
}

void frmBarCodePrint::cmdSave_Click()
{
    stock::BatchPanel p;
    p.ItemID = txtItemName->property("Tag").toLongLong();
    p.ItemName = txtItemName->text();
    p.BatchText = CboBatch->currentText();
    p.SRate = fig::value(txtRate->text());
    p.MRP = fig::value(txtMRP->text());
    p.PRate = fig::value(txtPrate->text());
    p.MfgDate = txtmfgdate->text();
    p.ExpiryDate = txtExpiryDate->text();
    p.ExpiryOld = txtExpiryOld->text();
    p.BlnExpiry = LBLBLNeXPIRY->text() == u"1";
    const bool done = stock::SaveBatch(db(), p);
    txtExpiryOld->setText(p.ExpiryOld);
    txtExpiryDate->setText(p.ExpiryDate);
    if (!done)
        return;
    try {
        fillBatches(CboBatch, p.ItemID, false);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmBarCodePrint::cmdDelete_Click()
{
    stock::BatchPanel p;
    p.ItemID = txtItemName->property("Tag").toLongLong();
    p.ItemName = txtItemName->text();
    p.BatchText = CboBatch->currentText();
    stock::DeleteBatch(db(), p);
    txtItemName->setFocus();
}

void frmBarCodePrint::cmdShowtoDeactivate_Click()
{
    batchList_->clear();
    try {
        batchList_->setRows(stock::ListBatches(db(), txtBatchCodeSearch->text(), chkZeroBatches->isChecked()));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmBarCodePrint::chkChecked_Click()
{
    batchList_->invertTicks();
}

void frmBarCodePrint::cmdDeactivateBatches_Click()
{
    stock::DeactivateBatches(db(), batchList_->ticks());
}

bool frmBarCodePrint::eventFilter(QObject* o, QEvent* e)
{
    for (QLineEdit* box : {txtItemName, txtItemNameA})
        if (o == box && stockui::itemBoxEvent(box, e, QStringLiteral("Sales"), [this, box] { takeItem(box); }))
            return true;
    return QWidget::eventFilter(o, e);
}

void frmBarCodePrint::keyPressEvent(QKeyEvent* e)
{
    if (keys_.keyPress(e))
        return;
    QWidget::keyPressEvent(e);
}

// The item window: save, price-list grid keys, barcode check, picture and camera.
#include "masters/items/frmItem.h"

#include "books/BooksError.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace masters;

// Checks run first and the first failure returns false before anything is written: permission,
// required boxes, number boxes, price-list cells, then ItemEngine::Check on the gathered record.
// Only after ItemEngine::Save succeeds are the ids put back in the boxes, the change announced and
// logged, and the window handed on through handBack.
bool frmItem::Save()
{
    if (!mdlControlManager::CheckPermission(editMode_ ? mdlRights::Edit : mdlRights::New, QStringLiteral("ITEM")))
        return false;
    if (!mdlControlManager::CheckMandatory(txtItemName) || !mdlControlManager::CheckMandatory(txtItemCode) ||
        !mdlControlManager::CheckMandatory(cbocategory))
        return false;
    for (QLineEdit* e : {txtPrate, txtSRate, txtMRP, txtsRatePer, txtMrpPer, txtsRatePerOnMRP, txtGst, txtCST, txtPGST,
                         txtCess, txtRol, txtOpeningStock, txtOpeningValue, txtAgentComm, txtCoolie, txtMaxStock,
                         txtMaxDiscount, txtItemDiscount, txtExpriyDays, txtPLUNo})
        if (!mdlControlManager::CheckNumber(e))
            return false;
    // The rates sit in grid cells, not line edits, so they need their own number test. A blank
    // cell passes; a cell such as "12a" stops the save and is quoted in the message.
    for (const ItemPriceRate& p : rates())
        if (!p.Cell.trimmed().isEmpty() && !mdlMain::ParseNumber(p.Cell)) {
            sd::MsgBox(QStringLiteral("\"") + p.Cell.trimmed() + QStringLiteral("\" under the price list ") + p.List.Name +
                           QStringLiteral(" is not a number. Please enter the rate in digits, with a point for decimals (12.50)."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return false;
        }
    // An index of -1 means nothing is chosen. Both combos fall back to their first entry here,
    // before record() reads the boxes.
    if (cboProductTYpe->currentIndex() < 0)
        cboProductTYpe->setCurrentIndex(0);
    if (cboTrType->currentIndex() < 0)
        cboTrType->setCurrentIndex(0);
    ItemRecord r = record();
    if (const auto failure = ItemEngine::Check(r, picture_)) {
        sd::MsgBox(failure->Message, sd::MsgButtons::Ok,
                   failure->Kind == ItemCheckFailure::Error ? sd::MsgIcon::Critical : sd::MsgIcon::Information);
        // The failure carries the object name of the box at fault. A hidden or disabled box is
        // left alone, since it could not take the focus.
        if (QWidget* w = findChild<QWidget*>(failure->Field); w && w->isVisible() && w->isEnabled())
            w->setFocus();
        return false;
    }
    // Code and name are written back from the checked record, so the boxes show the same text that
    // goes to ItemEngine::Save.
    txtItemCode->setText(r.ItemCode);
    txtItemName->setText(r.ItemName);
    try {
        ItemEngine::Save(sd::gcnCompany(), r, editMode_, rates(), picture_);
    } catch (const sd::DbError& e) {
        // A unique violation is told as a duplicate ItemCode and leads back to that box. After any
        // failed save the window stays open with its entries, so the user can correct them and try
        // again.
        if (e.isUniqueViolation()) {
            sd::MsgBox(QStringLiteral(" An item with the same ItemCode already exists. Please choose a different one to continue"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            txtItemCode->setFocus();
        } else {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        }
        return false;
    } catch (const std::exception& e) {
        sd::MsgBox(QString::fromLocal8Bit(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // The item id box must hold the saved id, because validateBarcode and pollCamera read the id
    // from there.
    txtItemID->setText(QString::number(r.ItemID));
    txtPLUNo->setText(QString::number(r.PLUNo));
    setProperty("ProductGroupIDs", r.ProductGroupIDs);
    emit sd::DataNotifier::instance().itemSaved(r.ItemID);
    // The log reads the window itself for its new snapshot, so it has to run before handBack,
    // which may close the window or load a blank item. Action 1 is an edit, 2 a new item.
    mdlMain::LogUserAction(editMode_ ? 1 : 2, windowTitle(), QStringLiteral("frmItem"), oldData_,
                           QStringLiteral(" ItemName : ") + r.ItemName + QStringLiteral(", ItemCode : ") + r.ItemCode,
                           mdlGridPrint::SerializeWindow(this), oldSnapshot_, QString::number(r.ItemID));
    sdui::TellSaved(QStringLiteral("Item ") + r.ItemCode + QStringLiteral(" (") + r.ItemName + u')');
    handBack(r.ItemID, r.ItemName);
    return true;
}

// Ends a successful save in one of three ways: a waiting caller gets the item and the window
// closes, an edit just closes, and a new item reloads the window for the next entry. ObjCtl is a
// QPointer, so a caller's control that was destroyed meanwhile counts as no caller.
void frmItem::handBack(qint64 id, const QString& name)
{
    if (ObjCtl) {
        if (auto* c = qobject_cast<QComboBox*>(ObjCtl.data())) {
            c->addItem(name, id);
            // addItem appends, so the new row is the last one: with 5 rows before, count() is now
            // 6 and index 5 is chosen.
            c->setCurrentIndex(c->count() - 1);
        }
        ObjCtl.clear();
        close();
    } else if (editMode_) {
        close();
    } else {
        LoadWindow(true, 0);
    }
}

void frmItem::enterPriceGrid()
{
    // Qt reports a current cell change only when the cell differs. Clearing it first makes the
    // move to the first rate column count even if that cell was already current.
    msgPricelist->setCurrentCell(-1, -1);
    msgPricelist->setCurrentCell(0, 1);
}

// Moves through the rate columns of row 0, which run from 1 to last. With 4 columns, Enter goes 1,
// 2, 3 and then on to the rate-inclusive box; Shift+Enter steps back, and from column 1 returns to
// the MRP boxes.
void frmItem::floatKey(int key, Qt::KeyboardModifiers mods)
{
    const int c = msgPricelist->currentColumn();
    const int last = msgPricelist->columnCount() - 1;
    if (mods & Qt::ShiftModifier) {
        if (c > 1)
            msgPricelist->setCurrentCell(0, c - 1);
        else {
            txtfloat->hide();
            (txtsRatePerOnMRP->isVisible() ? txtsRatePerOnMRP : txtMRP)->setFocus();
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (c >= last) {
            txtfloat->hide();
            if (chkRateInclusive->isEnabled() && chkRateInclusive->isVisible())
                chkRateInclusive->setFocus();
            else
                mdlControlManager::ChangeFocus(Qt::Key_Return, Qt::NoModifier, chkRateInclusive);
        } else {
            msgPricelist->setCurrentCell(0, c + 1);
        }
    }
}

// Returning true swallows the event; whatever falls through to the base class still reaches the
// box.
bool frmItem::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == txtfloat && k->key() == Qt::Key_F5) {
            keyPressEvent(k);
            return true;
        }
        if (o == txtfloat && enter) {
            floatKey(k->key(), k->modifiers());
            return true;
        }
        const bool gridReady = msgPricelist->isVisible() && msgPricelist->columnCount() > 1 && AppState.gintPriceListOptions >= 0;
        // The grid is entered from the last usable rate box: txtsRatePerOnMRP, or txtMRP when that
        // box is disabled or hidden.
        if (enter && k->modifiers() == Qt::NoModifier && gridReady &&
            ((o == txtMRP && !txtsRatePerOnMRP->isEnabled()) || (o == txtMRP && !txtsRatePerOnMRP->isVisible()) ||
             o == txtsRatePerOnMRP)) {
            enterPriceGrid();
            return true;
        }
        // Only typed text is looked up: setText clears the modified flag, so a supplier filled in
        // by code is not searched again.
        if (o == cboParty && enter && k->modifiers() == Qt::NoModifier && !cboParty->text().trimmed().isEmpty() &&
            cboParty->isModified()) {
            // Typed supplier: the supplier whose alias or name it is, else the first that begins with it.
            const auto r = sd::gcnCompany().first(
                QStringLiteral("SELECT LID, LName FROM tblLedger WHERE AccountGroupID = 11 AND (LAliasName = ? OR LName = ? "
                               "OR UPPER(LName) LIKE UPPER(?)) ORDER BY CASE WHEN LAliasName = ? OR LName = ? THEN 0 ELSE 1 END, "
                               "LName LIMIT 1"),
                {cboParty->text().trimmed(), cboParty->text().trimmed(), cboParty->text().trimmed() + QStringLiteral("%"),
                 cboParty->text().trimmed(), cboParty->text().trimmed()});
            // Without a match the Enter is swallowed, so the user stays in the supplier box. With
            // a match the key goes on as usual.
            if (!r) {
                sd::ShowInfo(QStringLiteral("Select the supplier from the list"));
                return true;
            }
            cboParty->setProperty("Tag", QString::number(r->id(QStringLiteral("LID"))));
            cboParty->setText(r->text(QStringLiteral("LName")));
            cboParty->setModified(false);
        }
        if (o == cbocategory && k->key() == Qt::Key_F3) {
            openCategoryMaster();
            return true;
        }
    } else if (e->type() == QEvent::FocusIn) {
        // Defaults are copied only into an empty box, and selected so that typing replaces them.
        if (o == txtItemCode && txtItemCode->text().trimmed().isEmpty()) {
            txtItemCode->setText(txtItemName->text());
            if (txtMalEngLish->text().trimmed().isEmpty() && AppState.gintLanguageID < 4)
                txtMalEngLish->setText(txtItemName->text());
            txtItemCode->selectAll();
        } else if (o == txtPGST && txtPGST->text().trimmed().isEmpty()) {
            txtPGST->setText(txtGst->text());
            txtPGST->selectAll();
        } else if (o == cboParty && gcolSelectedParty) {
            cboParty->setProperty("Tag", QString::number(gcolSelectedParty->LedgerID));
            cboParty->setText(gcolSelectedParty->Code);
            gcolSelectedParty.reset();
        }
        static const QHash<QString, QString> help = {
            {"txtPrate", "Enter Purchase rate of this Item"},
            {"txtSRate", "Enter Sales Rate of this Item"},
            {"txtMRP", "Enter MRP of this Item "},
            {"txtsRatePer", "Enter Sales Rate % on PRate "},
            {"txtMrpPer", "Enter MRP % On Prate "},
            {"txtsRatePerOnMRP", "Enter SRate % On MRP. (Fix Srate less then this %) "}};
        if (help.contains(o->objectName()))
            lblHelp->setText(help.value(o->objectName()));
    } else if (e->type() == QEvent::FocusOut) {
        // The opening value is worked out only while it is zero, blank or unreadable, so an
        // entered value stays. A stock of 10 at a purchase rate of 12.50 gives 125.
        if (o == txtMfgBarCode)
            validateBarcode();
        else if (o == txtOpeningStock && mdlMain::ParseNumber(txtOpeningValue->text()).value_or(0) == 0)
            txtOpeningValue->setText(mdlMain::NumberText(mdlMain::ParseNumber(txtOpeningStock->text()).value_or(0) *
                                                         mdlMain::ParseNumber(txtPrate->text()).value_or(0)));
    } else if (e->type() == QEvent::MouseButtonPress && o == ImgProduct) {
        const QString path = QFileDialog::getOpenFileName(
            this, QStringLiteral("Product Image"), sd::paths::graphics(),
            QStringLiteral("JPEG Files Format (*.jpg *.jpeg);;Bitmap Files (*.bmp);;Graphics Interchange Format (*.gif)"));
        choosePictureFile(path);
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void frmItem::validateBarcode()
{
    const QString code = txtMfgBarCode->text().trimmed();
    if (code.isEmpty())
        return;
    try {
        // A new item has no id yet and passes -1. Any result other than 0 is taken as another item
        // holding the code, and the box is emptied.
        const qint64 self = editMode_ ? txtItemID->text().toLongLong() : -1;
        if (ItemEngine::BatchCodeOwner(sd::gcnCompany(), code, self) != 0) {
            sd::MsgBox(QStringLiteral("This BatchCode Already exists for another Item."), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            txtMfgBarCode->clear();
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void frmItem::setPicture(const ItemPicture& p)
{
    picture_ = p;
    // A picture that cannot be shown is dropped as well, so Save never gets one the user does not
    // see.
    if (!ui::showPicture(ImgProduct, p.Bytes)) {
        picture_ = {};
        ImgProduct->setText(QStringLiteral("Click to Add an Image"));
    }
}

void frmItem::choosePictureFile(const QString& path)
{
    // Cancel, or a file that is no picture, leaves the item without one.
    setPicture(path.isEmpty() ? ItemPicture{} : ItemEngine::ReadPictureFile(path));
}

bool frmItem::startCamera()
{
    if (!ui::StartCamera(txtItemCode->text()))
        return false;
    cameraTimer_->start();
    return true;
}

void frmItem::pollCamera()
{
    // An empty path means there is no capture to take. It must not reach choosePictureFile, which
    // would clear the present picture.
    const QString copy = ui::TakeCapture(txtItemID->text().toLongLong());
    if (!copy.isEmpty())
        choosePictureFile(copy);
}

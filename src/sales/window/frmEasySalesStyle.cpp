// The sales window's looks by its voucher type (colours, search panel, balance display), the
// options button and the focus kept across deactivation.
#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/db/Db.h"
#include "core/ui/Controls.h"
#include "core/ui/FocusMemory.h"
#include "core/ui/TypeColours.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Messages.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

// Builds the hidden search panel and the options button, then colours the window and fills its
// type list from the voucher type's settings. buildSearchPanel has to come before applyTypeStyle,
// which styles the labels and fills the combo box created there. CmdOptionsClick opens the
// settings window of the current type through the window registry, and changeEvent feeds the focus
// memory.
void frmEasySales::buildSearchPanel(QLayout* into)
{
    fraSearch = new QFrame(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    auto* outer = new QVBoxLayout(fraSearch);
    auto* lay = new QHBoxLayout;
    outer->addLayout(lay);
    Label28 = new QLabel(QStringLiteral("  Search Sales"), fraSearch);
    Label28->setObjectName(QStringLiteral("Label28"));
    Label30 = new QLabel(QStringLiteral("X"), fraSearch);
    Label30->setObjectName(QStringLiteral("Label30"));
    cboSalesVchType = new QComboBox(fraSearch);
    cboSalesVchType->setObjectName(QStringLiteral("cboSalesVchType"));
    lay->addWidget(Label28);
    lay->addWidget(cboSalesVchType, 1);
    lay->addWidget(Label30);
    buildSearchList(outer);
    // Starts hidden. CmdOptions below is a child of the window and not of this frame, so it does
    // not disappear with the panel.
    fraSearch->hide();
    into->addWidget(fraSearch);
    CmdOptions = new QPushButton(QStringLiteral("Options"), this);
    CmdOptions->setObjectName(QStringLiteral("CmdOptions"));
    connect(CmdOptions, &QPushButton::clicked, this, [this] { CmdOptionsClick(); });
}

void frmEasySales::applyTypeStyle()
{
    sdui::applyTypeColours(this, msg_, vch_.windowColor, vch_.GridColor, vch_.textcolor);
    // The sales window writes its captions in the type's text colour too.
    if (const QColor text = sdui::typeColour(vch_.textcolor); text.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, text);
        setPalette(p);
    }
    // Style sheet colours win over the palette, so these two labels keep their white text whatever
    // text colour the type has set above.
    Label30->setStyleSheet(QStringLiteral("color: white;"));
    Label28->setStyleSheet(QStringLiteral("color: white; background-color: black; font-weight: bold;"));
    Label28->setAutoFillBackground(true);
    // Starts from the control's own font so that only family, size and weight change. Where the
    // family is not installed, Qt picks a substitute.
    QFont big = txtBalance->font();
    big.setFamily(QStringLiteral("Square721 BT"));
    big.setPointSize(32);
    big.setBold(true);
    txtBalance->setFont(big);
    txtBalance->setAutoFillBackground(true);
    txtBalance->setStyleSheet(QStringLiteral("color: rgb(0,255,0); background-color: black;"));

    // Reads "0" when no rate has been stored yet.
    txtUsRate->setText(sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                                QStringLiteral("UsConversion"), QStringLiteral("0")));
    // The balance shown by the main window starts afresh with the window.
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("BalanceInfo"), QString());

    // Emptied ahead of the query, so one that fails does not leave the entries of an earlier call
    // behind.
    cboSalesVchType->clear();
    try {
        // Selects by parent type, so a type is listed when it sits under one of these six,
        // whatever its own name is.
        mdlControlManager::FillControl(
            cboSalesVchType, QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType WHERE ParentID IN "
                                            "('Sales','PettySales','SalesCash','SalesCredit','Estimate','Quotation')"));
    } catch (const sd::DbError&) {
        // The search list stays empty; the bill itself does not need it.
    }
}

void frmEasySales::CmdOptionsClick()
{
    // The editor is reached by its registered name and not by its class, so a program that has not
    // registered it gets the warning instead. A null result from the opening call further down
    // ends the click without a message.
    if (!sd::isWindowRegistered(QStringLiteral("frmVoucherType"))) {
        sd::ShowWarning(QStringLiteral("The voucher type settings cannot be opened here."));
        return;
    }
    QVariantMap opts;
    opts.insert(QStringLiteral("inherited"), false);
    QWidget* editor =
        sd::openRegisteredWindow({QStringLiteral("frmVoucherType"), vch_.VchType, true, vch_.VchTypeID, opts});
    if (!editor)
        return;
    editor->show();
    editor->setFocus();
}

// The focus memory sees the event before QWidget handles it, and the event is passed on in either
// case.
void frmEasySales::changeEvent(QEvent* e)
{
    focusMemory_.changed(this, e);
    QWidget::changeEvent(e);
}

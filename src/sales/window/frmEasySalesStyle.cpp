// The sales window's looks by its voucher type (colours, search panel, balance display), the
// options button and the focus kept across deactivation.
#include "sales/window/frmEasySales.h"

#include "core/AppState.h"
#include "core/db/Db.h"
#include "core/ui/Controls.h"
#include "core/ui/FocusMemory.h"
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

namespace {
// Colours of the voucher type are kept as the old numeric colour values (red in the low byte);
// a "#rrggbb" name is taken as well. Empty and "0" mean the program's default.
QColor typeColor(const QString& value)
{
    const QString v = value.trimmed();
    if (v.isEmpty() || v == QLatin1String("0"))
        return {};
    if (v.startsWith(u'#'))
        return QColor(v);
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < 0 || n > 0xFFFFFF)
        return {};
    return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
}

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}
}  // namespace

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
    fraSearch->hide();
    into->addWidget(fraSearch);
    CmdOptions = new QPushButton(QStringLiteral("Options"), this);
    CmdOptions->setObjectName(QStringLiteral("CmdOptions"));
    connect(CmdOptions, &QPushButton::clicked, this, [this] { CmdOptionsClick(); });
}

void frmEasySales::applyTypeStyle()
{
    mdlControlManager::ApplyWindowStyle(this, typeColor(vch_.windowColor));
    const QColor text = typeColor(vch_.textcolor);
    if (text.isValid())
        setColour(this, QPalette::WindowText, text);
    if (vch_.GridColor.trimmed() != QLatin1String("0")) {
        const QColor grid = typeColor(vch_.GridColor);
        if (grid.isValid()) {
            setColour(msg_, QPalette::Base, grid);
            setColour(msg_, QPalette::Window, grid);
        }
        if (text.isValid())
            setColour(msg_, QPalette::Text, text);
    }
    Label30->setStyleSheet(QStringLiteral("color: white;"));
    Label28->setStyleSheet(QStringLiteral("color: white; background-color: black; font-weight: bold;"));
    Label28->setAutoFillBackground(true);
    QFont big = txtBalance->font();
    big.setFamily(QStringLiteral("Square721 BT"));
    big.setPointSize(32);
    big.setBold(true);
    txtBalance->setFont(big);
    txtBalance->setAutoFillBackground(true);
    txtBalance->setStyleSheet(QStringLiteral("color: rgb(0,255,0); background-color: black;"));

    txtUsRate->setText(sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                                QStringLiteral("UsConversion"), QStringLiteral("0")));
    // The balance shown by the main window starts afresh with the window.
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("BalanceInfo"), QString());

    cboSalesVchType->clear();
    try {
        mdlControlManager::FillControl(
            cboSalesVchType, QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType WHERE ParentID IN "
                                            "('Sales','PettySales','SalesCash','SalesCredit','Estimate','Quotation')"));
    } catch (const sd::DbError&) {
        // The search list stays empty; the bill itself does not need it.
    }
}

void frmEasySales::CmdOptionsClick()
{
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

void frmEasySales::changeEvent(QEvent* e)
{
    focusMemory_.changed(this, e);
    QWidget::changeEvent(e);
}

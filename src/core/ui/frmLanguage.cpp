/*
 * Shows a text for editing in a dialog and hands the outcome back through the window's property
 * "Tag". The OK button and F5 run the same handler, while Close leaves a fixed word, so the caller
 * can tell the two apart by the Tag or by the dialog's result.
 */
#include "core/ui/frmLanguage.h"

#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"

#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

frmLanguage::frmLanguage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLanguage"));
    setWindowTitle(QStringLiteral("Language Editor"));
    auto* lay = new QVBoxLayout(this);
    txtResult = sdui::named(new QPlainTextEdit(this), "txtResult");
    lay->addWidget(txtResult, 1);
    cmdOK = sdui::button(this, "cmdOK", QStringLiteral("OK [F5]"));
    cmdClose = sdui::button(this, "cmdClose", QStringLiteral("&Close"), false);
    lay->addLayout(sdui::buttonRow({cmdOK, cmdClose}));
    // The Tag is filled before done() ends the modal loop, so the caller finds it ready when
    // exec() returns.
    auto ok = [this] {
        setProperty("Tag", txtResult->toPlainText());
        hide();
        done(QDialog::Accepted);
    };
    connect(cmdOK, &QPushButton::clicked, this, ok);
    new QShortcut(QKeySequence(Qt::Key_F5), this, ok);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        setProperty("Tag", QStringLiteral("NILL"));
        hide();
        done(QDialog::Rejected);
    });
    resize(480, 240);
    mdlControlManager::ApplyWindowStyle(this);
}

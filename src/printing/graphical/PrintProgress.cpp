/*
 * Keeps at most one progress dialog, held by a static guarded pointer. The first call with a page
 * of 0 or more builds it, later ones find its bar and label by object name, and a negative page
 * deletes it. The pointer also turns null when a parent window destroys the dialog, so the next
 * call builds another.
 */
#include "printing/graphical/PrintProgress.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace printing {

namespace {

QPointer<QDialog>& progressWindow()
{
    static QPointer<QDialog> w;
    return w;
}

}  // namespace

void ShowPrintProgress(int page, int total)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QPointer<QDialog>& w = progressWindow();
    if (page < 0) {
        // Deleting null does nothing, so closing twice is harmless.
        delete w.data();
        return;
    }
    if (!w) {
        w = new QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        w->setObjectName(QStringLiteral("frmPrintProgress"));
        w->setWindowTitle(QStringLiteral("Print Progress"));
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        auto* layout = new QVBoxLayout(w);
        auto* bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("prgPrint"));
        bar->setTextVisible(false);
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("lblProgress"));
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(bar);
        layout->addWidget(label);
        // 2,500 by 1,200 twips.
        w->resize(167, 80);
        w->show();
    }
    auto* bar = w->findChild<QProgressBar*>(QStringLiteral("prgPrint"));
    auto* label = w->findChild<QLabel*>(QStringLiteral("lblProgress"));
    // At least 1, since a bar running from 0 to 0 shows a busy animation.
    bar->setMaximum(std::max(total, 1));
    bar->setValue(std::clamp(page, 0, std::max(total, 1)));
    label->setText(page > 0 ? QStringLiteral("Printing Page %1 of %2").arg(page).arg(total) : QString());
    bar->repaint();
    label->repaint();
    // Lets the window system draw the box while clicks and keys wait, so they cannot start another
    // action in the middle of the print.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace printing

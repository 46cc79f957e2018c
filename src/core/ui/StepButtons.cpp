/*
 * Runs a step behind disabled arrows and a wait cursor, then gives both back; one routine serves
 * both clicks.
 */
#include "core/ui/StepButtons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

namespace sdui {

void wireStepButtons(QAbstractButton* up, QAbstractButton* down, std::function<void(bool up)> step)
{
    // Weak pointers turn null when the step deletes the buttons.
    const auto run = [up = QPointer<QAbstractButton>(up), down = QPointer<QAbstractButton>(down), step](bool toUp) {
        for (QAbstractButton* b : {up.data(), down.data()})
            if (b)
                b->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Repaints arrows and cursor before the step blocks the thread; key presses and clicks
        // stay queued.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        step(toUp);
        QApplication::restoreOverrideCursor();
        // The window may be gone with the step (a load that closed it).
        for (QAbstractButton* b : {up.data(), down.data()})
            if (b)
                b->setEnabled(true);
    };
    QObject::connect(up, &QAbstractButton::clicked, up, [run] { run(true); });
    QObject::connect(down, &QAbstractButton::clicked, down, [run] { run(false); });
}

}  // namespace sdui

/*
 * Builds a small tool window with a caption, a progress bar and a Skip button, and moves the bar
 * on request. A click on Skip only marks the window's property "Tag", which skipped() reads, so
 * stopping the work is left to the caller.
 */
#include "core/ui/frmInitialize.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmInitialize::frmInitialize(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmInitialize"));
    setWindowTitle(QStringLiteral("Easy Progress"));
    setModal(false);
    auto* lay = new QVBoxLayout(this);
    lblCAption = new QLabel(this);
    lblCAption->setObjectName(QStringLiteral("lblCAption"));
    prg = new QProgressBar(this);
    prg->setObjectName(QStringLiteral("prg"));
    cmdSkip = new QPushButton(QStringLiteral("Skip"), this);
    cmdSkip->setObjectName(QStringLiteral("cmdSkip"));
    cmdSkip->setVisible(false);
    setProperty("Tag", QStringLiteral("0"));
    connect(cmdSkip, &QPushButton::clicked, this, [this] { setProperty("Tag", QStringLiteral("1")); });
    lay->addWidget(lblCAption);
    lay->addWidget(prg);
    lay->addWidget(cmdSkip);
    resize(420, 90);
    if (QScreen* s = QApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // Uses the size that resize() has just set: a width of 420 puts the left edge 210 pixels
        // left of the free area's centre.
        move(r.center().x() - width() / 2, r.bottom() - height() - 40);
    }
}

bool frmInitialize::skipped() const { return property("Tag").toString() == u"1"; }

void frmInitialize::step(int value)
{
    prg->setValue(value);
    // Events run only at multiples of 50 (0, 50, 100), so a long count is not slowed by
    // repainting; user input stays queued meanwhile.
    if (value % 50 == 0)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

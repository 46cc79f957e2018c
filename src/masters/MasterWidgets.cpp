/*
 * Builds small widgets for windows and runs a two-step camera capture. StartCamera launches the
 * configured program detached and returns without waiting, so TakeCapture must be called later,
 * once Recent.jpeg is in the CapImages folder. The two steps share nothing but that folder.
 */
#include "masters/MasterWidgets.h"

#include "core/Settings.h"
#include "core/ui/Controls.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>

namespace masters::ui {

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    return named(new QPushButton(caption, parent), name);
}

QHBoxLayout* saveCloseRow(QWidget* window, const QString& saveCaption, QPushButton*& save, QPushButton*& close)
{
    save = button(window, "cmdSave", saveCaption);
    close = button(window, "cmdClose", QStringLiteral("&Close"));
    // Close is wired here, while save is left for the caller to connect. The returned row has no
    // parent until the caller adds it to a layout.
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(save);
    row->addWidget(close);
    return row;
}

void numericBox(QLineEdit* box, bool blnMinus)
{
    mdlControlManager::InstallKeyFilter(box, [blnMinus](int& key, QWidget* w) {
        if (blnMinus && key == '-') {
            // With "12" in the box, a minus passes at position 0 or when everything is selected;
            // after the 1 it goes to AllowNumericKey like other keys.
            auto* e = qobject_cast<QLineEdit*>(w);
            if (e && (e->cursorPosition() == 0 || e->selectedText() == e->text()) && !e->text().contains(u'-'))
                return;
        }
        mdlControlManager::AllowNumericKey(key, w);
    });
}

bool showPicture(QLabel* label, const QByteArray& bytes)
{
    QPixmap pm;
    // Empty or undecodable bytes clear the label, so an earlier picture doesn't linger.
    if (bytes.isEmpty() || !pm.loadFromData(bytes)) {
        label->clear();
        return false;
    }
    label->setScaledContents(true);
    label->setPixmap(pm);
    return true;
}

QString CameraArgument(const QString& name)
{
    QString s = name;
    // For example, "Ann's $5 @x" becomes "Anns5x".
    for (QChar c : {u' ', u'\'', u'$', u'@'})
        s.remove(c);
    return s;
}

bool StartCamera(const QString& name)
{
    const QString command = mdlMain::SystemSetting(kCameraSetting, false, QString()).trimmed();
    if (command.isEmpty()) {
        sd::ShowInfo(QStringLiteral("No camera program is set for this computer. Enter its command in the setting %1.")
                         .arg(kCameraSetting));
        return false;
    }
    // Double quotes keep a program path with spaces in one piece; further words stay as arguments
    // ahead of the name.
    QStringList args = QProcess::splitCommand(command);
    const QString program = args.takeFirst();
    args << CameraArgument(name);
    QDir().mkpath(sd::paths::graphics() + QStringLiteral("/CapImages"));
    if (!QProcess::startDetached(program, args)) {
        sd::ShowWarning(QStringLiteral("The camera program could not be started: ") + program);
        return false;
    }
    return true;
}

QString TakeCapture(qint64 id)
{
    const QString dir = sd::paths::graphics() + QStringLiteral("/CapImages/");
    const QString recent = dir + QStringLiteral("Recent.jpeg");
    if (!QFile::exists(recent))
        return QString();
    const QString copy = dir + QString::number(id) + QStringLiteral(".jpeg");
    // QFile::copy refuses to overwrite, so an earlier picture for this id must go first.
    QFile::remove(copy);
    if (!QFile::copy(recent, copy))
        return QString();
    // Removed only after a successful copy, so the next id can't pick up this shot.
    QFile::remove(recent);
    return copy;
}

}  // namespace masters::ui

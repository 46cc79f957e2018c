#pragma once
// Start-up: splash, database server, first run, login, then the main window; the inactivity
// timer that expires a session; and the hook through which the shell supplies its main window.

#include "core/users/Login.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace mdlMain {

// Runs the program; returns its exit code. services: the company databases' routines.
int Main(int argc, char** argv, const mdlLogin::CompanyServices& services);

// The shell's main window, made after a successful login. Until one is set, a plain window
// whose status bar shows user, company, server and installation kind stands in.
using MainWindowFactory = std::function<QWidget*()>;
MainWindowFactory setMainWindowFactory(MainWindowFactory factory);
QWidget* CreateMainWindow();

// After gintIdleMinutes without key or mouse input the log-in dialog comes up with
// "Your session has expired. Please log-in again"; 0 minutes switches it off.
class InactivityTimer : public QObject {
    Q_OBJECT
public:
    explicit InactivityTimer(QObject* parent = nullptr);
    void arm(int minutes);
    void arm(std::chrono::milliseconds interval);
    bool isActive() const { return timer_.isActive(); }
    // What the timer runs when it fires; by default the frmInterimPwd of an expired session.
    std::function<void()> onExpired;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void expire();
    QTimer timer_;
    bool showing_ = false;
};
InactivityTimer& inactivityTimer();

// The authorisation prompt of CheckPermission as frmInterimPwd ("Change user").
void InstallInteractiveAuthorisePrompt();

}  // namespace mdlMain

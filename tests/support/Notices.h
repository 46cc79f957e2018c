#pragma once
// The notices of the main window (the tray's messages, shown in the status bar here) that a test
// sees while it holds one of these.

#include "platform/Tray.h"

#include <QStringList>

namespace sdtest {

class Notices {
public:
    Notices()
    {
        Module2::SetTrayDisabled(true);
        previous_ = Module2::SetStatusMessageHook([this](const QString& text) { seen << text; });
    }
    ~Notices() { Module2::SetStatusMessageHook(std::move(previous_)); }
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    QStringList seen;

private:
    Module2::StatusMessageHook previous_;
};

}  // namespace sdtest

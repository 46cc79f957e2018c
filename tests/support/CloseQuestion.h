#pragma once
// A window holding unsaved work, closed with Esc: it asks first, No keeps it, Yes closes it.

#include "support/TestEnv.h"

class QWidget;

namespace sdtest {

// Esc twice on w, answering No and then Yes to the close question; expects the question each
// time, the window kept after No and gone after Yes (tag names the case in a failure).
void EscAsksNoKeepsYesCloses(QWidget* w, MessageRecorder& msgs, const std::string& tag);

}  // namespace sdtest

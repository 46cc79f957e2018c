/*
 * Makes the line edits for plain numbers and reads them back, so that the entry limits and the
 * reading rule sit together.
 */
#include "sales/window/NumberBox.h"

#include "core/Helpers.h"
#include "core/ui/Controls.h"

#include <QLineEdit>

namespace sales::window {

QLineEdit* numberBox(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    mdlControlManager::AcceptPlainNumbers(e, 0, 1e12, 4);
    return e;
}

double boxNumber(const QLineEdit* box)
{
    return mdlMain::ParseNumber(box->text()).value_or(0);
}

}  // namespace sales::window

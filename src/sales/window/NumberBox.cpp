#include "sales/window/NumberBox.h"

#include "core/Helpers.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

namespace sales::window {

QLineEdit* numberBox(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    auto* v = new QDoubleValidator(0, 1e12, 4, e);
    v->setNotation(QDoubleValidator::StandardNotation);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    v->setLocale(c);
    e->setValidator(v);
    return e;
}

double boxNumber(const QLineEdit* box)
{
    return mdlMain::ParseNumber(box->text()).value_or(0);
}

}  // namespace sales::window

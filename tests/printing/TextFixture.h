#pragma once
// The text engine on a bill of the print record, and the bytes a job is made of.

#include "PrintFixture.h"
#include "printing/text/PrintDesigner.h"

#include <initializer_list>

namespace printtest {

// Bytes written as in a printer manual: 0x1B, 0x40, ... then text pieces.
inline QByteArray Bytes(std::initializer_list<int> codes)
{
    QByteArray b;
    for (int c : codes)
        b += char(c);
    return b;
}

// A text engine of kind on a design, settings as the window starts with them.
inline printing::PrintDesigner TextEngine(const QString& design, const QString& kind = QStringLiteral("Sales"))
{
    printing::PrintDesigner d;
    d.BuildTree(kind);
    d.MVchType = QStringLiteral("Sales");
    d.MstrSchemeName = QStringLiteral("Test");
    d.txtDesign = design;
    return d;
}

}  // namespace printtest

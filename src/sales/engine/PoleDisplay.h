#pragma once
// The customer pole display (two lines of 20 characters) on a serial port of this computer. One
// port serves the whole program: every sales window and the cash desk write through it, and a
// window set up for a type with the display opens it afresh with this computer's settings.

#include <QString>

class QSerialPort;

namespace sales::pole {

// Settings of this computer and their defaults: PORTNAME "COM1", Parity 2, BITSPERSECOND 3,
// DataBits 3 (9600, none, 8; always one stop bit).
// (Re)opens the port and shows welcomeNote. A port that cannot be opened is told once with the
// message of an enabled display that is not there; billing goes on.
bool OpenpoleDisplay(const QString& welcomeNote);

// Sliding: 40 blanks, then one send per character. Otherwise CR LF and the text, or the welcome
// note when the text is empty. A closed port or a failed write is told with its reason.
void WriteToPoleDisplay(const QString& StringTowrite, bool BlnSlidingText, const QString& welcomeNote);

bool isOpen();
void close();
QSerialPort& port();  // the program's one display port

// The running text while a bill is entered: the current line's item and amount (as the cells
// show them) over the bill amount, each half 20 characters; empty when the bill amount is 0.
QString RunningText(const QString& itemName, const QString& lineAmount, const QString& billAmount);

inline constexpr const char* kNotConnected =
    "You have enabled POLE DISPLAY for this system.Please check POLE DISPLAY IS Connected and working properly. or Port "
    "is being used by another program or check port settings.";

}  // namespace sales::pole

#pragma once
// Shows the program's messages as Qt message boxes.

namespace sd {
void installMessageBoxSink();
}

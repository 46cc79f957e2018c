#pragma once
// The computer's time zone, read once per run.

namespace sd {

// Without TZ the C library checks /etc/localtime again at every local time conversion (a file
// status read each time, and Qt converts through it several times a bill). Named once at
// start-up, before any thread runs, the zone file is read once: its rules, summer time
// included, stay in force; a change of the computer's zone shows at the next start, as in any
// program started with TZ set. A TZ already set, or a computer without the file, is left as it is.
void readTimeZoneOnce();

}  // namespace sd

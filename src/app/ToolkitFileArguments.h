#pragma once

// The toolkit reads the files some of its own options name (a style sheet: -stylesheet FILE or
// -stylesheet=FILE; a window icon: -qwindowicon FILE or -icon FILE; also with two dashes) in
// full as the first screen is drawn: a pipe would hold the program for ever, /dev/zero would
// fill its memory. Such an option is taken out of argv, with a line on standard error saying
// so, unless it names a regular file of a sensible size; every other argument stays for the
// toolkit.
void dropUnreadableToolkitFiles(int& argc, char** argv);
